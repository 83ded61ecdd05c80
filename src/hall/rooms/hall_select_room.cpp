#include "hall/rooms/hall_select_room.h"

#include "base/containers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/rooms/hall_create_room.h"
#include "hall/table_types.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr i32 Seats = 4;
constexpr u8 PrivateTable = 2;

// An uploaded picture is not fetched for so small a place.
Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

// Gives the number of players.
i32 ShowSeats(Node& row, const tagTableInfo& table) {
    i32 taken = 0;
    for (i32 seat = 0; seat < Seats; ++seat) {
        const tagRoomUserInfo& user = table.UserInfo[seat];
        const Ref<Sprite> head = row.Find<Sprite>(Format("seat{0}/farm/tex", seat));
        head->GetNode().SetActive(user.UserID != 0);
        head->SetPicture(BuiltInHead(user.FaceID));
        taken += user.UserID != 0;
    }
    return taken;
}

}  // namespace

REGISTER_WINDOW(HallSelectRoom);

std::span<const WidgetField<HallSelectRoom>> HallSelectRoom::DeclaredWidgets() {
    static constexpr WidgetField<HallSelectRoom> widgets[]{
        WidgetAt<&HallSelectRoom::m_Tabs>("btn/btnview/item"),
        WidgetAt<&HallSelectRoom::m_TabPattern>("btn/btnview/clone"),
        WidgetAt<&HallSelectRoom::m_RoomView>("subRoom/room"),
        WidgetAt<&HallSelectRoom::m_Rooms>("subRoom/room/item"),
        WidgetAt<&HallSelectRoom::m_RoomPattern>("subRoom/room/clone"),
    };
    return widgets;
}

void HallSelectRoom::Init(u8 roomType) {
    toRoomType = roomType;
    OnClick("close", [] { WindowsManager::Instance().Close<HallSelectRoom>(); });
    OnClick("CreateRoom", [this] { OpenPrivateTables(false); });
    OnClick("JoinRoom", [this] { OpenPrivateTables(true); });
    OnClick("FastJoinRoom", [this] { QuickJoin(); });
    GameTools::SetLabelText(GetNode(), "tip", KeyText("ohtertext229", PollSeconds));
    BuildTabs();
}

void HallSelectRoom::BuildTabs() {
    const Ref<Node> tabs = m_Tabs;
    tabs->DestroyChildren();
    const TableInfo* opened = FindTableType(toRoomType);
    if (!opened || opened->GroupType == 0)
        return;
    for (const auto& [type, table] : TableTypes()) {
        if (type == toRoomType || table.GroupType != opened->GroupType)
            continue;
        const Ref<Node> tab = m_TabPattern->Clone(tabs);
        tab->SetName(std::to_string(type));
        tab->SetActive(true);
        GameTools::SetLabelText(tab, "Label", table.TableName);
        OnClick(tab, [this, selected = type] { SelectTab(selected); });
        if (tabs->ChildCount() == 1) {
            tab->Get<Toggle>()->SetOn(true);
            toSelectRoom = type;
            GetSmallRoom(type, true);
        }
    }
    tabs->Get<Grid>()->ArrangeLater();
}

void HallSelectRoom::SelectTab(u8 type) {
    toSelectRoom = type;
    mUpdateTime = PollSeconds;
    m_RoomView->ResetPosition();
    GetSmallRoom(type, false);
}

void HallSelectRoom::GetSmallRoom(u8 bigRoomID, bool showWaitLoad) {
    const auto request = MakeCommand<CL_Cmd_SmallRoom>(bigRoomID);
    if (showWaitLoad)
        SendRequest(request, {"ohtertext230", "ohtertext231", 15});
    else
        SendRequest(request);
}

void HallSelectRoom::OnUpdate(f32 delta) {
    if (mUpdateTime <= 0)
        return;
    mUpdateTime -= delta;
    if (mUpdateTime > 0)
        return;
    GetSmallRoom(toSelectRoom, false);
    mUpdateTime = PollSeconds;
}

void HallSelectRoom::UpdateSmallRoom(std::span<const tagTableInfo> tables) {
    mUpdateTime = PollSeconds;
    mToRoom.clear();
    const Ref<Node> rows = m_Rooms;
    const Ref<Node> pattern = m_RoomPattern;
    if (!rows || !pattern)
        return;
    while (mCachClone.size() < tables.size())
        mCachClone.push_back(pattern->Clone(rows));
    for (std::size_t i = 0; i < tables.size(); ++i)
        mToRoom[tables[i].RoomID] = FillRow(mCachClone[i], tables[i], i + 1);
    rows->Get<Grid>()->ArrangeLater();
}

HallSelectRoom::SmallRoomObject HallSelectRoom::FillRow(Ref<Node> row, const tagTableInfo& table,
                                                        std::size_t position) {
    const i32 taken = ShowSeats(*row, table);
    row->SetName(std::to_string(table.RoomID));
    row->SetActive(true);
    OnClick(row, [this, id = table.RoomID] { JoinRoom(id); });
    GameTools::SetLabelText(row, "roomid/Label", position);
    GameTools::SetLabelText(row, "num/Label", Format("{0}{1}/4", taken == Seats ? "[FF0000FF]" : "[00FF17FF]", taken));
    row->Find<Sprite>("bar")->FillAmount = static_cast<f32>(taken) / Seats;
    GameTools::SetSpriteColor(row, "bg", table.HasBoss == 1 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    // The node "boss" is the padlock; a boss shows in the tint.
    GameTools::SetActive(row, "boss", table.RommType == PrivateTable);
    GameTools::SetActive(row, "icon", table.RommType != PrivateTable);
    return {row, taken, table};
}

void HallSelectRoom::JoinRoom(u16 tableID) {
    if (!HallLogic::IsCanJoinTable(toSelectRoom))
        return;
    if (!FindTableType(toRoomType))
        return ShowKeyTip("ohtertext166", 3);
    const SmallRoomObject* row = Find(mToRoom, tableID);
    if (!row)
        return;
    if (row->num >= Seats)
        return ShowKeyTip("RoomErrorText2", 3);
    SendJoinTable(tableID);
}

void HallSelectRoom::QuickJoin() {
    for (const auto& [id, row] : mToRoom) {
        if (row.info.HasBoss != 1 && row.num < Seats)
            return JoinRoom(id);
    }
    ShowKeyTip("ohtertext271", 3);
}

void HallSelectRoom::OpenPrivateTables(bool toJoin) {
    WindowsManager::Instance().Open<HallCreateRoom>(
        this, [this, toJoin](HallCreateRoom& window) { window.ShowWnd(toJoin, toSelectRoom); });
}

void HallSelectRoom::SetHeader(const TexturePtr& tex, std::string_view ext) {
    auto parts = Split(ext, '-');
    std::erase_if(parts, [](const auto& part) { return part.empty(); });
    if (parts.size() != 3)
        return;
    const SmallRoomObject* row = Find(mToRoom, Parse<u16>(parts[1]).value_or(0));
    if (const auto head = row ? row->clone->Find<Sprite>(std::string(parts[2]) + "/farm/tex") : Ref<Sprite>())
        head->SetPicture(tex ? Picture(tex) : BuiltInHead(0));
}

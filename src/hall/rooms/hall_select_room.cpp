/*
 * Lets the player choose a table of one type, or has one chosen. Init builds the tabs and selects
 * the first, which asks the server for that type's tables; UpdateSmallRoom fills mToRoom from the
 * answer and sets the timer that OnUpdate counts down to the next request. A row's press and
 * QuickJoin both pass through JoinRoom, which checks against mToRoom before it sends. toRoomType
 * stays what Init was given, while toSelectRoom follows the tabs.
 */
#include "hall/rooms/hall_select_room.h"

#include "base/containers.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/rooms/hall_create_room.h"
#include "hall/rooms/picker_rows.h"
#include "hall/table_types.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "ui/controls/toggle.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallSelectRoom);

std::span<const WidgetField<HallSelectRoom>> HallSelectRoom::DeclaredWidgets() {
    static constexpr WidgetField<HallSelectRoom> widgets[]{
        WidgetAt<&HallSelectRoom::m_Tabs>("btn/btnview/item"),
        WidgetAt<&HallSelectRoom::m_TabPattern>("btn/btnview/clone"),
        WidgetAt<&HallSelectRoom::m_RoomView>("subRoom/room"),
        WidgetAt<&HallSelectRoom::m_Rooms>("subRoom/room/item"),
        WidgetAt<&HallSelectRoom::m_RoomPattern>("subRoom/room/clone"),
        WidgetAt<&HallSelectRoom::m_Tip>("tip"),
        ClickAt<&CloseWindowOf<HallSelectRoom>>("close"),
        ClickAt<&HallSelectRoom::OpenCreateTable>("CreateRoom"),
        ClickAt<&HallSelectRoom::OpenJoinTable>("JoinRoom"),
        HeldAt<&HallSelectRoom::QuickJoin>("FastJoinRoom", "the loading view, which covers the screen at once"),
    };
    return widgets;
}

void HallSelectRoom::Init(u8 roomType) {
    toRoomType = roomType;
    m_Tip->SetText(KeyText("ohtertext229", PollSeconds));
    BuildTabs();
}

void HallSelectRoom::BuildTabs() {
    const Ref<Node> tabs = m_Tabs;
    tabs->DestroyChildren();
    const TableInfo* opened = FindTableType(toRoomType);
    // A GroupType of 0 stands for no group: such a type gets no tabs, and no list is asked for
    // here.
    if (!opened || opened->GroupType == 0)
        return;
    for (const auto& [type, table] : TableTypes()) {
        // The opened type gets no tab of its own, only the others of its group.
        if (type == toRoomType || table.GroupType != opened->GroupType)
            continue;
        const Ref<Node> tab = m_TabPattern->Clone(tabs);
        tab->SetName(std::to_string(type));
        tab->SetActive(true);
        PickerTab parts;
        BindWidgets(parts, *tab);
        parts.m_Name->SetText(table.TableName);
        ::OnClick(this, tab, {},
                  RepeatedPress("it asks again for the same list of tables, which the picker polls anyway"),
                  [this, selected = type] { SelectTab(selected); });
        // The first tab made is the selection to begin with. The timer is left alone here, as
        // UpdateSmallRoom sets it when the answer comes.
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
    // A full wait from now, so that a poll that was nearly due does not follow this request at
    // once.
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
    // Set again without waiting for the answer, so a lost answer does not end the polling.
    mUpdateTime = PollSeconds;
}

// The list may have been replaced since the row was drawn, so the table is looked up again: an id
// that is gone ends quietly, and a table with four seated players gets a tip.
void HallSelectRoom::JoinRoom(u16 tableID) {
    if (!HallLogic::IsCanJoinTable(toSelectRoom))
        return;
    if (!FindTableType(toRoomType))
        return ShowKeyTip("ohtertext166", 3);
    const SmallRoomObject* row = Find(mToRoom, tableID);
    if (!row)
        return;
    if (row->num >= PickerTableRow::Seats)
        return ShowKeyTip("RoomErrorText2", 3);
    SendJoinTable(tableID);
}

void HallSelectRoom::QuickJoin() {
    for (const auto& [id, row] : mToRoom) {
        // Tables with a boss are passed over as well as full ones, though JoinRoom itself does not
        // refuse them to a press on their row.
        if (row.info.HasBoss != 1 && row.num < PickerTableRow::Seats)
            return JoinRoom(id);
    }
    ShowKeyTip("ohtertext271", 3);
}

void HallSelectRoom::OpenCreateTable() {
    OpenPrivateTables(false);
}

void HallSelectRoom::OpenJoinTable() {
    OpenPrivateTables(true);
}

void HallSelectRoom::OpenPrivateTables(bool toJoin) {
    // The window gets the selected tab's type, not the one that the picker was opened for.
    WindowsManager::Instance().Open<HallCreateRoom>(
        this, [this, toJoin](HallCreateRoom& window) { window.ShowWnd(toJoin, toSelectRoom); });
}

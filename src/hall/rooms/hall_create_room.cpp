#include "hall/rooms/hall_create_room.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/overlay/global_loading.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/table_types.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/controls/text_input.h"

namespace {

constexpr std::string_view NewPassword = "Create/password";
constexpr std::string_view TableNumber = "JoinRoom/RoomID/Sprite";
constexpr std::string_view TablePassword = "JoinRoom/Password/Sprite";
constexpr std::size_t ShortestPassword = 6;

}  // namespace

REGISTER_WINDOW(HallCreateRoom);

void HallCreateRoom::OnCreate() {
    Instance = this;
    for (const char* close : {"Create/bg/close", "JoinRoom/bg/close"})
        OnClick(close, [] { WindowsManager::Instance().Close<HallCreateRoom>(); });
    OnClick("Create/Create", [this] { SendCreate(); });
    OnClick("JoinRoom/btn", [this] { OnJoinClicked(); });
}

void HallCreateRoom::ShowWnd(bool IsJoinRoom, u8 toSelectTypeID) {
    RoomType = toSelectTypeID;
    if (const TableInfo* table = FindTableType(RoomType))
        ConsumeDiamonds = table->ConsumeDiamonds;
    GameTools::SetActive(GetNode(), "Create", !IsJoinRoom);
    GameTools::SetActive(GetNode(), "JoinRoom", IsJoinRoom);
    GameTools::SetLabelText(GetNode(), "Create/num", Format("X{0}", ConsumeDiamonds));
    GameTools::SetLabelText(GetNode(), "Create/tip/Label", KeyText("ohtertext210", ConsumeDiamonds));
}

std::string HallCreateRoom::Entered(std::string_view input) const {
    return GetNode().Find<TextInput>(input)->Text();
}

template <class T>
T HallCreateRoom::EnteredNumber(std::string_view input) const {
    return Parse<T>(Entered(input)).value_or(0);
}

// The server seats the creator unasked, so the loading view stays up until the result of a join.
void HallCreateRoom::SendCreate() {
    if (!HallLogic::IsCanJoinTable(RoomType))
        return;
    if (Me().GetCurrency() < ConsumeDiamonds)
        return ShowKeyTip("publictext24", 3);
    if (Utf16Length(Entered(NewPassword)) < ShortestPassword)
        return ShowKeyTip("Ec_BindPhone_psemtpy", 3);
    GlobalLoading::ShowLoading(KeyText("ohtertext235"));
    SendRequest(MakeCommand<CL_CreateTable>(RoomType, EnteredNumber<u32>(NewPassword)));
}

void HallCreateRoom::OnJoinClicked() {
    if (Entered(TableNumber).empty())
        ShowKeyTip("ohtertext204", 3);
    else if (Entered(TablePassword).empty())
        ShowKeyTip("ohtertext205", 3);
    else
        FindRoomType();
}

void HallCreateRoom::FindRoomType() {
    SendRequest(MakeCommand<CL_GetTableType>(EnteredNumber<u16>(TableNumber)),
                {.Text = "ohtertext207", .TimeOutText = "ohtertext208", .Seconds = 10, .AtOnce = true});
}

void HallCreateRoom::SendJoinRoom(u8 foundType) {
    if (HallLogic::IsCanJoinTable(foundType))
        SendJoinPrivateTable(EnteredNumber<u16>(TableNumber), EnteredNumber<u32>(TablePassword));
}

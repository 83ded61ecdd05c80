/*
 * Checks what the player has typed for a private table and sends the requests to create or join
 * it. ShowWnd has to come first, as it stores the type and price that SendCreate tests. Joining
 * takes two exchanges: the press sends the table's number to learn its type, and the answer leads
 * to SendJoinRoom, which checks that type and sends the number with the password. The inputs are
 * not copied in between but read again from the fields.
 */
#include "hall/rooms/hall_create_room.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/overlay/global_loading.h"
#include "core/windows/windows_manager.h"
#include "hall/hall_logic.h"
#include "hall/table_types.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

namespace {

// Counted in UTF-16 units of the text as typed, before it is turned into a number.
constexpr std::size_t ShortestPassword = 6;

}  // namespace

REGISTER_WINDOW(HallCreateRoom);

std::span<const WidgetField<HallCreateRoom>> HallCreateRoom::DeclaredWidgets() {
    static constexpr WidgetField<HallCreateRoom> widgets[]{
        WidgetAt<&HallCreateRoom::m_CreatePanel>("Create"),
        WidgetAt<&HallCreateRoom::m_JoinPanel>("JoinRoom"),
        WidgetAt<&HallCreateRoom::m_Price>("Create/num"),
        WidgetAt<&HallCreateRoom::m_PriceTip>("Create/tip/Label"),
        WidgetAt<&HallCreateRoom::m_NewPassword>("Create/password"),
        WidgetAt<&HallCreateRoom::m_TableNumber>("JoinRoom/RoomID/Sprite"),
        WidgetAt<&HallCreateRoom::m_TablePassword>("JoinRoom/Password/Sprite"),
        ClickAt<&CloseWindowOf<HallCreateRoom>>("Create/bg/close"),
        ClickAt<&CloseWindowOf<HallCreateRoom>>("JoinRoom/bg/close"),
        HeldAt<&HallCreateRoom::SendCreate>("Create/Create", "the loading view, which covers the screen at once"),
        HeldAt<&HallCreateRoom::OnJoinClicked>("JoinRoom/btn",
                                               "the wait box, shown at once, whose dim takes the second press"),
    };
    return widgets;
}

void HallCreateRoom::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void HallCreateRoom::ShowWnd(bool IsJoinRoom, u8 toSelectTypeID) {
    RoomType = toSelectTypeID;
    if (const TableInfo* table = FindTableType(RoomType))
        ConsumeDiamonds = table->ConsumeDiamonds;
    // Both modes share one window, and exactly one of the two panels is active after this.
    m_CreatePanel->SetActive(!IsJoinRoom);
    m_JoinPanel->SetActive(IsJoinRoom);
    m_Price->SetText(Format("X{0}", ConsumeDiamonds));
    m_PriceTip->SetText(KeyText("ohtertext210", ConsumeDiamonds));
}

std::string HallCreateRoom::Entered(const Ref<TextInput>& input) {
    return input->Text();
}

// Text that cannot be parsed gives 0, the same as a typed 0, so a caller that must tell an empty
// field apart tests the text first, as OnJoinClicked does.
template <class T>
T HallCreateRoom::EnteredNumber(const Ref<TextInput>& input) {
    return Parse<T>(Entered(input)).value_or(0);
}

// The server seats the creator unasked, so the loading view stays up until the result of a join.
void HallCreateRoom::SendCreate() {
    // The checks run before the loading view goes up, so a refused press leaves the form open with
    // its text for another try.
    if (!HallLogic::IsCanJoinTable(RoomType))
        return;
    // Having exactly the price is enough: with a price of 50, a player with 50 passes and one with
    // 49 gets the tip.
    if (Me().GetCurrency() < ConsumeDiamonds)
        return ShowKeyTip("publictext24", 3);
    // Five characters are refused and six pass.
    if (Utf16Length(Entered(m_NewPassword)) < ShortestPassword)
        return ShowKeyTip("Ec_BindPhone_psemtpy", 3);
    // Up before the request is sent, since this view is what keeps a second press from buying
    // another table.
    GlobalLoading::ShowLoading(KeyText("ohtertext235"));
    SendRequest(MakeCommand<CL_CreateTable>(RoomType, EnteredNumber<u32>(m_NewPassword)));
}

void HallCreateRoom::OnJoinClicked() {
    // One tip at a time, the number first: with both fields empty the player is told only about
    // the number.
    if (Entered(m_TableNumber).empty())
        ShowKeyTip("ohtertext204", 3);
    else if (Entered(m_TablePassword).empty())
        ShowKeyTip("ohtertext205", 3);
    else
        FindRoomType();
}

// Only the number goes out, because the rules for joining depend on the type, which the player
// does not enter. AtOnce shows the wait box without delay, and OnJoinClicked relies on that to
// stop a second press. After 10 seconds without an answer the time-out text applies.
void HallCreateRoom::FindRoomType() {
    SendRequest(MakeCommand<CL_GetTableType>(EnteredNumber<u16>(m_TableNumber)),
                {.Text = "ohtertext207", .TimeOutText = "ohtertext208", .Seconds = 10, .AtOnce = true});
}

void HallCreateRoom::SendJoinRoom(u8 foundType) {
    // Tests the type from the answer and not RoomType, which holds what ShowWnd was given. If
    // joining is refused, no password is sent.
    if (HallLogic::IsCanJoinTable(foundType))
        SendJoinPrivateTable(EnteredNumber<u16>(m_TableNumber), EnteredNumber<u32>(m_TablePassword));
}

/*
 * Each window binds its widgets on creation and passes the text of its one input on when its
 * button is pressed. The first builds a command and sends it itself; the second hands the text to
 * the player's exchange manager. Both presses are bound with a guard, one for a settling time and
 * the other until the exchange answer arrives.
 */
#include "hall/extras/hall_forms.h"

#include "base/text.h"
#include "core/windows/windows_manager.h"
#include "net/net_services.h"
#include "net/protocol/commands/chat.h"
#include "net/protocol/commands/exchange.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/delivery/role_exchange.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(HallFeedback);
REGISTER_WINDOW(HallLoginUI_CDKey);

namespace {

constexpr std::size_t LongestFeedback = 256;

}  // namespace

std::span<const WidgetField<HallFeedback>> HallFeedback::DeclaredWidgets() {
    static constexpr WidgetField<HallFeedback> widgets[]{
        WidgetAt<&HallFeedback::m_Input>("input"),
        SendsAt<&HallFeedback::Send, &HallFeedback::m_Sending>("commit", ForSettleTime()),
        ClickAt<&CloseWindowOf<HallFeedback>>("close"),
    };
    return widgets;
}

void HallFeedback::OnCreate() {
    BindWidgets(*this);
}

void HallFeedback::Send() {
    SendFrom(*m_Input);
}

void HallFeedback::SendFrom(TextInput& input) {
    // Both refusals return before the text is touched, so a player without a connection keeps what
    // was typed and can press again.
    if (input.Text().empty())
        return ShowKeyTip("ohtertext123", 3);
    // The logon window opens this too, before there is a connection.
    if (!NetServices::Instance().IsConnected())
        return ShowKeyTip("connect_server_err", 3);
    CL_Cmd_SendFeedBack feedback;
    // A longer text is cut without telling the player: of 300 units, the first 256 go out.
    feedback.MessageInfo = Utf16Left(input.Text(), LongestFeedback);
    SendRequest(feedback);
    ShowKeyTip("ohtertext124", 3);
    input.SetText("");
}

std::span<const WidgetField<HallLoginUI_CDKey>> HallLoginUI_CDKey::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_CDKey> widgets[]{
        WidgetAt<&HallLoginUI_CDKey::m_Input>("Input"),
        ClickAt<&CloseWindowOf<HallLoginUI_CDKey>>("Close"),
        SendsAt<&HallLoginUI_CDKey::Redeem, &HallLoginUI_CDKey::m_Redeeming>("Confirm",
                                                                             UntilAnswer<LC_Cmd_RoleUseExChangeCode>()),
    };
    return widgets;
}

void HallLoginUI_CDKey::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

// The code goes on as typed, and the box is left as it is, so a mistyped code can be corrected.
void HallLoginUI_CDKey::Redeem() {
    PlayerRole::Instance().RoleExChange().OnUseExChangeCode(m_Input->Text());
}

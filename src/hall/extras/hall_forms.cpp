#include "hall/extras/hall_forms.h"

#include "base/text.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "net/net_services.h"
#include "net/protocol/commands/chat.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/delivery/role_exchange.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(HallFeedback);
REGISTER_WINDOW(HallLoginUI_CDKey);

namespace {

constexpr std::size_t LongestFeedback = 256;

}  // namespace

void HallFeedback::OnCreate() {
    OnClick("commit", [this] { Send(); });
    OnClick("close", [] { WindowsManager::Instance().Close<HallFeedback>(); });
}

void HallFeedback::Send() {
    const Ref<TextInput> input = GetNode().Find<TextInput>("input");
    if (input->Text().empty())
        return ShowKeyTip("ohtertext123", 3);
    // The logon window opens this too, before there is a connection.
    if (!NetServices::Instance().IsConnected())
        return ShowKeyTip("connect_server_err", 3);
    CL_Cmd_SendFeedBack feedback;
    feedback.MessageInfo = Utf16Left(input->Text(), LongestFeedback);
    SendRequest(feedback);
    ShowKeyTip("ohtertext124", 3);
    input->SetText("");
}

void HallLoginUI_CDKey::OnCreate() {
    Instance = this;
    OnClick("Close", [] { WindowsManager::Instance().Close<HallLoginUI_CDKey>(); });
    OnClick("Confirm", [this] {
        PlayerRole::Instance().RoleExChange().OnUseExChangeCode(GetNode().Find<TextInput>("Input")->Text());
    });
}

// Changing the signature, on the game server and on the web service.
#include "base/text.h"
#include "config/fish_config.h"
#include "engine/scene/bindings.h"
#include "logon/account/name_windows.h"
#include "logon/logon_support.h"
#include "net/protocol/commands/role.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"

// Checks a new signature and sends it along two separate roads, to the game server and to the web
// service. Confirm keeps the sent text in m_Sent, and the UpdaSing event copies it from there into
// the player's own data. The web request runs as a routine, which has the profile window fetch its
// data again when the request succeeds.
REGISTER_WINDOW(Logic_XGSing);

namespace {

constexpr i32 LongestSignature = 32;

}  // namespace

std::span<const WidgetField<Logic_XGSing>> Logic_XGSing::DeclaredWidgets() {
    static constexpr WidgetField<Logic_XGSing> widgets[]{
        WidgetAt<&Logic_XGSing::mInput>("NameInput"),
        WidgetAt<&Logic_XGSing::m_Hint>("NameInput/Label"),
        ClickAt<&CloseWindowOf<Logic_XGSing>>("CloseBtn"),
        SendsAt<&Logic_XGSing::Confirm, &Logic_XGSing::m_Changing>("CommBtn",
                                                                   UntilAnswer<LC_Cmd_ChangeRoleSignature>()),
    };
    return widgets;
}

void Logic_XGSing::OnCreate() {
    BindWidgets(*this);
    // The handler takes the text from m_Sent and not from the input, which may have been edited
    // since. Without a sent text the event changes nothing.
    UIRegistrationEvent(UIEvent::UpdaSing, [this] {
        if (m_Sent)
            Me().SetSignature(*m_Sent);
    });
    m_Hint->SetText(KeyText("kzv_qm"));
}

void Logic_XGSing::Confirm() {
    // The trimmed text is written back to the field, so that the player sees exactly what is
    // checked, compared and sent.
    const std::string text(Trim(mInput->Text()));
    mInput->SetText(text);
    // Despite its name, the check returns true for a text that may be used; false leads to the
    // tip.
    if (!FishConfig::Instance().m_ErrorString.CheckStringIsError(0, LongestSignature, text,
                                                                 StringCheckType::SCT_Normal))
        return ShowKeyTip("TipsText1", LogonTipSeconds);
    if (text == Me().GetSignature())
        return ShowKeyTip("TipsText8", LogonTipSeconds);
    m_Sent = text;
    PlayerRole::Instance().RoleInfo().ChangeSignature(text);
    StartRoutine(PostSignature(text));
}

// The text is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the co_await. The profile window is looked up only after the wait, since it
// may have opened or closed meanwhile.
Routine Logic_XGSing::PostSignature(std::string text) {
    auto request = WebService::Post("V1_E_007B", ChangeUserSignTextHttpParams{.signtext = text});
    co_await request;
    if (const auto profile = HallLoginUI_UserInfo::Instance; request.Succeeded() && profile)
        profile->getPersonInfo();
}

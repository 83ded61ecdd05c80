#include "logon/account/name_windows.h"

#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "engine/os/preferences.h"
#include "engine/scene/bindings.h"
#include "logon/account/phone_windows.h"
#include "logon/logon_support.h"
#include "platform/web/web_parameters.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "rewards/profile/hall_login_ui_user_info.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(Logic_Name);
REGISTER_WINDOW(Logic_XGSing);
REGISTER_WINDOW(Logic_SetAccount);
REGISTER_WINDOW(Logic_UpPrompt);

namespace {

constexpr i32 LongestSignature = 32;

}  // namespace

std::span<const WidgetField<Logic_Name>> Logic_Name::DeclaredWidgets() {
    static constexpr WidgetField<Logic_Name> widgets[]{WidgetAt<&Logic_Name::m_Input>("NameInput")};
    return widgets;
}

void Logic_Name::OnCreate() {
    BindWidgets(*this);
    OnClick("CloseBtn", CloseWindow<Logic_Name>);
    OnClick("CommBtn", [this] { Confirm(); });
    GameTools::SetLabelText(&GetNode(), "NameInput/Label", KeyText("GeRenInfo02"));
    GameTools::SetLabelText(&GetNode(), "Bg/Comm", KeyText("GeRenInfo01"));
}

void Logic_Name::Confirm() {
    const std::string name(Trim(m_Input->Text()));
    if (GameTools::ISName(name))
        PlayerRole::Instance().RoleInfo().ChangeNickName(name);
}

std::span<const WidgetField<Logic_XGSing>> Logic_XGSing::DeclaredWidgets() {
    static constexpr WidgetField<Logic_XGSing> widgets[]{WidgetAt<&Logic_XGSing::mInput>("NameInput")};
    return widgets;
}

void Logic_XGSing::OnCreate() {
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdaSing, [this] {
        if (m_Sent)
            Me().SetSignature(*m_Sent);
    });
    OnClick("CloseBtn", CloseWindow<Logic_XGSing>);
    OnClick("CommBtn", [this] { Confirm(); });
    GameTools::SetLabelText(&GetNode(), "NameInput/Label", KeyText("kzv_qm"));
}

void Logic_XGSing::Confirm() {
    const std::string text(Trim(mInput->Text()));
    mInput->SetText(text);
    if (!FishConfig::Instance().m_ErrorString.CheckStringIsError(0, LongestSignature, text,
                                                                 StringCheckType::SCT_Normal))
        return ShowKeyTip("TipsText1", LogonTipSeconds);
    if (text == Me().GetSignature())
        return ShowKeyTip("TipsText8", LogonTipSeconds);
    m_Sent = text;
    PlayerRole::Instance().RoleInfo().ChangeSignature(text);
    StartRoutine(PostSignature(text));
}

Routine Logic_XGSing::PostSignature(std::string text) {
    auto request = WebService::Post("V1_E_007B", ChangeUserSignTextHttpParams{.signtext = text});
    co_await request;
    if (const auto profile = HallLoginUI_UserInfo::Instance; request.Succeeded() && profile)
        profile->getPersonInfo();
}

void Logic_SetAccount::OnCreate() {
    OnClick("Buttons/CloseBtn", CloseWindow<Logic_SetAccount>);
    OnClick("Buttons/CommBtn", [this] { Confirm(); });
    TakeInputs(FieldCount);
    ShowServiceTelephone();
}

bool Logic_SetAccount::Confirm() {
    if (Text(Name).empty())
        return Reject("EC_Verification_NameError");
    if (!CheckNewPassword(Password, PasswordAgain))
        return false;
    mNamekey = Text(Name);
    return PlayerRole::Instance().RoleInfo().ResetAccountInfo(mNamekey, Text(Password));
}

void Logic_SetAccount::successful() const {
    constexpr std::string_view Key = "Account";
    if (const AccountData::Entry account = Accounts().GetAccount(Preferences::GetText(Key))) {
        Accounts().GetNoralAccount().erase(std::exchange(account->UID, mNamekey));
        Accounts().GetNoralAccount()[mNamekey] = account;
    }
    Preferences::Remove(Key);
}

void Logic_UpPrompt::OnCreate() {
    OnClick("Btns/OK", Accept);
    OnClick("Btns/Close", CloseWindow<Logic_UpPrompt>);
}

void Logic_UpPrompt::Accept() {
    WindowsManager& windows = WindowsManager::Instance();
    windows.Close<Logic_UpPrompt>();
    windows.OpenWindow(Me().GetIsCanResetAccount() ? Logic_SetAccount::WindowPath : Logic_zszhbd::WindowPath);
}

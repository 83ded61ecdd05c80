#include "logon/account/name_windows.h"

#include "base/text.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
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
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_Name);
REGISTER_WINDOW(Logic_XGSing);
REGISTER_WINDOW(Logic_SetAccount);
REGISTER_WINDOW(Logic_UpPrompt);

namespace {

constexpr i32 LongestSignature = 32;

}  // namespace

std::span<const WidgetField<Logic_Name>> Logic_Name::DeclaredWidgets() {
    static constexpr WidgetField<Logic_Name> widgets[]{
        WidgetAt<&Logic_Name::m_Input>("NameInput"),
        WidgetAt<&Logic_Name::m_Hint>("NameInput/Label"),
        WidgetAt<&Logic_Name::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_Name>>("CloseBtn"),
        ClickAt<&Logic_Name::Confirm>("CommBtn"),
    };
    return widgets;
}

void Logic_Name::OnCreate() {
    BindWidgets(*this);
    m_Hint->SetText(KeyText("GeRenInfo02"));
    m_Note->SetText(KeyText("GeRenInfo01"));
}

void Logic_Name::Confirm() {
    const std::string name(Trim(m_Input->Text()));
    if (GameTools::ISName(name))
        PlayerRole::Instance().RoleInfo().ChangeNickName(name);
}

std::span<const WidgetField<Logic_XGSing>> Logic_XGSing::DeclaredWidgets() {
    static constexpr WidgetField<Logic_XGSing> widgets[]{
        WidgetAt<&Logic_XGSing::mInput>("NameInput"),
        WidgetAt<&Logic_XGSing::m_Hint>("NameInput/Label"),
        ClickAt<&CloseWindowOf<Logic_XGSing>>("CloseBtn"),
        ClickAt<&Logic_XGSing::Confirm>("CommBtn"),
    };
    return widgets;
}

void Logic_XGSing::OnCreate() {
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::UpdaSing, [this] {
        if (m_Sent)
            Me().SetSignature(*m_Sent);
    });
    m_Hint->SetText(KeyText("kzv_qm"));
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

std::span<const WidgetField<Logic_SetAccount>> Logic_SetAccount::DeclaredWidgets() {
    static constexpr WidgetField<Logic_SetAccount> widgets[]{
        InheritedWidgetAt<Logic_SetAccount, &Logic_SetAccount::m_Note>("Bg/Comm"),
        ClickAt<&CloseWindowOf<Logic_SetAccount>>("Buttons/CloseBtn"),
        ClickAt<&Logic_SetAccount::Confirm>("Buttons/CommBtn"),
    };
    return widgets;
}

void Logic_SetAccount::OnCreate() {
    BindWidgets(*this);
    TakeInputs(FieldCount);
    ShowServiceTelephone();
}

bool Logic_SetAccount::IsFilledIn() const {
    if (Text(Name).empty())
        return Reject("EC_Verification_NameError");
    return CheckNewPassword(Password, PasswordAgain);
}

void Logic_SetAccount::Confirm() {
    if (!IsFilledIn())
        return;
    mNamekey = Text(Name);
    PlayerRole::Instance().RoleInfo().ResetAccountInfo(mNamekey, Text(Password));
}

void Logic_SetAccount::successful() const {
    constexpr std::string_view Key = "Account";
    if (const AccountData::Entry account = Accounts().GetAccount(Preferences::GetText(Key))) {
        Accounts().GetNoralAccount().erase(std::exchange(account->UID, mNamekey));
        Accounts().GetNoralAccount()[mNamekey] = account;
    }
    Preferences::Remove(Key);
}

std::span<const WidgetField<Logic_UpPrompt>> Logic_UpPrompt::DeclaredWidgets() {
    static constexpr WidgetField<Logic_UpPrompt> widgets[]{
        ClickAt<&Logic_UpPrompt::Accept>("Btns/OK"),
        ClickAt<&CloseWindowOf<Logic_UpPrompt>>("Btns/Close"),
    };
    return widgets;
}

void Logic_UpPrompt::OnCreate() {
    BindWidgets(*this);
}

void Logic_UpPrompt::Accept() {
    WindowsManager& windows = WindowsManager::Instance();
    windows.Close<Logic_UpPrompt>();
    windows.OpenWindow(Me().GetIsCanResetAccount() ? Logic_SetAccount::WindowPath : Logic_zszhbd::WindowPath);
}

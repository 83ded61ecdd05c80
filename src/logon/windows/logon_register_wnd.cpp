#include "logon/windows/logon_register_wnd.h"

#include "base/text.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "player/managers/requests.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(LogonRegisterWnd);

namespace {

constexpr std::size_t ShortestNewName = 6;

bool HasIdeograph(std::string_view text) {
    return std::ranges::any_of(ToUtf16(text), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FBB; });
}

}  // namespace

std::span<const WidgetField<LogonRegisterWnd>> LogonRegisterWnd::DeclaredWidgets() {
    static constexpr WidgetField<LogonRegisterWnd> widgets[]{
        WidgetAt<&LogonRegisterWnd::m_uiinputaccount>("Sprite/InputAccount"),
        WidgetAt<&LogonRegisterWnd::m_uiinputps1>("Sprite/InputNewPassword"),
        WidgetAt<&LogonRegisterWnd::m_uiinputps2>("Sprite/InputNewPasswordAgain"),
        ClickAt<&LogonRegisterWnd::EventClose>("Sprite/ButtonClose"),
        HeldAt<&LogonRegisterWnd::EventReg>("Sprite/ButtonRegister",
                                            "the loading view, shown at once, and one logon at a time"),
    };
    return widgets;
}

void LogonRegisterWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    m_uiinputaccount->SetValidation(Validation::UserName);
}

void LogonRegisterWnd::EventReg() {
    const AccountInfo account{
        .UID = m_uiinputaccount->Text(), .PWD = m_uiinputps1->Text(), .Ttype = NormalAccountInfo::NormalType};
    const std::string repeated = m_uiinputps2->Text();
    // Each hint stays as long as the logon's other tips, long enough to be read.
    if (HasIdeograph(account.UID))
        return ShowKeyTip("kzv_zhuce", LogonTipSeconds);
    if (Utf16Length(account.UID) < ShortestNewName)
        return ShowKeyTip("Ec_BindPhone_ps2emtpy", LogonTipSeconds);
    if (IsTooShortForPassword(account.PWD) || IsTooShortForPassword(repeated))
        return ShowKeyTip("Ec_BindPhone_psemtpy", LogonTipSeconds);
    if (account.PWD != repeated)
        return ShowKeyTip("UOM_Logon_Register_psnotsame", LogonTipSeconds);

    WindowsManager::Instance().Close<LogonRegisterWnd>();
    ShowLogonWait();
    LogonRuntime::LogonLogic()->RegisterLogon(account);
}

void LogonRegisterWnd::EventClose() {
    WindowsManager::Instance().Close<LogonRegisterWnd>();
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Init);
}

/*
 * Binds the recovery window's controls and prepares its inputs for the requests. One Field index
 * selects both a row of Fields and an element of m_inputInfo, which OnCreate must fill before the
 * other methods touch it. SetLogonType switches hints and validation and keeps the type that
 * Recover later sends. OnUpdate runs down the pause that RequestCode starts.
 */
#include "logon/windows/forget_password.h"

#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/logon_support.h"
#include "net/protocol/commands/logon.h"
#include "player/managers/requests.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(ForgetPassWord);

namespace {

struct FieldInfo {
    std::string_view Node;
    std::string_view NickNameHint;
    std::string_view AccountHint;
};

// The rows stand in the order of the enum Field. Row 3 is Phone, for example, so swapping rows
// would make RequestCode read the number from another input.
constexpr FieldInfo Fields[] = {
    {"InputNickName", "ForgetPass1", "ForgetPass5"},         {"InputNewPassword", "ForgetPass2", "ForgetPass6"},
    {"InputNewPasswordAgain", "ForgetPass7", "ForgetPass8"}, {"InputMobileNo", "ForgetPass3", "ForgetPass3"},
    {"InputVerificationCode", "ForgetPass4", "ForgetPass4"},
};

}  // namespace

std::span<const WidgetField<ForgetPassWord>> ForgetPassWord::DeclaredWidgets() {
    static constexpr WidgetField<ForgetPassWord> widgets[]{
        WidgetAt<&ForgetPassWord::m_Grid>("Sprite/Sprite/Grid"),
        ClickAt<&ForgetPassWord::BackToFirstWindow>("Sprite/ButtonClose"),
        SendsAt<&ForgetPassWord::Recover, &ForgetPassWord::m_Recovering>("ButtonConfirm",
                                                                         UntilAnswer<LC_Cmd_PhoneResetSecPwd>()),
        ClickAt<&ForgetPassWord::RequestCode>("Sprite/Sprite/Sprite"),
    };
    return widgets;
}

void ForgetPassWord::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    for (int field = 0; field < FieldCount; ++field)
        m_inputInfo[field] = m_Grid->Find<TextInput>(Fields[field].Node);
}

void ForgetPassWord::BackToFirstWindow() {
    WindowsManager::Instance().Close<ForgetPassWord>();
    GoToLogonWnd(LogonWnd_Status::LogonWnd_Init);
}

void ForgetPassWord::SetLogonType(AccountLogonType type) {
    logontype = type;
    const bool byNickName = type == AccountLogonType::NickName;
    // For PasswordAgain, row 2, a nickname logon shows ForgetPass7 and the other types
    // ForgetPass8. Phone and Code name the same key in both columns.
    for (int field = 0; field < FieldCount; ++field) {
        const std::string_view hint = byNickName ? Fields[field].NickNameHint : Fields[field].AccountHint;
        GameTools::SetLabelText(&m_inputInfo[field]->GetNode(), "Label", KeyText(hint));
    }
    m_inputInfo[Name]->SetValidation(byNickName ? Validation::None : Validation::UserName);
}

void ForgetPassWord::ClearInfo() {
    for (const Ref<TextInput>& input : m_inputInfo)
        input->SetText("");
}

void ForgetPassWord::ClearVerificationCode() {
    m_inputInfo[Code]->SetText("");
}

void ForgetPassWord::OnUpdate(f32) {
    // Stops at 0: with 0.01 left and a frame of 0.03 the result is 0, not -0.02, and RequestCode
    // is open again.
    cd_Time = std::max(0.0f, cd_Time - SceneMain::Delta());
}

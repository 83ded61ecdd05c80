#include "logon/windows/forget_password.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/native_interface.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(ForgetPassWord);

namespace {

struct FieldInfo {
    std::string_view Node;
    std::string_view NickNameHint;
    std::string_view AccountHint;
};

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
        ClickAt<&ForgetPassWord::Recover>("ButtonConfirm"),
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
    cd_Time = std::max(0.0f, cd_Time - SceneMain::Delta());
}

void ForgetPassWord::RequestCode() {
    if (cd_Time > 0)
        return;
    const std::string phone = m_inputInfo[Phone]->Text();
    if (Utf16Length(phone) != PhoneLength)
        return ShowKeyTip("EC_BindPhone_PhoneIsEmpty", LogonTipSeconds);
    cd_Time = cd_TimeConst;
    GameAppliction::GetInstance().GetCode(phone, std::to_string(PhoneZone), {});
}

void ForgetPassWord::sliderData(Slider& slider) {
    constexpr f32 FarEnough = 0.8f;
    if (cd_Time > 0)
        ShowTip(KeyText("ohtertext4", Truncate<i32>(cd_Time)), 1.5f);
    else if (slider.Value() >= FarEnough)
        RequestCode();
    slider.SetValue(0);
}

void ForgetPassWord::Recover() {
    const std::string password = m_inputInfo[PasswordAgain]->Text();
    if (password != m_inputInfo[Password]->Text())
        return ShowKeyTip("Ec_BindPhone_psnotsame", 1);
    const PasswordDigests digests = NativeInterface::ComputeCrc(password);
    LogonRuntime::LogonLogic()->ZHMM({.UID = m_inputInfo[Name]->Text(),
                                      .PhoneNumber = Parse<u64>(m_inputInfo[Phone]->Text()).value_or(0),
                                      .VerificationCode = Parse<u32>(m_inputInfo[Code]->Text()).value_or(0),
                                      .Type = ToUnderlying(logontype),
                                      .CRC1 = digests[0],
                                      .CRC2 = digests[1],
                                      .CRC3 = digests[2]});
}

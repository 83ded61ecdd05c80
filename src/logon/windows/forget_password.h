// Sets a new password for an account whose password is forgotten, with a code sent to its phone.
#pragma once

#include <array>

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "logon/logon_logic_ui.h"

class Slider;
class TextInput;

class ForgetPassWord final : public View {
public:
    static constexpr std::string_view WindowPath = "LogonRes/Prefab/UI/LogonWidget2";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};
    static inline Ref<ForgetPassWord> Instance;
    static std::span<const WidgetField<ForgetPassWord>> DeclaredWidgets();

    void SetLogonType(AccountLogonType type);
    void ClearInfo();
    void ClearVerificationCode();
    // For a layout that asks for the code with a slider in place of the button: call it when the thumb is let go.
    void sliderData(Slider& slider);

private:
    enum Field { Name, Password, PasswordAgain, Phone, Code, FieldCount };

    SpendGuard m_Recovering{"A password's reset"};

    // Seconds between two requests for a code.
    static constexpr f32 cd_TimeConst = 10;

    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    void BackToFirstWindow();
    // The requests: forget_password_requests.cpp.
    void RequestCode();
    void Recover();

    Ref<Node> m_Grid;  // Of the inputs.
    std::array<Ref<TextInput>, FieldCount> m_inputInfo;
    AccountLogonType logontype = AccountLogonType::NewAccount;
    f32 cd_Time = 0;
};

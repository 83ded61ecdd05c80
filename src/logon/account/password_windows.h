// The hall's two windows that set a password with a code sent to the bound phone.
#pragma once

#include "logon/account/account_form.h"
#include "net/protocol/commands/entity.h"

enum class BindPhoneType : i32;

class PasswordForm : public PhoneForm {
protected:
    static constexpr int PhoneField = 0;

    void ReadIdentity();
    // Tells the player when the phone is no number, or not the bound one. False also without the details.
    bool CheckPhone(f32 tipSeconds) const;
    // False also without the details.
    bool RequestPassword(BindPhoneType kind, const std::string& password, int codeField);
    void OnCountdown(bool running) override { SwapCodeCaption(running); }

    // As they were when the window opened.
    std::optional<tagRoleAddressInfo> pEntity;
};

// Changes the logon password.
class Logic_PassXG final : public PasswordForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_Password_XG";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_PassXG> Instance;
    static std::span<const WidgetField<Logic_PassXG>> DeclaredWidgets();

    void Box(bool enabled) override;

private:
    enum Field { Phone, Code, Password, PasswordAgain };

    void OnCreate() override;
    bool Confirm();
};

// Sets the second password, which guards sensitive operations.
class Logic_ZSPass final : public PasswordForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_Cipher";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_ZSPass> Instance;
    static std::span<const WidgetField<Logic_ZSPass>> DeclaredWidgets();

    void OnBox(bool enabled);
    void Box(bool enabled) override { OnBox(enabled); }

private:
    enum Field { Phone, Password, PasswordAgain, Code };

    void OnCreate() override;
    void FilterPassword();
    bool Confirm();
};

// The windows that tie the player's real name and phone to the account, and untie them again.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/widget_table.h"
#include "logon/account/account_form.h"

class Toggle;

// The notice that the player has to accept first. It leads to whichever window fits the account.
class Logic_BDXY final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_BangDing";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_BDXY> Instance;
    static std::span<const WidgetField<Logic_BDXY>> DeclaredWidgets();

private:
    void OnCreate() override;
    void ConfirmConsent();
    static void Confirm(bool consents);

    Ref<Toggle> m_ConsentToggle;
    Ref<Label> m_Notice;
};

// The form that the two binding windows share.
class BindingForm : public PhoneForm {
protected:
    enum Field { LegalName, IdentityCard, Phone, Code, FieldCount };

    bool RequestBinding(const std::string& secondPassword, const std::function<void(bool)>& greying);
    // The confirm's press, which waits for the binding's answer.
    PressBinding BindingPress();

private:
    // The wait box leaves the button as it is, and a second binding would be refused after the first had been
    // celebrated.
    SpendGuard m_Binding{"A phone's binding"};
};

// Binds a phone to an account that has its details already.
class Logic_BDSJs final : public BindingForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_GH_BD";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_BDSJs> Instance;
    static std::span<const WidgetField<Logic_BDSJs>> DeclaredWidgets();

    void Box(bool enabled) override;

private:
    void OnCreate() override;
    void OnCountdown(bool running) override;
};

// The first binding, which makes a named account a formal one.
class Logic_zszhbd final : public BindingForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_zszhbd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_zszhbd> Instance;
    static std::span<const WidgetField<Logic_zszhbd>> DeclaredWidgets();

private:
    void OnCreate() override;
};

// Unbinds the phone, for a player who can repeat the stored details.
class Logic_JCBD final : public PhoneForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_Unbundling";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static inline Ref<Logic_JCBD> Instance;
    static std::span<const WidgetField<Logic_JCBD>> DeclaredWidgets();

private:
    enum Field { IdentityCard, Phone, Code, LegalName };

    void OnCreate() override;
    void CheckWhileTyping(Field field);
    void RequestCodeIfChecked();
    bool Confirm();

    bool tmp_Phone = false;  // The identity card is right.
    bool tmp_pass = false;   // Of phone and name, the one edited last is right.
};

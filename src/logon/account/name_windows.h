// The hall's small windows that edit what identifies the player.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/widget_table.h"
#include "logon/account/account_form.h"

// Changes the nickname.
class Logic_Name final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_XGName";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static std::span<const WidgetField<Logic_Name>> DeclaredWidgets();

private:
    void OnCreate() override;
    void Confirm();

    Ref<TextInput> m_Input;
    Ref<Label> m_Hint;
    Ref<Label> m_Note;
    // Until the server has answered: the first press spends the name card, and the second would hear that it needs one.
    SpendGuard m_Changing{"A nickname's change"};
};

// Changes the signature, on the game server and on the web service.
class Logic_XGSing final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_SingWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static std::span<const WidgetField<Logic_XGSing>> DeclaredWidgets();

private:
    void OnCreate() override;
    void Confirm();
    Routine PostSignature(std::string text);

    Ref<TextInput> mInput;
    Ref<Label> m_Hint;
    std::optional<std::string> m_Sent;
    // Until the server has it: a double click's second press would otherwise hear that the signature is the same.
    SpendGuard m_Changing{"A signature's change"};
};

// Gives a guest's account a name and a password of its own.
class Logic_SetAccount final : public AccountForm {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_SetAccount";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage};
    static std::span<const WidgetField<Logic_SetAccount>> DeclaredWidgets();

    // Moves the stored account that the preference "Account" names to the name that was sent last.
    void successful() const;

private:
    enum Field { Name, Password, PasswordAgain, FieldCount };

    void OnCreate() override;
    // Tells the player what is missing or wrong, if anything.
    bool IsFilledIn() const;
    void Confirm();

    std::string mNamekey;
    // Until the server has answered: a second press would ask for the name again, which the first has taken.
    SpendGuard m_Naming{"An account's naming"};
};

// Leads a player without formal details to the next step: naming the account, or binding it.
class Logic_UpPrompt final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_UpPrompt";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static std::span<const WidgetField<Logic_UpPrompt>> DeclaredWidgets();

private:
    void OnCreate() override;
    void Accept();
};

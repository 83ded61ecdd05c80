// What the hall's account windows have in common: numbered input boxes and, for those that prove who the player is, a
// button that has a code sent to a phone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/windows_manager.h"

class HitArea;
class Label;
class Sprite;
class TextInput;
struct tagRoleAddressInfo;

// The handler of a close button.
template <class Window>
void CloseWindow() {
    WindowsManager::Instance().Close<Window>();
}

class AccountForm : public View {
protected:
    // Keys of the string table.
    struct FieldTexts {
        std::string_view Caption;
        std::string_view Hint;
    };

    // Box i is "Inputs/i" and its caption "Texts/i". The first form leaves the texts as the layout has them.
    void TakeInputs(int count);
    void TakeInputs(std::initializer_list<FieldTexts> fields);
    TextInput& Input(int field) const;
    std::string Text(int field) const;

    void SetKeyText(std::string_view path, std::string_view key);
    // The note above the boxes shows the customer service's telephone.
    void ShowServiceTelephone();
    // Shows the tip for a second, and gives false.
    static bool Reject(std::string_view key);
    // Rejects a new password that is too short, or a repetition that differs from it.
    bool CheckNewPassword(int passwordField, int againField) const;

    // The note above the boxes; each window declares where its layout has it.
    Ref<Label> m_Note;

private:
    std::vector<Ref<TextInput>> m_Inputs;
};

// The two buttons of a form that has a code sent to a phone, under its "Buttons".
struct PhoneFormButtons {
    static std::span<const WidgetField<PhoneFormButtons>> DeclaredWidgets();

    Ref<Node> m_Code;
    Ref<HitArea> m_CodeArea;
    Ref<Label> m_CodeLabel;   // The countdown.
    Ref<Node> m_CodeCaption;  // Where the caption is a node of its own, shown while nothing counts down.
    Ref<Node> m_Confirm;
    Ref<HitArea> m_ConfirmArea;
    Ref<Sprite> m_Background;
    Ref<Sprite> m_Caption;     // "Background (1)", the caption of the enabled button.
    Ref<Node> m_SendingLabel;  // The caption while it is greyed.
};

class PhoneForm : public AccountForm {
public:
    static constexpr int CodeCountdownSeconds = 180;

    // Enables the confirm button, or greys it while a request is under way.
    virtual void Box(bool enabled);

protected:
    // Eleven characters that read as a number.
    static std::optional<u64> PhoneOf(std::string_view text);
    // Null until the details have arrived; asking starts their loading.
    static const tagRoleAddressInfo* Identity();

    // Finds the buttons and answers them; the confirm's press as its form declares it.
    void BindButtons(std::function<void()> requestCode, PressBinding confirmPress, std::function<void()> confirm);
    // What holds the second press of a confirm whose button greys itself while its request is under way.
    static PressBinding GreyedConfirm() { return HeldPress("the button greys itself until the answer"); }
    void RequestCode(int phoneField);
    virtual void OnCountdown(bool /*running*/) {}
    // For a code button that shows the countdown in place of its caption.
    void SwapCodeCaption(bool counting);
    // For a confirm button that has another caption while it is greyed.
    void SwapConfirmCaption(bool enabled);
    static void TintConfirm(const Ref<Sprite>& part, bool enabled);
    // The mark beside a box that holds what it should.
    void ShowTick(int tick, bool shown);

    PhoneFormButtons m_Buttons;

private:
    Routine CountDown();

    RoutineHandle m_Countdown;
};

// What the hall's account windows have in common: numbered input boxes and, for those that prove who the player is, a
// button that has a code sent to a phone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/windows_manager.h"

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
    void ShowServiceTelephone();
    // Shows the tip for a second, and gives false.
    static bool Reject(std::string_view key);
    // Rejects a new password that is too short, or a repetition that differs from it.
    bool CheckNewPassword(int passwordField, int againField) const;

private:
    std::vector<Ref<TextInput>> m_Inputs;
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

    void BindButtons(std::function<void()> requestCode, std::function<void()> confirm);
    void RequestCode(int phoneField);
    virtual void OnCountdown(bool /*running*/) {}
    // For a code button that shows the countdown in place of its caption.
    void SwapCodeCaption(bool counting);
    // For a confirm button that has another caption while it is greyed.
    void SwapConfirmCaption(bool enabled);
    void TintConfirm(std::string_view part, bool enabled);
    // The mark beside a box that holds what it should.
    void ShowTick(int tick, bool shown);

private:
    Routine CountDown();

    RoutineHandle m_Countdown;
};

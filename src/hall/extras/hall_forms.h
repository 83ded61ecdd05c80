// Two windows that send one typed text to the server.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class TextInput;

// A free message to the operator. No reply is awaited.
class HallFeedback final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/Feedback";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Player};
    static std::span<const WidgetField<HallFeedback>> DeclaredWidgets();

    // Sends the input's text, which must not be empty, as the player's feedback; tells the player and empties it. The
    // promotion window's feedback page sends through it too. Each binds its press with a guard that settles, as
    // nothing answers: the box is emptied once the text has gone, so a double click's second press, were it let
    // through, would ask the player to write what has just been sent.
    static void SendFrom(TextInput& input);

private:
    void OnCreate() override;
    void Send();
    Ref<TextInput> m_Input;
    SpendGuard m_Sending{"Feedback"};
};

// Redeems a gift code. The role event of a used code closes it.
class HallLoginUI_CDKey final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/CDKey_Wnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<HallLoginUI_CDKey> Instance;
    static std::span<const WidgetField<HallLoginUI_CDKey>> DeclaredWidgets();

private:
    void OnCreate() override;
    void Redeem();
    Ref<TextInput> m_Input;
    // Until the answer: a second press, as of a double click, would be told that the code was used already.
    SpendGuard m_Redeeming{"A gift code's redemption"};
};

// The sign-in window: the seven days of the sign-in week, each with its reward, the days signed so far marked, and
// today's waiting for a tap. The state and the request are the sign-in manager's; the window only shows them.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "rewards/sign_in/ui_sign_reward_element.h"

class Label;

class UISignWnd final : public View {
public:
    static std::span<const WidgetField<UISignWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "SignRes/UISignWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static constexpr u8 DaysInWeek = 7;
    static inline Ref<UISignWnd> Instance;
    static inline u32 PlayerID = 0;

    // Shows the week again and binds the days' taps. The sign-in events call it while the window is open.
    void UpdateSignData();

    // The day of the week, from 1, that a sign-in today counts as: the next after those signed in a row, or the one
    // signed today. A full week starts again.
    static u8 TodayInWeek(u8 daysSigned, bool signedToday);

private:
    void OnCreate() override;
    void OnTapDay(u8 day);
    void OnSignToday();

    Ref<Node> CloseBtn;
    Ref<Node> m_SignButton;
    Ref<Node> m_Signed;
    Ref<Label> m_Month;
    // Until the answer: a second press, as of a double click, would be told that today is signed already.
    SpendGuard m_Signing{"A sign-in"};
};

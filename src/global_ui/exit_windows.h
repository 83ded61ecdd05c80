// The two windows that end a stage.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;

// From a table back to the hall, or from the hall to the logon screen. Elsewhere it does nothing.
void LeaveStage();

// What the back key asks: at a table whether to leave it, elsewhere whether to quit.
class UIExitWnd : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/UIExitWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Run};
    static std::span<const WidgetField<UIExitWnd>> DeclaredWidgets();

private:
    void OnCreate() override;
    void Confirm();

    Ref<Label> m_Question;
};

// Counts five seconds down, and then takes an idle player away from the table.
class ExitGameTips : public View {
public:
    static constexpr std::string_view WindowPath = "ExitGameTips/prefab/ui/ExitGameTipsWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Run};
    static std::span<const WidgetField<ExitGameTips>> DeclaredWidgets();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void CountDown();
    void Exit();

    i32 count_down = 5;
    Ref<Label> timeLabel;
    Ref<Label> m_Unit;  // "second" or "seconds".
};

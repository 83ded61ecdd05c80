/*
 * Runs the exit question and the idle countdown, which both leave a table through LeaveStage. Each
 * window lists its widgets and handlers in a table, and OnCreate binds them before any label is
 * written.
 */
#include "global_ui/exit_windows.h"

#include "base/format.h"
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "player/running_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIExitWnd);
REGISTER_WINDOW(ExitGameTips);

namespace {

bool IsGuideRunning() {
    return CurrentTable() && !SkillBar::NewFishGUIDFinished;
}

}  // namespace

// A table takes precedence over the logic type, so one call goes back a single step.
void LeaveStage() {
    if (CurrentTable())
        SceneRuntime::SceneLogic()->BackToHall();
    else if (LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL)
        LogicManager::Instance().LogOff();
}

std::span<const WidgetField<UIExitWnd>> UIExitWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIExitWnd> widgets[]{
        WidgetAt<&UIExitWnd::m_Question>("Context"),
        ClickAt<&CloseWindowOf<UIExitWnd>>("LeftBtn"),
        ClickAt<&CloseWindowOf<UIExitWnd>>("CloseBtn"),
        HeldAt<&UIExitWnd::Confirm>("RightBtn", "the window closes on the press"),
    };
    return widgets;
}

void UIExitWnd::OnCreate() {
    BindWidgets(*this);
    m_Question->SetText(StringTable::GetString(IsGuideRunning() ? "ohtertext270" : "ohtertext269"));
}

void UIExitWnd::Confirm() {
    // Without a table, confirming ends the program and the rest is skipped. At a table, an
    // unfinished guide is first set to its finished step, and only then is the stage left.
    if (!CurrentTable())
        return GameAppliction::GetInstance().Exit();
    if (IsGuideRunning()) {
        GUID::SendFishTask();
        GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, GUID::FinishedGUID);
    }
    LeaveStage();
    WindowsManager::Instance().Close<UIExitWnd>();
}

std::span<const WidgetField<ExitGameTips>> ExitGameTips::DeclaredWidgets() {
    static constexpr WidgetField<ExitGameTips> widgets[]{
        WidgetAt<&ExitGameTips::timeLabel>("Time"),
        WidgetAt<&ExitGameTips::m_Unit>("Unit"),
        HeldAt<&ExitGameTips::Exit>("Close", "the window closes, and the logon screen takes the place of the hall"),
    };
    return widgets;
}

void ExitGameTips::OnCreate() {
    BindWidgets(*this);
}

// Starts the timer only after OnCreate has bound the labels that CountDown writes.
void ExitGameTips::OnFirstFrame() {
    Every(
        1, [this] { CountDown(); }, 0.1f);
}

void ExitGameTips::CountDown() {
    // From 5, the first call shows 4 and the fifth shows 0; the sixth exits. The unit is chosen
    // after the decrement, so only 1 takes the singular.
    if (count_down > 0) {
        timeLabel->SetText(ToText(--count_down));
        m_Unit->SetText(StringTable::GetString(count_down == 1 ? "idle_second" : "idle_seconds"));
    } else
        Exit();
}

void ExitGameTips::Exit() {
    // LeaveStage uses nothing of this window, so it can follow the closing.
    WindowsManager::Instance().Close<ExitGameTips>();
    LeaveStage();
}

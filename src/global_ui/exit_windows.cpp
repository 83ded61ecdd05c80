#include "global_ui/exit_windows.h"

#include "core/game_tools.h"
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "platform/game_appliction.h"
#include "player/running_table.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/guide/guid.h"

REGISTER_WINDOW(UIExitWnd);
REGISTER_WINDOW(ExitGameTips);

namespace {

bool IsGuideRunning() {
    return CurrentTable() && !SkillBar::NewFishGUIDFinished;
}

}  // namespace

void LeaveStage() {
    if (CurrentTable())
        SceneRuntime::SceneLogic()->BackToHall();
    else if (LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL)
        LogicManager::Instance().LogOff();
}

void UIExitWnd::OnCreate() {
    const char* question = IsGuideRunning() ? "ohtertext270" : "ohtertext269";
    GameTools::SetLabelText(GetNode(), "Context", StringTable::GetString(question));
    for (const char* button : {"LeftBtn", "CloseBtn"})
        OnClick(button, [] { WindowsManager::Instance().Close<UIExitWnd>(); });
    OnClick("RightBtn", [this] { Confirm(); });
}

void UIExitWnd::Confirm() {
    if (!CurrentTable())
        return GameAppliction::GetInstance().Exit();
    if (IsGuideRunning()) {
        GUID::SendFishTask();
        GUID::ChangeGUID(UIEventStringType::NewFishSceneGUID, GUID::FinishedGUID);
    }
    LeaveStage();
    WindowsManager::Instance().Close<UIExitWnd>();
}

void ExitGameTips::OnFirstFrame() {
    Every(
        1, [this] { CountDown(); }, 0.1f);
    OnClick("Close", [this] { Exit(); });
}

void ExitGameTips::CountDown() {
    if (count_down > 0) {
        GameTools::SetLabelText(GetNode(), "Time", --count_down);
        GameTools::SetLabelText(GetNode(), "Unit",
                                StringTable::GetString(count_down == 1 ? "idle_second" : "idle_seconds"));
    } else
        Exit();
}

void ExitGameTips::Exit() {
    WindowsManager::Instance().Close<ExitGameTips>();
    LeaveStage();
}

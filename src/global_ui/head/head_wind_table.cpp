// The bar's read-outs at a table: the tasks' red dot and the latency.
#include "base/format.h"
#include "core/scene_main.h"
#include "global_ui/head/head_wind.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "player/running_table.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// One step of the latency display. BelowMs is exclusive, and the steps must stand in rising order
// because the first match is taken.
struct LatencyGrade {
    u32 BelowMs;
    Color Tint;
    const char* Sprite;
};

constexpr u32 LongestLatencyMs = 999;
// The last bound is one above the longest latency shown, so the search in UpdateGameDelayedData
// finds a grade for every value and its result can be dereferenced unchecked.
constexpr LatencyGrade LatencyGrades[]{{70, {0, 1, 0}, "Game_Delayed0"},
                                       {130, {1, 0.8f, 0}, "Game_Delayed1"},
                                       {LongestLatencyMs + 1, {1, 0, 0}, "Game_Delayed2"}};

}  // namespace

void HeadWind::UpdateWarningSate() {
    if (WindObj && WindObj->IsActive() && CurrentTable())
        m_TaskDot->SetActive(PlayerRole::Instance().RoleStatesMessage().GetTaskStates());
}

void HeadWind::UpdateGameDelayedData() {
    if (!Shows(TablePanel))
        return;
    // A latency of 2500 is shown as 999ms in red. One of exactly 70 is no longer below the first
    // bound and takes the second grade.
    const u32 latency = std::min(SceneMain::bulletTime.CurTime, LongestLatencyMs);
    const LatencyGrade& grade =
        *std::ranges::find_if(LatencyGrades, [&](const LatencyGrade& one) { return latency < one.BelowMs; });
    m_LevelLabel->SetText(Format("{0}ms", latency));
    m_LevelLabel->SetColor(grade.Tint);
    m_Signal->SetSprite(grade.Sprite);
}

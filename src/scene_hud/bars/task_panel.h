// The skill bar's panel for the task that is played at the table. It claims a finished task by itself, and flies the
// reward to the cannon.
#pragma once

#include <optional>

#include "base/ref.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"

class Label;
class Node;
class ScaleTween;
class Slider;
class Sprite;
struct tagTaskConfig;

// One of the task's two reward cells.
struct TaskRewardCell {
    static std::span<const WidgetField<TaskRewardCell>> DeclaredWidgets();

    Ref<Sprite> m_Icon;
    Ref<Label> m_Count;
};

class TaskPanel : public Referable {
public:
    static std::span<const WidgetField<TaskPanel>> DeclaredWidgets();
    void Init(Ref<Node> panel);
    // Ends its effects.
    void Shutdown() { RetireRefs(); }

    // False when there was nothing to go by: no table, a table without tasks, or no list yet.
    bool UpdateTaskDate();
    // The reward of a task has arrived.
    void NextTask(u8 taskId);
    // Hides the panel where tasks are not played, and says whether it did.
    bool HideWhereUnused();
    bool IsHaveTask() const { return m_HaveTask; }

private:
    void ShowProgress(i32 value, i32 goal);
    void ShowTask(const tagTaskConfig& task, i32 value);
    void ShowReward(u16 rewardId);
    Routine Finish(u8 taskId);
    Routine Celebrate(u16 rewardId);
    void GetShowGoods(u16 rewardId, u32 mostCards);

    // What the panel shows: a catch asks for it again with every coin that lands, and mostly nothing has changed.
    struct Shown {
        u8 TaskId;
        i32 Value;
        i32 UnlockedRate;
        bool operator==(const Shown&) const = default;
    };

    Ref<Node> m_Panel;
    Ref<Slider> m_Progress;
    Ref<Label> m_ProgressLabel;
    Ref<Sprite> m_Icon;
    Ref<Label> m_Name;
    Ref<ScaleTween> m_Stamp;  // Says that the task is done.
    std::optional<Shown> m_Shown;
    bool m_HaveTask = true;
    bool IsToShowEF = false;
    bool IsPlayTaskEF = false;
};

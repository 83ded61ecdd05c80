// The rows of the task and achievement panel: a task with its progress, first reward and activeness, and an
// achievement with its progress, stars and reward. A row's button asks the player model for the reward, which checks
// the claim and sends it. The panel hands its rows its claims' guard, which its chests share.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/tables/rewards.h"
#include "core/spend_guard.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class Label;
class Slider;
class Sprite;

// A bar's fill for a value out of a goal: 0 for a goal of 0 or less, and never outside 0..1.
f32 ProgressFill(i64 value, i64 goal);

class TaskItem final : public BaseWnd {
public:
    static std::span<const WidgetField<TaskItem>> DeclaredWidgets();
    TaskItem() = default;

    // Copies the template into `parent`.
    void Init(const Node& go, Ref<Node> parent, bool bscenetask, SpendGuard& claiming);
    void SetTaskDate(const std::optional<tagRewardOnce>& pReward, u8 taskID, std::string_view taskDec,
                     std::string_view taskName, std::string_view taskIcon, std::string_view activeness);
    void UpdateTaskProgress(i32 curTaskValue, i32 taskValu, bool bComplete);
    void ShutDown();

    u8 TaskID() const { return m_TaskID; }

private:
    void OnReceiverBtn();

    Ref<Slider> m_UITaskprogerss;
    Ref<Sprite> m_UIGoldSprite;
    Ref<Label> m_UITaskprogerssLabel;
    Ref<Label> m_UICondition;
    Ref<Label> m_UIGold;
    Ref<Label> m_Activeness;
    Ref<Node> m_ClaimButton;
    Ref<Node> m_StateLabel;  // In place of the claim button until the task is finished.
    SpendGuard* m_Claiming = nullptr;
    u8 m_TaskID = 0;
    bool m_bSceneTask = true;
    bool m_bFinish = false;
};

class AchieveItem final : public Referable {
public:
    static std::span<const WidgetField<AchieveItem>> DeclaredWidgets();
    static constexpr int MostStars = 3;

    explicit AchieveItem(bool bListener) : m_bListener(bListener) {}

    void Init(const Node& go, Ref<Node> parent, SpendGuard& claiming);
    void ShowAchievementInfo(std::string_view achieveDesc, std::string_view achieveName, std::string_view achieveIcon,
                             const tagRewardOnce& pReward, i32 starNum);
    void UpdateAchievementProgress(i32 curAchieve, i32 maxAchieve, bool bFinish);
    void ShutDown();

    u8 AchieveID() const { return m_AchieveID; }
    void SetAchieveID(u8 id) { m_AchieveID = id; }
    bool bFinish() const { return m_bFinish; }
    // The word in place of the claim button.
    void ShowState(std::string_view text);

    Ref<Node> m_BaseWndObject;

private:
    void OnReceiveAchievement();

    Ref<Slider> m_AchieveSlider;
    Ref<Sprite> m_AchieveIcon;
    std::array<Ref<Node>, MostStars> m_Star;
    Ref<Label> m_AchieveName;
    Ref<Label> m_AchievePoint;
    Ref<Label> m_AchieveDesc;
    Ref<Label> m_AchieveProgress;
    Ref<Node> m_ClaimButton;
    Ref<Label> m_StateLabel;                // In place of the claim button until the achievement is finished.
    Ref<Node> m_PointsBadge, m_PointsStar;  // On the icon of an achievement that gives only points.
    SpendGuard* m_Claiming = nullptr;
    u8 m_AchieveID = 0;
    bool m_bListener = false;
    bool m_bFinish = false;
};

// An activity's steps laid along a path, with a marker that moves to the last step reached. The activities window keeps
// one, though every activity there has its own ActivityPayWnd.
#pragma once

#include <array>

#include "base/ordered_map.h"
#include "rewards/activities/activity_pages.h"

class AnimationCon;

class ActivityLevel final : public BaseWnd {
public:
    static constexpr u8 LevelActivity = IdOf(ActivityType::LevelActivity);
    static constexpr std::array<f32, 7> mAnimationTimes{0.05f, 2.0f, 9.2f, 17.12f, 23.0f, 27.05f, 35.0f};

    void Init(Ref<Node> go);
    static std::span<const WidgetField<ActivityLevel>> DeclaredWidgets();
    void UpdateActivityLevelData();
    void UpdateShutPos(bool isstart);
    void ClearMessage();
    void SetActivityRewardEft(u8 /*ActivityID*/, u8 /*NodeID*/) {}
    void SaveSubmrainePos() {}

    u8 ActivityID() const { return m_ActivityID; }
    bool HasError() const { return m_bError; }
    u8 ClaimedShown() const { return index; }

    Ref<Node> Btns;

private:
    struct ActivityLevelInfo {
        Ref<Node> mBaseObject;
        tagActionEventConfig mConfig;
    };

    void BuildSteps();
    void OnReward(Node& step);

    u8 m_ActivityID = 0;
    bool m_bError = false;
    OrderedMap<i32, ActivityLevelInfo> LevelObject;
    Ref<Node> mPoint;
    Ref<AnimationCon> mAnimator;
    u8 index = 0;
    StepClaim m_Claim;  // The page stands by itself.
};

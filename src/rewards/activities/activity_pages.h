// The activities window's page: one activity's steps, each with its rewards and a claim button.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/ordered_map.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "rewards/activities/activity_rules.h"
#include "rewards/activities/step_claim.h"

class HitArea;
class Label;
class ScaleTween;
class Sprite;

class ActivityPayWnd final : public BaseWnd {
public:
    // Under the page's node, and under each step copied from the page's template.
    static std::span<const WidgetField<ActivityPayWnd>> DeclaredWidgets();
    struct StepParts {
        static std::span<const WidgetField<StepParts>> DeclaredWidgets();
        Ref<Node> Icons;
        Ref<Node> IconTemplate;
        Ref<Label> Description;
        Ref<Node> Buy;
        Ref<Sprite> BuyPlate;
        Ref<HitArea> BuyArea;
        Ref<Label> BuyLabel;
        Ref<Node> BuyCoin;

        // Lights the claim button, or dims it, and takes its coin away either way.
        void ShowClaimable(bool claimable) const;
        // Writes on the claim button, in its middle.
        void ShowOnButton(std::string_view text) const;
    };

    struct ActivityInfo {
        Ref<Node> BaseObject;
        bool GetReward = false;  // Reached and not claimed.
        Ref<Node> Btns;          // Its claim button, "buy".
        StepParts Parts;
    };

    void Init(Ref<Node> go, u8 type, StepClaim& claim);
    void InitObject();
    void UpdatePayActivityData();
    void PlayTween();
    void ClearMessage();
    void SetNodeState(u32 RewardID, i32 NodeID, i32 FinishValue);
    void OnClickGotoPay();

    void SetDescription(std::string_view text);

    u8 ActivityID() const { return m_ActivityID; }
    const std::map<i32, ActivityInfo>& Steps() const { return mInfo; }

    Ref<Node> Btns;    // The page's button on the left.
    Ref<Node> RedDot;  // On that button: a step can be claimed.

private:
    static constexpr u8 OneCoinOffer = IdOf(ActivityType::OneHaoLi);

    void OnBuy(Node& button);
    void ShowReached(ActivityInfo& step, const tagActionEventConfig& config, bool reached);
    void AddRewardIcons(const StepParts& parts, u32 rewardId);
    void LabelClaimButton(const StepParts& parts, const tagActionEventConfig& step);

    u8 m_ActivityID = 0;
    StepClaim* m_Claim = nullptr;  // The window's, which outlives its pages.
    Ref<Node> clone;
    Ref<Node> grid;
    Ref<Node> view;
    Ref<Label> m_Description;
    Ref<Label> m_Period;
    std::map<i32, ActivityInfo> mInfo;
    std::vector<Ref<ScaleTween>> mScales;
};

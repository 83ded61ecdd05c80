// The activities window's page: one activity's steps, each with its rewards and a claim button; and what every page
// of an activity reads of the configuration and the player's record.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "config/tables/tasks.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class HitArea;
class Label;
class ScaleTween;
class Sprite;

// The kinds of activity, by id. Only those below ActivityMax_Num have a page in the activities window.
enum class ActivityType {
    RangeReturnDouble = 2,
    YiWPJ = 3,
    LevelActivity = 4,
    PayActivity = 5,
    YuanDanHD = 6,
    Zhongqiu = 7,
    QiRenJie = 8,
    GuoQingHuoDong = 9,
    ChunJie = 10,
    ChongZhiSongCaiLiao = 11,
    ChongZhiHaoJiao = 12,
    XinChunTuLong = 13,
    ActivityMax_Num = 20,
    FirstChrange = 101,
    ZhiShengQiPao = 102,
    OneHaoLi = 104,
};

constexpr u8 IdOf(ActivityType type) {
    return static_cast<u8>(type);
}

// The claimed steps of an activity are the bitwise OR of their ids, each a single bit.
inline bool IsStepClaimed(i32 claimedSteps, i32 stepId) {
    return (claimedSteps & stepId) != 0;
}

// A reward's count as the activities write it: "X9999", then in units of ten thousand, "X1W", "X1.5W".
std::string ActivityAmountText(u32 amount);
const tagActionConfig* ActivityConfigOf(u8 id);
// The activity's own bit in the player's record: it is over, and all its steps are paid.
bool IsActivityDone(u8 id);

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
    };

    struct ActivityInfo {
        Ref<Node> BaseObject;
        bool GetReward = false;  // Reached and not claimed.
        Ref<Node> Btns;          // Its claim button, "buy".
        StepParts Parts;
    };

    void Init(Ref<Node> go, u8 type);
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
    void OnBuy(Node& button);
    void ShowReached(ActivityInfo& step, const tagActionEventConfig& config, bool reached);
    void AddRewardIcons(const StepParts& parts, u32 rewardId);
    void LabelClaimButton(const StepParts& parts, const tagActionEventConfig& step);

    u8 m_ActivityID = 0;
    Ref<Node> clone;
    Ref<Node> grid;
    Ref<Node> view;
    Ref<Label> m_Description;
    Ref<Label> m_Period;
    std::map<i32, ActivityInfo> mInfo;
    std::vector<Ref<ScaleTween>> mScales;
};

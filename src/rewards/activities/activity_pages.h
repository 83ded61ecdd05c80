// The pages of the activities window. ActivityPayWnd is one activity's steps, each with its rewards and a claim
// button. ActivityLevel lays an activity's steps along a path with a marker, and LimitTimeItem is a step as a row with
// three reward cells; this window gives every activity an ActivityPayWnd, and uses neither of the other two.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "config/tables/tasks.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class AnimationCon;
class Label;
class ScaleTween;
class Button;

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

class ActivityPayWnd final : public BaseWnd {
public:
    struct ActivityInfo {
        Ref<Node> BaseObject;
        bool GetReward = false;  // Reached and not claimed.
        Ref<Node> Btns;          // Its claim button, "buy".
    };

    // Under the page's node, and under each step copied from the page's template.
    static std::span<const WidgetField<ActivityPayWnd>> DeclaredWidgets();
    struct StepParts {
        static std::span<const WidgetField<StepParts>> DeclaredWidgets();
        Ref<Node> Icons;
        Ref<Node> IconTemplate;
        Ref<Node> Buy;
    };

    void Init(Ref<Node> go, u8 type);
    void InitObject();
    void UpdatePayActivityData();
    void PlayTween();
    void ClearMessage();
    void SetNodeState(u32 RewardID, i32 NodeID, i32 FinishValue);
    void OnClickGotoPay();

    u8 ActivityID() const { return m_ActivityID; }
    const std::map<i32, ActivityInfo>& Steps() const { return mInfo; }

    Ref<Node> Btns;  // The page's button on the left.

private:
    void OnBuy(Node& button);
    void ShowReached(ActivityInfo& step, const tagActionEventConfig& config, bool reached);

    u8 m_ActivityID = 0;
    Ref<Node> clone;
    Ref<Node> grid;
    Ref<Node> view;
    std::map<i32, ActivityInfo> mInfo;
    std::vector<Ref<ScaleTween>> mScales;
};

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
};

class LimitTimeItem final : public BaseWnd {
public:
    static constexpr int RewardCells = 3;

    void Init(const Node& go, Ref<Node> parent);
    void SetItemInfo(u8 ActivityID, const tagActionEventConfig& tagInfo, u8 state, i32 curValue);
    void ChangeBtnSate(u8 state);

    u8 NodeState() const { return m_NodeState; }
    i32 NodeID() const { return m_NodeID; }

private:
    struct NodeReward {
        Ref<Node> m_Obj;
        Ref<Label> m_RewardSum;
        Ref<Node> m_RewardIcon;
    };

    void OnGetReward();

    Ref<Label> m_NodeName;
    Ref<Label> m_NodeProgress;
    Ref<Button> m_NodeReceiveBtn;
    std::array<NodeReward, RewardCells> m_NodeReward;
    u8 m_NodeState = 0;
    u8 m_ActivityID = 0;
    i32 m_NodeID = 0;
};

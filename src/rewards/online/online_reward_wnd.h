// The online-time pop-up: the next reward of today's time online, a countdown to the moment it can be claimed, and
// whether it can still be reached before midnight. The state and the replies are the online-reward manager's.
#pragma once

#include <string>
#include <vector>

#include "config/tables/rewards.h"
#include "core/spend_guard.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"

class Label;
class Sprite;
class Tween;

class OnlineRewardWnd final : public View {
public:
    static std::span<const WidgetField<OnlineRewardWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/Vip/OnlineRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static constexpr u32 SecondsPerDay = 86400;

    static Ref<OnlineRewardWnd> Instance() { return mInstance; }

    // Asks for today's seconds online; the answer draws the next step.
    static void GetOnlineSec();

    void UpdateInfo(u8 varID);

    // Whether a step that is `remaining` seconds away is reached before midnight, at that second of the day.
    static bool IsReachableToday(u32 remaining, u32 secondOfDay) {
        return u64{remaining} + secondOfDay <= SecondsPerDay;
    }
    static std::string ParseTime(u32 cdTime);

private:
    void OnCreate() override;
    void OnShow() override;

    void ShowItemInfo();
    // Fills the cells and gives the step's minutes.
    u32 Info(const tagOnceOnlienReward& varInfo, bool tmpbl);
    void HideBtn(bool varbl);
    Routine DjsTime(u32 varTime);
    // The countdown's time, and the bubble's words that follow it: the time left, or a claim once there is none.
    void ShowTimeLeft(u32 seconds);

    void OnClickClose();
    void OnClickLB();
    void OpenShop();
    void OpenRewardList();

    static inline Ref<OnlineRewardWnd> mInstance;

    Ref<Node> mQiPao;
    Ref<Label> m_BubbleWords;
    Ref<Node> mGrid;
    Ref<Node> mItem;
    Ref<Label> mDjsTime;
    Ref<Label> mViptext;
    Ref<Node> mBtnOK;
    Ref<Node> mClose;
    Ref<Sprite> mLiBao;
    Ref<Node> mLBBtn;
    Ref<Label> m_AllDoneLabel;
    std::vector<Ref<Node>> mAllObj;
    u8 mID = 0;
    // Until the answer: a second press, as of a double click, would be told that the step was claimed already.
    SpendGuard m_Claiming{"An online reward's claim"};
    Ref<Node> mCollider;
    Ref<Tween> mTween;
    RoutineHandle m_Countdown;
};

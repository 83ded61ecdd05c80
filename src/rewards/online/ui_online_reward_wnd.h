// The list of every online-time reward of the day: timed steps as rows with their own countdowns, steps of the
// time-limited kind as icon cells, and a button that claims all that are due.
#pragma once

#include <vector>

#include "config/tables/rewards.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/routine.h"

class Label;
class Sprite;
class RotationTween;

class UIOnlineTimeElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    void Init(const tagRewardOnce& pReward, u32 min, u8 ID);
    void SendGetReward();
    void NotifyTimeOver();
    // Minutes may pass 99.
    static std::string ParseTime(u32 cdTime);

    u8 ID = 0;
    u32 min = 0;

private:
    Routine CountDown(u32 cdTime);

    Ref<Sprite> IconSprite;
    Ref<Label> NumLabel;
    Ref<Label> TitleLabel;
    Ref<RotationTween> Rotation;
    Ref<Label> TimeLabel;
    Ref<Node> GetBtn;
    RoutineHandle m_Countdown;
};

class UIOnlineTimeLimitElement final : public Component {
public:
    void Bind(Bindings& bindings) override;

    void Init(const tagRewardOnce& pReward, u8 ID, u16 startHour, u16 endHour);
    // Whether the step is due; the hours are not consulted.
    bool IsAtTime() const;
    void SendGetReward();

    u8 ID = 0;
    u16 startHour = 0;
    u16 endHour = 0;

private:
    void OnUpdate(f32 delta) override;

    Ref<Sprite> IconSprite;
    Ref<Label> NumLabel;
    Ref<Label> TimeLabel;
    Ref<Node> NowReward;
};

class UIOnlineRewardWnd final : public View {
public:
    static std::span<const WidgetField<UIOnlineRewardWnd>> DeclaredWidgets();
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UIOnlineRewardWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<UIOnlineRewardWnd> Instance;

    // Makes every row and cell again from the configuration and the player's state.
    void UpdateRewardData();

private:
    void OnCreate() override;
    void ClearRewardList();
    void GetAllRewardClick();

    std::vector<Ref<Node>> rewardList;
    Ref<Sprite> OnkeyGetBtn;
    Ref<Node> m_ScrollView;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<Node> CloseBtn;
    Ref<Node> LimitTimeReward;
    Ref<Node> IconGrid;
    Ref<Node> IconItem;
    bool isHaveReward = false;
};

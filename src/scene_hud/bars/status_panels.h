// The skill bar's panels at the top of the sea: the time that a boss has left, and the player's own at a VIP table.
#pragma once

#include "base/ref.h"
#include "base/types.h"
#include "core/windows/widget_table.h"

class Label;
class Node;
class PositionTween;
class Sprite;

class BossPanel {
public:
    static std::span<const WidgetField<BossPanel>> DeclaredWidgets();
    // Finds its parts under the skill bar.
    void Init(Node& bar);
    void Update(f32 delta);

    void ShowBossEffect();
    void SetBossName(std::string_view name);
    void SetBossTime(f32 fill);
    void Play(bool shown);

private:
    Ref<Node> m_Panel;
    Ref<Node> mBossEffect;
    Ref<Sprite> m_TimeLeft;
    Ref<Label> m_Name;
    f32 mBossEffectTime = 0;
};

class GoldTimePanel {
public:
    // Its heights: off the screen, at the top, and below another panel.
    static constexpr f32 Away = 450;
    static constexpr f32 High = 340;
    static constexpr f32 Low = 213;
    static std::span<const WidgetField<GoldTimePanel>> DeclaredWidgets();

    // Runs only at a VIP table.
    void GoldWaitStart(Ref<Node> panel, bool belowTask);
    void UpdateGoldWait(f32 delta);

    void Move(f32 fromHeight, f32 toHeight);
    // Makes room for the task panel, or takes its place.
    void FollowTask(bool taskShown);

private:
    Ref<PositionTween> mGoldPos;
    Ref<Label> m_TimeLeft;
    bool GoldState = true;  // The timer is off.
    i64 m_Allowance = 0;    // Seconds a day.
    i64 toTime = 0;         // Seconds used today.
    f32 GoldWaitTime = 0;
};

// The parts of the skill bar that open at a press and close again by themselves.
#pragma once

#include "base/ref.h"
#include "base/types.h"
#include "core/spend_guard.h"
#include "core/windows/widget_table.h"

class AlphaTween;
class Label;
class Node;
class Slider;

// A group of buttons that fades in.
class FoldOutGroup {
public:
    static constexpr f32 mDelayTime = 5;

    void Init(Ref<Node> group, f32 secondsOpen = mDelayTime);
    void Toggle();
    void Fold();
    void KeepOpen() { m_TimeCount = m_SecondsOpen; }
    void Update(f32 delta);

private:
    void Unfold();

    Ref<AlphaTween> m_Fade;
    f32 m_SecondsOpen = 0;
    f32 m_TimeCount = 0;
};

// A panel that slides in from the left edge while its button swells. Each kind binds the parts under the bar's left
// column: the button, the panel, its progress bar and the highlight and finger that point at it.
class LeftBtnUnfoldInfo : public Referable {
public:
    void Update(f32 delta);

protected:
    void Unfold();
    void Fold();
    void ShowProgress(u32 value, u32 goal);
    void ShowHint(bool shown);

    Ref<Node> m_Button;
    Ref<Node> m_Panel;
    Ref<Slider> m_Bar;
    Ref<Label> m_BarLabel;
    Ref<Node> m_Highlight;
    Ref<Node> m_Finger;
    f32 m_TimeCount = 0;  // Until it folds; at 0 it stays as it is.
};

// The diamonds still needed for the next bet rate. No table shows it at present, but it is kept up to date.
class UnlockPanel final : public LeftBtnUnfoldInfo {
public:
    static std::span<const WidgetField<UnlockPanel>> DeclaredWidgets();
    void Init(Node& container);
    void UpdateUnLockDataInfo();
    void UpdateUnLockRateReward();

private:
    void ShowUnlockReward(u8 rateIndex);
    void Open();
    void Unlock();

    Ref<Label> m_Rate;
    Ref<Node> m_Progress;
    Ref<Label> m_Reward;
    Ref<Node> m_MatchButton;  // Moves up into the panel's place when there is nothing to unlock.
    bool m_bFish = false;     // The player can afford it.
    bool m_ChickLock = false;
    SpendGuard m_Unlocking{"A bet's unlock"};  // Until the rate is open.
};

// The way to the next lottery draw.
class LuckDrawPanel final : public LeftBtnUnfoldInfo {
public:
    static std::span<const WidgetField<LuckDrawPanel>> DeclaredWidgets();
    void Init(Node& container);
    void UpdateLotteryInfo();

private:
    void Toggle();
    void ShowLotteryDraw();

    Ref<Label> m_Score;
};

// The panel that celebrates a new level with its rewards, under a countdown.
#pragma once

#include <optional>

#include "base/hook.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class Grid;
class Label;
class ScaleTween;
class Sprite;

struct RewardPicture {
    std::string Icon;
    u32 Count = 0;
};

// A cell of the rewards, cloned from the panel's template.
struct LevelUpRewardCell {
    static std::span<const WidgetField<LevelUpRewardCell>> DeclaredWidgets();

    Ref<Sprite> m_Icon;
    Ref<Label> m_Count;
};

class LevelUpPanel final : public BaseWnd {
public:
    // The items of a reward in order, with nothing for one that is not configured.
    static inline Hook<std::vector<std::optional<RewardPicture>>(u32 rewardId)> DescribeReward;
    static inline Hook<void()> ShareScreen;

    static std::span<const WidgetField<LevelUpPanel>> DeclaredWidgets();
    void Init(Ref<Node> panel);
    void Open(u8 level, u32 rewardId);
    void ShowTimeLeft(f32 seconds);

private:
    void FillRewards(u32 rewardId);
    void Hide();
    void Share();

    // What plays again at every opening.
    Ref<ScaleTween> m_LevelTween;
    Ref<ScaleTween> m_TitleTween;
    Ref<ScaleTween> m_LauncherTween;
    Ref<ScaleTween> m_LauncherGlowTween;
    Ref<ScaleTween> m_CloseTween;
    Ref<Grid> m_RewardGrid;
    Ref<Node> m_RewardTemplate;
    Ref<Label> m_Level;
    Ref<Node> m_Launcher;
    Ref<Label> m_ShareLabel;
    Ref<Label> m_TimeLeft;
};

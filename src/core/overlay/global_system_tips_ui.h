// The overlay that is always there: the tip, the level-up panel, the wait box and the broken-line notice. Others
// reach it through GlobalHallUIMgr.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/overlay/level_up_panel.h"
#include "core/windows/widget_table.h"
#include "engine/render/rect.h"

class Label;
class Widget;

class GlobalSystemTipsUI final : public BaseWnd {
public:
    static std::span<const WidgetField<GlobalSystemTipsUI>> DeclaredWidgets();
    void InitObj();
    void Update(f32 delta);

    void ShowSystemTips(std::string_view text, f32 lifetime);
    void CloseSystemTips();
    void ShowToUpgrade(u8 level, f32 lifetime, u32 rewardId);
    void ShowWaitLoad(std::string_view label, f32 timeout, std::string_view failLabel, bool isNowShow);
    void CloseWaitLoad();
    void ShowSystemBrokenLine(bool state);

    // The tip that is on screen; empty when there is none.
    std::string ShownTip() const;
    // Whether the wait box is up or about to be.
    bool IsWaiting() const;
    // The time-out that the wait box counts down, as it was armed: when, for how long, and the word that it gives up
    // with. None while it counts none, as when it waits until it is closed.
    struct TimeOut {
        i64 ArmedAtMs = 0;  // By the real frame clock.
        i64 LengthMs = 0;
        std::string Word;
    };
    std::optional<TimeOut> CountingTimeOut() const;

private:
    // Which of the two is being counted down. A tip takes over, and so leaves the panel up until it is closed.
    enum class TipsType { SystTemTips, ToUpgradeTips, None };

    void UpdateWaitBox(f32 delta);
    std::string TimeOutWord() const;
    // Moves the tip off whatever it would cover, once what lies under it has changed.
    void PlaceTip();

    Ref<Node> m_Tip;
    Ref<Label> m_TipLabel;
    Ref<Widget> m_TipBackground;
    Ref<Node> m_WaitBox;
    Ref<Label> m_WaitLabel;
    Ref<Node> m_BrokenLine;
    Ref<Node> m_UpgradePanel;
    LevelUpPanel m_ToUpgrade;
    TipsType m_TipsType = TipsType::None;
    f32 m_TimeLeft = 0;
    std::vector<Rect> m_TipObstacles;
    std::string mLoadFailLabel;
    f32 mWaitLoadTimeOut = 0;
    i64 m_WaitMs = 0;
    i64 m_WaitArmedAtMs = 0;
    f32 mWaitShowLoadDelayTime = 0;
};

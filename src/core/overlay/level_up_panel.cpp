/*
 * Fills and replays the level-up panel on a node that its owner supplies. Init has to come first,
 * since it binds the widgets, and Open does nothing without a node. Open restarts the animations,
 * shows the panel and rebuilds the reward cells from what DescribeReward returns. The countdown
 * belongs to the caller: ShowTimeLeft only writes the text and closes nothing when the time is up.
 */
#include "core/overlay/level_up_panel.h"

#include "base/format.h"
#include "core/audio/global_audio_mgr.h"
#include "core/string_table.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<LevelUpPanel>> LevelUpPanel::DeclaredWidgets() {
    // Static, so that the returned span stays valid after the call.
    static constexpr WidgetField<LevelUpPanel> widgets[]{
        // The path "level" is listed twice because the tween and the label are separate parts of
        // the same node.
        WidgetAt<&LevelUpPanel::m_LevelTween>("level"),
        WidgetAt<&LevelUpPanel::m_TitleTween>("title"),
        WidgetAt<&LevelUpPanel::m_LauncherTween>("Upgrade_Launcher/bg"),
        WidgetAt<&LevelUpPanel::m_LauncherGlowTween>("Upgrade_Launcher/bg2"),
        WidgetAt<&LevelUpPanel::m_CloseTween>("Break"),
        WidgetAt<&LevelUpPanel::m_RewardGrid>("Upgrade_Launcher/Grid"),
        WidgetAt<&LevelUpPanel::m_RewardTemplate>("Upgrade_Launcher/Clone"),
        WidgetAt<&LevelUpPanel::m_Level>("level"),
        WidgetAt<&LevelUpPanel::m_Launcher>("Upgrade_Launcher"),
        WidgetAt<&LevelUpPanel::m_ShareLabel>("Share/point/Label"),
        WidgetAt<&LevelUpPanel::m_TimeLeft>("tip"),
        ClickAt<&LevelUpPanel::Hide>("Break/point"),
        ClickAt<&LevelUpPanel::Share>("Share/point"),
    };
    return widgets;
}

std::span<const WidgetField<LevelUpRewardCell>> LevelUpRewardCell::DeclaredWidgets() {
    static constexpr WidgetField<LevelUpRewardCell> widgets[]{
        WidgetAt<&LevelUpRewardCell::m_Icon>("icon"),
        WidgetAt<&LevelUpRewardCell::m_Count>("num"),
    };
    return widgets;
}

void LevelUpPanel::Init(Ref<Node> panel) {
    m_BaseWndObject = panel;
    BindWidgets(*this, *panel);
    m_ShareLabel->SetText(StringTable::GetString("publictext15"));
}

void LevelUpPanel::Hide() {
    Show(false);
}

void LevelUpPanel::Share() {
    ShareScreen();
}

void LevelUpPanel::Open(u8 level, u32 rewardId) {
    if (!m_BaseWndObject)
        return;
    PlaySound(Audio::OrdianryMusic::LevelUp);
    m_Level->SetText(std::to_string(level));
    for (const Ref<ScaleTween>& tween :
         {m_LevelTween, m_TitleTween, m_LauncherTween, m_LauncherGlowTween, m_CloseTween})
        tween->Restart();
    Show(false);  // Being shown again restarts the sparkles.
    Show(true);
    // The grid and the cell template lie under this node, so without a reward the whole section is
    // hidden.
    m_Launcher->SetActive(rewardId != 0);
    FillRewards(rewardId);
}

void LevelUpPanel::FillRewards(u32 rewardId) {
    const Ref<Grid> grid = m_RewardGrid;
    // Cleared before the test for 0, so that no cells of an earlier reward are left behind.
    grid->GetNode().DestroyChildren();
    if (rewardId == 0)
        return;
    const auto items = DescribeReward(rewardId);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item)
            continue;
        const Ref<Node> cell = m_RewardTemplate->Clone(grid->GetNode());
        // Only a temporary holder for the references; the cell itself lives on in the grid.
        LevelUpRewardCell parts;
        BindWidgets(parts, *cell);
        parts.m_Icon->SetSprite(item->Icon);
        parts.m_Count->SetText(ToText(item->Count));
        cell->SetActive(true);
        const Ref<ScaleTween> pop = cell->Get<ScaleTween>();
        // Each cell pops as the one before it finishes, after a first second of rest. With a
        // duration of 0.2, items 0, 1 and 2 start at 1, 1.2 and 1.4 s. An item that is not
        // configured gets no cell but still uses up its turn.
        pop->Delay = static_cast<f32>(i) * pop->Duration + 1;
        pop->Restart();
    }
    grid->ArrangeLater();
}

void LevelUpPanel::ShowTimeLeft(f32 seconds) {
    // The label is unset until Init has bound it, and nothing is written before then.
    if (m_TimeLeft)
        m_TimeLeft->SetText(StringTable::Fill("TipsText7", ToText(seconds, "0.0")));
}

#include "core/overlay/level_up_panel.h"

#include "base/format.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"

void LevelUpPanel::Init(Ref<Node> panel) {
    m_BaseWndObject = panel;
    OnClick("Break/point", [this] { Show(false); });
    OnClick("Share/point", [] { ShareScreen(); });
    GameTools::SetLabelText(panel, "Share/point/Label", StringTable::GetString("publictext15"));
}

void LevelUpPanel::Open(u8 level, u32 rewardId) {
    if (!m_BaseWndObject)
        return;
    PlaySound(Audio::OrdianryMusic::LevelUp);
    GameTools::SetLabelText(m_BaseWndObject, "level", level);
    for (const char* path : {"level", "title", "Upgrade_Launcher/bg", "Upgrade_Launcher/bg2", "Break"})
        m_BaseWndObject->Find<ScaleTween>(path)->Restart();
    Show(false);  // Being shown again restarts the sparkles.
    Show(true);
    GameTools::SetActive(m_BaseWndObject, "Upgrade_Launcher", rewardId != 0);
    FillRewards(rewardId);
}

void LevelUpPanel::FillRewards(u32 rewardId) {
    const Ref<Grid> grid = m_BaseWndObject->Find<Grid>("Upgrade_Launcher/Grid");
    grid->GetNode().DestroyChildren();
    if (rewardId == 0)
        return;
    const auto items = DescribeReward(rewardId);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!item)
            continue;
        const Ref<Node> cell = m_BaseWndObject->Find("Upgrade_Launcher/Clone")->Clone(grid->GetNode());
        GameTools::SetSpriteName(cell, "icon", item->Icon);
        GameTools::SetLabelText(cell, "num", ToText(item->Count, "N0"));
        cell->SetActive(true);
        const Ref<ScaleTween> pop = cell->Get<ScaleTween>();
        pop->Delay = static_cast<f32>(i) * pop->Duration + 1;
        pop->Restart();
    }
    grid->ArrangeLater();
}

void LevelUpPanel::ShowTimeLeft(f32 seconds) {
    GameTools::SetLabelText(m_BaseWndObject, "tip", StringTable::Fill("TipsText7", ToText(seconds, "0.0")));
}

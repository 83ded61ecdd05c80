// The skill bar's panels, the standings' rows and the cannon picker's rows bind their widgets under nodes of the
// windows' layouts.
#include <gmock/gmock.h>

#include "base/format.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/matches/big_match.h"
#include "scene_hud/matches/big_match_prize_cell.h"
#include "scene_hud/matches/big_match_result.h"
#include "scene_hud/matches/scene_match_rank.h"
#include "scene_hud/scene_change_launcher.h"
#include "scene_hud/ui_launcher_element.h"
#include "tests/rig/game.h"
#include "tests/support/declared_widgets.h"

using testing::IsEmpty;

// MissingWidgets is expected to return an empty collection for each pairing of a type with a
// window and, mostly, a node path. gMock prints the collection on a mismatch, so a failure shows
// what was not found.
TEST(HudPanels, EveryPanelAndRowFindsItsDeclaredWidgetsInItsLayout) {
    // Named so that it lives until the last check; an unnamed temporary would be destroyed at the
    // end of this statement.
    const Game game;
    EXPECT_THAT(MissingWidgets<BossPanel>(SkillBar::WindowPath), IsEmpty());
    EXPECT_THAT(MissingWidgets<TaskPanel>(SkillBar::WindowPath, "TaskPanel"), IsEmpty());
    // The cell's path is streamed into the message, since both rounds of the loop fail on the same
    // source line and would otherwise look alike.
    for (const std::string_view cell : {"TaskPanel/Task/Reward/0", "TaskPanel/Task/Reward/1"})
        EXPECT_THAT(MissingWidgets<TaskRewardCell>(SkillBar::WindowPath, cell), IsEmpty()) << cell;
    EXPECT_THAT(MissingWidgets<GoldTimePanel>(SkillBar::WindowPath, "GoldWait"), IsEmpty());
    EXPECT_THAT(MissingWidgets<UnlockPanel>(SkillBar::WindowPath, "FishingPattern/ContainerLeft"), IsEmpty());
    EXPECT_THAT(MissingWidgets<LuckDrawPanel>(SkillBar::WindowPath, "FishingPattern/ContainerLeft"), IsEmpty());
    for (const std::string_view bar : {SkillBar::WindowPath, BulletFishUI::WindowPath})
        EXPECT_THAT(MissingWidgets<VipBanner>(bar, "gz"), IsEmpty()) << bar;
    EXPECT_THAT(MissingWidgets<SceneMatchRankItem>(SceneMatchRank::WindowPath, "Scroll View/Grid/MyRanking"),
                IsEmpty());
    // The player's own row has a fixed name and is checked above. The listed rows count from 1 up
    // to and including ListRows, so the first path is "Scroll View/Grid/Ranking1".
    for (std::size_t row = 1; row <= SceneMatchRank::ListRows; ++row) {
        const std::string path = Format("Scroll View/Grid/Ranking{0}", row);
        EXPECT_THAT(MissingWidgets<SceneMatchRankItem>(SceneMatchRank::WindowPath, path), IsEmpty()) << path;
    }
    EXPECT_THAT(MissingWidgets<UILauncherElement>(SceneChangeLauncher::WindowPath, "DaPaoWnd/BaseItem"), IsEmpty());
    // Each button is paired with the window that holds it, because the same parts are looked up in
    // three different windows. The paths are node names, spelled as here.
    const std::pair<std::string_view, std::string_view> skillButtons[]{
        {SkillBar::WindowPath, "Public/Button/ButtonLock"},
        {SkillBar::WindowPath, "FishingPattern/ContainerLeft/Bullet/BronzeBullet"},
        {SkillBar::WindowPath, "FishingPattern/ContainerRight/Skill/Shot"},
        {SkillBar::WindowPath, "MatchPattern/Skill/ButtonCall"},
        {BulletFishUI::WindowPath, "Skill/GlodBullet"},
        {BigMatchBullet::WindowPath, "Public/Button/ButtonAccelerate"},
    };
    for (const auto& [bar, button] : skillButtons)
        EXPECT_THAT(MissingWidgets<SkillButtonParts>(bar, button), IsEmpty()) << bar << ":" << button;
    for (const std::string_view window : {BigMatch::WindowPath, BigMatchResult::WindowPath})
        EXPECT_THAT(MissingWidgets<BigMatchEntryButton>(window, "button/free"), IsEmpty()) << window;
    // These cells count from 0, unlike the ranking rows, so the five paths run from "view/grid/0"
    // to "view/grid/4".
    for (int cell = 0; cell <= 4; ++cell) {
        const std::string path = Format("view/grid/{0}", cell);
        EXPECT_THAT(MissingWidgets<BigMatchPrizeCell>(BigMatch::WindowPath, path), IsEmpty()) << path;
    }
}

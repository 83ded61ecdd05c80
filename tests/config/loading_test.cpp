/*
 * Runs the loading of both documents inside a stepped engine and checks its pace and its failure.
 * ReadShippedFigures first takes a few figures straight from the XML with pugixml, and the test
 * compares them with what ConfigLoading leaves in the static settings and in FishConfig. The good
 * documents must go in first, because the second half loads a damaged one and expects the earlier
 * tables to remain.
 */
#include <algorithm>
#include <climits>
#include <iterator>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "config/config_loading.h"
#include "config/server_setting.h"
#include "config/settings/battle_settings.h"
#include "engine/resources/resources.h"
#include "tests/config/documents.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

namespace {

// What the shipped documents hold, read apart from the readers under test, so that an operator may change them.
struct ShippedFigures {
    size_t Skills = 0;
    int LowestEffectRate = INT_MAX;
    u16 FirstRewardId = 0;
};

ShippedFigures ReadShippedFigures() {
    ShippedFigures figures;
    pugi::xml_document settings;
    EXPECT_TRUE(settings.load_string(SettingsDocument().c_str()));
    const auto skills = settings.select_nodes("//Skill/Skill");
    figures.Skills = static_cast<size_t>(std::distance(skills.begin(), skills.end()));
    pugi::xml_document game;
    EXPECT_TRUE(game.load_string(GameDocument().c_str()));
    for (const auto& rule : game.select_nodes("//FishStateEffect/FishOnline"))
        figures.LowestEffectRate = std::min(figures.LowestEffectRate, rule.node().attribute("MinRate").as_int());
    figures.FirstRewardId =
        static_cast<u16>(game.select_node("//FishRewardInfo/Reward").node().attribute("RewardID").as_uint());
    return figures;
}

}  // namespace

TEST(ConfigLoading, LoadsOverSeveralFramesAndKeepsTheTablesWhenOneIsDamaged) {
    const ShippedFigures shipped = ReadShippedFigures();
    // A figure still at its start value means that no row was found, and the comparisons below
    // would then prove nothing.
    ASSERT_GT(shipped.Skills, 0u);
    ASSERT_NE(shipped.LowestEffectRate, INT_MAX);
    ASSERT_NE(shipped.FirstRewardId, 0);
    SteppedEngine engine;
    Resources::Mount(ProjectFolder / "assets");

    Routines::Start(Forever(), ConfigLoading::LoadFishConfig(GameDocument()));
    Routines::Start(Forever(), ConfigLoading::OnNewInit(SettingsDocument()));
    engine.RunFrames(10);
    EXPECT_EQ(SkillSetting::SkillDataList.size(), shipped.Skills);
    // The skills are already there after 10 frames, but isLoad turns true only later, within the
    // 40 frames that follow.
    EXPECT_FALSE(ServerSetting::isLoad);
    engine.RunFrames(40);
    EXPECT_TRUE(ServerSetting::isLoad);
    EXPECT_EQ(GlobalEffectConfig::MinRate, shipped.LowestEffectRate);

    const ExpectedErrors errors{"FishConfig XML Load Error:", "SetInitFailed"};
    Routines::Start(Forever(), ConfigLoading::LoadFishConfig("damaged"));
    engine.RunFrames(50);
    EXPECT_TRUE(FishConfig::Instance().GetRewardOnceByID(shipped.FirstRewardId));
}

#include <gtest/gtest.h>

#include "config/config_loading.h"
#include "config/server_setting.h"
#include "config/settings/battle_settings.h"
#include "engine/resources/resources.h"
#include "tests/config/documents.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

TEST(ConfigLoading, LoadsOverSeveralFramesAndKeepsTheTablesWhenOneIsDamaged) {
    SteppedEngine engine;
    Resources::Mount(ProjectFolder / "assets");

    Routines::Start(Forever(), ConfigLoading::LoadFishConfig(GameDocument()));
    Routines::Start(Forever(), ConfigLoading::OnNewInit(SettingsDocument()));
    engine.RunFrames(10);
    EXPECT_EQ(SkillSetting::SkillDataList.size(), 16u);
    EXPECT_FALSE(ServerSetting::isLoad);
    engine.RunFrames(40);
    EXPECT_TRUE(ServerSetting::isLoad);
    EXPECT_EQ(GlobalEffectConfig::MinRate, 35);

    const ExpectedErrors errors{"FishConfig XML Load Error:", "SetInitFailed"};
    Routines::Start(Forever(), ConfigLoading::LoadFishConfig("damaged"));
    engine.RunFrames(50);
    EXPECT_TRUE(FishConfig::Instance().GetRewardOnceByID(2));
}

#include <gtest/gtest.h>

#include "base/new_rc4.h"
#include "config/config_loading.h"
#include "config/server_setting.h"
#include "config/settings/battle_settings.h"
#include "engine/resources/resources.h"
#include "tests/config/documents.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"
#include "tests/support/temp_dir.h"

TEST(ConfigLoading, LoadsStoredCopiesAndKeepsTheTablesWhenOneIsDamaged) {
    SteppedEngine engine;
    Resources::Mount(ProjectFolder / "assets");
    const TempDir folder;
    WriteFileAtomic(folder / "FishConfig.dat", NewRc4::EncryptRC4wq(GameDocument(), "key").value());
    WriteFileAtomic(folder / "Config.dat", NewRc4::EncryptRC4wq(SettingsDocument(), "key").value());

    ConfigLoading::ChcekConfig({folder.Path(), "key"});
    ConfigLoading::OnFishConfigUpdate();
    ConfigLoading::OnServerSettingUpdate();
    engine.RunFrames(10);
    EXPECT_EQ(SkillSetting::SkillDataList.size(), 16u);
    EXPECT_FALSE(ServerSetting::isLoad);
    engine.RunFrames(40);
    EXPECT_TRUE(ServerSetting::isLoad);
    EXPECT_EQ(GlobalEffectConfig::MinRate, 35);

    const ExpectedErrors errors{"FishConfig XML Load Error:"};
    WriteFileAtomic(folder / "FishConfig.dat", "damaged");
    ConfigLoading::OnFishConfigUpdate();
    engine.RunFrames(50);
    EXPECT_TRUE(FishConfig::Instance().GetRewardOnceByID(2));
}

#include "tests/config/documents.h"

#include <gmock/gmock.h>

#include "config/settings/settings_reader.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Calls `check` with every value of an attribute anywhere below `element`, except 0, which means none.
void ForEachId(const ConfigElement& element, std::initializer_list<const char*> names, const auto& check) {
    for (const char* name : names) {
        const u32 id = element.Attribute<u32>(name);
        EXPECT_TRUE(id == 0 || check(id)) << element.Name() << " " << name << "=" << id;
    }
    for (const auto& child : element.Children())
        ForEachId(child, names, check);
}

struct Fault {
    const char* From;
    const char* To;
    const char* Message;
};

TEST(Documents, EveryIdThatTheyNameExists) {
    const GameTables tables = ReadTables(GameDocument());
    SettingsReader(SettingsDocument()).Finish();
    const auto isItem = [&](u32 id) { return tables.m_ItemInfo.m_ItemMap.contains(id); };
    const auto isReward = [&](u32 id) { return tables.m_RewardConfig.RewardMap.contains(id); };
    const auto isRoom = [&](u32 id) { return tables.m_TableInfo.m_TableConfig.contains(id); };
    const auto isRate = [](u32 id) { return id < BulletSetting::BulletRate.size(); };
    const auto isFish = [](u32 id) { return FishSetting::FishDataList.at(id).Gold > 0; };

    for (const std::string& text : {GameDocument(), SettingsDocument()}) {
        const ConfigDocument document(text, "");
        ForEachId(document.Root(),
                  {"ItemID", "ComposeID", "SignItemID", "BulletItemID", "SendMessageItemID", "ChangeNickNameNeedItemID",
                   "ChangeGenderNeedItemID", "icon", "itemid", "goodsid", "rough_id"},
                  isItem);
        ForEachId(document.Root(),
                  {"RewardID", "AddRewardID", "OnceDayRewardID", "MonthCardRewardID", "ShareRewardID",
                   "FirstBindPhoneRewardID", "ImmediateRewardid", "unlockreward"},
                  isReward);
        ForEachId(document.Root(), {"TableID", "TableTypeID"}, isRoom);
    }
    for (const auto& [id, room] : tables.m_TableInfo.m_TableConfig)
        EXPECT_TRUE(room.MinRate <= room.MaxRate && isRate(room.MaxRate)) << room.TableName;
    for (const auto& [fish, score] : tables.m_LotteryConfig.FishScore)
        EXPECT_TRUE(isFish(fish)) << +fish;
    const auto sold = [&](const auto& link) {
        return tables.m_ShopInfo.ShopMap.at(link.ShopID).ShopItemMap.at(link.ShopOnlyID).ItemInfo.ItemID;
    };
    for (const auto& [key, link] : tables.m_FishScriptMap.m_SkillToShopMap)
        EXPECT_EQ(sold(link), SkillSetting::SkillDataList.at(link.SkillType).ItemId);
    for (const auto& [type, link] : tables.m_FishScriptMap.m_LauncherToShopMap)
        EXPECT_EQ(sold(link), LauncherSetting::LauncherDataList.at(type).nItemid);

    // The client knows these by number.
    for (const u32 id : {100, 101, 200, 500, 808, 812, 910, 914, 915, 2300, 2400})
        EXPECT_TRUE(isItem(id)) << id;
    for (const u32 id : {2, 7, 13, 16, 800})
        EXPECT_TRUE(isReward(id)) << id;
    for (const u32 id : {0, 1, 2, 3, 6, 22, 25})
        EXPECT_TRUE(isRoom(id)) << id;
    EXPECT_EQ(LauncherSetting::LauncherDataList.size(), 15u);
    EXPECT_EQ(SkillSetting::SkillDataList.size(), 16u);
}

// A player's activeness is a byte, and only tasks of the chest's period raise it, so a chest above either is never
// ready.
TEST(Documents, EveryChestCanBeReached) {
    const GameTables tables = ReadTables(GameDocument());
    const auto& kinds = tables.m_TaskInfo.m_TaskType;
    for (const auto& [tasks, chests] :
         {std::pair{TaskType::Daily, TaskType::DailyActive}, {TaskType::WeekDaily, TaskType::WeekDailyActive}}) {
        i32 given = 0;
        for (const tagTaskConfig& task : kinds.at(tasks))
            given += tables.m_TaskInfo.m_TaskStr.at(task.TaskID).Activeness;
        for (const tagTaskConfig& chest : kinds.at(chests)) {
            EXPECT_LE(chest.TaskEventInfo.FinishValue, std::min(given, 255)) << "chest " << +chest.TaskID;
        }
    }
}

TEST(GameConfig, DerivesChainsTotalsAndRanges) {
    const GameTables tables = ReadTables(GameDocument());
    EXPECT_THAT(tables.m_TaskInfo.m_TaskType.at(TaskType::NewGUIDTask)[0].LowerTaskVec, ElementsAre(42));
    EXPECT_EQ(tables.m_ChestInfo.ChestMap.at(1).RewardInfo.RewardMap.at(2).Chances, 90u);
    EXPECT_EQ(tables.m_VipConfig.VipMap.at(3).TotalLevel.AddAlmsRate, 60u);
    EXPECT_EQ(tables.m_VipConfig.GetVipLevelBuLauncherType(11), 3);
    EXPECT_EQ(tables.m_MatchInfo.m_MonthMap.at(1).m_ConvertMap.at(4).ConvertSum, 5);
    EXPECT_EQ(tables.m_TableInfo.m_TableConfig.at(0).MinGlobelSum, TableInfo::NoLimit);
    EXPECT_EQ(tables.mExtemsFishConfig.ShoruUrl, "http://127.0.0.1:28600/short?long=");
    EXPECT_THAT(tables.m_ErrorString.StrList, ElementsAre("bad", "worse"));
    EXPECT_TRUE(ReadTables(ReplaceAll(GameDocument(), "DoubleWheel", "Other")).DoubleFallDown.icon.empty());
}

TEST(GameConfig, AFaultNamesItsPlace) {
    const Fault faults[] = {
        {"</GameConfig>", "", "FishConfig XML Load Error:"},
        {"GUID", "Other", "has no element \"GUID\""},
        {"MaxJoinTaskSum=\"32\"", "MaxJoinTaskSum=\"256\"", "FishTasks attribute \"MaxJoinTaskSum\" is not a number"},
        {"CheckOtherUser=", "Other=", "FishCheck attribute \"CheckOtherUser\" is missing"},
        {"<Title ID=\"2\"", "<Title ID=\"1\"", "FishTitles/Title[2] repeats"},
        {"BeginMonth=\"1\"", "BeginMonth=\"13\"", "does not exist"},
        {"EndIndex=\"20\"", "EndIndex=\"255\"", "254 at most"},
        {"<Area ID=\"0\"", "<Area ID=\"5\"", "leaves a gap"},
        {"<Reward RewardID=\"13\"", "<Reward RewardID=\"7\"", "RewardID:7"},
    };
    for (const Fault& fault : faults) {
        EXPECT_THAT([&] { ReadTables(ReplaceAll(GameDocument(), fault.From, fault.To)); },
                    ThrowsMessage<ConfigError>(HasSubstr(fault.Message)));
    }
}

TEST(Settings, AFaultLeavesTheSettingsInForce) {
    SettingsReader(SettingsDocument()).Finish();
    const Fault faults[] = {
        {"<Combo", "<Other", "ServerSetting load failed."},
        {"</Energy>", "<Laser/></Energy>", "energyNode<>cannonNode"},
        {"<Laser id=\"1\"", "<Laser id=\"0\"", "Exist the same launcher id."},
        {"<Skill id=\"1\"", "<Skill id=\"16\"", "less than the number of rows"},
        {"<Fish id=\"3\"", "<Fish id=\"2\"", "Exist the same fish id:2"},
        {"goodsconsume=\"1 1\"", "goodsconsume=\"1\"", "pairs"},
    };
    const std::string renamed = ReplaceAll(SettingsDocument(), "Brass Popper", "Other");
    for (const Fault& fault : faults) {
        EXPECT_THAT([&] { SettingsReader(ReplaceAll(renamed, fault.From, fault.To)).Finish(); },
                    ThrowsMessage<ConfigError>(HasSubstr(fault.Message)));
        EXPECT_EQ(LauncherSetting::LauncherDataList[0].name, "Brass Popper");
    }
}

TEST(Settings, WorksOutEnergySoundsAndOrderWithoutBubbles) {
    SettingsReader(R"(<Config><ServerVersion/><Combo/><Skill/><Rank/><FishDeadTime/>
        <Rate material_ids="1 2" rough_id="3" ForgeBeginRateid="0"/>
        <Energy><E id="0" mincatch="1" maxcatch="3" revise="5" energyratio="1.5"/></Energy>
        <Cannon><C id="0" name="a"/></Cannon>
        <Fish><F id="0" value="40" maxcount="1" name="" declare="" isfishboss="" DeadAudio="12 65535 7 0.5"/>
              <F id="1" value="10" maxcount="2" name="" declare="" isfishboss="2" DeadAudio="12"/></Fish></Config>)")
        .Finish();
    EXPECT_EQ(LauncherSetting::LauncherDataList[0].Energy, 67);
    EXPECT_THAT(FishSetting::FishDataList[0].FishAudio, ElementsAre(12, 7));
    EXPECT_EQ(FishSetting::FishDataList[0].AudioRandom, 0.5f);
    EXPECT_TRUE(FishSetting::FishDataList[1].FishAudio.empty());
    EXPECT_EQ(FishSetting::SortFishList[0].FishID, 1);
}

}  // namespace

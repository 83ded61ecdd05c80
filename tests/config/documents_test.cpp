/*
 * Tests the two configuration documents and the readers that turn them into tables. Some tests
 * take GameDocument() and SettingsDocument() as they stand and check that ids, links and totals
 * fit together; others replace sections or spoil attributes and check the derived figures or the
 * error text. The game tables land in a local GameTables, but SettingsReader fills static lists
 * such as FishSetting::FishDataList. A test that looks at those lists has to run
 * SettingsReader(...).Finish() first.
 */
#include "tests/config/documents.h"

#include <gmock/gmock.h>

#include "base/const_value.h"
#include "config/settings/settings_reader.h"
#include "scene/skill_type.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Calls `check` with every value of an attribute anywhere below `element`, except 0, which means none.
void ForEachId(const ConfigElement& element, std::initializer_list<const char*> names, const auto& check) {
    // Every element is asked for every name, so this relies on a missing attribute reading as 0. A
    // name spelled differently from the document, even in case, would then check nothing at all
    // without failing.
    for (const char* name : names) {
        const u32 id = element.Attribute<u32>(name);
        EXPECT_TRUE(id == 0 || check(id)) << element.Name() << " " << name << "=" << id;
    }
    for (const auto& child : element.Children())
        ForEachId(child, names, check);
}

// One textual damage: each occurrence of From becomes To, and the reader's error must contain
// Message as a part, not match it whole.
struct Fault {
    const char* From;
    const char* To;
    const char* Message;
};

TEST(Documents, EveryIdThatTheyNameExists) {
    const GameTables tables = ReadTables(GameDocument());
    // Fills the static lists that isRate, isFish and the skill and cannon checks below read;
    // nothing of it is kept in a local.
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
        // ForEachId passes over 0, yet 0 is also the number of a room, so room 0 is covered by the
        // list of rooms near the end of this test.
        ForEachId(document.Root(), {"TableID", "TableTypeID"}, isRoom);
    }
    // With MinRate no higher than MaxRate, checking MaxRate against the table of rates covers
    // both.
    for (const auto& [id, room] : tables.m_TableInfo.m_TableConfig)
        EXPECT_TRUE(room.MinRate <= room.MaxRate && isRate(room.MaxRate)) << room.TableName;
    for (const auto& [fish, score] : tables.m_LotteryConfig.FishScore)
        EXPECT_TRUE(isFish(fish)) << +fish;
    // Follows a link in two steps, the shop by ShopID and the article in it by ShopOnlyID, to the
    // item that is sold. A link to a missing shop or article throws from at().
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
    // A table seat has a barrel for every cannon that the client knows, and a skill bar for every skill.
    EXPECT_EQ(LauncherSetting::LauncherDataList.size(), ConstValue::MAX_LAUNCHER_NUM);
    EXPECT_EQ(SkillSetting::SkillDataList.size(), static_cast<size_t>(SkillType::SKILL_MAX));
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
            // For example, tasks worth 90 in all allow a chest at 90 but not at 100, and tasks
            // worth 300 still allow only 255.
            EXPECT_LE(chest.TaskEventInfo.FinishValue, std::min(given, 255)) << "chest " << +chest.TaskID;
        }
    }
}

// Sections of the test's own, with only what the readers need besides the figures that the test counts on.
std::string TaskRow(int id, int upper) {
    return fmt::format(R"(<Task ID="{}" UpperTaskID="{}" Sign="5" RewardID="2" GroupID="5" JoinLevel="1" TaskName="t"
                                    TaskDec="d" TaskIcon="i" Activeness="1"/>)",
                       id, upper);
}

// RechargeRMBSum is the level with a 0 written after it, so level 3 asks for 30. The placeholders
// are numbered because the level is used twice, and fmt does not mix numbered and automatic ones.
std::string VipRow(int level, int cannon) {
    return fmt::format(R"(<Vip VipLevel="{0}" UpperVipLevel="{1}" VipName="v" VipTitle="t" VipDec="d"
                               RechargeRMBSum="{0}0" RewardID="2" AddLauncherID="{2}" LauncherReBoundNum="0"
                               AddAlmsSum="0" AddAlmsRate="20" AddUseMedalSum="0" AddMonthScoreRate="0"
                               AddReChargeRate="0" AddCatchFishRate="0"/>)",
                       level, level + 1, cannon);
}

std::string ConvertRow(int first, int last) {
    return fmt::format(R"(<Convert BeginSum="{}" EndSum="{}" LostGlobel="10" LostMedal="0" LostCurrey="0"
                                   AddMonthGlobel="100"/>)",
                       first, last);
}

TEST(GameConfig, DerivesChainsTotalsAndRanges) {
    std::string document = GameDocument();
    // Two tasks follow the first; the last names one that does not exist.
    document = WithSection(document, "<FishTasks MaxJoinTaskSum=\"4\">" + TaskRow(41, 0) + TaskRow(42, 41) +
                                         TaskRow(43, 41) + TaskRow(44, 9) + "</FishTasks>");
    document = WithSection(document, R"(
        <FishChests><Chest ID="1" ExistsSec="30" ImmediateRewardid="0">
          <Costs MaxCostSum="1"><Cost Num="1" UserCurrcey="5"/></Costs>
          <Rewards SpecialRewardUseRp="0" SpecialRewardTypeID="0" OtherAddRp="0">
            <Reward ID="1" Chances="30"><Once ID="1" RewardID="2" Chances="5"/><Once ID="2" RewardID="2" Chances="7"/></Reward>
            <Reward ID="2" Chances="60"/>
          </Rewards>
        </Chest></FishChests>)");
    // Levels past the highest are left out.
    document =
        WithSection(document, R"(<FishVips MaxVipLevel="3" DefaultLauncherReBoundNum="0" DefaultAlmsSum="0"
                                                  DefaultUseMedalSum="0">)" +
                                  VipRow(1, 255) + VipRow(2, 255) + VipRow(3, 11) + VipRow(4, 12) + "</FishVips>");
    document = WithSection(document, R"(
        <FishMonths BeginMonthLevel="1"><Month ID="1" TypeID="1" SignGlobel="0" SignMedal="0" SignCurrey="0"
              SignItemID="0" SignItemSum="0" InitMatchGlobel="100" RankSum="3" TableTypeID="0" MonthMinRateLimit="0"
              MonthName="m" MonthDec="d" MonthIcon="i">
          <Converts>)" + ConvertRow(1, 3) +
                                         ConvertRow(4, 5) + R"(</Converts>
          <Rewards><Reward BeginIndex="1" EndIndex="3" RewardID="2"/></Rewards>
        </Month></FishMonths>)");
    document = WithSection(document, R"(<Extensionsystem url="a%20b" ShortUrl="http%3A%2F%2Fa.example%2Fs%3Fl%3D"/>)");
    document = WithAttribute(document, "/GameConfig/FishTables/Table[1]", "MinGlobelSum", "-1");
    document = WithAttribute(document, "/GameConfig/FishTables/Table[1]", "MaxGlobelSum", "5000");
    const GameTables tables = ReadTables(document);

    EXPECT_THAT(tables.m_TaskInfo.m_TaskMap.at(41).LowerTaskVec, ElementsAre(42, 43));
    EXPECT_TRUE(tables.m_TaskInfo.m_TaskMap.at(44).LowerTaskVec.empty());
    const tagChestsAllReward& chest = tables.m_ChestInfo.ChestMap.at(1).RewardInfo;
    // Chances are kept as running totals: 30 for the first reward and 30 + 60 = 90 for the second,
    // which is also the maximum. The Once rows inside reward 1 add up in the same way, 5 + 7 = 12.
    EXPECT_EQ(chest.RewardMap.at(2).Chances, 90u);
    EXPECT_EQ(chest.MaxRewardChances, 90u);
    EXPECT_EQ(chest.RewardMap.at(1).RewardLog.at(2).Chances, 12u);
    EXPECT_EQ(tables.m_VipConfig.VipMap.size(), 3u);
    // Three rows of 20 each up to level 3 make 60; the row of level 4 was dropped because
    // MaxVipLevel is 3.
    EXPECT_EQ(tables.m_VipConfig.VipMap.at(3).TotalLevel.AddAlmsRate, 60u);
    EXPECT_EQ(tables.m_VipConfig.GetVipLevelBuLauncherType(11), 3);
    const tagMonthConfig& match = tables.m_MatchInfo.m_MonthMap.at(1);
    // A key gets the end of the row that it falls in: 3 lies in 1 to 3 and gives 3, 4 lies in 4 to
    // 5 and gives 5.
    EXPECT_EQ(match.m_ConvertMap.at(3).ConvertSum, 3);
    EXPECT_EQ(match.m_ConvertMap.at(4).ConvertSum, 5);
    EXPECT_EQ(match.MaxConvertSum, 5u);
    // The single reward row for places 1 to 3 is spread over three entries.
    EXPECT_EQ(match.m_MonthReward.size(), 3u);
    // The -1 written above reads as NoLimit, while a plain figure such as 5000 is kept. begin() is
    // the row changed above only as long as the document's first table also comes first in the
    // map.
    EXPECT_EQ(tables.m_TableInfo.m_TableConfig.begin()->second.MinGlobelSum, TableInfo::NoLimit);
    EXPECT_EQ(tables.m_TableInfo.m_TableConfig.begin()->second.MaxGlobelSum, 5000u);
    // Percent escapes are decoded on reading: %20 becomes a space and %3D an equals sign.
    EXPECT_EQ(tables.mExtemsFishConfig.url, "a b");
    EXPECT_EQ(tables.mExtemsFishConfig.ShoruUrl, "http://a.example/s?l=");
    EXPECT_THAT(tables.m_ErrorString.StrList, ElementsAre("bad", "worse"));
    // Without DoubleWheel the document still loads and the icon stays empty, unlike GUID in the
    // next test, whose absence is an error.
    EXPECT_TRUE(ReadTables(ReplaceAll(GameDocument(), "DoubleWheel", "Other")).DoubleFallDown.icon.empty());
}

struct AttributeFault {
    const char* Path;  // An XPath: the attribute is set on every element that it selects.
    const char* Name;
    const char* Value;  // Null: the attribute is taken away.
    const char* Message;
};

TEST(GameConfig, AFaultNamesItsPlace) {
    const std::string document = GameDocument();
    EXPECT_THAT([&] { ReadTables(ReplaceAll(document, "</GameConfig>", "")); },
                ThrowsMessage<ConfigError>(HasSubstr("FishConfig XML Load Error:")));
    EXPECT_THAT([&] { ReadTables(ReplaceAll(document, "GUID", "Other")); },
                ThrowsMessage<ConfigError>(HasSubstr("has no element \"GUID\"")));
    const AttributeFault faults[] = {
        {"/GameConfig/FishTasks", "MaxJoinTaskSum", "256", "FishTasks attribute \"MaxJoinTaskSum\" is not a number"},
        {"/GameConfig/FishCheck", "CheckOtherUser", nullptr, "FishCheck attribute \"CheckOtherUser\" is missing"},
        {"/GameConfig/FishTitles/Title[position() <= 2]", "ID", "1", "FishTitles/Title[2] repeats"},
        {"(//*[@BeginMonth])[1]", "BeginMonth", "13", "does not exist"},
        {"(//*[@EndIndex])[1]", "EndIndex", "255", "254 at most"},
        {"/GameConfig/FishMiniGame/dial/Area[1]", "ID", "5", "leaves a gap"},
        {"/GameConfig/FishRewardInfo/Reward[position() <= 2]", "RewardID", "7", "RewardID:7"},
    };
    for (const AttributeFault& fault : faults) {
        // Each fault starts from the undamaged document, so no fault can hide behind another.
        EXPECT_THAT([&] { ReadTables(WithAttribute(document, fault.Path, fault.Name, fault.Value)); },
                    ThrowsMessage<ConfigError>(HasSubstr(fault.Message)))
            << fault.Path;
    }
}

TEST(Settings, AFaultLeavesTheSettingsInForce) {
    const std::string document = SettingsDocument();
    SettingsReader(document).Finish();
    // A copy, as the entry it comes from would change if a damaged document got through.
    const std::string inForce = LauncherSetting::LauncherDataList.at(0).name;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(document.c_str()));
    // Skill ids must be less than the number of rows, so that number is the smallest id refused:
    // with 20 rows, 19 fits and 20 does not. The string must outlive attributeFaults, which holds
    // a pointer into it.
    const std::string skills = std::to_string(xml.select_nodes("/*/Skill/Skill").size());

    // Every damaged document also renames the first cannon, which must keep its name.
    const std::string renamed = WithAttribute(document, "/*/Cannon/Cannon[1]", "name", (inForce + " renamed").c_str());
    const Fault faults[] = {
        {"<Combo", "<Other", "ServerSetting load failed."},
        {"</Energy>", "<Laser/></Energy>", "energyNode<>cannonNode"},
    };
    const AttributeFault attributeFaults[] = {
        {"/*/Energy/Laser[position() <= 2]", "id", "0", "Exist the same launcher id."},
        {"/*/Skill/Skill[2]", "id", skills.c_str(), "less than the number of rows"},
        {"/*/Fish/Fish[position() <= 2]", "id", "2", "Exist the same fish id:2"},
        {"(//*[@goodsconsume])[1]", "goodsconsume", "1", "pairs"},
    };
    std::vector<std::pair<std::string, const char*>> damaged;
    for (const Fault& fault : faults)
        damaged.emplace_back(ReplaceAll(renamed, fault.From, fault.To), fault.Message);
    for (const AttributeFault& fault : attributeFaults)
        damaged.emplace_back(WithAttribute(renamed, fault.Path, fault.Name, fault.Value), fault.Message);
    for (const auto& [text, message] : damaged) {
        EXPECT_THAT([&] { SettingsReader(text).Finish(); }, ThrowsMessage<ConfigError>(HasSubstr(message)));
        EXPECT_EQ(LauncherSetting::LauncherDataList.at(0).name, inForce);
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
    // The last figure of DeadAudio is the chance and not a sound, and 65535 is left out, so 12
    // 65535 7 0.5 gives the sounds 12 and 7 with 0.5. The lone 12 of the second fish is therefore
    // no sound.
    EXPECT_THAT(FishSetting::FishDataList[0].FishAudio, ElementsAre(12, 7));
    EXPECT_EQ(FishSetting::FishDataList[0].AudioRandom, 0.5f);
    EXPECT_TRUE(FishSetting::FishDataList[1].FishAudio.empty());
    // Fish 1 stands second in the document but has the lower value, 10 against 40, and comes first
    // here.
    EXPECT_EQ(FishSetting::SortFishList[0].FishID, 1);
}

}  // namespace

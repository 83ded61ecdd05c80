// The rows of the game configuration, declared once. Each reader in this folder fills its records from these, and
// the tests walk `DeclaredRows()` to check that every required attribute is required and named when it is missing.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "config/config_row.h"
#include "config/fish_config.h"

// vip.cpp
inline constexpr auto VipSectionRows = DeclareRows<tagRoleVipConfig>(
    "FishVips", Must<&tagRoleVipConfig::DefaultLauncherReBoundNum>("DefaultLauncherReBoundNum"),
    Must<&tagRoleVipConfig::DefaultAlmsSum>("DefaultAlmsSum"),
    Must<&tagRoleVipConfig::DefaultUseMedalSum>("DefaultUseMedalSum"),
    Must<&tagRoleVipConfig::MaxVipLevel>("MaxVipLevel"));

// Shares its element with VipAdvantageRows, so one Vip element fills two records. The VipDec
// attribute required here is separate from the VipDec child elements, whose "Des" VipLineRows
// reads. Some members take their value from an attribute of another name: NeedRechatgeRMBSum from
// "RechargeRMBSum" and isCanGive from "SendItemNum".
inline constexpr auto VipLevelRows = DeclareRows<tagVipOnce>(
    "FishVips/Vip", Must<&tagVipOnce::VipLevel>("VipLevel"), Must<&tagVipOnce::UpperVipLevel>("UpperVipLevel"),
    Must<&tagVipOnce::VipName>("VipName"), Must<&tagVipOnce::VipTitle>("VipTitle"), Must<&tagVipOnce::VipDec>("VipDec"),
    Must<&tagVipOnce::NeedRechatgeRMBSum>("RechargeRMBSum"), May<&tagVipOnce::GoldTableDayMin>("GoldTableDayMin"),
    May<&tagVipOnce::isCanGive>("SendItemNum"));

// What one level adds; its "AddLauncherID" is read by hand.
inline constexpr auto VipAdvantageRows = DeclareRows<tagVipEffer>(
    "FishVips/Vip", Must<&tagVipEffer::LauncherReBoundNum>("LauncherReBoundNum"),
    Must<&tagVipEffer::AddAlmsSum>("AddAlmsSum"), Must<&tagVipEffer::AddUseMedalSum>("AddUseMedalSum"),
    Must<&tagVipEffer::AddAlmsRate>("AddAlmsRate"), Must<&tagVipEffer::AddMonthScoreRate>("AddMonthScoreRate"),
    Must<&tagVipEffer::AddReChargeRate>("AddReChargeRate"), Must<&tagVipEffer::AddCatchFishRate>("AddCatchFishRate"),
    Must<&tagVipEffer::RewardID>("RewardID"), May<&tagVipEffer::BrozenBulletNum>("SendBronzeBulletNum"),
    May<&tagVipEffer::SilverBulletNum>("SendSilverBulletNum"), May<&tagVipEffer::GoldBulletNum>("SendGoldBulletNum"));

// One line of the text that describes what a level adds.
inline constexpr auto VipLineRows =
    DeclareRows<RowValue<std::string>>("FishVips/Vip/VipDec", Must<&RowValue<std::string>::Value>("Des"));

// IsCanAutoFire is declared with MustSwitch where its neighbours use Must, as is IsContinue in
// MatchScheduleRows. UseLastMin comes from "CardLastMin", and the bare "ID" becomes MonthCardID.
inline constexpr auto MonthCardRows = DeclareRows<tagMonthCard>(
    "FishMonthCards/MonthCard", Must<&tagMonthCard::MonthCardID>("ID"), Must<&tagMonthCard::UseLastMin>("CardLastMin"),
    Must<&tagMonthCard::OnceDayRewardID>("OnceDayRewardID"), Must<&tagMonthCard::AddLotteryRate>("AddLotteryRate"),
    MustSwitch<&tagMonthCard::IsCanAutoFire>("IsCanAutoFire"));

// rewards.cpp
inline constexpr auto RewardSectionRows =
    DeclareRows<tagRewardMap>("FishRewardInfo", May<&tagRewardMap::MonthCardRewardID>("MonthCardRewardID"));

// Covers the reward's own attribute and nothing below it. What the reward holds sits in Item
// children, which RewardItemRows declares, so a reader has to walk those separately.
inline constexpr auto RewardRows =
    DeclareRows<tagRewardOnce>("FishRewardInfo/Reward", Must<&tagRewardOnce::RewardID>("RewardID"));

// One Item child makes one tagItemOnce. The same record is also declared by ShopArticleItemRows
// and MatchEntryItemRows, so a new required member of it has to be considered in three places.
// LastMin is required here, so an item has to state it even when the value is 0.
inline constexpr auto RewardItemRows =
    DeclareRows<tagItemOnce>("FishRewardInfo/Reward/Item", Must<&tagItemOnce::ItemID>("ItemID"),
                             Must<&tagItemOnce::ItemSum>("ItemSum"), Must<&tagItemOnce::LastMin>("LastMin"));

// Fills one part of RoleCheckConfig; SignInDayRows fills another from a child element. To gather
// both in one record, use the form Read(row, record), which fills an existing record as
// ReadJoinConditions does with TableLimitRows. Read(row) returns a record of its own.
inline constexpr auto SignInSectionRows =
    DeclareRows<RoleCheckConfig>("FishCheck", Must<&RoleCheckConfig::CheckOtherUser>("CheckOtherUser"));

// MaxCheckDaySum is filled from "MaxDaySum" on the CheckDay element, not on FishCheck itself,
// which is why it cannot simply join SignInSectionRows.
inline constexpr auto SignInDayRows =
    DeclareRows<RoleCheckConfig>("FishCheck/CheckDay", Must<&RoleCheckConfig::MaxCheckDaySum>("MaxDaySum"));

// The reward of a day of signing in in a row, or of a day of the month.
using DayReward = RowEntry<u8, u16>;
// Builds the declaration for a list of days, with the path as the one thing that differs between
// its two uses. Key is a u8, so a day lies between 0 and 255 at most, and the reward is a u16. For
// example, Day="7" with RewardID="120" gives Key 7 and Value 120. A change to the attributes here
// applies to both lists.
constexpr auto DayRewards(const char* path) {
    return DeclareRows<DayReward>(path, Must<&DayReward::Key>("Day"), Must<&DayReward::Value>("RewardID"));
}
// These DaySum elements lie under CheckDay, beside the "MaxDaySum" attribute that SignInDayRows
// reads from their parent.
inline constexpr auto SignInDayRewardRows = DayRewards("FishCheck/CheckDay/DaySum");
// The same element name, DaySum, but under MonthCheck. The parent tells the two lists apart, since
// their attributes are the same.
inline constexpr auto MonthSignInRewardRows = DayRewards("FishCheck/MonthCheck/DaySum");

// The reward for reaching a level.
using LevelReward = RowEntry<u16, u16>;
// The key is a u16 where DayReward has a u8, so levels above 255 fit. Level="300" with
// RewardID="45" gives Key 300 and Value 45.
inline constexpr auto LevelRewardRows = DeclareRows<LevelReward>(
    "FishLevelReward/LevelReward", Must<&LevelReward::Key>("Level"), Must<&LevelReward::Value>("RewardID"));

// The ID is checked by hand to lie between 1 and 32.
inline constexpr auto OnlineRewardRows = DeclareRows<tagOnceOnlienReward>(
    "FishOnlineReward/Once", Must<&tagOnceOnlienReward::ID>("ID"), May<&tagOnceOnlienReward::OnlineMin>("OnlineMin"),
    May<&tagOnceOnlienReward::RewardID>("RewardID"));

// The "ChannelID" label is read by hand and kept as its CRC.
inline constexpr auto ExchangeRows =
    DeclareRows<tagExChange>("FishExChanges/ExChange", Must<&tagExChange::ID>("ID"),
                             Must<&tagExChange::TypeID>("TypeID"), Must<&tagExChange::RewardID>("RewardID"));

// guide.cpp
inline constexpr auto GuideSectionRows = DeclareRows<GUIDConfig>(
    "GUID", May<&GUIDConfig::FishType>("FishType"), May<&GUIDConfig::BulletCount>("BulletCount"),
    May<&GUIDConfig::GUIDFinishedTask>("GUIDFinishedTask"), May<&GUIDConfig::FireBulletCount>("FireBulletCount"),
    May<&GUIDConfig::NewFishSceneStep>("NewFishSceneStep"));

// With May throughout, a Step that leaves out any of these attributes is not refused for it.
// StartGoldGUID is filled from "Gold" and StartGUIDRate from "Rate". The texts and positions shown
// in the step belong to its StartDesc children, which GuideStepRows declares.
inline constexpr auto GuideRows = DeclareRows<ModelConfig>(
    "GUID/Step", May<&ModelConfig::ModleID>("ModleID"), May<&ModelConfig::StartGUIDLevel>("StartGUIDLevel"),
    May<&ModelConfig::StartGoldGUID>("Gold"), May<&ModelConfig::StartGUIDRate>("Rate"),
    May<&ModelConfig::IfType>("IfType"));

// "NowStep" and "NextStep" are read by hand, as no step lies beyond the last.
inline constexpr auto GuideStepRows = DeclareRows<StepConfig>(
    "GUID/Step/StartDesc", May<&StepConfig::State>("State"), May<&StepConfig::Direction>("Direction"),
    May<&StepConfig::HandPosition>("HandPosition"), May<&StepConfig::FarmePosition>("FarmePosition"),
    May<&StepConfig::FarmeSize>("FarmeSize"), May<&StepConfig::FigurePosition>("FigurePosition"),
    May<&StepConfig::IsShowBreakGUID>("IsShowBreakGUID"), May<&StepConfig::IsShowHandEF>("IsShowHandEF"),
    May<&StepConfig::IsShowHand>("IsShowHand"), May<&StepConfig::StepShowText>("StepShowText"),
    May<&StepConfig::FontSize>("FontSize"));

// rooms.cpp
inline constexpr auto TableRows = DeclareRows<TableInfo>(
    "FishTables/Table", Must<&TableInfo::TableTypeID>("ID"), Must<&TableInfo::TableName>("TableName"),
    Must<&TableInfo::cMapName>("MapName"), Must<&TableInfo::ConditionDesc>("ConditionDesc"),
    Must<&TableInfo::IslandBossDesc>("IslandBossDesc"), Must<&TableInfo::wMaxPlayerSum>("MaxPlayerSum"),
    Must<&TableInfo::MinRate>("MinRate"), Must<&TableInfo::MaxRate>("MaxRate"),
    Must<&TableInfo::ChatMinRate>("ChatMinRate"), May<&TableInfo::SelectTable>("SelectTable"),
    May<&TableInfo::SetPassword>("SetPassword"), May<&TableInfo::GroupType>("GruopType"),
    May<&TableInfo::Group>("Group"), May<&TableInfo::ConsumeDiamonds>("ConsumeDiamonds"),
    May<&TableInfo::IsSuperCall>("IsSuperCall"));

// Its bounds, which may be "-1" for none, are read by hand.
inline constexpr auto TableLimitRows =
    DeclareRows<TableInfo>("FishTables/Table", May<&TableInfo::MinVipLevel>("MinVipLevel"));

// One DateOpen child is one opening period. ReadJoinConditions appends a record for each of them
// to the room's DateOpen list, so a room may have several periods, and a room without such a child
// adds none. The weekday and both hours are required, so a period cannot be left open at one end.
inline constexpr auto TableHoursRows = DeclareRows<tagDateOpenInfo>(
    "FishTables/Table/DateOpen", Must<&tagDateOpenInfo::WeekDay>("WeekDay"),
    Must<&tagDateOpenInfo::BeginHour>("BeginHour"), Must<&tagDateOpenInfo::EndHour>("EndHour"));

// An item and how many of it a player must hold to join.
using TableEntryItem = RowEntry<u32, u32>;
// ReadJoinConditions files Value under Key in the room's JoinItemMap. JoinItem with ItemID="5" and
// ItemSum="3" therefore becomes an entry for item 5 with the count 3. A room without JoinItem
// children adds no entries, while a child that lacks either attribute is an error.
inline constexpr auto TableEntryItemRows = DeclareRows<TableEntryItem>(
    "FishTables/Table/JoinItem", Must<&TableEntryItem::Key>("ItemID"), Must<&TableEntryItem::Value>("ItemSum"));

// "IsShock" is read by hand: it is "True" or "False".
inline constexpr auto StateEffectRows = DeclareRows<SceneFishEffectState>(
    "FishStateEffect/FishOnline", Must<&SceneFishEffectState::MinRate>("MinRate"),
    Must<&SceneFishEffectState::MaxRate>("MaxRate"), Must<&SceneFishEffectState::EffectType>("EffectType"));

// items.cpp
inline constexpr auto ItemRows = DeclareRows<tagItemConfig>(
    "FishItems/Item", Must<&tagItemConfig::ItemID>("ID"), Must<&tagItemConfig::ItemTypeID>("TypeID"),
    Must<&tagItemConfig::ItemName>("Name"), Must<&tagItemConfig::ItemIcon>("ItemIcon"),
    Must<&tagItemConfig::ItemDec>("ItemDec"), May<&tagItemConfig::ItemParam>("ItemParam"));

// ItemRows fills a member of the same name, ItemTypeID, from the same attribute, "TypeID", so an
// item and its type's limits can be matched on it. NumLimit comes from "ItemNum", which is a limit
// for the type and not a count of one item.
inline constexpr auto ItemTypeRows = DeclareRows<tagItemTypeLimit>(
    "FishItemTypes/Item", Must<&tagItemTypeLimit::ItemTypeID>("TypeID"), Must<&tagItemTypeLimit::CanSend>("CanSend"),
    Must<&tagItemTypeLimit::NumLimit>("ItemNum"));

// Nothing is required, in contrast to ItemRows and ItemTypeRows, so even an Item element without
// an ItemID passes this declaration. A reader that relies on the ID has to allow for that.
inline constexpr auto ItemGiftRows = DeclareRows<tagFishItemGives>(
    "FishItemGives/Item", May<&tagFishItemGives::ItemID>("ItemID"), May<&tagFishItemGives::GiveMin>("GiveMin"),
    May<&tagFishItemGives::GiveOnce>("GiveOnce"), May<&tagFishItemGives::MaxBuyNum>("MaxBuyNum"),
    May<&tagFishItemGives::MaxGiveNum>("MaxGiveNum"), May<&tagFishItemGives::SurplusNumber>("SurplusNumber"));

// Also wholly optional, ItemID and ComposeID included. ItemParam and ItemDec carry the same names
// as in ItemRows but are separate members of tagComposeConfig, read from the Composes section.
inline constexpr auto ComposeRows = DeclareRows<tagComposeConfig>(
    "Composes/Item", May<&tagComposeConfig::ItemID>("ItemID"), May<&tagComposeConfig::ItemParam>("ItemParam"),
    May<&tagComposeConfig::ComposeID>("ComposeID"), May<&tagComposeConfig::ItemDec>("ItemDec"));

// The three values are required together. An item that is worth nothing in one of them still has
// to say so, for example with Medal="0", because leaving the attribute out is an error.
inline constexpr auto ItemValueRows = DeclareRows<tagItemConvert>(
    "FishConvertItems/FishItem", Must<&tagItemConvert::ItemID>("ItemID"), Must<&tagItemConvert::Globel>("Globel"),
    Must<&tagItemConvert::Medal>("Medal"), Must<&tagItemConvert::Currey>("Currey"));

// Clarion is a single element whose limits are its own attributes, so there is no list to walk.
// Four separate VIP minimums are read, UseTableMinVip, UseMinVip, SendMinVip and RecvMinVip, next
// to BuyVIPLevel. They are easy to swap, and as they are optional, a mistyped name would not be
// reported as missing.
inline constexpr auto HornRows = DeclareRows<tagSuperCallPorpConfig>(
    "Clarion", May<&tagSuperCallPorpConfig::MaxExistsNum>("MaxExistsNum"),
    May<&tagSuperCallPorpConfig::MinDiamonds>("MinDiamonds"),
    May<&tagSuperCallPorpConfig::UseTableMinVip>("UseTableMinVip"),
    May<&tagSuperCallPorpConfig::BuyVIPLevel>("BuyVIPLevel"), May<&tagSuperCallPorpConfig::UseMinVip>("UseMinVip"),
    May<&tagSuperCallPorpConfig::SendMinVip>("SendMinVip"), May<&tagSuperCallPorpConfig::RecvMinVip>("RecvMinVip"));

// shops.cpp
inline constexpr auto ShopRows = DeclareRows<tagShopConfig>("FishShops/Shop", Must<&tagShopConfig::ShopID>("ID"));

// An article's "IsCanPile" (yes unless it says otherwise) and its sale periods are read by hand.
inline constexpr auto ShopArticleRows = DeclareRows<tagShopItemConfig>(
    "FishShops/Shop/Item", Must<&tagShopItemConfig::ItemInde>("ID"),
    Must<&tagShopItemConfig::PriceGlobel>("PriceGlobel"), Must<&tagShopItemConfig::PriceMabel>("PriceMabel"),
    Must<&tagShopItemConfig::PriceCurrey>("PriceCurrey"), May<&tagShopItemConfig::ShopType>("ShopType"));

// Reads the same Item element as ShopArticleRows, but another part of it: "ID" there is the
// article's own number, while "ItemID" here is the item that the article holds. An article with
// ID="12", ItemID="5" and ItemSum="10" is thus article 12 with ten of item 5.
inline constexpr auto ShopArticleItemRows =
    DeclareRows<tagItemOnce>("FishShops/Shop/Item", Must<&tagItemOnce::ItemID>("ItemID"),
                             Must<&tagItemOnce::ItemSum>("ItemSum"), Must<&tagItemOnce::LastMin>("LastMin"));

// The third record taken from one Item element, after ShopArticleRows and ShopArticleItemRows. The
// texts are required, so an article cannot fall back on the name, icon or description that
// ItemRows read for the item it holds; it has to repeat them.
inline constexpr auto ShopArticleTextRows =
    DeclareRows<tagShopItemStr>("FishShops/Shop/Item", Must<&tagShopItemStr::ItemName>("ItemName"),
                                Must<&tagShopItemStr::ItemIcon>("ItemIcon"), Must<&tagShopItemStr::ItemDec>("ItemDec"));

// AppStoreID is the one attribute that may be missing. Several members differ from their
// attributes: RewardID comes from "AddRewardID", dDisCountPrice from "DisCountPrice" and
// sDisCountPicName from "DisCountPicName". Keep the price and the picture name apart, as their
// attribute names differ by little.
inline constexpr auto RechargeRows = DeclareRows<tagFishRechargeInfo>(
    "FishRecharges/FishRecharge", Must<&tagFishRechargeInfo::ID>("ID"),
    Must<&tagFishRechargeInfo::dDisCountPrice>("DisCountPrice"),
    Must<&tagFishRechargeInfo::dPreDisCountPrice>("PreDisCountPrice"), Must<&tagFishRechargeInfo::AddMoney>("AddMoney"),
    Must<&tagFishRechargeInfo::RechargeType>("RechargeType"), Must<&tagFishRechargeInfo::RewardID>("AddRewardID"),
    Must<&tagFishRechargeInfo::Icon>("Icon"), Must<&tagFishRechargeInfo::Name>("Name"),
    Must<&tagFishRechargeInfo::sDisCountPicName>("DisCountPicName"),
    May<&tagFishRechargeInfo::AppStoreID>("AppStoreID"));

// Links a launcher type to a place in the shops by two numbers, ShopID and ShopOnlyID. ShopRows
// reads a member named ShopID too, but from "ID". Nothing in this declaration checks that the
// named shop exists.
inline constexpr auto CannonShopRows = DeclareRows<FishLauncherToShop>(
    "FishScript/LauncherToShop", Must<&FishLauncherToShop::LauncherType>("LauncherType"),
    Must<&FishLauncherToShop::ShopID>("ShopID"), Must<&FishLauncherToShop::ShopOnlyID>("ShopOnlyID"));

// Gives the group's own number. Its members are Table children, which TableGroupTableRows reads
// one by one, so a group without children is still a valid row here.
inline constexpr auto TableGroupRows =
    DeclareRows<FishTableGroup>("FishScript/TableConvert", Must<&FishTableGroup::GroupID>("GroupID"));

// Wraps a single number in RowValue, since there is no record to fill. A TableConvert with
// GroupID="2" and the Table children "4" and "6" yields one group row and the two values 4 and 6.
// The u8 holds room numbers up to 255.
inline constexpr auto TableGroupTableRows =
    DeclareRows<RowValue<u8>>("FishScript/TableConvert/Table", Must<&RowValue<u8>::Value>("TableID"));

// Like CannonShopRows, but a skill needs RateType as well as its type to name a shop place.
// SkillType is filled from "SkillTypeID".
inline constexpr auto SkillShopRows =
    DeclareRows<FishSkillToShop>("FishScript/SkillToShop", Must<&FishSkillToShop::SkillType>("SkillTypeID"),
                                 Must<&FishSkillToShop::RateType>("RateType"), Must<&FishSkillToShop::ShopID>("ShopID"),
                                 Must<&FishSkillToShop::ShopOnlyID>("ShopOnlyID"));

// tasks.cpp
inline constexpr auto TaskSectionRows =
    DeclareRows<tagTaskMap>("FishTasks", Must<&tagTaskMap::m_MaxJoinTaskSum>("MaxJoinTaskSum"));

// The tasks that follow each are found by hand, after every row is read.
inline constexpr auto TaskRows = DeclareRows<tagTaskConfig>(
    "FishTasks/Task", Must<&tagTaskConfig::TaskID>("ID"), Must<&tagTaskConfig::UpperTaskID>("UpperTaskID"),
    Must<&tagTaskConfig::TaskTypeSign>("Sign"), Must<&tagTaskConfig::RewardID>("RewardID"),
    Must<&tagTaskConfig::GroupID>("GroupID"), Must<&tagTaskConfig::JoinLevel>("JoinLevel"));

// The condition of a task or an achievement; one without an "Event" has an empty condition.
constexpr auto EventConditions(const char* path) {
    // The bare "ID" of an Event is the kind of event, EventID, while "OnlyID" is a second number
    // of its own. FinishValue comes from "FinishParam". An Event with OnlyID="8", ID="3" and
    // FinishParam="100" gives OnlyID 8, EventID 3 and FinishValue 100.
    return DeclareRows<EventInfo>(path, Must<&EventInfo::OnlyID>("OnlyID"), Must<&EventInfo::EventID>("ID"),
                                  Must<&EventInfo::BindParam>("BindParam"),
                                  Must<&EventInfo::FinishValue>("FinishParam"));
}
// Leniency covers a missing Event element, not a partial one: an Event that is present has to
// carry the four attributes that EventConditions lists.
inline constexpr auto TaskConditionRows = EventConditions("FishTasks/Task/Event");

// "Activeness" is read by hand: a text that counts as 0 unless it is a number.
inline constexpr auto TaskTextRows =
    DeclareRows<tagTaskStrInfo>("FishTasks/Task", Must<&tagTaskStrInfo::TaskName>("TaskName"),
                                Must<&tagTaskStrInfo::TaskDec>("TaskDec"), Must<&tagTaskStrInfo::TaskIcon>("TaskIcon"));

// The limit sits on the FishAchievements element itself, so it is read once, apart from the
// Achievement children below it. TaskSectionRows does the same for tasks.
inline constexpr auto AchievementSectionRows = DeclareRows<tagAchievementMap>(
    "FishAchievements", Must<&tagAchievementMap::m_MaxJoinAchievementSum>("MaxJoinAchievementSum"));

// UpperAchievementID is filled from "UpperFishAchievement", unlike TaskRows, where member and
// attribute are both called UpperTaskID. It is required, so an achievement that follows no other
// still has to write the attribute. There is no counterpart here to the "Sign" and "GroupID" of a
// task.
inline constexpr auto AchievementRows = DeclareRows<tagAchievementConfig>(
    "FishAchievements/Achievement", Must<&tagAchievementConfig::AchievementID>("ID"),
    Must<&tagAchievementConfig::UpperAchievementID>("UpperFishAchievement"),
    Must<&tagAchievementConfig::RewardID>("RewardID"), Must<&tagAchievementConfig::JoinLevel>("JoinLevel"));

// Built by the same function as TaskConditionRows, so tasks and achievements describe their
// conditions with the same attributes, and an edit to EventConditions changes what both sections
// have to contain.
inline constexpr auto AchievementConditionRows = EventConditions("FishAchievements/Achievement/Event");

// Takes the texts from the same Achievement element as AchievementRows, into a record of their
// own. The star is part of this text record and not of tagAchievementConfig, and it is required
// like the rest.
inline constexpr auto AchievementTextRows = DeclareRows<tagAchievementStrInfo>(
    "FishAchievements/Achievement", Must<&tagAchievementStrInfo::AchievementName>("AchievementName"),
    Must<&tagAchievementStrInfo::AchievementIcon>("AchievementIcon"),
    Must<&tagAchievementStrInfo::AchievementDec>("AchievementDec"),
    Must<&tagAchievementStrInfo::AchievementStar>("AchievementStar"));

// Holds the limit on joined actions, read from the FishActions element before or apart from its
// Action children; it says nothing about a single action.
inline constexpr auto ActionSectionRows =
    DeclareRows<tagActionMap>("FishActions", Must<&tagActionMap::m_MaxJoinActionSum>("MaxJoinActionSum"));

// Its start, from "BeginYear", "BeginMonth", "BeginDay" and "BeginHour", is read by hand.
inline constexpr auto ActionRows = DeclareRows<tagActionConfig>(
    "FishActions/Action", Must<&tagActionConfig::ActionID>("ID"), Must<&tagActionConfig::LastHour>("LastHour"),
    Must<&tagActionConfig::GroupName>("GroupName"), Must<&tagActionConfig::ActivityDec>("ActivityDec"));

// Fills tagActionConfig, the same type as ActionRows, but from the Event child. Both elements have
// an "ID": on the Action it is ActionID, on the Event it is EventID. Passing the Action element
// here would therefore put the action's number into EventID.
inline constexpr auto ActionEventRows = DeclareRows<tagActionConfig>(
    "FishActions/Action/Event", Must<&tagActionConfig::EventID>("ID"), Must<&tagActionConfig::BindParam>("BindParam"));

// One Once child is one stage of the event, with its own finish value and reward. With Once
// elements for FinishParam="10" and FinishParam="50", the event has two stages, and each has its
// own RewardID. Common is required too.
inline constexpr auto ActionStageRows = DeclareRows<tagActionEventConfig>(
    "FishActions/Action/Event/Once", Must<&tagActionEventConfig::ID>("ID"),
    Must<&tagActionEventConfig::FinishValue>("FinishParam"), Must<&tagActionEventConfig::RewardID>("RewardID"),
    Must<&tagActionEventConfig::Common>("Common"));

// matches.cpp
inline constexpr auto MatchSectionRows =
    DeclareRows<tagMonthMap>("FishMonths", Must<&tagMonthMap::BeginMonthLevel>("BeginMonthLevel"));

// The three signing costs are required, so a match that is free in one of them has to write 0.
// Watch the members whose attribute differs: SignMadel comes from "SignMedal", InitMonthGlobel
// from "InitMatchGlobel" and MinRateLimit from "MonthMinRateLimit". TableTypeID is also the name
// of the member that rooms are filed under.
inline constexpr auto MatchRows = DeclareRows<tagMonthConfig>(
    "FishMonths/Month", Must<&tagMonthConfig::MonthID>("ID"), Must<&tagMonthConfig::TypeID>("TypeID"),
    Must<&tagMonthConfig::SignGlobel>("SignGlobel"), Must<&tagMonthConfig::SignMadel>("SignMedal"),
    Must<&tagMonthConfig::SignCurrey>("SignCurrey"), Must<&tagMonthConfig::InitMonthGlobel>("InitMatchGlobel"),
    Must<&tagMonthConfig::RankSum>("RankSum"), Must<&tagMonthConfig::TableTypeID>("TableTypeID"),
    Must<&tagMonthConfig::MinRateLimit>("MonthMinRateLimit"));

// The item that signing up costs besides the money.
inline constexpr auto MatchEntryItemRows = DeclareRows<tagItemOnce>(
    "FishMonths/Month", Must<&tagItemOnce::ItemID>("SignItemID"), Must<&tagItemOnce::ItemSum>("SignItemSum"));

// Read from the same Month element as MatchRows and MatchEntryItemRows. The MonthName attribute is
// not the MonthName child element, which holds the names for single channels that MatchChannelRows
// and MatchChannelNameRows read.
inline constexpr auto MatchTextRows =
    DeclareRows<tagMonthStr>("FishMonths/Month", Must<&tagMonthStr::MonthName>("MonthName"),
                             Must<&tagMonthStr::MonthDec>("MonthDec"), Must<&tagMonthStr::MonthIcon>("MonthIcon"));

// The purchases from "BeginSum" through "EndSum" cost the same; that range is read by hand.
inline constexpr auto MatchConversionRows = DeclareRows<tagMonthConvert>(
    "FishMonths/Month/Converts/Convert", Must<&tagMonthConvert::ConvertSum>("EndSum"),
    Must<&tagMonthConvert::LostGlobel>("LostGlobel"), Must<&tagMonthConvert::LostMedal>("LostMedal"),
    Must<&tagMonthConvert::LostCurrey>("LostCurrey"), Must<&tagMonthConvert::AddMonthGlobel>("AddMonthGlobel"));

// AllLastMin and WriteLastMin name u16 explicitly, where the other Must entries leave the type to
// the member. Their attributes are called "MonthLastMin" and "WriteNextMin". This row covers the
// Time element alone; the SignTime and StartTime children add further members of the same record
// through the two declarations below.
inline constexpr auto MatchScheduleRows = DeclareRows<tagMonthTime>(
    "FishMonths/Month/Time", Must<&tagMonthTime::ID>("ID"), Must<&tagMonthTime::BeginWeek>("BeginWeek"),
    Must<&tagMonthTime::BeginHour>("BeginHour"), Must<&tagMonthTime::BeginMin>("BeginMin"),
    Must<&tagMonthTime::RunSum>("RunSum"), Must<&tagMonthTime::AllLastMin, u16>("MonthLastMin"),
    Must<&tagMonthTime::WriteLastMin, u16>("WriteNextMin"), MustSwitch<&tagMonthTime::IsContinue>("IsContinue"));

// Adds the signing times to tagMonthTime. Read it into the record that MatchScheduleRows filled,
// or the two halves end up in separate records.
inline constexpr auto MatchSignUpRows =
    DeclareRows<tagMonthTime>("FishMonths/Month/Time/SignTime", Must<&tagMonthTime::SignWriteMin, u16>("BeginWriteMin"),
                              Must<&tagMonthTime::SignLastMin, u16>("LastMin"));

// Uses the same two attribute names as MatchSignUpRows, "BeginWriteMin" and "LastMin", but stores
// them in StarWriteMin and SratLastMin. The element passed in decides which times are meant, so
// handing SignTime to this declaration would read without complaint and fill the wrong pair with
// the signing times.
inline constexpr auto MatchPlayRows = DeclareRows<tagMonthTime>("FishMonths/Month/Time/StartTime",
                                                                Must<&tagMonthTime::StarWriteMin, u16>("BeginWriteMin"),
                                                                Must<&tagMonthTime::SratLastMin, u16>("LastMin"));

// What the places from "BeginIndex" through "EndIndex" win; that range is read by hand.
inline constexpr auto MatchPlaceRows =
    DeclareRows<RowValue<u16>>("FishMonths/Month/Rewards/Reward", Must<&RowValue<u16>::Value>("RewardID"));

// A channel's label is kept as its CRC, and the empty label names no channel, so its name is not read.
using ChannelName = RowEntry<std::string, std::string>;
// Asks for the label alone, so a reader can look at it before deciding whether to read a name. The
// label has to be written even when it is empty.
inline constexpr auto MatchChannelRows =
    DeclareRows<ChannelName>("FishMonths/Month/MonthName/Name", Must<&ChannelName::Key>("ChannelLabel"));
// Fills Value of the same pair. Joined to MatchChannelRows it would make "MonthName" required on
// an element with an empty label as well, and such an element would then be refused.
inline constexpr auto MatchChannelNameRows =
    DeclareRows<ChannelName>("FishMonths/Month/MonthName/Name", Must<&ChannelName::Value>("MonthName"));

// A single FishBigMonths element with optional attributes, unlike the ordinary matches, whose main
// attributes are required. The rewards lie in two child lists, declared just below.
inline constexpr auto BigMatchRows = DeclareRows<tagBigMonthConfig>(
    "FishBigMonths", May<&tagBigMonthConfig::KillFishGetBrench>("KillFishGetBrench"),
    May<&tagBigMonthConfig::BulletCount>("BulletCount"), May<&tagBigMonthConfig::JoinDiamonds>("JoinDiamonds"),
    May<&tagBigMonthConfig::FreeTimes>("FreeTimes"));

// Serves the daily and the weekly list, which differ in their path alone. Unlike MatchPlaceRows,
// it reads the range of places as plain members of the record, so no range has to be read by hand
// to fill them.
constexpr auto BigMatchRewards(const char* path) {
    // BeginIndex="4" with EndIndex="10" gives BeginRank 4 and EndRank 10. The attributes are
    // optional and are not compared here, so this declaration accepts a row with one end missing
    // or with the ends in reverse order.
    return DeclareRows<BigMonthRewards>(path, May<&BigMonthRewards::BeginRank>("BeginIndex"),
                                        May<&BigMonthRewards::EndRank>("EndIndex"),
                                        May<&BigMonthRewards::RewardID>("RewardID"));
}
// The Reward children of DayRewards. Both lists use BigMonthRewards, so the record itself does not
// tell which list it came from.
inline constexpr auto BigMatchDayRewardRows = BigMatchRewards("FishBigMonths/DayRewards/Reward");
// The Reward children of WeekRewards, with the same attributes as the daily ones.
inline constexpr auto BigMatchWeekRewardRows = BigMatchRewards("FishBigMonths/WeekRewards/Reward");

// The quoted text is what is looked up, independent of the member's name, so it has to keep the
// spelling used in the configuration.
inline constexpr auto RankSectionRows =
    DeclareRows<tagRankMap>("FishRanks", Must<&tagRankMap::RewardWeekDay>("ReawrdWeekDay"));

// RowCount is filled from "MaxRowSum". The rewards for the places are Reward children of the Rank
// and are read through RankPlaceRows.
inline constexpr auto RankRows = DeclareRows<tagRankConfig>("FishRanks/Rank", Must<&tagRankConfig::RankID>("ID"),
                                                            Must<&tagRankConfig::RowCount>("MaxRowSum"));

// Takes the reward's number and no place, so the value alone does not say which rank it belongs
// to; whatever ties it to a place has to come from outside this row.
inline constexpr auto RankPlaceRows =
    DeclareRows<RowValue<u16>>("FishRanks/Rank/Reward", Must<&RowValue<u16>::Value>("RewardID"));

// prizes.cpp
inline constexpr auto ChestRows = DeclareRows<tagChestConfig>(
    "FishChests/Chest", Must<&tagChestConfig::ChestID>("ID"), Must<&tagChestConfig::ExisteSec>("ExistsSec"),
    Must<&tagChestConfig::ImmediateRewardid>("ImmediateRewardid"));

// Belongs to the Costs element, between the Chest and its Cost children. MaxCostNum is filled from
// "MaxCostSum".
inline constexpr auto ChestCostSectionRows =
    DeclareRows<tagChestsCost>("FishChests/Chest/Costs", Must<&tagChestsCost::MaxCostNum>("MaxCostSum"));

// The price of the opening "Num".
using ChestCost = RowEntry<u8, u32>;
// Num="3" with UserCurrcey="50" gives Key 3 and Value 50, a price of 50 for the third opening. Key
// is a u8 and so goes no further than 255, while the price has the range of a u32.
inline constexpr auto ChestCostRows = DeclareRows<ChestCost>(
    "FishChests/Chest/Costs/Cost", Must<&ChestCost::Key>("Num"), Must<&ChestCost::Value>("UserCurrcey"));

// These attributes sit on the Rewards element and apply to the list as a whole, not to one Reward
// in it. OtherAddRp and SpecialRewardUseRp are separate numbers, and both are required.
inline constexpr auto ChestRewardSectionRows = DeclareRows<tagChestsAllReward>(
    "FishChests/Chest/Rewards", Must<&tagChestsAllReward::SpecialRewardUseRp>("SpecialRewardUseRp"),
    Must<&tagChestsAllReward::SpecialRewardTypeID>("SpecialRewardTypeID"),
    Must<&tagChestsAllReward::OtherAddRp>("OtherAddRp"));

// Each "Chances" is a weight, which the reader adds to those before it.
inline constexpr auto ChestRewardRows =
    DeclareRows<tagChestsReward>("FishChests/Chest/Rewards/Reward", Must<&tagChestsReward::RewardID>("ID"),
                                 Must<&tagChestsReward::Chances>("Chances"));

// A Once lies inside a Reward and has its own "Chances", beside the one that ChestRewardRows reads
// from the Reward around it. The two levels also both have an "ID": ChestRewardRows stores it as
// RewardID, but here it is OnceID, and RewardID comes from the attribute of that name.
inline constexpr auto ChestChoiceRows = DeclareRows<tagChestsRewardOnce>(
    "FishChests/Chest/Rewards/Reward/Once", Must<&tagChestsRewardOnce::OnceID>("ID"),
    Must<&tagChestsRewardOnce::RewardID>("RewardID"), Must<&tagChestsRewardOnce::Chances>("Chances"));

// Read from FishLottery itself. The lotteries and the fish scores are two separate lists below it,
// under Lotterys and FishScore.
inline constexpr auto LotterySectionRows =
    DeclareRows<tagLottery>("FishLottery", Must<&tagLottery::MaxLotteryFishSum>("MaxLotteryFishSum"));

// UpperLotteryID comes from "UpperID" and NeedUseScore from "OpenNeedScore". Both are required, so
// a lottery with no other above it still has to write "UpperID".
inline constexpr auto LotteryLevelRows = DeclareRows<tagLotteryOnce>(
    "FishLottery/Lotterys/Lottery", Must<&tagLotteryOnce::LotteryID>("ID"),
    Must<&tagLotteryOnce::UpperLotteryID>("UpperID"), Must<&tagLotteryOnce::NeedUseScore>("OpenNeedScore"));

// One Lottery may hold several Reward children, and each yields a record with its reward and its
// rate. The member is called Rate, the attribute "RewardRate".
inline constexpr auto LotteryRewardRows =
    DeclareRows<tagLotteryReward>("FishLottery/Lotterys/Lottery/Reward", Must<&tagLotteryReward::RewardID>("RewardID"),
                                  Must<&tagLotteryReward::Rate>("RewardRate"));

// The lottery score of a kind of fish.
using LotteryFish = RowEntry<u8, u32>;
// The kind of fish is a u8 key and the score a u32. Fish with TypeID="9" and Score="200" gives Key
// 9 and Value 200.
inline constexpr auto LotteryFishRows = DeclareRows<LotteryFish>(
    "FishLottery/FishScore/Fish", Must<&LotteryFish::Key>("TypeID"), Must<&LotteryFish::Value>("Score"));

// The names differ on both members: ConustItem is filled from "ConsumeType" and ConustNum from
// "PerRedPackage". Neither is required.
inline constexpr auto LuckyWheelRows =
    DeclareRows<RoleLuackConfig>("LuckyRoullete", May<&RoleLuackConfig::ConustItem>("ConsumeType"),
                                 May<&RoleLuackConfig::ConustNum>("PerRedPackage"));

// Covers the reward and its type; the place of the same Reward element is read on its own through
// LuckyWheelPlaceRows. As both declarations are optional throughout, an empty Reward element would
// pass them.
inline constexpr auto LuckyWheelPrizeRows = DeclareRows<tagLuckyRoullete>(
    "LuckyRoullete/Reward", May<&tagLuckyRoullete::RewardID>("RewardID"), May<&tagLuckyRoullete::Type>("Type"));

// The prize's place on the wheel.
inline constexpr auto LuckyWheelPlaceRows =
    DeclareRows<RowValue<u16>>("LuckyRoullete/Reward", May<&RowValue<u16>::Value>("ID"));

// The element names here are in lower case and "icon" occurs twice: as the element that holds the
// items, and as the attribute on an item that fills itemID.
inline constexpr auto LuckyBoxIconRows = DeclareRows<tagFallDownIcon>(
    "DoubleWheel/icon/item", May<&tagFallDownIcon::itemID>("icon"), May<&tagFallDownIcon::rate>("rate"));

// Its elements are called item, like those of LuckyBoxIconRows, but lie under number. The value is
// a bare u32 from the attribute that is also called "number".
inline constexpr auto LuckyBoxNumberRows =
    DeclareRows<RowValue<u32>>("DoubleWheel/number/item", May<&RowValue<u32>::Value>("number"));

// mini_games.cpp
// The rules that the three betting games share.
constexpr auto BankerRules(const char* path) {
    // The rules are required for the three games alike, so adding a Must here means that niuniu,
    // dial and car each need the new attribute. Members that differ from their attributes are
    // InitGlobelSum, from "InitTableGlobel", JoinGlobelSum, from "JoinRoomGlobel", and UpdateSec,
    // from "TableUpdateSec". The path is the one difference between the declarations that this
    // returns.
    return DeclareRows<BankerGameConfig>(
        path, Must<&BankerGameConfig::BeginWriteSec>("BeginWriteSec"),
        Must<&BankerGameConfig::EndWriteSec>("EndWriteSec"), Must<&BankerGameConfig::InitGlobelSum>("InitTableGlobel"),
        Must<&BankerGameConfig::JoinGlobelSum>("JoinRoomGlobel"), Must<&BankerGameConfig::UpdateSec>("TableUpdateSec"),
        Must<&BankerGameConfig::MaxAddGlobel>("MaxAddGlobel"),
        Must<&BankerGameConfig::JoinBankerGlobelSum>("JoinBankerGlobelSum"),
        Must<&BankerGameConfig::GetNextBankerNeedGlobel>("GetNextBankerNeedGlobel"),
        Must<&BankerGameConfig::BankerGameSum>("BankerGameSum"), Must<&BankerGameConfig::VipNonBetSum>("VipNonBetSum"));
}

// Only the shared rules of niuniu. Its payouts and bets are Level and Bet children, read through
// the two declarations that follow.
inline constexpr auto CardGameRows = BankerRules("FishMiniGame/niuniu");

// The payout of a level of hand.
using CardGameLevel = RowEntry<u8, u8>;
// Value is listed before Key here, the other way round from the other pairs. That does not swap
// them, because each entry binds its member to an attribute by name: ID="4" with Rate="3" gives
// Key 4 and Value 3.
inline constexpr auto CardGameLevelRows = DeclareRows<CardGameLevel>(
    "FishMiniGame/niuniu/Level", Must<&CardGameLevel::Value>("Rate"), Must<&CardGameLevel::Key>("ID"));

// One Bet element is one stake, taken as a signed i32 from "Gold". The attribute is optional, in
// contrast to the payouts of the levels.
inline constexpr auto CardGameBetRows =
    DeclareRows<RowValue<i32>>("FishMiniGame/niuniu/Bet", May<&RowValue<i32>::Value>("Gold"));

// The same rules as for niuniu, read from the dial element. What is particular to this game is the
// list of Area children.
inline constexpr auto WheelRows = BankerRules("FishMiniGame/dial");

// The value of the area at the place "ID".
using WheelArea = RowEntry<u8, u8>;
// Both numbers are u8. Area with ID="2" and Value="12" gives Key 2 and Value 12, and neither can
// go beyond 255.
inline constexpr auto WheelAreaRows =
    DeclareRows<WheelArea>("FishMiniGame/dial/Area", Must<&WheelArea::Key>("ID"), Must<&WheelArea::Value>("Value"));

// The third use of BankerRules. The car game adds two lists, Types and Values, which refer to each
// other by type number.
inline constexpr auto CarRaceRows = BankerRules("FishMiniGame/car");

// RateF names u8 explicitly, where RateValue leaves the type to the member. The TypeID filled here
// from "ID" is the number that CarPositionRows reads as "TypeID".
inline constexpr auto CarTypeRows =
    DeclareRows<tagCarType>("FishMiniGame/car/Types/Type", Must<&tagCarType::TypeID>("ID"),
                            Must<&tagCarType::RateValue>("RateValue"), Must<&tagCarType::RateF, u8>("RateF"));

// "ID" is the position and "TypeID" the kind of car at it, so several positions may share a type.
// With ID="1" and ID="5" both giving TypeID="2", positions 1 and 5 carry type 2. That the type is
// declared is not checked by this row.
inline constexpr auto CarPositionRows = DeclareRows<tagCarValue>(
    "FishMiniGame/car/Values/Value", Must<&tagCarValue::ID>("ID"), Must<&tagCarValue::TypeID>("TypeID"));

// Does not use BankerRules, as this game fills its own record. JoinRoomGlobel is optional here,
// though the attribute of the same name is required in the other three games.
inline constexpr auto SlotGameRows =
    DeclareRows<tagSHZConfig>("FishMiniGame/shz", May<&tagSHZConfig::JoinRoomGlobel>("JoinRoomGlobel"));

// The stakes of this game lie two levels down, in the stage elements of bet_stage, and the
// attribute is "gold" in lower case, where CardGameBetRows reads "Gold".
inline constexpr auto SlotGameBetRows =
    DeclareRows<RowValue<i32>>("FishMiniGame/shz/bet_stage/stage", May<&RowValue<i32>::Value>("gold"));

// social.cpp
inline constexpr auto GiftRows = DeclareRows<tagGiffConfig>(
    "FishGiff", Must<&tagGiffConfig::LimitDay>("LimitDay"), Must<&tagGiffConfig::SendSumLimitByDay>("SendSumByDay"),
    Must<&tagGiffConfig::AcceptSubLimitByDay>("AcceptSumByDay"),
    Must<&tagGiffConfig::SendOnceUserLimitByDay>("SendOnceUserLimitByDay"),
    Must<&tagGiffConfig::MaxUserGiffSum>("MaxUserGiffSum"), Must<&tagGiffConfig::RewardID>("RewardID"));

// CharmMaxItem is filled from "MaxSum" on the FishCharms element. RelationRows reads an attribute
// of that same name from a different element, so the two limits are independent.
inline constexpr auto CharmSectionRows =
    DeclareRows<tagCharmConfig>("FishCharms", Must<&tagCharmConfig::CharmMaxItem>("MaxSum"));

// The costs are called Lost in the configuration and User in the record: UserGlobel comes from
// "LostGlobel", UserMedal from "LostMedal" and UserCurrcey from "LostCurrcey". They are required
// together with the item and its count, so a charm that does not use one of them still has to
// write a value for it.
inline constexpr auto CharmRows = DeclareRows<tagCharmOnce>(
    "FishCharms/Charm", Must<&tagCharmOnce::Index>("Index"), Must<&tagCharmOnce::UserGlobel>("LostGlobel"),
    Must<&tagCharmOnce::UserMedal>("LostMedal"), Must<&tagCharmOnce::UserCurrcey>("LostCurrcey"),
    Must<&tagCharmOnce::ChangeCharmValue>("ChangeCharmValue"), Must<&tagCharmOnce::ItemID>("ItemID"),
    Must<&tagCharmOnce::ItemSum>("ItemSum"), Must<&tagCharmOnce::PicName>("PicName"));

// A single limit on the FishRelations element, with no rows below it in this declaration.
// MaxRelationSum comes from "MaxSum".
inline constexpr auto RelationRows =
    DeclareRows<tagRoleRelation>("FishRelations", Must<&tagRoleRelation::MaxRelationSum>("MaxSum"));

// Two different limits on the number of mails: MaxUserMailSum, from "UserMaxMailSum", and
// ClientShowMailSum, for what the client shows. Nothing here compares them. MailLimitDay comes
// from "LimitDay", a name that GiftRows also uses, on another element.
inline constexpr auto MailRows = DeclareRows<tagMailConfig>(
    "FishMail", Must<&tagMailConfig::MailLimitDay>("LimitDay"), Must<&tagMailConfig::MaxUserMailSum>("UserMaxMailSum"),
    Must<&tagMailConfig::ClientShowMailSum>("ClientShowMailSum"));

// Both attributes are required, so a title without a "Name" is refused and not kept with an empty
// name.
inline constexpr auto TitleRows = DeclareRows<tagTitleConfig>("FishTitles/Title", Must<&tagTitleConfig::TitleID>("ID"),
                                                              Must<&tagTitleConfig::TitleName>("Name"));

// Every child of "Broadcasttime" is one kind of notice, whatever its name.
inline constexpr auto NoticeTimeRows = DeclareRows<Broadcasttime>(
    "Broadcasttime/Notice", Must<&Broadcasttime::normal>("normal"), Must<&Broadcasttime::fast>("fast"),
    Must<&Broadcasttime::maxnormal>("maxnormal"), Must<&Broadcasttime::lengthTime>("lengthTime"));

// Reads the "ID" of the same element as NoticeTimeRows. It is kept apart because Broadcasttime
// receives the times, while the number of the kind goes into a plain u8. "Notice" in the path
// stands in for whatever the child is called.
inline constexpr auto NoticeKindRows =
    DeclareRows<RowValue<u8>>("Broadcasttime/Notice", Must<&RowValue<u8>::Value>("ID"));

// One ShareOnce element is one package name, taken as text. With nothing else to store, it uses
// RowValue like the other lists of single values.
inline constexpr auto SharedPackageRows =
    DeclareRows<RowValue<std::string>>("FishShare/ShareOnce", Must<&RowValue<std::string>::Value>("PackageName"));

// These texts are attributes of ShareInfo itself. AgentShareRows reads the same three names from a
// child element into another record, so a text given in one place does not by itself fill the
// other.
inline constexpr auto ShareTextRows =
    DeclareRows<tagShareInfo>("ShareInfo", May<&tagShareInfo::Title>("Title"), May<&tagShareInfo::Context>("Context"),
                              May<&tagShareInfo::Webpage>("Webpage"));

// Adds MainID and RandomSubID to the three texts that ShareTextRows also has. Since all five are
// optional, a row may lack the numbers that say which package it is for, and a reader has to allow
// for that.
inline constexpr auto AgentShareRows = DeclareRows<tagAgentPackageShareInfo>(
    "ShareInfo/PackageShare_Android", May<&tagAgentPackageShareInfo::MainID>("MainID"),
    May<&tagAgentPackageShareInfo::RandomSubID>("RandomSubID"), May<&tagAgentPackageShareInfo::Title>("Title"),
    May<&tagAgentPackageShareInfo::Context>("Context"), May<&tagAgentPackageShareInfo::Webpage>("Webpage"));

// The two addresses come URL-encoded and are decoded by hand.
inline constexpr auto PromotionRows = DeclareRows<ExtensionsystemInfo>(
    "Extensionsystem", May<&ExtensionsystemInfo::serviceTime>("serviceTime"),
    May<&ExtensionsystemInfo::PublicNumber>("PublicNumber"), May<&ExtensionsystemInfo::QQ>("QQ"),
    May<&ExtensionsystemInfo::minMoney>("minMoney"), May<&ExtensionsystemInfo::MaxMoney>("MaxMoney"),
    May<&ExtensionsystemInfo::levelAgent1>("levelAgent1"), May<&ExtensionsystemInfo::levelAgent2>("levelAgent2"),
    May<&ExtensionsystemInfo::levelAgent3>("levelAgent3"), May<&ExtensionsystemInfo::url>("url"),
    May<&ExtensionsystemInfo::ShoruUrl>("ShortUrl"));

// system.cpp
// A missing "MaxGobelSum" sets no limit.
inline constexpr auto SystemRows = DeclareRows<tagFishSystem>(
    "FishSystem", MayOr<&tagFishSystem::MaxGobelSum, std::numeric_limits<i64>::max()>("MaxGobelSum"),
    Must<&tagFishSystem::AchievementRankSum>("MaxAchievementRankSum"),
    Must<&tagFishSystem::AnnouncementSum>("AnnouncementSum"),
    Must<&tagFishSystem::FirstBindPhoneRewardID>("FirstBindPhoneRewardID"),
    Must<&tagFishSystem::ChangeNickNameNeedItemID>("ChangeNickNameNeedItemID"),
    Must<&tagFishSystem::ChangeNickNameNeedItemSum>("ChangeNickNameNeedItemSum"),
    Must<&tagFishSystem::ChangeGenderNeedItemID>("ChangeGenderNeedItemID"),
    Must<&tagFishSystem::ChangeGenderNeedItemSum>("ChangeGenderNeedItemSum"),
    Must<&tagFishSystem::SendMessageItemID>("SendMessageItemID"),
    Must<&tagFishSystem::SendMessageItemSum>("SendMessageItemSum"),
    Must<&tagFishSystem::BulletToFishCoin>("BulletToFishCoin"), Must<&tagFishSystem::BulletItemID>("BulletItemID"),
    Must<&tagFishSystem::ViceLauncher>("ViceLauncher"), Must<&tagFishSystem::VIPLevelShow>("VIPLevelShow"),
    Must<&tagFishSystem::ShareRewardID>("ShareRewardID"), Must<&tagFishSystem::MiniGameLimitGold>("MiniGameLimitGold"),
    Must<&tagFishSystem::VIPLevelOnlineRewardDouble>("VIPLevelOnlineRewardDouble"),
    Must<&tagFishSystem::SignatureUselevel>("SignatureUselevel"), May<&tagFishSystem::Telephone>("Telephone"),
    May<&tagFishSystem::ServerState>("ServerState"), May<&tagFishSystem::TodaySum>("TodaySum"));

// The time of day as two required numbers. UpdateHour="4" with UpdateMin="30" means half past
// four; the range of either is not checked in this declaration.
inline constexpr auto UpdateTimeRows =
    DeclareRows<FishUpdateInfo>("FishServerUpdateTime", Must<&FishUpdateInfo::UpdateHour>("UpdateHour"),
                                Must<&FishUpdateInfo::UpdateMin>("UpdateMin"));

// ProtectCDMin is filled from "ProtectTimeMin". MaxGlobelSum and OpenProtectGlobelSum are separate
// amounts, and MaxGlobelSum shares its name with a room's upper bound in TableInfo, where "-1"
// stands for no limit. Here it is read as a plain required value, without that special case.
inline constexpr auto ReliefRows = DeclareRows<tagRoleProtect>(
    "FishRoleProtect", Must<&tagRoleProtect::ProtectSum>("ProtectSum"),
    Must<&tagRoleProtect::ProtectCDMin>("ProtectTimeMin"), Must<&tagRoleProtect::AddGlobel>("AddGlobel"),
    Must<&tagRoleProtect::MaxGlobelSum>("MaxGlobelSum"),
    Must<&tagRoleProtect::OpenProtectGlobelSum>("OpenProtectGlobelSum"));

// The rooms in which relief is paid.
inline constexpr auto ReliefTableRows =
    DeclareRows<RowValue<u8>>("FishRoleProtect/Table", Must<&RowValue<u8>::Value>("ID"));

// One Item is one tip. The attribute "text" is in lower case, and an Item without it is refused.
inline constexpr auto TipRows =
    DeclareRows<RowValue<std::string>>("FishLoadingTips/Item", Must<&RowValue<std::string>::Value>("text"));

// Every declaration above, for the tests.
inline std::vector<DeclaredRow> DeclaredRows() {
    // The list is kept by hand, in the order of the declarations. A declaration that is not added
    // here still works for its reader, but the tests that walk this list do not see it, so its
    // required attributes would go unchecked. Attributes that a reader handles by hand, such as
    // the bounds of a room or "IsShock", do not appear in what is described here either.
    return {VipSectionRows.Describe(),
            VipLevelRows.Describe(),
            VipAdvantageRows.Describe(),
            VipLineRows.Describe(),
            MonthCardRows.Describe(),
            RewardSectionRows.Describe(),
            RewardRows.Describe(),
            RewardItemRows.Describe(),
            SignInSectionRows.Describe(),
            SignInDayRows.Describe(),
            SignInDayRewardRows.Describe(),
            MonthSignInRewardRows.Describe(),
            LevelRewardRows.Describe(),
            OnlineRewardRows.Describe(),
            ExchangeRows.Describe(),
            GuideSectionRows.Describe(),
            GuideRows.Describe(),
            GuideStepRows.Describe(),
            TableRows.Describe(),
            TableLimitRows.Describe(),
            TableHoursRows.Describe(),
            TableEntryItemRows.Describe(),
            StateEffectRows.Describe(),
            ItemRows.Describe(),
            ItemTypeRows.Describe(),
            ItemGiftRows.Describe(),
            ComposeRows.Describe(),
            ItemValueRows.Describe(),
            HornRows.Describe(),
            ShopRows.Describe(),
            ShopArticleRows.Describe(),
            ShopArticleItemRows.Describe(),
            ShopArticleTextRows.Describe(),
            RechargeRows.Describe(),
            CannonShopRows.Describe(),
            TableGroupRows.Describe(),
            TableGroupTableRows.Describe(),
            SkillShopRows.Describe(),

            TaskSectionRows.Describe(),
            TaskRows.Describe(),
            TaskConditionRows.Describe(),
            TaskTextRows.Describe(),
            AchievementSectionRows.Describe(),
            AchievementRows.Describe(),
            AchievementConditionRows.Describe(),
            AchievementTextRows.Describe(),
            ActionSectionRows.Describe(),
            ActionRows.Describe(),
            ActionEventRows.Describe(),
            ActionStageRows.Describe(),
            MatchSectionRows.Describe(),
            MatchRows.Describe(),
            MatchEntryItemRows.Describe(),
            MatchTextRows.Describe(),
            MatchConversionRows.Describe(),
            MatchScheduleRows.Describe(),
            MatchSignUpRows.Describe(),
            MatchPlayRows.Describe(),
            MatchPlaceRows.Describe(),
            MatchChannelRows.Describe(),
            MatchChannelNameRows.Describe(),
            BigMatchRows.Describe(),
            BigMatchDayRewardRows.Describe(),
            BigMatchWeekRewardRows.Describe(),
            RankSectionRows.Describe(),
            RankRows.Describe(),
            RankPlaceRows.Describe(),
            ChestRows.Describe(),
            ChestCostSectionRows.Describe(),
            ChestCostRows.Describe(),
            ChestRewardSectionRows.Describe(),
            ChestRewardRows.Describe(),
            ChestChoiceRows.Describe(),
            LotterySectionRows.Describe(),
            LotteryLevelRows.Describe(),
            LotteryRewardRows.Describe(),
            LotteryFishRows.Describe(),
            LuckyWheelRows.Describe(),
            LuckyWheelPrizeRows.Describe(),
            LuckyWheelPlaceRows.Describe(),
            LuckyBoxIconRows.Describe(),
            LuckyBoxNumberRows.Describe(),
            CardGameRows.Describe(),
            CardGameLevelRows.Describe(),
            CardGameBetRows.Describe(),
            WheelRows.Describe(),
            WheelAreaRows.Describe(),
            CarRaceRows.Describe(),
            CarTypeRows.Describe(),
            CarPositionRows.Describe(),
            SlotGameRows.Describe(),
            SlotGameBetRows.Describe(),
            GiftRows.Describe(),
            CharmSectionRows.Describe(),
            CharmRows.Describe(),
            RelationRows.Describe(),
            MailRows.Describe(),
            TitleRows.Describe(),
            NoticeTimeRows.Describe(),
            NoticeKindRows.Describe(),
            SharedPackageRows.Describe(),
            ShareTextRows.Describe(),
            AgentShareRows.Describe(),
            PromotionRows.Describe(),
            SystemRows.Describe(),
            UpdateTimeRows.Describe(),
            ReliefRows.Describe(),
            ReliefTableRows.Describe(),
            TipRows.Describe()};
}

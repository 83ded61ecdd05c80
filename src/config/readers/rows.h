// The rows of the game configuration, declared once. Each reader in this folder fills its records from these, and
// the tests walk `DeclaredRows()` to check that every required attribute is required and named when it is missing.
#pragma once

#include <vector>

#include "config/config_row.h"
#include "config/fish_config.h"

// vip.cpp
inline constexpr auto VipSectionRows = DeclareRows<tagRoleVipConfig>(
    "FishVips", Must<&tagRoleVipConfig::DefaultLauncherReBoundNum>("DefaultLauncherReBoundNum"),
    Must<&tagRoleVipConfig::DefaultAlmsSum>("DefaultAlmsSum"),
    Must<&tagRoleVipConfig::DefaultUseMedalSum>("DefaultUseMedalSum"),
    Must<&tagRoleVipConfig::MaxVipLevel>("MaxVipLevel"));

inline constexpr auto VipLevelRows = DeclareRows<tagVipOnce>(
    "FishVips/Vip", Must<&tagVipOnce::VipLevel>("VipLevel"), Must<&tagVipOnce::UpperVipLevel>("UpperVipLevel"),
    Must<&tagVipOnce::VipName>("VipName"), Must<&tagVipOnce::VipTitle>("VipTitle"), Must<&tagVipOnce::VipDec>("VipDec"),
    Must<&tagVipOnce::NeedRechatgeRMBSum>("RechargeRMBSum"), May<&tagVipOnce::GoldTableDayMin>("GoldTableDayMin"),
    May<&tagVipOnce::isCanGive>("SendItemNum"));

// What one level adds; its "AddLauncherID" and "VipDec" lines are read by hand.
inline constexpr auto VipAdvantageRows = DeclareRows<tagVipEffer>(
    "FishVips/Vip", Must<&tagVipEffer::LauncherReBoundNum>("LauncherReBoundNum"),
    Must<&tagVipEffer::AddAlmsSum>("AddAlmsSum"), Must<&tagVipEffer::AddUseMedalSum>("AddUseMedalSum"),
    Must<&tagVipEffer::AddAlmsRate>("AddAlmsRate"), Must<&tagVipEffer::AddMonthScoreRate>("AddMonthScoreRate"),
    Must<&tagVipEffer::AddReChargeRate>("AddReChargeRate"), Must<&tagVipEffer::AddCatchFishRate>("AddCatchFishRate"),
    Must<&tagVipEffer::RewardID>("RewardID"), May<&tagVipEffer::BrozenBulletNum>("SendBronzeBulletNum"),
    May<&tagVipEffer::SilverBulletNum>("SendSilverBulletNum"), May<&tagVipEffer::GoldBulletNum>("SendGoldBulletNum"));

inline constexpr auto MonthCardRows = DeclareRows<tagMonthCard>(
    "FishMonthCards/MonthCard", Must<&tagMonthCard::MonthCardID>("ID"), Must<&tagMonthCard::UseLastMin>("CardLastMin"),
    Must<&tagMonthCard::OnceDayRewardID>("OnceDayRewardID"), Must<&tagMonthCard::AddLotteryRate>("AddLotteryRate"),
    MustSwitch<&tagMonthCard::IsCanAutoFire>("IsCanAutoFire"));

// rewards.cpp
inline constexpr auto RewardSectionRows =
    DeclareRows<tagRewardMap>("FishRewardInfo", May<&tagRewardMap::MonthCardRewardID>("MonthCardRewardID"));

inline constexpr auto RewardRows =
    DeclareRows<tagRewardOnce>("FishRewardInfo/Reward", Must<&tagRewardOnce::RewardID>("RewardID"));

inline constexpr auto RewardItemRows =
    DeclareRows<tagItemOnce>("FishRewardInfo/Reward/Item", Must<&tagItemOnce::ItemID>("ItemID"),
                             Must<&tagItemOnce::ItemSum>("ItemSum"), Must<&tagItemOnce::LastMin>("LastMin"));

inline constexpr auto SignInSectionRows =
    DeclareRows<RoleCheckConfig>("FishCheck", Must<&RoleCheckConfig::CheckOtherUser>("CheckOtherUser"));

inline constexpr auto SignInDayRows =
    DeclareRows<RoleCheckConfig>("FishCheck/CheckDay", Must<&RoleCheckConfig::MaxCheckDaySum>("MaxDaySum"));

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

inline constexpr auto TableHoursRows = DeclareRows<tagDateOpenInfo>(
    "FishTables/Table/DateOpen", Must<&tagDateOpenInfo::WeekDay>("WeekDay"),
    Must<&tagDateOpenInfo::BeginHour>("BeginHour"), Must<&tagDateOpenInfo::EndHour>("EndHour"));

// "IsShock" is read by hand: it is "True" or "False".
inline constexpr auto StateEffectRows = DeclareRows<SceneFishEffectState>(
    "FishStateEffect/FishOnline", Must<&SceneFishEffectState::MinRate>("MinRate"),
    Must<&SceneFishEffectState::MaxRate>("MaxRate"), Must<&SceneFishEffectState::EffectType>("EffectType"));

// items.cpp
inline constexpr auto ItemRows = DeclareRows<tagItemConfig>(
    "FishItems/Item", Must<&tagItemConfig::ItemID>("ID"), Must<&tagItemConfig::ItemTypeID>("TypeID"),
    Must<&tagItemConfig::ItemName>("Name"), Must<&tagItemConfig::ItemIcon>("ItemIcon"),
    Must<&tagItemConfig::ItemDec>("ItemDec"), May<&tagItemConfig::ItemParam>("ItemParam"));

inline constexpr auto ItemTypeRows = DeclareRows<tagItemTypeLimit>(
    "FishItemTypes/Item", Must<&tagItemTypeLimit::ItemTypeID>("TypeID"), Must<&tagItemTypeLimit::CanSend>("CanSend"),
    Must<&tagItemTypeLimit::NumLimit>("ItemNum"));

inline constexpr auto ItemGiftRows = DeclareRows<tagFishItemGives>(
    "FishItemGives/Item", May<&tagFishItemGives::ItemID>("ItemID"), May<&tagFishItemGives::GiveMin>("GiveMin"),
    May<&tagFishItemGives::GiveOnce>("GiveOnce"), May<&tagFishItemGives::MaxBuyNum>("MaxBuyNum"),
    May<&tagFishItemGives::MaxGiveNum>("MaxGiveNum"), May<&tagFishItemGives::SurplusNumber>("SurplusNumber"));

inline constexpr auto ComposeRows = DeclareRows<tagComposeConfig>(
    "Composes/Item", May<&tagComposeConfig::ItemID>("ItemID"), May<&tagComposeConfig::ItemParam>("ItemParam"),
    May<&tagComposeConfig::ComposeID>("ComposeID"), May<&tagComposeConfig::ItemDec>("ItemDec"));

inline constexpr auto ItemValueRows = DeclareRows<tagItemConvert>(
    "FishConvertItems/FishItem", Must<&tagItemConvert::ItemID>("ItemID"), Must<&tagItemConvert::Globel>("Globel"),
    Must<&tagItemConvert::Medal>("Medal"), Must<&tagItemConvert::Currey>("Currey"));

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

inline constexpr auto ShopArticleItemRows =
    DeclareRows<tagItemOnce>("FishShops/Shop/Item", Must<&tagItemOnce::ItemID>("ItemID"),
                             Must<&tagItemOnce::ItemSum>("ItemSum"), Must<&tagItemOnce::LastMin>("LastMin"));

inline constexpr auto ShopArticleTextRows =
    DeclareRows<tagShopItemStr>("FishShops/Shop/Item", Must<&tagShopItemStr::ItemName>("ItemName"),
                                Must<&tagShopItemStr::ItemIcon>("ItemIcon"), Must<&tagShopItemStr::ItemDec>("ItemDec"));

inline constexpr auto RechargeRows = DeclareRows<tagFishRechargeInfo>(
    "FishRecharges/FishRecharge", Must<&tagFishRechargeInfo::ID>("ID"),
    Must<&tagFishRechargeInfo::dDisCountPrice>("DisCountPrice"),
    Must<&tagFishRechargeInfo::dPreDisCountPrice>("PreDisCountPrice"), Must<&tagFishRechargeInfo::AddMoney>("AddMoney"),
    Must<&tagFishRechargeInfo::RechargeType>("RechargeType"), Must<&tagFishRechargeInfo::RewardID>("AddRewardID"),
    Must<&tagFishRechargeInfo::Icon>("Icon"), Must<&tagFishRechargeInfo::Name>("Name"),
    Must<&tagFishRechargeInfo::sDisCountPicName>("DisCountPicName"),
    May<&tagFishRechargeInfo::AppStoreID>("AppStoreID"));

inline constexpr auto CannonShopRows = DeclareRows<FishLauncherToShop>(
    "FishScript/LauncherToShop", Must<&FishLauncherToShop::LauncherType>("LauncherType"),
    Must<&FishLauncherToShop::ShopID>("ShopID"), Must<&FishLauncherToShop::ShopOnlyID>("ShopOnlyID"));

inline constexpr auto TableGroupRows =
    DeclareRows<FishTableGroup>("FishScript/TableConvert", Must<&FishTableGroup::GroupID>("GroupID"));

inline constexpr auto SkillShopRows =
    DeclareRows<FishSkillToShop>("FishScript/SkillToShop", Must<&FishSkillToShop::SkillType>("SkillTypeID"),
                                 Must<&FishSkillToShop::RateType>("RateType"), Must<&FishSkillToShop::ShopID>("ShopID"),
                                 Must<&FishSkillToShop::ShopOnlyID>("ShopOnlyID"));

// Every declaration above, for the tests.
inline std::vector<DeclaredRow> DeclaredRows() {
    return {VipSectionRows.Describe(),
            VipLevelRows.Describe(),
            VipAdvantageRows.Describe(),
            MonthCardRows.Describe(),
            RewardSectionRows.Describe(),
            RewardRows.Describe(),
            RewardItemRows.Describe(),
            SignInSectionRows.Describe(),
            SignInDayRows.Describe(),
            OnlineRewardRows.Describe(),
            ExchangeRows.Describe(),
            GuideSectionRows.Describe(),
            GuideRows.Describe(),
            GuideStepRows.Describe(),
            TableRows.Describe(),
            TableLimitRows.Describe(),
            TableHoursRows.Describe(),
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
            SkillShopRows.Describe()};
}

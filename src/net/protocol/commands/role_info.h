// What the game server keeps of a player, sent whole at the logon and on request.
#pragma once

#include "net/protocol/int256.h"
#include "net/protocol/wire_fields.h"

// The local player's whole record.
struct tagRoleInfo {
    u32 dwUserID{};
    NickNameText NickName;
    u16 wLevel{};
    u32 dwExp{};
    u32 dwFaceID{};
    bool bGender{};
    i64 dwGlobeNum{};  // Gold.
    u32 dwMedalNum{};
    u32 dwCurrencyNum{};  // Diamonds.
    u32 dwAchievementPoint{};
    u8 TitleID{};
    u32 dwProduction{};
    u32 dwGameTime{};
    u8 SendGiffSum{};
    u8 AcceptGiffSum{};
    int256 TaskStates;
    int256 AchievementStates;
    int256 ActionStates;
    u32 OnlineSecond{};
    u64 OnlineRewardStates{};
    CharmCounts CharmArray{};
    bool IsCanResetAccount{};
    u32 AchievementPointIndex{};
    u32 ClientIP{};
    IpAddressText IPAddress;
    u32 CheckData{};  // The days signed in this month.
    bool IsShowIPAddress{};
    u32 ExChangeStates{};
    u32 TotalRechargeSum{};
    u8 bIsFirstPayGlobel{};
    u8 FirstPayCashpointStates{};
    u32 LotteryScore{};
    u8 LotteryFishSum{};
    u8 VipLevel{};
    u8 MonthCardID{};
    i64 MonthCardEndTime{};
    i64 GetMonthCardRewardTime{};
    int256 RateValue;  // The unlocked cannon rates.
    u8 CashSum{};
    u8 benefitCount{};  // How often relief gold was taken today.
    u32 benefitTime{};
    u32 TotalUseMedal{};
    u32 ParticularStates{};
    u32 GameID{};
    bool bShareStates{};
    u32 TotalCashSum{};
    u32 dwCashpoint{};
    u32 dwGoldBulletNum{};
    u8 byUsingLauncher{};  // The cannon in use.
    u32 NobilityPoint{};
    u8 SignupCheckNum{};
    u8 DayTaskActiviness{};
    u8 WeekTaskActiviness{};
    u8 GuideStep{};
    i64 WeekGlobeNum{};
    bool IsCheckToday{};
    u32 SendGoldBulletNum{};
    u32 SendSilverBulletNum{};
    u32 SendBronzeBulletNum{};
    i64 FishCoin{};
    i64 BuyCallSkillTime{};
    i64 GoldTableDayTime{};
    i32 RemainRechargeScore{};
    i32 RemainRechargeMoney{};
    i16 BaiMatchSurplusFreeCount{};
    i32 BigMatchBulletCount{};
    i32 BigMatchWeekIntegral{};
    i32 BigMatchToDayIntegral{};
    SignatureText Signature;
    bool HasSendPass{};  // Whether a sending password is set.
    u32 TodaySum{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    i64 Crystal{};
    WIRE_FIELDS(dwUserID, NickName, wLevel, dwExp, dwFaceID, bGender, dwGlobeNum, dwMedalNum, dwCurrencyNum,
                dwAchievementPoint, TitleID, dwProduction, dwGameTime, SendGiffSum, AcceptGiffSum, TaskStates,
                AchievementStates, ActionStates, OnlineSecond, OnlineRewardStates, CharmArray, IsCanResetAccount,
                AchievementPointIndex, ClientIP, IPAddress, CheckData, IsShowIPAddress, ExChangeStates,
                TotalRechargeSum, bIsFirstPayGlobel, FirstPayCashpointStates, LotteryScore, LotteryFishSum, VipLevel,
                MonthCardID, MonthCardEndTime, GetMonthCardRewardTime, RateValue, CashSum, benefitCount, benefitTime,
                TotalUseMedal, ParticularStates, GameID, bShareStates, TotalCashSum, dwCashpoint, dwGoldBulletNum,
                byUsingLauncher, NobilityPoint, SignupCheckNum, DayTaskActiviness, WeekTaskActiviness, GuideStep,
                WeekGlobeNum, IsCheckToday, SendGoldBulletNum, SendSilverBulletNum, SendBronzeBulletNum, FishCoin,
                BuyCallSkillTime, GoldTableDayTime, RemainRechargeScore, RemainRechargeMoney, BaiMatchSurplusFreeCount,
                BigMatchBulletCount, BigMatchWeekIntegral, BigMatchToDayIntegral, Signature, HasSendPass, TodaySum,
                MainAgentNo, SubAgentNo, Crystal)
};

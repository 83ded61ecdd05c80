// Changes of the local player's own record. Each LC_Cmd_ChangeRole... carries new values of fields of tagRoleInfo.
#pragma once

#include "net/protocol/commands/role_info.h"
#include "net/protocol/int256.h"
#include "net/protocol/net_cmd_base.h"
#include "net/protocol/packed_texts.h"

// Two ASCII texts: the social login's token and its open id.
using AccountSDKInfo = PackedTexts;

struct LC_Cmd_ChangRoleExp : ToClient<CMD_LC_ChangeRoleExp> {
    u32 dwExp{};
    WIRE_FIELDS(dwExp)
};

struct LC_Cmd_ChangeRoleLevel : ToClient<CMD_LC_ChangeRoleLevel> {
    u16 wLevel{};
    WIRE_FIELDS(wLevel)
};

struct LC_Cmd_ChangeRoleGender : ToClient<CMD_LC_ChangeRoleGender> {
    bool bGender{};
    WIRE_FIELDS(bGender)
};

struct LC_Cmd_ChangeRoleNickName : ToClient<CMD_LC_ChangeRoleNickName> {
    bool Result{};
    NickNameText NickName;
    WIRE_FIELDS(Result, NickName)
};

struct LC_Cmd_ChangeRoleFaceID : ToClient<CMD_LC_ChangeRoleFaceID> {
    u32 dwFaceID{};
    WIRE_FIELDS(dwFaceID)
};

struct LC_Cmd_ChangeRoleGlobe : ToClient<CMD_LC_ChangeRoleGlobe> {
    i64 dwGlobeNum{};
    WIRE_FIELDS(dwGlobeNum)
};

struct LC_Cmd_ChangeRoleMedal : ToClient<CMD_LC_ChangeRoleMedal> {
    u32 dwMedalNum{};
    u32 TotalUseMedal{};
    WIRE_FIELDS(dwMedalNum, TotalUseMedal)
};

struct LC_Cmd_ChangeRoleCurrency : ToClient<CMD_LC_ChangeRoleCurrency> {
    u32 dwCurrencyNum{};
    WIRE_FIELDS(dwCurrencyNum)
};

struct LC_Cmd_ChangeRoleTitle : ToClient<CMD_LC_ChangeRoleTitle> {
    u8 TitleID{};
    WIRE_FIELDS(TitleID)
};

struct LC_Cmd_ChangeRoleAchievementPoint : ToClient<CMD_LC_ChangeRoleAchievementPoint> {
    u32 dwAchievementPoint{};
    WIRE_FIELDS(dwAchievementPoint)
};

struct LC_Cmd_ChangeRoleCharmValue : ToClient<CMD_LC_ChangeRoleCharmValue> {
    CharmCounts CharmArray{};
    WIRE_FIELDS(CharmArray)
};

struct LC_Cmd_ChangeRoleSendGiffSum : ToClient<CMD_LC_ChangeRoleSendGiffSum> {
    u8 SendGiffSum{};
    WIRE_FIELDS(SendGiffSum)
};

struct LC_Cmd_ChangeRoleAcceptGiffSum : ToClient<CMD_LC_ChangeRoleAcceptGiffSum> {
    u8 AcceptGiffSum{};
    WIRE_FIELDS(AcceptGiffSum)
};

// This and the next two set flag Index of one of the player's flag sets.
struct LC_Cmd_ChangeRoleTaskStates : ToClient<CMD_LC_ChangeRoleTaskStates> {
    u8 Index{};
    bool States{};
    WIRE_FIELDS(Index, States)
};

struct LC_Cmd_ChangeRoleAchievementStates : ToClient<CMD_LC_ChangeRoleAchievementStates> {
    u8 Index{};
    bool States{};
    WIRE_FIELDS(Index, States)
};

struct LC_Cmd_ChangeRoleActionStates : ToClient<CMD_LC_ChangeRoleActionStates> {
    u8 Index{};
    bool States{};
    WIRE_FIELDS(Index, States)
};

struct LC_Cmd_ChangeRoleCashpoint : ToClient<CMD_LC_Sub_ChangeRoleCashpoint> {
    u32 dwCashpointNum{};
    WIRE_FIELDS(dwCashpointNum)
};

struct CL_Cmd_ChangeRoleGender : ToServer<CMD_CL_ChangeRoleGender> {
    bool bGender{};
    WIRE_FIELDS(bGender)
};

struct CL_Cmd_ChangeRoleNickName : ToServer<CMD_CL_ChangeRoleNickName> {
    NickNameText NickName;
    WIRE_FIELDS(NickName)
};

struct CL_Cmd_ChangeRoleNormalFaceID : ToServer<CMD_CL_ChangeRoleNormalFaceID> {
    u32 dwFaceID{};
    WIRE_FIELDS(dwFaceID)
};

struct LC_Cmd_DayChange : ToClient<CMD_LC_DayChange> {
    u8 Year{};
    u8 Month{};
    u8 Day{};
    u8 Hour{};
    u8 Min{};
    u8 Sec{};
    bool IsDayUpdate{};
    WIRE_FIELDS(Year, Month, Day, Hour, Min, Sec, IsDayUpdate)
};

struct LC_Cmd_ChangeRoleAchievementIndex : ToClient<CMD_LC_ChangeRoleAchievementIndex> {
    u32 AchievementIndex{};
    WIRE_FIELDS(AchievementIndex)
};

struct LC_Cmd_ResetRoleGlobel : ToClient<CMD_LC_ResetRoleGlobel> {
    u32 TotalGlobelSum{};
    u32 LotteryScore{};
    WIRE_FIELDS(TotalGlobelSum, LotteryScore)
};

// Asks for the player's whole record again.
struct CL_Cmd_ResetRoleInfo : ToServer<CMD_CL_ResetRoleInfo> {};

struct LC_Cmd_ResetRoleInfo : ToClient<CMD_LC_ResetRoleInfo> {
    u32 OperateIP{};
    tagRoleInfo RoleInfo;
    WIRE_FIELDS(OperateIP, RoleInfo)
};

struct LC_Cmd_ChangeRoleCheckData : ToClient<CMD_LC_ChangeRoleCheckData> {
    u32 CheckData{};
    WIRE_FIELDS(CheckData)
};

struct CL_Cmd_ChangeRoleIsShowIpAddress : ToServer<CMD_CL_ChangeRoleIsShowIpAddress> {
    bool IsShowIpAddress{};
    WIRE_FIELDS(IsShowIpAddress)
};

struct LC_Cmd_ChangeRoleIsShowIpAddress : ToClient<CMD_LC_ChangeRoleIsShowIpAddress> {
    bool IsShowIpAddress{};
    WIRE_FIELDS(IsShowIpAddress)
};

struct LC_Cmd_NewDay : ToClient<CMD_LC_NewDay> {};

struct LC_Cmd_ChangeRoleExChangeStates : ToClient<CMD_LC_ChangeRoleExChangeStates> {
    u32 States{};
    WIRE_FIELDS(States)
};

struct LC_Cmd_ChangeRoleTotalRecharge : ToClient<CMD_LC_ChangeRoleTotalRecharge> {
    u32 Sum{};
    u32 TodaySum{};
    WIRE_FIELDS(Sum, TodaySum)
};

struct LC_Cmd_RoleProtect : ToClient<CMD_LC_RoleProtect> {};
struct LC_Cmd_ChangeRoleIsFirstPayGlobel : ToClient<CMD_LC_ChangeRoleIsFirstPayGlobel> {};

struct LC_Cmd_ChangeRoleIsFirstPayCurrcey : ToClient<CMD_LC_ChangeRoleIsFirstPayCurrcey> {
    u8 FirstPayCurrceyStates{};
    WIRE_FIELDS(FirstPayCurrceyStates)
};

struct LC_Cmd_ChangeRoleMonthCardInfo : ToClient<CMD_LC_ChangeRoleMonthCardInfo> {
    u8 MonthCardID{};
    i64 MonthCardEndTime{};
    WIRE_FIELDS(MonthCardID, MonthCardEndTime)
};

struct LC_Cmd_ChangeRoleRateValue : ToClient<CMD_LC_ChangeRoleRateValue> {
    int256 RateValue;
    u8 OpenRateIndex{};  // The rate just unlocked.
    WIRE_FIELDS(RateValue, OpenRateIndex)
};

// Asks to unlock a cannon rate.
struct CL_Cmd_ChangeRoleRateValue : ToServer<CMD_CL_ChangeRoleRateValue> {
    u8 RateIndex{};
    WIRE_FIELDS(RateIndex)
};

struct CL_Cmd_GetMonthCardReward : ToServer<CMD_CL_GetMonthCardReward> {};

struct LC_Cmd_GetMonthCardReward : ToClient<CMD_LC_GetMonthCardReward> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct LC_Cmd_ChangeRoleVipLevel : ToClient<CMD_LC_ChangeRoleVipLevel> {
    u8 VipLevel{};
    WIRE_FIELDS(VipLevel)
};

struct LC_Cmd_ChangeRoleCashSum : ToClient<CMD_LC_ChangeRoleCashSum> {
    u8 CashSum{};
    u32 TotalCashSum{};
    WIRE_FIELDS(CashSum, TotalCashSum)
};

// Asks for the relief gold.
struct CL_Cmd_RoleProtect : ToServer<CMD_CL_RoleProtect> {};

struct LC_Cmd_ChangeRoleParticularStates : ToClient<CMD_LC_ChangeRoleParticularStates> {
    u32 ParticularStates{};
    WIRE_FIELDS(ParticularStates)
};

struct LC_Cmd_SetSecondPassword : ToClient<CMD_LC_SetSecondPassword> {};

struct CL_Cmd_ChangeSecondPassword : ToServer<CMD_CL_ChangeSecondPassword> {
    u32 dwOldCrc1{};
    u32 dwOldCrc2{};
    u32 dwOldCrc3{};
    u32 dwNewCrc1{};
    u32 dwNewCrc2{};
    u32 dwNewCrc3{};
    WIRE_FIELDS(dwOldCrc1, dwOldCrc2, dwOldCrc3, dwNewCrc1, dwNewCrc2, dwNewCrc3)
};

struct LC_Cmd_ChangeSecondPassword : ToClient<CMD_LC_ChangeSecondPassword> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct CL_Cmd_ChangeRoleShareStates : ToServer<CMD_CL_ChangeRoleShareStates> {};

struct LC_Cmd_ChangeRoleShareStates : ToClient<CMD_LC_ChangeRoleShareStates> {
    bool ShareStates{};
    WIRE_FIELDS(ShareStates)
};

struct LC_Cmd_OpenShareUI : ToClient<CMD_LC_OpenShareUI> {};

// Binds a social account to the player.
struct CL_Cmd_UpdateAccount : ToServer<CMD_CL_UpdateAccount> {
    u8 bType{};
    AccountSDKInfo Info;
    WIRE_FIELDS(bType, Info)
};

struct LC_Cmd_ChangeRoleNobilityPoint : ToClient<CMD_LC_Sub_ChangeRoleNobilityPoint> {
    u32 Sum{};
    WIRE_FIELDS(Sum)
};

struct LC_Cmd_ChangeRoleAddupCheckNum : ToClient<CMD_LC_Sub_ChangeRoleAddupCheckNum> {
    u32 CheckData{};
    u8 AddupCheckNum{};
    bool IsCheckToday{};
    WIRE_FIELDS(CheckData, AddupCheckNum, IsCheckToday)
};

struct LC_Cmd_ChangeRoleDayTaskActiviness : ToClient<CMD_LC_Sub_ChangeRoleDayTaskActiviness> {
    u8 Sum{};
    WIRE_FIELDS(Sum)
};

struct LC_Cmd_ChangeRoleWeekTaskActiviness : ToClient<CMD_LC_Sub_ChangeRoleWeekTaskActiviness> {
    u8 Sum{};
    WIRE_FIELDS(Sum)
};

struct LC_Cmd_ChangeRoleWeekGlobeNum : ToClient<CMD_LC_Sub_ChangeRoleWeekGlobeNum> {
    i64 Sum{};
    WIRE_FIELDS(Sum)
};

struct LC_Cmd_ChangeRoleOnlineRewardStates : ToClient<CMD_LC_Sub_ChangeRoleOnlineRewardStates> {
    u64 States{};
    u32 OnlineSec{};
    WIRE_FIELDS(States, OnlineSec)
};

struct LC_Cmd_ChangeRoleTotalTaskStates : ToClient<CMD_LC_ChangeRoleTotalTaskStates> {
    int256 States;
    WIRE_FIELDS(States)
};

struct CL_Cmd_ChangeRoleGuideStep : ToServer<CMD_CL_ChangeRoleGuideStep> {
    u8 byStep{};
    WIRE_FIELDS(byStep)
};

struct LC_Cmd_ChangeRoleSendGoldBulletNum : ToClient<CMD_LC_ChangeRoleSendGoldBulletNum> {
    u32 Num{};
    WIRE_FIELDS(Num)
};

struct LC_Cmd_ChangeRoleSendSilverBulletNum : ToClient<CMD_LC_ChangeRoleSendSliverBulletNum> {
    u32 Num{};
    WIRE_FIELDS(Num)
};

struct LC_Cmd_ChangeRoleSendBronzeBulletNum : ToClient<CMD_LC_ChangeRoleSendBronzeBulletNum> {
    u32 Num{};
    WIRE_FIELDS(Num)
};

struct LC_Cmd_ChangeRoleFishCoin : ToClient<CMD_LC_ChangeRoleFishCoin> {
    i64 FishCoin{};
    WIRE_FIELDS(FishCoin)
};

struct LC_Cmd_ChangRoleBuySuperCallTime : ToClient<CMD_LC_ChangeRoleBuySuperCallTime> {
    i64 time{};
    WIRE_FIELDS(time)
};

struct LC_Cmd_ChangRoleGoldTableDayTime : ToClient<CMD_LC_ChangeRoleGoldTableDayTime> {
    i64 time{};
    WIRE_FIELDS(time)
};

struct LC_Cmd_BigMatchChalleng : ToClient<CMD_LC_ChallengeCount> {
    u8 Count{};
    WIRE_FIELDS(Count)
};

struct LC_Cmd_ChangeBigMatchWeekIntegral : ToClient<CMD_LC_ChangeWeekIntegarl> {
    i32 Integral{};
    WIRE_FIELDS(Integral)
};

struct LC_Cmd_ChangeBigMatchToDayIntegral : ToClient<CMD_LC_ChangeToDayIntegarl> {
    i32 Integral{};
    WIRE_FIELDS(Integral)
};

struct LC_Cmd_BigMatchChangeBulletCount : ToClient<CMD_LC_BigMatchBulletCount> {
    i32 BulletCount{};
    WIRE_FIELDS(BulletCount)
};

struct CL_Cmd_ChangeRoleGroupGuideStep : ToServer<CMD_CL_ChangeRoleGroupGuideStep> {
    u32 Group{};
    u32 Step{};
    WIRE_FIELDS(Group, Step)
};

struct CL_Cmd_GetRoleGroupGuideStep : ToServer<CMD_CL_GetRoleGroupGuideStep> {
    u32 Group{};
    WIRE_FIELDS(Group)
};

struct LC_Cmd_GetRoleGroupGuideStep : ToClient<CMD_LC_GetRoleGroupGuideStep> {
    u32 Group{};
    u32 Step{};
    WIRE_FIELDS(Group, Step)
};

struct CL_Cmd_ChangeSignature : ToServer<CMD_CL_ChangeSignature> {
    u32 dwUserID{};
    SignatureText Sign;
    WIRE_FIELDS(dwUserID, Sign)
};

struct LC_Cmd_ChangeRoleSignature : ToClient<CMD_LC_ChangeSignature> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct CL_Cmd_GetGuideTaskReward : ToServer<CMD_CL_GetGuideTaskReward> {
    u8 FishType{};
    WIRE_FIELDS(FishType)
};

struct LC_Cmd_GetGuideTaskReward : ToClient<CMD_LC_GetGuideTaskReward> {
    bool Result{};
    WIRE_FIELDS(Result)
};

// The same as LC_Cmd_ChangeRoleIsFirstPayCurrcey, for diamonds.
struct LC_Cmd_ChangeRoleIsFirstPayCurrcey_Zhuanshi : ToClient<Cmd_ChangeRoleIsFirstPayCurrcey> {
    u8 FirstPayCurrceyStates{};
    WIRE_FIELDS(FirstPayCurrceyStates)
};

struct LC_Cmd_ChangeRoleCrystal : ToClient<Cmd_ChangeRoleCrystal> {
    i64 Crystal{};
    WIRE_FIELDS(Crystal)
};

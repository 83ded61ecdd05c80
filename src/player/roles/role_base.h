// What can be shown of any player: the local one, one at the table, a friend or a search result. Each kind of view
// knows only some of it; for the rest a getter gives a neutral value and a setter does nothing.
#pragma once

#include <span>
#include <string>

#include "net/protocol/wire_fields.h"

class RoleBase {
public:
    static constexpr u32 DefaultFaceID = 3;

    virtual ~RoleBase() = default;

    // Who the player is.
    virtual u32 GetUserID() const { return 0; }
    virtual void SetUserID(u32) {}
    virtual u32 GetGameID() const { return 0; }
    virtual std::string GetNickName() const { return {}; }
    virtual void SetNickName(const std::string&) {}
    virtual u32 GetFaceID() const { return DefaultFaceID; }
    virtual void SetFaceID(u32) {}
    virtual bool GetGender() const { return false; }
    virtual void SetGender(bool) {}
    virtual std::string GetSignature() const { return {}; }
    virtual void SetSignature(const std::string&) {}
    virtual std::string GetIPAddress() const { return {}; }
    virtual void SetIPAddress(const std::string&) {}
    virtual u8 GetTitleID() const { return 0; }
    virtual void SetTitleID(u8) {}

    // Standing.
    virtual u16 GetLevel() const { return 0; }
    virtual void SetLevel(u16) {}
    virtual u32 GetExp() const { return 0; }
    virtual void SetExp(u32) {}
    virtual u32 GetAchievementPoint() const { return 0; }
    virtual void SetAchievementPoint(u32) {}
    virtual std::span<const u32> GetCharmInfo() const { return {}; }
    virtual void SetCharmInfo(const CharmCounts&) {}
    virtual u8 GetVipLevel() const { return 0; }
    virtual void SetVipLevel(u8) {}
    virtual bool GetIsInMonthCard() const { return false; }
    virtual void SetIsInMonthCard(bool) {}

    // Balances. Globel is gold and Currency is diamonds.
    virtual i64 GetGlobel() const { return 0; }
    virtual void SetGlobel(i64) {}
    virtual u32 GetCurrency() const { return 0; }
    virtual void SetCurrency(u32) {}
    virtual u32 GetMedal() const { return 0; }
    virtual void SetMedal(u32) {}
    virtual i64 GetFishCoin() const { return 0; }
    virtual void SetFishCoin(i64) {}
    virtual i64 GetCrystal() const { return 0; }
    virtual void SetCrystal(i64) {}
    virtual u32 GetCashPoint() const { return 0; }
    virtual void SetCashPoint(u32) {}
    virtual i64 GetWeekGlod() const { return 0; }
    virtual void SetWeekGlod(i64) {}
    virtual i64 GetGlodNum() const { return 0; }
    virtual void SetGlodNum(i64) {}
    virtual u32 GetRedPackage() const { return 0; }

    // At the table. The seat is a client seat.
    virtual u8 GetSeat() const { return 0; }
    virtual void SetSeat(u8) {}
    virtual u8 GetLauncherType() const { return 0; }
    virtual u8 GetbyUsingLauncher() const { return 0; }
    virtual void SetByUsingLauncher(u8) {}
    virtual u8 GetRateIndex() const { return 0; }
    virtual void SetRateIndex(u8) {}
    virtual i64 GetGoldFishTime() const { return 0; }
    virtual void SetGoldFishTime(i64) {}
    virtual void SetBuySuperCallTime(i64) {}

    // The timed match that the player is in; its id is 0 outside one.
    virtual u8 GetMonthID() const { return 0; }
    virtual void SetMonthID(u8) {}
    virtual u32 GetMonthIndex() const { return 0; }
    virtual void SetMonthIndex(u32) {}
    virtual u32 GetMonthGlobel() const { return 0; }
    virtual void SetMonthGlobel(u32) {}
    virtual u32 GetMonthScore() const { return 0; }
    virtual void SetMonthScore(u32) {}
    virtual u8 GetMonthAddGlobelNum() const { return 0; }
    virtual void SetMonthAddGlobelNum(u8) {}
    virtual u32 GetMonthUpperSocre() const { return 0; }
    virtual void SetMonthUpperSocre(u32) {}

    // The big match.
    virtual i32 GetBigMatchBulletCount() const { return 0; }
    virtual void SetBigMatchBulletCount(i32) {}
    virtual i32 GetBigMatchToDayIntegral() const { return 0; }
    virtual void SetBigMatchToDayIntegral(i32) {}
    virtual i32 GetBigMatchWeekIntegral() const { return 0; }
    virtual void SetBigMatchWeekIntegral(i32) {}
    virtual i16 GetBigMatchSurplusFreeCount() const { return 0; }
    virtual void SetBigMatchSurplusFreeCount(u8) {}

    // Today's and this week's counts. Daily is activity points.
    virtual u32 GetProduction() const { return 0; }
    virtual void SetProduction(u32) {}
    virtual u32 GetGameTime() const { return 0; }
    virtual void SetGameTime(u32) {}
    virtual u8 GetSendGiffSum() const { return 0; }
    virtual void SetSendGiffSum(u8) {}
    virtual u8 GetAcceptGiffSum() const { return 0; }
    virtual void SetAcceptGiffSum(u8) {}
    virtual u8 GetDaily() const { return 0; }
    virtual void SetDaily(u8) {}
    virtual u8 GetWeekDaily() const { return 0; }
    virtual void SetWeekDaily(u8) {}
    virtual u32 GetTodaySum() const { return 0; }
    virtual void SetTodaySum(u32) {}

    // As the local player's friend.
    virtual bool IsOnline() const { return false; }
    virtual void SetIsOnline(bool) {}
    virtual u8 GetLeaveOnlineDay() const { return 0; }
    virtual void SetLeaveOnlineDay(u8) {}
    virtual u8 GetRelationType() const { return 0; }
    virtual void SetRelationType(u8) {}

    // Account.
    virtual bool GetHasSendPass() const { return false; }
    virtual void SetHasSendPass(bool) {}
    virtual void SetStepGUID(u8) {}
};

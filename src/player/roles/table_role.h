// Another player at the table, and that player's match record while there is one.
#pragma once

#include "net/protocol/commands/table.h"
#include "player/roles/match_record_role.h"
#include "player/roles/other_role.h"

// Stacks two records: the match layer on top of the one that OtherRole owns. The inherited
// constructor takes only the latter, so a new view is outside a match until SetMonthInfo is
// called. There is no default constructor, hence a table role always has a player record.
class TableRole final : public MatchRecordRole<OtherRole<tagRemoteRoleInfo>> {
public:
    using MatchRecordRole::MatchRecordRole;

    // Replaces the player's record but leaves the match record and the best match score alone;
    // when the view passes to another player, those must be set too.
    void SetRoleInfo(tagRemoteRoleInfo record) { RoleInfo = std::move(record); }

    bool IsOnline() const override { return true; }

    u32 GetUserID() const override { return RoleInfo.dwUserID; }
    void SetUserID(u32 value) override { RoleInfo.dwUserID = value; }
    std::string GetNickName() const override { return RoleInfo.NickName; }
    void SetNickName(const std::string& value) override { RoleInfo.NickName = value; }
    i64 GetGlobel() const override { return RoleInfo.dwGlobeNum; }
    // A plain store without game events, unlike the same setter of RoleMe.
    void SetGlobel(i64 value) override { RoleInfo.dwGlobeNum = value; }
    // Diamonds are dwDiamondNum in this record and dwCurrencyNum in the local player's.
    u32 GetCurrency() const override { return RoleInfo.dwDiamondNum; }
    void SetCurrency(u32 value) override { RoleInfo.dwDiamondNum = value; }
    u32 GetMedal() const override { return RoleInfo.dwMedalNum; }
    void SetMedal(u32 value) override { RoleInfo.dwMedalNum = value; }
    i64 GetFishCoin() const override { return RoleInfo.FishCoin; }
    void SetFishCoin(i64 value) override { RoleInfo.FishCoin = value; }
    i64 GetCrystal() const override { return RoleInfo.Crystal; }
    void SetCrystal(i64 value) override { RoleInfo.Crystal = value; }
    u8 GetSeat() const override { return RoleInfo.SeatID; }
    void SetSeat(u8 value) override { RoleInfo.SeatID = value; }
    // Changes only with a new record, as SetByUsingLauncher is not overridden here.
    u8 GetLauncherType() const override { return RoleInfo.byUsingLauncher; }
    u8 GetRateIndex() const override { return RoleInfo.MaxRateIndex; }
    void SetRateIndex(u8 value) override { RoleInfo.MaxRateIndex = value; }
    // The big match's bullets and today's points are called just BulletCount and Integral in this
    // record; the week's points are not overridden and read as 0.
    i32 GetBigMatchBulletCount() const override { return RoleInfo.BulletCount; }
    void SetBigMatchBulletCount(i32 value) override { RoleInfo.BulletCount = value; }
    i32 GetBigMatchToDayIntegral() const override { return RoleInfo.Integral; }
    void SetBigMatchToDayIntegral(i32 value) override { RoleInfo.Integral = value; }
};

// The local player, over the record that the logon brings and, during a timed match, the match record. Without a
// record the getters give neutral values and the setters do nothing. The setters raise no role events: their callers
// do.
#pragma once

#include <optional>

#include "base/date_time.h"
#include "net/protocol/commands/role_info.h"
#include "player/roles/match_record_role.h"
#include "player/roles/role_base.h"

// Nearly every getter reads through Record() and nearly every setter writes through Store(), so
// neither has to check for a record itself. The seat, the table type and the inherited match
// record live outside that record and do not come or go with it.
class RoleMe final : public MatchRecordRole<RoleBase> {
public:
    // Lies outside the record and is what GetSeat gives before a seat is set, where RoleBase would
    // give 0.
    static constexpr u8 NoSeat = 255;

    // Starts without a record, without a match and unseated.
    RoleMe() = default;
    explicit RoleMe(tagRoleInfo record) : RoleInfo(std::move(record)) {}

    // Replaces the whole record, and nullopt drops it. The seat, the table type and the match
    // record stay as they were, so a caller that ends a session has to reset them separately. No
    // game events are raised, whatever the new balances are.
    void SetRoleInfo(std::optional<tagRoleInfo> record) { RoleInfo = std::move(record); }
    // The way to tell a neutral value from a real one, such as a level of 0.
    bool HasRecord() const { return RoleInfo.has_value(); }
    // Looks at the seat alone, so it can be true without a record.
    bool IsSeated() const { return Seat != NoSeat; }
    // A match record whose id is 0 does not count as being in a match.
    bool IsInMatch() const { return GetMonthID() != 0; }

    // Who the player is.
    u32 GetUserID() const override { return Record().dwUserID; }
    void SetUserID(u32 value) override { Store(&tagRoleInfo::dwUserID, value); }
    // Has no setter: it changes only when SetRoleInfo brings another record.
    u32 GetGameID() const override { return Record().GameID; }
    std::string GetNickName() const override { return Record().NickName; }
    void SetNickName(const std::string& value) override { Store(&tagRoleInfo::NickName, value); }
    // Gives DefaultFaceID, 3, when there is no record.
    u32 GetFaceID() const override { return Record().dwFaceID; }
    void SetFaceID(u32 value) override { Store(&tagRoleInfo::dwFaceID, value); }
    bool GetGender() const override { return Record().bGender; }
    void SetGender(bool value) override { Store(&tagRoleInfo::bGender, value); }
    std::string GetSignature() const override { return Record().Signature; }
    void SetSignature(const std::string& value) override { Store(&tagRoleInfo::Signature, value); }
    std::string GetIPAddress() const override { return Record().IPAddress; }
    void SetIPAddress(const std::string& value) override { Store(&tagRoleInfo::IPAddress, value); }
    u8 GetTitleID() const override { return Record().TitleID; }
    void SetTitleID(u8 value) override { Store(&tagRoleInfo::TitleID, value); }
    // True even without a record, so it does not tell whether the player is logged on.
    bool IsOnline() const override { return true; }

    // Standing. A change of level is also a game event.
    u16 GetLevel() const override { return Record().wLevel; }
    // Takes the new level, not a difference. Setting the same level again still raises ET_ToLevel,
    // but no rise.
    void SetLevel(u16 level) override;
    u32 GetExp() const override { return Record().dwExp; }
    void SetExp(u32 value) override { Store(&tagRoleInfo::dwExp, value); }
    u32 GetAchievementPoint() const override { return Record().dwAchievementPoint; }
    void SetAchievementPoint(u32 value) override { Store(&tagRoleInfo::dwAchievementPoint, value); }
    // Views the array inside the record, so the span must not be kept across a SetRoleInfo that
    // drops it.
    std::span<const u32> GetCharmInfo() const override;
    void SetCharmInfo(const CharmCounts& value) override { Store(&tagRoleInfo::CharmArray, value); }
    u8 GetVipLevel() const override;  // Never above the highest configured level.
    // Stores the value as given; the limit is applied by the next GetVipLevel.
    void SetVipLevel(u8 value) override { Store(&tagRoleInfo::VipLevel, value); }
    u32 GetAchievementIndex() const { return Record().AchievementPointIndex; }
    void SetAchievementIndex(u32 value) { Store(&tagRoleInfo::AchievementPointIndex, value); }
    u32 GetNobilityPoint() const { return Record().NobilityPoint; }
    void SetNobilityPoint(u32 value) { Store(&tagRoleInfo::NobilityPoint, value); }

    // Balances. A rise of gold, diamonds, medals or crystals is also a game event.
    i64 GetGlobel() const override { return Record().dwGlobeNum; }
    // Takes the new total, not the amount won or spent: the rise is worked out against the stored
    // gold. Call it once per change, since passing through a lower total on the way would count
    // gold as gained that was not.
    void SetGlobel(i64 gold) override;
    u32 GetCurrency() const override { return Record().dwCurrencyNum; }
    // Takes the new total. A rise from 100 to 130 counts 30 as gained and then reports 130 as the
    // total held.
    void SetCurrency(u32 diamonds) override;
    u32 GetMedal() const override { return Record().dwMedalNum; }
    // Takes the new total; unlike gold and diamonds, the total itself is not reported as an event.
    void SetMedal(u32 medals) override;
    i64 GetFishCoin() const override { return Record().FishCoin; }
    // A plain store: a change of this balance raises no game event.
    void SetFishCoin(i64 value) override { Store(&tagRoleInfo::FishCoin, value); }
    i64 GetCrystal() const override { return Record().Crystal; }
    void SetCrystal(i64 crystals) override;
    u32 GetCashPoint() const override { return Record().dwCashpoint; }
    void SetCashPoint(u32 value) override { Store(&tagRoleInfo::dwCashpoint, value); }
    i64 GetWeekGlod() const override { return Record().WeekGlobeNum; }
    void SetWeekGlod(i64 value) override { Store(&tagRoleInfo::WeekGlobeNum, value); }
    u32 GetRedPackage() const override { return Record().dwUserID; }
    u32 GetGoldBulletNum() const { return Record().SendGoldBulletNum; }
    void SetGoldBulletNum(u32 value) { Store(&tagRoleInfo::SendGoldBulletNum, value); }
    u32 GetSilverBulletNum() const { return Record().SendSilverBulletNum; }
    void SetSilverBulletNum(u32 value) { Store(&tagRoleInfo::SendSilverBulletNum, value); }
    u32 GetBronzeBulletNum() const { return Record().SendBronzeBulletNum; }
    void SetBronzeBulletNum(u32 value) { Store(&tagRoleInfo::SendBronzeBulletNum, value); }
    u32 GetTotalUseMedal() const { return Record().TotalUseMedal; }
    void SetTotalUseMedal(u32 value) { Store(&tagRoleInfo::TotalUseMedal, value); }
    u8 GetCashSum() const { return Record().CashSum; }
    void SetCashSum(u8 value) { Store(&tagRoleInfo::CashSum, value); }
    u32 GetTotalCashSum() const { return Record().TotalCashSum; }
    void SetTotalCashSum(u32 value) { Store(&tagRoleInfo::TotalCashSum, value); }

    // At the table. The seat is a client seat.
    u8 GetSeat() const override { return Seat; }
    // Works without a record, because the seat is a member of this class. NoSeat marks the player
    // as away from a table.
    void SetSeat(u8 seat) override { Seat = seat; }
    // Reads the same field as GetUsingLauncher. SetUsingLauncher changes it, while the inherited
    // SetByUsingLauncher does nothing here.
    u8 GetLauncherType() const override { return Record().byUsingLauncher; }
    i64 GetGoldFishTime() const override { return Record().GoldTableDayTime; }
    void SetGoldFishTime(i64 value) override { Store(&tagRoleInfo::GoldTableDayTime, value); }
    // Converts the stored server seconds to a DateTime, so what is read has another type than what
    // SetBuySuperCallTime takes.
    DateTime GetBuySuperCallTime() const;
    void SetBuySuperCallTime(i64 value) override { Store(&tagRoleInfo::BuyCallSkillTime, value); }
    // Is 0 until set and, like the seat, does not depend on the record.
    u8 GetTableTypeID() const { return TableTypeID; }
    void SetTableTypeID(u8 tableType) { TableTypeID = tableType; }
    u8 GetUsingLauncher() const { return Record().byUsingLauncher; }
    void SetUsingLauncher(u8 value) { Store(&tagRoleInfo::byUsingLauncher, value); }
    u32 GetLotteryScore() const { return Record().LotteryScore; }
    void SetLotteryScore(u32 value) { Store(&tagRoleInfo::LotteryScore, value); }
    u8 GetLotteryFishSum() const { return Record().LotteryFishSum; }
    void SetLotteryFishSum(u8 value) { Store(&tagRoleInfo::LotteryFishSum, value); }

    // The big match.
    i32 GetBigMatchBulletCount() const override { return Record().BigMatchBulletCount; }
    void SetBigMatchBulletCount(i32 value) override { Store(&tagRoleInfo::BigMatchBulletCount, value); }
    i32 GetBigMatchToDayIntegral() const override { return Record().BigMatchToDayIntegral; }
    void SetBigMatchToDayIntegral(i32 value) override { Store(&tagRoleInfo::BigMatchToDayIntegral, value); }
    i32 GetBigMatchWeekIntegral() const override { return Record().BigMatchWeekIntegral; }
    void SetBigMatchWeekIntegral(i32 value) override { Store(&tagRoleInfo::BigMatchWeekIntegral, value); }
    i16 GetBigMatchSurplusFreeCount() const override { return Record().BaiMatchSurplusFreeCount; }
    // Takes a u8, so only 0 to 255 can be set here although the getter returns an i16.
    void SetBigMatchSurplusFreeCount(u8 value) override { Store(&tagRoleInfo::BaiMatchSurplusFreeCount, value); }

    // Today's and this week's counts. Daily is activity points.
    u32 GetProduction() const override { return Record().dwProduction; }
    void SetProduction(u32 value) override { Store(&tagRoleInfo::dwProduction, value); }
    u32 GetGameTime() const override { return Record().dwGameTime; }
    void SetGameTime(u32 value) override { Store(&tagRoleInfo::dwGameTime, value); }
    u8 GetSendGiffSum() const override { return Record().SendGiffSum; }
    void SetSendGiffSum(u8 value) override { Store(&tagRoleInfo::SendGiffSum, value); }
    u8 GetAcceptGiffSum() const override { return Record().AcceptGiffSum; }
    void SetAcceptGiffSum(u8 value) override { Store(&tagRoleInfo::AcceptGiffSum, value); }
    u8 GetDaily() const override { return Record().DayTaskActiviness; }
    void SetDaily(u8 value) override { Store(&tagRoleInfo::DayTaskActiviness, value); }
    u8 GetWeekDaily() const override { return Record().WeekTaskActiviness; }
    void SetWeekDaily(u8 value) override { Store(&tagRoleInfo::WeekTaskActiviness, value); }
    u32 GetTodaySum() const override { return Record().TodaySum; }
    void SetTodaySum(u32 value) override { Store(&tagRoleInfo::TodaySum, value); }
    u32 GetOnlineMin() const;  // Today's, this session included.
    void SetOnlineMin(u32 seconds) { SetOnlineSec(seconds); }
    // Only the seconds held in the record. GetOnlineMin adds those that SystemTime has counted, so
    // the two can differ.
    u32 GetOnlineSec() const { return Record().OnlineSecond; }
    // Overwrites the record's seconds and does not add to them.
    void SetOnlineSec(u32 value) { Store(&tagRoleInfo::OnlineSecond, value); }
    u64 GetOnlineRewardStates() const { return Record().OnlineRewardStates; }
    void SetOnlineRewardStates(u64 value) { Store(&tagRoleInfo::OnlineRewardStates, value); }

    // Account.
    bool GetHasSendPass() const override { return Record().HasSendPass; }
    void SetHasSendPass(bool value) override { Store(&tagRoleInfo::HasSendPass, value); }
    u8 GetStepGUID() const { return Record().GuideStep; }
    // Overrides a RoleBase setter that has no getter there, so the step can be read only through
    // RoleMe.
    void SetStepGUID(u8 value) override { Store(&tagRoleInfo::GuideStep, value); }
    bool GetIsCanResetAccount() const { return Record().IsCanResetAccount; }
    void SetAccountIsCanReset(bool value) { Store(&tagRoleInfo::IsCanResetAccount, value); }
    u32 GetClientIP() const { return Record().ClientIP; }
    void SetClientIP(u32 value) { Store(&tagRoleInfo::ClientIP, value); }
    // True without a record, as set in the neutral record.
    bool IsShowIpAddress() const { return Record().IsShowIPAddress; }
    void SetIsShowIpAddress(bool value) { Store(&tagRoleInfo::IsShowIPAddress, value); }
    u32 GetParticularStates() const { return Record().ParticularStates; }
    void SetParticularStates(u32 value) { Store(&tagRoleInfo::ParticularStates, value); }
    bool GetShareStates() const { return Record().bShareStates; }
    void SetShareStates(bool value) { Store(&tagRoleInfo::bShareStates, value); }
    u32 GetExChangeStates() const { return Record().ExChangeStates; }
    void SetExChangeStates(u32 value) { Store(&tagRoleInfo::ExChangeStates, value); }
    // This number and the next have no setters and come only with the record.
    u16 GetUserMainAngetID() const { return Record().MainAgentNo; }
    u16 GetUserSubAngetID() const { return Record().SubAgentNo; }

    // Payments and the month card. Times are set in the server's seconds.
    u32 GetTotalRechargeSum() const { return Record().TotalRechargeSum * 10; }
    // The getter multiplies by 10: 5 stored is read as 50, so a value that was read must not be
    // written back unscaled.
    void SetTotalRechargeSum(u32 value) { Store(&tagRoleInfo::TotalRechargeSum, value); }
    // Asks for a record itself instead of using Record(): without one the answer is true,
    // otherwise only a stored 1 gives true.
    bool GetIsFirstPayGlobel() const { return !RoleInfo || RoleInfo->bIsFirstPayGlobel == 1; }
    void SetIsFirstPayGlobel(bool value) { Store(&tagRoleInfo::bIsFirstPayGlobel, value); }
    u8 GetIsFirstPayZuanShi() const { return Record().bIsFirstPayGlobel; }
    void SetIsFirstPayZuanShi(u8 value) { Store(&tagRoleInfo::bIsFirstPayGlobel, value); }
    u8 GetIsFirstPayCashpoint() const { return Record().FirstPayCashpointStates; }
    void SetIsFirstPayCashpoint(u8 value) { Store(&tagRoleInfo::FirstPayCashpointStates, value); }
    u8 GetMonthCardID() const { return Record().MonthCardID; }
    void SetMonthCardID(u8 value) { Store(&tagRoleInfo::MonthCardID, value); }
    // Still gives a date when there is no record, made from the neutral record's seconds, so check
    // HasRecord before relying on it.
    DateTime GetMonthCardEndTime() const;
    void SetMonthCardEndTime(i64 value) { Store(&tagRoleInfo::MonthCardEndTime, value); }
    DateTime GetMonthCardRewardTime() const;
    // The record's field is itself called GetMonthCardRewardTime; it is data here, not a call.
    void SetMonthCardRewardTime(i64 value) { Store(&tagRoleInfo::GetMonthCardRewardTime, value); }

    // Sign-in.
    u32 GetCheckData() const { return Record().CheckData; }
    void SetCheckData(u32 value) { Store(&tagRoleInfo::CheckData, value); }
    u8 GetSignupCheckNum() const { return Record().SignupCheckNum; }
    void SetSignupCheckNum(u8 value) { Store(&tagRoleInfo::SignupCheckNum, value); }
    bool GetIsCheckToday() const { return Record().IsCheckToday; }
    void SetIsCheckToday(bool value) { Store(&tagRoleInfo::IsCheckToday, value); }

    // The sets of finished tasks, achievements and activities and of unlocked rates; null without a record.
    int256* GetTaskStates() { return RoleInfo ? &RoleInfo->TaskStates : nullptr; }
    // Replaces the whole set. The pointer from GetTaskStates instead changes the record in place,
    // without Store.
    void SetTaskStates(const int256& value) { Store(&tagRoleInfo::TaskStates, value); }
    // This pointer and its like lead into the record held. They dangle once SetRoleInfo drops it,
    // so fetch them anew after anything that may log the player off, and check for null.
    int256* GetAchievementStates() { return RoleInfo ? &RoleInfo->AchievementStates : nullptr; }
    void SetAchievementStates(const int256& value) { Store(&tagRoleInfo::AchievementStates, value); }
    int256* GetActionStates() { return RoleInfo ? &RoleInfo->ActionStates : nullptr; }
    void SetActionStates(const int256& value) { Store(&tagRoleInfo::ActionStates, value); }
    // Unlike most getters here it can hand back null, since the neutral record is constant and
    // shared and must not be written to.
    int256* GetRateValue() { return RoleInfo ? &RoleInfo->RateValue : nullptr; }
    void SetRateValue(const int256& value) { Store(&tagRoleInfo::RateValue, value); }

    // Relief gold: how often it was taken today, and when last in the server's seconds.
    u8 BeneFitCount() const { return Record().benefitCount; }
    // Sets the count alone; the time beside it has its own setter, so a payout that changes both
    // needs two calls.
    void SetBeneFitCount(u8 value) { Store(&tagRoleInfo::benefitCount, value); }
    u32 BenefitTime() const { return Record().benefitTime; }
    void SetBenefitTime(u32 value) { Store(&tagRoleInfo::benefitTime, value); }

private:
    // The record held, or one of neutral values.
    const tagRoleInfo& Record() const;

    // Drops the value silently when there is no record. Field is deduced from the member pointer
    // alone and the value may have another type, so a bool can go into a number field. The
    // conversion happens at the assignment, where a value too large for a narrower field would
    // lose its high bits without an error. Each call checks for the record again, which lets a
    // setter go on after a handler has dropped it.
    template <class Field>
    void Store(Field tagRoleInfo::*field, const auto& value) {
        if (RoleInfo)
            (*RoleInfo).*field = value;
    }

    // Mutable for the sake of GetVipLevel, which is const yet writes the limited level back.
    // Record() and the pointer getters lead into this object, so its lifetime bounds theirs.
    mutable std::optional<tagRoleInfo> RoleInfo;  // Reading the VIP level may lower it.
    // Kept apart from the record, so that replacing the record does not unseat the player.
    u8 Seat = NoSeat;
    u8 TableTypeID = 0;
};

// Short for PlayerRole::Instance().RoleInfo().RoleMe().
RoleMe& Me();

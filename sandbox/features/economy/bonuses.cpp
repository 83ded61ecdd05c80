// The daily sign-in, and the rewards for time spent online.

#include <bit>

#include "net/protocol/commands/check.h"
#include "net/protocol/commands/online_reward.h"
#include "net/protocol/commands/role.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/calendar.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// Kept beside the role record because CheckData holds only day numbers; without the month, a bit
// set last month would pass for a sign-in in this one.
struct SignInMonth {
    static constexpr const char* Key = "signInMonth";
    i32 month = 0;  // Of the days in the player's record.
    SAVED_FIELDS(month)
};

// CheckData has one bit for each day of the month, and SignupCheckNum counts the days signed on
// the day itself. Signing today climbs both ladders; signing a missed day climbs only the month's.
class SignIn final : public Feature {
public:
    explicit SignIn(Sandbox& sandbox) : Feature(sandbox) {
        On(&SignIn::SignToday);
        On(&SignIn::SignMissedDay);
    }

    void OnAccountCreated(Account& account) override { OnNewDay(account); }

    // Runs before the day's first sign-in, since SignToday relies on the bits and the count
    // already being right for today.
    void OnNewDay(Account& account) override {
        tagRoleInfo& role = account.role;
        const DateTime today = Get<Calendar>().Today();
        // Year and month make one number, so the same month a year later differs by 12 and still
        // clears the record.
        const i32 month = today.Year() * 12 + today.Month();
        // The exchange stores the new month and returns the old one. A new account holds 0, which
        // matches no real month, so its days are cleared too.
        if (std::exchange(account.State<SignInMonth>().month, month) != month)
            role.CheckData = 0;
        // The count starts again only on the day after the ladder is full: with a MaxDaySum of 7,
        // the seventh sign-in leaves 7 standing until the next new day. A day without a sign-in
        // does not reset it.
        if (role.SignupCheckNum >= Rules().child("CheckDay").attribute("MaxDaySum").as_uint())
            role.SignupCheckNum = 0;
        role.IsCheckToday = false;
        SendDays(account);
    }

private:
    pugi::xml_node Rules() const { return m_Sandbox.Docs().Game().child("FishCheck"); }
    // The shift binds tighter than the mask. Day 1 is bit 1 and day 31 is bit 31, so bit 0 stays
    // unused; the day has to be below 32.
    static bool IsSigned(const Account& account, i32 day) { return (account.role.CheckData >> day & 1) != 0; }

    void SendDays(const Account& account) {
        const tagRoleInfo& role = account.role;
        Send(account,
             MakeCommand<LC_Cmd_ChangeRoleAddupCheckNum>(role.CheckData, role.SignupCheckNum, role.IsCheckToday));
    }

    // Gives the id of the reward that one of the two ladders has for this many days, or 0.
    u16 Pay(Account& account, const char* ladder, u32 days) {
        // A day without a row reads as reward 0. The grant takes the full id, and only the id
        // returned for the reply is narrowed to 16 bits.
        const u32 reward = Documents::Row(Rules().child(ladder), "Day", days).attribute("RewardID").as_uint();
        Get<Inventory>().GrantReward(account, reward);
        return Saturate<u16>(reward);
    }

    // The caller must have checked that the day is unsigned, because marking a day twice leaves
    // the bit count alone and would pay the same row again.
    u16 MarkAndPayForMonth(Account& account, i32 day) {
        // The bit is set before counting, so the new day counts itself: with days 1, 2 and 4
        // signed, signing day 5 pays the row for 4 days.
        account.role.CheckData |= 1u << day;
        SendDays(account);
        return Pay(account, "MonthCheck", static_cast<u32>(std::popcount(account.role.CheckData)));
    }

    void SignToday(Account& account, const CL_Cmd_CheckNowDay&) {
        const i32 today = Get<Calendar>().Today().Day();
        LC_Cmd_CheckNowDay reply;
        reply.Result = !IsSigned(account, today);
        if (reply.Result) {
            // The flag and the count change before MarkAndPayForMonth, whose SendDays sends them
            // together with the day bits.
            account.role.IsCheckToday = true;
            reply.DayRewardID = Pay(account, "CheckDay", ++account.role.SignupCheckNum);
            reply.MonthRewardID = MarkAndPayForMonth(account, today);
        }
        Send(account, reply);
    }

    void SignMissedDay(Account& account, const CL_Cmd_CheckOtherDay& request) {
        LC_Cmd_CheckOtherDay reply;
        reply.Day = request.Day;
        // Only days before today pass: on the 10th these are 1 to 9, and on the 1st there are
        // none. The range test comes before IsSigned, which shifts by the day, and Spend comes
        // last, so a refused day costs nothing.
        reply.Result = request.Day >= 1 && request.Day < Get<Calendar>().Today().Day() &&
                       !IsSigned(account, request.Day) &&
                       Get<Inventory>().Spend(account, Money::Diamonds, Rules().attribute("CheckOtherUser").as_uint());
        if (reply.Result)
            reply.MonthRewardID = MarkAndPayForMonth(account, request.Day);
        Send(account, reply);
    }
};

// OnlineRewardStates keeps claimed flags in bits 0 to 15 and reached flags in bits 16 to 31.
// Reached flags only inform the client; payment goes by IsDue, which works from the seconds and
// the claimed flag.
class OnlineRewards final : public Feature {
public:
    explicit OnlineRewards(Sandbox& sandbox) : Feature(sandbox) {
        On(&OnlineRewards::Claim);
        On(&OnlineRewards::ClaimAll);
        On(&OnlineRewards::MarkReached);
        On(&OnlineRewards::SendSeconds);
    }

    void OnNewDay(Account& account) override {
        account.role.OnlineSecond = 0;
        account.role.OnlineRewardStates = 0;
        SendStates(account);
    }

    // One timer serves all online accounts, so a player's first second may be counted less than a
    // second after coming online.
    void Step() override {
        m_SinceSecondMs += StepMs;
        if (m_SinceSecondMs < 1000)
            return;
        m_SinceSecondMs = 0;
        for (Account* account : m_Sandbox.Accounts().Online()) {
            ++account->role.OnlineSecond;
            MarkAllReached(*account);
        }
    }

private:
    // The state has a claimed bit for each of this many rewards, and then a reached bit for each.
    static constexpr u8 MostRewards = 16;

    // Id 1 is bit 0 and id 16 is bit 15. Id 0 would shift by a negative amount, so callers first
    // pass the id through Row, directly or through IsDue.
    static u64 ClaimedBit(u8 id) { return u64{1} << (id - 1); }

    // The range check for ids sent by the client: 0 or anything above 16 gets an empty node, which
    // the callers take as no reward.
    pugi::xml_node Row(u8 id) const {
        const pugi::xml_node rewards = m_Sandbox.Docs().Game().child("FishOnlineReward");
        return id >= 1 && id <= MostRewards ? Documents::Row(rewards, "ID", id) : pugi::xml_node();
    }

    bool IsWaiting(const Account& account, u8 id) const {
        return Row(id) && (account.role.OnlineRewardStates & ClaimedBit(id)) == 0;
    }

    // A second early will do, since the client counts for itself.
    bool IsDue(const Account& account, u8 id) const {
        // OnlineMin is in minutes: a reward at 5 needs 300 seconds and is due from second 299.
        return IsWaiting(account, id) && account.role.OnlineSecond + 1 >= Row(id).attribute("OnlineMin").as_uint() * 60;
    }

    // Gives how many times the reward was paid: none when it is not due, twice from a VIP level on.
    u32 Pay(Account& account, u8 id) {
        if (!IsDue(account, id))
            return 0;
        const pugi::xml_node system = m_Sandbox.Docs().Game().child("FishSystem");
        const u32 times = account.role.VipLevel >= system.attribute("VIPLevelOnlineRewardDouble").as_uint() ? 2 : 1;
        // Once this bit is set, IsDue refuses the id until OnNewDay clears the states.
        account.role.OnlineRewardStates |= ClaimedBit(id);
        Get<Inventory>().GrantReward(account, Row(id).attribute("RewardID").as_uint(), times);
        return times;
    }

    void SendStates(const Account& account) {
        const tagRoleInfo& role = account.role;
        Send(account, MakeCommand<LC_Cmd_ChangeRoleOnlineRewardStates>(role.OnlineRewardStates, role.OnlineSecond));
    }

    void Claim(Account& account, const CL_Cmd_GetOnlineReward& request) {
        const bool paid = Pay(account, request.ID) != 0;
        // Read after Pay, so that a reward just claimed shows in the reply. Two halves of 16 flags
        // fill 32 bits exactly, so the cast drops none.
        const auto states = static_cast<u32>(account.role.OnlineRewardStates);
        Send(account, MakeCommand<LC_Cmd_GetOnlineReward>(request.ID, states, paid, account.role.OnlineSecond));
    }

    // The client shows each reward listed once, so one paid twice is listed twice.
    void ClaimAll(Account& account, const CL_Cmd_GetAllOnlineReward&) {
        std::vector<u8> paid;
        // Pay's result is the number of copies to insert: 0 adds nothing, and 2 lists the id
        // twice.
        for (u8 id = 1; id <= MostRewards; ++id)
            paid.insert(paid.end(), Pay(account, id), id);
        SendStates(account);
        m_Sandbox.SendList<LC_Cmd_GetAllOnlineReward>(account, paid);
    }

    // Sets the reached flag of a due reward, and tells whether it was new.
    bool SetReached(Account& account, u8 id) {
        if (!IsDue(account, id))
            return false;
        const u64 reached = ClaimedBit(id) << MostRewards;
        // The exchange returns the states from before the change, so the test sees whether the
        // flag was already there. For id 3 the claimed flag is bit 2 and the reached flag bit 18.
        return (std::exchange(account.role.OnlineRewardStates, account.role.OnlineRewardStates | reached) & reached) ==
               0;
    }

    void MarkReached(Account& account, const CL_Cmd_NoticeOnlineRewardComplete& notice) {
        if (SetReached(account, notice.ID))
            SendStates(account);
    }

    // The server marks what the time online has reached on its own, whether or not the client says so.
    void MarkAllReached(Account& account) {
        bool changed = false;
        // SetReached has to stand left of the ||; on the right it would be skipped for the
        // remaining ids once one had changed.
        for (u8 id = 1; id <= MostRewards; ++id)
            changed = SetReached(account, id) || changed;
        if (changed)
            SendStates(account);
    }

    void SendSeconds(Account& account, const CL_Cmd_GetOnlineSec&) {
        u8 next = 0;
        // Counting down leaves the lowest unclaimed id in next, whether or not it is due yet; 0
        // means that none is left.
        for (u8 id = MostRewards; id >= 1; --id) {
            if (IsWaiting(account, id))
                next = id;
        }
        Send(account, MakeCommand<LC_Cmd_GetOnlineSec>(account.role.OnlineSecond, next));
    }

    i64 m_SinceSecondMs = 0;
};

SANDBOX_FEATURE(SignIn);
SANDBOX_FEATURE(OnlineRewards);

}  // namespace
}  // namespace sandbox

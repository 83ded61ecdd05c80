/*
 * Takes an entry of the big match from sitting down to its result, driven by the events of the
 * table. OnSatDown charges for a new entry and clears the shot count, OnShot counts towards
 * BulletCount, OnCaught adds to the score, and the last shot starts a countdown to Finish, which
 * adds the bonuses. Shots used and score stay with the account, so an entry outlives the seat, but
 * the countdown belongs to the seat. Bots are let in without being counted.
 */
#include "sandbox/features/matches/big_match.h"

#include "net/protocol/commands/role.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

// Empty until the last shot of an entry has been fired.
struct ResultDue {
    std::optional<f32> InSeconds;
};

// The product is taken in i64 so that it cannot overflow. The fraction is dropped: 10 percent of
// 45 is 4.
i32 Percent(i32 score, u8 percent) {
    return static_cast<i32>(i64{score} * percent / 100);
}

}  // namespace

BigMatch::BigMatch(Sandbox& sandbox) : Feature(sandbox) {
    const pugi::xml_node rules = sandbox.Docs().Game().child("FishBigMonths");
    BulletCount = rules.attribute("BulletCount").as_int();
    m_JoinDiamonds = rules.attribute("JoinDiamonds").as_uint();
    m_FreeTimes = static_cast<i16>(rules.attribute("FreeTimes").as_int());
    Get<Tables>().Observe(*this);
}

// A newcomer has no entry under way.
void BigMatch::OnAccountCreated(Account& account) {
    // All shots count as used, so BulletsLeft gives 0 and the first seat starts a new entry.
    account.role.BigMatchBulletCount = BulletCount;
    account.role.BaiMatchSurplusFreeCount = m_FreeTimes;
}

void BigMatch::OnNewDay(Account& account) {
    account.role.BaiMatchSurplusFreeCount = m_FreeTimes;
    account.role.BigMatchToDayIntegral = 0;
    // OnCaught rebuilds today's points from dayBefore and the score, so an old value here would
    // bring yesterday's points back with the next catch.
    account.State<BigMatchEntry>().dayBefore = 0;
    if (m_Sandbox.Time().LocalNow().DayOfWeek() == 1)
        account.role.BigMatchWeekIntegral = 0;
    Send(account, MakeCommand<LC_Cmd_BigMatchChalleng>(Saturate<u8>(m_FreeTimes)));
    Send(account, MakeCommand<LC_Cmd_ChangeBigMatchToDayIntegral>(0));
}

// An entry under way goes on for nothing; a new one takes a free entry or the diamonds.
std::optional<JoinRefusal> BigMatch::OnEntering(const Account& player, const Room& room) {
    // This only checks; the free entry or the diamonds are taken in OnSatDown.
    if (room.Group != RoomGroup::BigMatch || player.isBot || BulletsLeft(player) > 0 ||
        player.role.BaiMatchSurplusFreeCount > 0 || player.role.dwCurrencyNum >= m_JoinDiamonds)
        return std::nullopt;
    return JoinRefusal::TooFewDiamonds;
}

void BigMatch::OnSatDown(Table& table, Seat& seat) {
    Account& player = seat.Player;
    if (!IsPlayedAt(table) || player.isBot || BulletsLeft(player) > 0)
        return;
    BigMatchEntry& entry = player.State<BigMatchEntry>();
    // Today's points are noted before the entry adds to them: 100 here and a score of 45 later
    // make 145.
    entry = {.score = 0, .dayBefore = player.role.BigMatchToDayIntegral, .paid = false};
    if (player.role.BaiMatchSurplusFreeCount > 0) {
        --player.role.BaiMatchSurplusFreeCount;
        Send(player, MakeCommand<LC_Cmd_BigMatchChalleng>(Saturate<u8>(player.role.BaiMatchSurplusFreeCount)));
    } else {
        entry.paid = Get<Inventory>().Spend(player, Money::Diamonds, m_JoinDiamonds);
    }
    // BulletsLeft is now the full BulletCount, so coming back to the table in mid-entry is not
    // charged again.
    player.role.BigMatchBulletCount = 0;
    Send(player, MakeCommand<LC_Cmd_BigMatchChangeBulletCount>(0));
}

void BigMatch::OnShooting(Table& table, Seat& seat, const NetCmdBullet&, Shot& shot) {
    // This holds after the result too, since only OnSatDown opens a new entry.
    if (IsPlayedAt(table) && !seat.Player.isBot && BulletsLeft(seat.Player) <= 0)
        shot.Refused = true;
}

void BigMatch::OnShot(Table& table, Seat& seat, const Shot&, i64) {
    Account& player = seat.Player;
    if (!IsPlayedAt(table) || player.isBot)
        return;
    const i32 used = ++player.role.BigMatchBulletCount;
    Send(player, MakeCommand<LC_Cmd_BigMatchChangeBulletCount>(used));
    table.Broadcast(MakeCommand<LC_Cmd_TableChangeRoleBigMatchBulletCount>(player.Id(), used), &seat);
    if (BulletsLeft(player) <= 0)
        seat.State<ResultDue>().InSeconds = ResultAfterSeconds;
}

void BigMatch::OnCaught(Table& table, Seat& seat, const Catch& fish) {
    Account& player = seat.Player;
    const i64 bet = table.BetOf(seat);
    // The bet is a divisor below, so 0 must not get past here.
    if (!IsPlayedAt(table) || player.isBot || bet <= 0)
        return;
    BigMatchEntry& entry = player.State<BigMatchEntry>();
    // Each fish is cut to whole bets by itself: at a bet of 100, catches of 250 and 150 add 2 + 1
    // = 3, not 4.
    for (const CaughtFish& caught : fish)
        entry.score = Saturate<i32>(entry.score + caught.Gold / bet);
    SetToday(table, seat, Saturate<i32>(i64{entry.dayBefore} + entry.score));
}

void BigMatch::OnTableStep(Table& table) {
    if (!IsPlayedAt(table))
        return;
    for (Seat* seat : table.Seats()) {
        std::optional<f32>& due = seat->State<ResultDue>().InSeconds;
        if (due && StepRunsOut(*due)) {
            // Cleared before Finish, so that the entry is not booked again at the next step or on
            // leaving.
            due.reset();
            Finish(&table, *seat);
        }
    }
}

// Whoever leaves with a finished entry still has its points.
void BigMatch::OnLeaving(Table& table, Seat& seat) {
    if (IsPlayedAt(table) && seat.State<ResultDue>().InSeconds)
        Finish(nullptr, seat);
}

void BigMatch::SetToday(Table& table, Seat& seat, i32 points) {
    Account& player = seat.Player;
    player.role.BigMatchToDayIntegral = points;
    Send(player, MakeCommand<LC_Cmd_ChangeBigMatchToDayIntegral>(points));
    table.Broadcast(MakeCommand<LC_Cmd_TableChangeRoleBigMatchDayScore>(player.Id(), points), &seat);
}

// A score of 45 at VIP level 3 earns 6 percent, cut to 2, and a paid entry 10 percent, cut to 4,
// which makes 51. With 100 points from before the entry, today becomes 151 and replaces the 145
// reached during play.
void BigMatch::Finish(Table* table, Seat& seat) {
    Account& player = seat.Player;
    const BigMatchEntry& entry = player.State<BigMatchEntry>();
    LC_Cmd_BigMatchResult result;
    result.AristocraticAdditon = Saturate<u8>(player.role.VipLevel * BonusPerVipLevel);
    result.ChallengePlus = entry.paid ? PaidEntryBonus : 0;
    result.VipPlusScore = Percent(entry.score, result.AristocraticAdditon);
    result.ChanllengePlusScore = Percent(entry.score, result.ChallengePlus);
    result.Score = Saturate<i32>(i64{entry.score} + result.VipPlusScore + result.ChanllengePlusScore);

    // Catches do not touch the week's points, so the whole result is added here.
    player.role.BigMatchWeekIntegral = Saturate<i32>(i64{player.role.BigMatchWeekIntegral} + result.Score);
    Send(player, MakeCommand<LC_Cmd_ChangeBigMatchWeekIntegral>(player.role.BigMatchWeekIntegral));
    const i32 today = Saturate<i32>(i64{entry.dayBefore} + result.Score);
    if (table) {
        SetToday(*table, seat, today);
        Send(player, result);
    } else {
        player.role.BigMatchToDayIntegral = today;
        Send(player, MakeCommand<LC_Cmd_ChangeBigMatchToDayIntegral>(today));
    }
}

SANDBOX_FEATURE(BigMatch);

}  // namespace sandbox

/*
 * Plays tournament entries from paying for the seat to the final score. An entry is kept in the
 * role and not at the table, so the tests write the shots used, the free entries and the diamonds
 * there before sitting down, and that decides how the next seat is paid for. Leaving and sitting
 * again goes on with an unfinished entry, and the last shot starts the wait for the result.
 */
#include "sandbox/features/matches/big_match.h"

#include "sandbox/features/inventory.h"
#include "tests/sandbox/table/table_fixture.h"

namespace sandbox {
namespace {

class BigMatchTest : public TableFixture {
protected:
    static constexpr u8 Tournament = 22;
    static constexpr i64 Price = 10;  // JoinDiamonds in the documents.

    // Every hit catches, so the score can be predicted from the fish's value.
    BigMatchTest() { tables.Controls.Catches = Luck::AlwaysCatch; }

    // Adds the difference, which may be negative, so that the balance ends at exactly this amount:
    // with 50 held and 10 wanted it adds -40.
    void GiveDiamonds(i64 amount) { bank.Add(ann.Me(), Money::Diamonds, amount - ann.Me().role.dwCurrencyNum); }
    // The role counts shots fired, so a count equal to the allowance means that none are left.
    void UseUpTheEntry() { ann.Me().role.BigMatchBulletCount = match.BulletCount; }

    BigMatch& match = box.Get<BigMatch>();
    Inventory& bank = box.Get<Inventory>();
    tagRoleInfo& role = ann.Me().role;
};

TEST_F(BigMatchTest, AFreeEntryComesFirstThenOneForDiamondsThenNone) {
    role.BaiMatchSurplusFreeCount = 1;
    GiveDiamonds(Price);
    UseUpTheEntry();
    Sit(ann, Tournament);
    EXPECT_EQ(role.BaiMatchSurplusFreeCount, 0);
    EXPECT_EQ(role.dwCurrencyNum, Price);
    EXPECT_EQ(role.BigMatchBulletCount, 0);

    tables.Leave(ann.Me());
    Sit(ann, Tournament);
    EXPECT_EQ(role.dwCurrencyNum, Price) << "the shots left are played on for nothing";

    tables.Leave(ann.Me());
    UseUpTheEntry();
    Sit(ann, Tournament);
    EXPECT_EQ(role.dwCurrencyNum, 0);

    tables.Leave(ann.Me());
    UseUpTheEntry();
    // A refused seat makes Sit throw. The reason is then read from the answer in the inbox.
    EXPECT_THROW(Sit(ann, Tournament), std::runtime_error);
    EXPECT_EQ(ann.Inbox().Last<LC_Cmd_JoinTableResult>().ResErrorCode, ToUnderlying(JoinRefusal::TooFewDiamonds));
}

TEST_F(BigMatchTest, TheLastShotEndsTheEntryWithItsBonuses) {
    // Must come before UseUpTheEntry, which copies this allowance.
    match.BulletCount = 2;
    role.VipLevel = 3;
    role.BaiMatchSurplusFreeCount = 0;
    GiveDiamonds(Price);
    // With no free entry left, sitting down costs diamonds, which earns the bonus for a paid entry
    // below.
    UseUpTheEntry();
    Table& table = Sit(ann, Tournament);
    const LiveFish turtle = table.PlaceFish(Turtle);
    const i32 caught = turtle.Kind().Value;
    FireAt(ann, turtle.Spot());
    Run(1);
    EXPECT_EQ(role.BigMatchToDayIntegral, caught);
    // The shot at the turtle was the first of two, so this one ends the entry and the next is one
    // too many.
    FireAt(ann, {0, 0});
    FireAt(ann, {0, 0});
    EXPECT_EQ(role.BigMatchBulletCount, 2) << "a shot past the entry is refused";

    ann.Inbox().Clear();
    // A little longer than the delay, so that rounding of the steps cannot leave the result
    // unsent.
    Run(BigMatch::ResultAfterSeconds + 0.1f);
    const auto result = ann.Inbox().Last<LC_Cmd_BigMatchResult>();
    EXPECT_EQ(result.AristocraticAdditon, 3 * BigMatch::BonusPerVipLevel);
    EXPECT_EQ(result.ChallengePlus, BigMatch::PaidEntryBonus);
    EXPECT_EQ(result.Score, caught + result.VipPlusScore + result.ChanllengePlusScore);
    EXPECT_EQ(role.BigMatchWeekIntegral, result.Score);
    EXPECT_EQ(role.BigMatchToDayIntegral, result.Score);
}

}  // namespace
}  // namespace sandbox

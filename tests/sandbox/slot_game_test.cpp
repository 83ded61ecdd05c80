// The sandbox's slot game: what it pays, how its bonus turns run, and the requests that it ignores.
#include "sandbox/features/slot_game.h"

#include "net/protocol/commands/game_data.h"
#include "net/protocol/commands/shz.h"
#include "sandbox/features/economy/statistics.h"
#include "sandbox/features/inventory.h"
#include "tests/sandbox/sandbox_test.h"

namespace {

using sandbox::Inventory;
using sandbox::Money;

class SlotGameTest : public SandboxTest {
protected:
    // Asks and expects an answer, so it suits only spins that the game accepts. Refused ones are
    // sent without waiting for a reply.
    LC_CMD_SHZStart Spin(i64 stake, i16 lines) {
        CL_CMD_SHZStart request;
        request.total_bet_score = stake;
        request.lines = lines;
        return guest.Ask<LC_CMD_SHZStart>(request);
    }

    i64 Gold() const { return Inventory::Balance(guest.Me(), Money::Gold); }
    // The reference leads into the account's own state, so tests can write through it to set up
    // bonus turns.
    sandbox::SlotState& State() const { return guest.Me().State<sandbox::SlotState>(); }
};

TEST_F(SlotGameTest, EachSpinBooksItsStakeAndWinAndReportsTheNet) {
    i64 net = 0;
    int wins = 0;
    int bonuses = 0;
    for (int spin = 0; spin < 60; ++spin) {
        const i64 before = Gold();
        const LC_CMD_SHZStart result = Spin(900, 9);
        // The win is reported before the stake is taken off: a win of 1500 on 900 adds 600 to the
        // net, and a loss takes 900.
        net += result.win_score - 900;
        wins += result.win_score > 0;
        bonuses += result.bouns_times > 0;
        EXPECT_EQ(Gold(), before - 900 + result.win_score);
        EXPECT_TRUE(std::ranges::all_of(result.result_icons, [](i32 icon) { return icon >= 0 && icon <= 8; }));
        // This command carries the running net of all spins so far, not the result of the last
        // one.
        EXPECT_EQ(guest.Inbox().Last<LC_Cmd_ChangeRoleMiniGameGold>().gold, net);
        EXPECT_EQ(guest.Inbox().Count(CMD_LC_ChangeRoleGlobe), 0u) << "the client books the gold itself";
        // Bonus turns just won are dropped, so that the next pass begins as an ordinary paid spin.
        State().turns = 0;
    }
    // The statistics must arrive at the same net as the single spins added up.
    EXPECT_EQ(guest.Me().State<sandbox::Tally>().record.SHZGetGoldSum, net);
    // Within a minute of play, some thirteen spins, there is plenty to see.
    EXPECT_GT(wins, 15);
    EXPECT_GT(bonuses, 2);
}

TEST_F(SlotGameTest, BonusTurnsRunDownToTheExitIcon) {
    State() = {.turns = 3, .stake = 900, .bonusWon = 500};
    i64 total = 500;
    // The counter is the number of turns left after the answer, so three turns report 2, 1 and 0.
    for (int turn = 2; turn >= 0; --turn) {
        const i64 before = Gold();
        const auto result = guest.Ask<LC_Cmd_BonusStart>(CL_Cmd_BonusStart());
        total += result.win_score;
        EXPECT_EQ(result.ZQCount, turn);
        EXPECT_EQ(result.all_score, total);
        // Each turn is paid at once. The total in all_score grows from the 500 already won and is
        // for show, not a second payment.
        EXPECT_EQ(Gold(), before + result.win_score);
        // Comparing the two conditions checks both ways: icon 8 comes on the last turn and on no
        // earlier one.
        EXPECT_EQ(result.rotate_result == 8, turn == 0);
    }
    // A turn too many ends the play again, and pays nothing.
    const auto extra = guest.Ask<LC_Cmd_BonusStart>(CL_Cmd_BonusStart());
    EXPECT_EQ(extra.rotate_result, 8);
    EXPECT_EQ(extra.win_score, 0);
}

TEST_F(SlotGameTest, EnteringTellsOfTurnsLeftAndStartsTheirTotalAgain) {
    State() = {.turns = 2, .stake = 1800, .bonusWon = 7000};
    const auto entry = guest.Ask<LC_SHZ_Connect>(CL_SHZ_Connect());
    EXPECT_EQ(entry.ZQCount, 2);
    EXPECT_EQ(entry.BetNumber, 1800);
    // The earlier wins were paid turn by turn, so clearing their total costs the player nothing,
    // and the 2 turns left count from zero.
    EXPECT_EQ(State().bonusWon, 0);
}

TEST_F(SlotGameTest, SpinsThatCannotBeMadeGoUnanswered) {
    const i64 gold = Gold();
    // Lines must be 1 to 9 and the stake positive, divisible by the lines (900 over 9 gives 100,
    // 901 leaves 1) and no more than the gold held. The largest stake is also past 32 bits.
    for (const auto& [stake, lines] : std::initializer_list<std::pair<i64, i16>>{
             {900, 0}, {900, 10}, {0, 9}, {-900, 9}, {901, 9}, {9'000'000'000, 9}, {gold + 9, 9}}) {
        // Emptied for each case, so that a count of zero speaks of this request alone.
        guest.Inbox().Clear();
        CL_CMD_SHZStart request;
        request.total_bet_score = stake;
        request.lines = lines;
        guest.Send(request);
        EXPECT_EQ(guest.Inbox().Count(CMD_LC_Cmd_MainSHZ), 0u) << stake << " " << lines;
    }
    EXPECT_EQ(Gold(), gold);
}

}  // namespace

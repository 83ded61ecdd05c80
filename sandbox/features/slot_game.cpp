// The client books the slot game's gold by itself, so the balance changes here without a word, and only the net
// result of the game is pushed, as the mini-game gold. The grids are generous enough that a player sees wins and
// bonus rounds within a minute.

#include "sandbox/features/slot_game.h"

#include <algorithm>
#include <array>
#include <limits>

#include "net/protocol/commands/shz.h"
#include "sandbox/features/economy/statistics.h"
#include "sandbox/features/inventory.h"

namespace sandbox {
namespace {

constexpr u8 SlotBalance = 1;  // The slot game's kind of mini-game gold.
constexpr i64 MostStakePerLine = 900'000;
constexpr i32 MostTurnsPerSpin = 5;

// Of a plain grid, by icon: the wild one is the rarest.
constexpr std::array<u32, SlotLines::IconCount> IconWeights{18, 16, 14, 12, 10, 8, 6, 4, 3};
// A spin often has a run laid on one of its lines, and sometimes three wilds, which win bonus turns.
constexpr f64 RunChance = 0.3;
constexpr f64 BonusChance = 0.12;
constexpr f64 FullScreenChance = 0.004;

// The wheel's icons and what each pays, as tenths of the stake for every reel that shows it. The exit icon ends the
// bonus play and pays nothing.
constexpr i32 ExitIcon = 8;
constexpr std::array<u32, 8> WheelWeights{30, 25, 20, 12, 6, 4, 2, 1};
constexpr std::array<i64, 8> WheelRates{2, 5, 10, 20, 50, 70, 100, 200};
constexpr f64 ReelShowsResultChance = 0.5;

using Grid = std::array<i32, SlotLines::Cells>;

i64 Add(i64 a, i64 b) {
    i64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
}

int CellOf(const SlotLines::Line& line, int column) {
    return line.Rows.at(column) * SlotLines::Columns + column;
}

struct Run {
    int count = 0;
    i32 icon = 0;
};

// The run from one end of a line, the wild icon standing for any other.
Run RunFrom(const Grid& grid, const SlotLines::Line& line, bool fromLeft) {
    const auto at = [&](int step) { return grid.at(CellOf(line, fromLeft ? step : SlotLines::Columns - 1 - step)); };
    Run run{1, at(0)};
    for (; run.count < SlotLines::Columns; ++run.count) {
        const i32 icon = at(run.count);
        if (icon != SlotLines::Wild && run.icon != SlotLines::Wild && icon != run.icon)
            break;
        if (run.icon == SlotLines::Wild)
            run.icon = icon;
    }
    return run;
}

i64 Pays(const Run& run, i64 stakePerLine) {
    const auto& times = run.count == 3   ? SlotLines::kIconsTimes3
                        : run.count == 4 ? SlotLines::kIconsTimes4
                                         : SlotLines::kIconsTimes5;
    return run.count < 3 ? 0 : stakePerLine * times.at(run.icon);
}

struct Outcome {
    i64 win = 0;
    i32 turns = 0;
};

// What the grid pays on the lines played, both ends of each, and for a full screen. Three wilds anywhere win a
// bonus turn, and each one more another.
Outcome Evaluate(const Grid& grid, int lines, i64 stake) {
    Outcome outcome;
    const i64 perLine = stake / lines;
    for (const SlotLines::Line& line : SlotLines::NineLine) {
        if (line.Number > lines)
            continue;
        std::vector<Run> runs{RunFrom(grid, line, true)};
        if (runs.front().count < SlotLines::Columns)
            runs.push_back(RunFrom(grid, line, false));
        for (const Run& run : runs)
            outcome.win = Add(outcome.win, Pays(run, perLine));
    }
    const i32 first = grid.front();
    if (std::ranges::all_of(grid, [first](i32 icon) { return icon == first || icon == SlotLines::Wild; }))
        outcome.win = Add(outcome.win, stake * SlotLines::kIconsTimesAll.at(first));
    const auto wilds = static_cast<i32>(std::ranges::count(grid, SlotLines::Wild));
    outcome.turns = std::clamp(wilds - 2, 0, MostTurnsPerSpin);
    return outcome;
}

template <std::size_t Size>
i32 Weighted(Random& dice, const std::array<u32, Size>& weights) {
    u32 total = 0;
    for (const u32 weight : weights)
        total += weight;
    u32 roll = dice.Next() % total;
    for (std::size_t icon = 0; icon < Size; ++icon) {
        if (roll < weights[icon])
            return static_cast<i32>(icon);
        roll -= weights[icon];
    }
    return 0;
}

class SlotGame final : public Feature {
public:
    explicit SlotGame(Sandbox& sandbox) : Feature(sandbox) {
        On(&SlotGame::Enter);
        On(&SlotGame::Spin);
        On(&SlotGame::Turn);
    }

private:
    // The client's gold already holds what an earlier visit won, so the bonus total starts again.
    void Enter(Account& account, const CL_SHZ_Connect&) {
        SlotState& state = account.State<SlotState>();
        state.bonusWon = 0;
        LC_SHZ_Connect reply;
        reply.ZQCount = state.turns;
        reply.BetNumber = state.stake;
        Send(account, reply);
    }

    // A request that the client could not have made is not answered; its wait box says so.
    void Spin(Account& account, const CL_CMD_SHZStart& request) {
        const int lines = request.lines;
        const i64 stake = request.total_bet_score;
        if (lines < 1 || lines > SlotLines::LineCount || stake <= 0 || stake % lines != 0 ||
            stake / lines > MostStakePerLine || Inventory::Balance(account, Money::Gold) < stake)
            return;
        const Grid grid = Compose(lines);
        const Outcome outcome = Evaluate(grid, lines, stake);
        SlotState& state = account.State<SlotState>();
        if (outcome.turns > 0) {
            state.turns += outcome.turns;
            state.stake = stake;
            state.bonusWon = outcome.win;
        }
        Book(account, outcome.win - stake);

        LC_CMD_SHZStart reply;
        reply.win_score = outcome.win;
        reply.bouns_times = outcome.turns;
        reply.sum = static_cast<i16>(lines);
        reply.result_icons = grid;
        Send(account, reply);
    }

    // The last turn always stops on the exit icon.
    void Turn(Account& account, const CL_Cmd_BonusStart&) {
        SlotState& state = account.State<SlotState>();
        LC_Cmd_BonusStart reply;
        reply.rotate_result = ExitIcon;
        if (state.turns > 0) {
            --state.turns;
            Random& dice = m_Sandbox.Dice();
            const i32 result = state.turns == 0 ? ExitIcon : Weighted(dice, WheelWeights);
            std::array<i32, 4> reels{};
            for (i32& reel : reels) {
                const bool shows = result != ExitIcon && dice.Chance(ReelShowsResultChance);
                reel = shows ? result : Weighted(dice, WheelWeights);
            }
            i64 win = 0;
            if (result != ExitIcon) {
                const auto shown = std::ranges::count(reels, result);
                win = state.stake * WheelRates.at(result) * shown / 10;
            }
            state.bonusWon = Add(state.bonusWon, win);
            Book(account, win);
            reply.rolling_result_icons1 = reels[0];
            reply.rolling_result_icons2 = reels[1];
            reply.rolling_result_icons3 = reels[2];
            reply.rolling_result_icons4 = reels[3];
            reply.rotate_result = result;
            reply.win_score = win;
        }
        reply.ZQCount = state.turns;
        reply.all_score = state.bonusWon;
        Send(account, reply);
    }

    Grid Compose(int lines) {
        Random& dice = m_Sandbox.Dice();
        Grid grid{};
        for (i32& icon : grid)
            icon = Weighted(dice, IconWeights);
        if (dice.Chance(FullScreenChance)) {
            grid.fill(Weighted(dice, IconWeights));
            return grid;
        }
        const auto playedLine = [&] {
            std::vector<const SlotLines::Line*> played;
            for (const SlotLines::Line& line : SlotLines::NineLine) {
                if (line.Number <= lines)
                    played.push_back(&line);
            }
            return **dice.Pick(played);
        };
        if (dice.Chance(RunChance)) {
            const SlotLines::Line line = playedLine();
            const i32 icon = Weighted(dice, IconWeights);
            const int length = dice.Chance(0.6) ? 3 : dice.Chance(0.75) ? 4 : 5;
            for (int column = 0; column < length; ++column)
                grid.at(CellOf(line, column)) = icon;
        }
        if (dice.Chance(BonusChance)) {
            for (int wild = 0; wild < 3; ++wild)
                grid.at(dice.Index(grid.size())) = SlotLines::Wild;
        }
        return grid;
    }

    void Book(Account& account, i64 change) {
        Inventory::Book(account, Money::Gold, change);
        i64& net = account.State<Tally>().record.SHZGetGoldSum;
        net = Add(net, change);
        LC_Cmd_ChangeRoleMiniGameGold balance;
        balance.type = SlotBalance;
        balance.gold = net;
        Send(account, balance);
    }
};

}  // namespace

SANDBOX_FEATURE(SlotGame);

}  // namespace sandbox

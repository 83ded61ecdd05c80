// The slot game's pure rules: what lights up on a grid, the bonus wheel's choices and the win log's file.
#include "minigames/slot/slot_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "minigames/slot/bonus_rules.h"
#include "minigames/slot/shz_record.h"

namespace {

using enum SHZ_TYPE;
using SlotRules::ResultLine;

// The given icons on the middle row, which is line 1, round rows that form no run.
SlotRules::Grid MiddleRow(std::array<SHZ_TYPE, 5> middle) {
    SlotRules::Grid grid{LZS, LC, SJ, TTXD, ZYT, FT, FT, FT, FT, FT, ZYT, TTXD, SJ, LC, LZS};
    // The grid is stored row by row, five cells to a row, so index 5 is the first cell of the
    // middle row and the five icons replace all of the FT placeholders.
    std::ranges::copy(middle, grid.begin() + 5);
    return grid;
}

std::vector<ResultLine> EntriesOfLineOne(const SlotRules::LineEvaluation& found) {
    std::vector<ResultLine> entries;
    std::ranges::copy_if(found.Entries, std::back_inserter(entries),
                         [](const ResultLine& entry) { return entry.LineIndex == 1; });
    return entries;
}

// An entry holds the line, a number, the length of the run and its icon. Three cells are the least
// that count. A wild joins the run of whatever icon follows it, so SHZ SHZ SHZ CM CM is five CM,
// listed once although it can be read from both ends. In FT FT SHZ DD DD the one wild serves both
// sides: three FT from the left, then three DD from the right.
TEST(SlotRules, RunsFromEitherEndWithTheWildIcon) {
    const struct {
        std::array<SHZ_TYPE, 5> middle;
        std::vector<ResultLine> entries;
    } cases[]{
        {{FT, FT, SHZ, FT, CM}, {{1, 2, 4, FT}}},
        {{SHZ, SHZ, SHZ, SHZ, SHZ}, {{1, 0, 5, SHZ}}},
        {{SHZ, SHZ, SHZ, CM, CM}, {{1, 0, 5, CM}}},
        {{CM, CM, DD, DD, DD}, {{1, 2, 3, DD}}},
        {{FT, FT, SHZ, DD, DD}, {{1, 2, 3, FT}, {1, 2, 3, DD}}},
        {{CM, DD, CM, DD, CM}, {}},
        // What is no icon matches nothing, not even the wild one.
        {{COUNT, FT, FT, FT, FT}, {{1, 2, 4, FT}}},
        {{FT, FT, Maix, FT, FT}, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(EntriesOfLineOne(SlotRules::CheckNineLine(MiddleRow(test.middle))), test.entries)
            << static_cast<int>(test.middle[0]) << static_cast<int>(test.middle[4]);
}

TEST(SlotRules, ARunFromTheRightListsItsCellsFromTheRightAndTintsTheLosingEnd) {
    const SlotRules::LineEvaluation found = SlotRules::CheckNineLine(MiddleRow({CM, CM, DD, DD, DD}));
    const auto entry = std::ranges::find(found.Entries, u8{1}, &ResultLine::LineIndex) - found.Entries.begin();
    // Columns and rows count from 1 here, unlike the grid's indexes, and type carries the line's
    // index.
    EXPECT_EQ(found.Cells.at(entry),
              (std::vector<SlotRules::XYZIndex>{{.x = 5, .y = 2, .type = 1}, {4, 2, 1}, {3, 2, 1}}));
    // The scan from the left found only two, so its first four cells are dark; the last one is not.
    for (int column = 0; column < 4; ++column)
        EXPECT_TRUE(found.Tinted.at(5 + column)) << column;
}

TEST(SlotRules, FullScreen) {
    SlotRules::Grid grid;
    grid.fill(FT);
    // Two wilds, in the centre and in the last cell, still leave a full screen of FT.
    grid[7] = grid[14] = SHZ;
    EXPECT_EQ(SlotRules::CheckAll(grid), FT);
    // This adds a third wild and also puts one in the first cell; the expected result does not
    // tell which of the two ends the full screen.
    grid[0] = SHZ;
    EXPECT_EQ(SlotRules::CheckAll(grid), std::nullopt);
    // With nothing else on the grid the wild counts as an icon of its own.
    grid.fill(SHZ);
    EXPECT_EQ(SlotRules::CheckAll(grid), SHZ);
    grid[3] = None;
    EXPECT_EQ(SlotRules::CheckAll(grid), std::nullopt);
}

TEST(SlotRules, OfTwoEntriesOnOneLineTheOneThatPaysMoreStays) {
    std::vector<ResultLine> entries{{1, 2, 3, FT}, {1, 2, 3, DD}, {4, 0, 5, CM}};
    // One cell for each entry is enough to see which list was removed.
    std::vector<std::vector<SlotRules::XYZIndex>> cells{{{1, 2, 1}}, {{5, 2, 1}}, {{1, 1, 4}}};
    SlotRules::Eliminate(entries, cells);
    EXPECT_EQ(entries, (std::vector<ResultLine>{{1, 2, 3, DD}, {4, 0, 5, CM}}));
    // The cells must go together with their entry. The FT run started at column 1 and the DD run
    // at column 5, so a 5 in front shows that both vectors lost the same index.
    EXPECT_EQ(cells.front().front().x, 5);
}

TEST(SlotRules, TheFirstGridHasNoWildAndNoWin) {
    // One lucky grid would prove little, so many seeds are tried; the seed printed on a failure
    // reproduces its grid.
    for (u64 seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        const SlotRules::Grid grid = SlotRules::RandomFill(random);
        EXPECT_EQ(std::ranges::count(grid, SHZ), 0) << seed;
        EXPECT_TRUE(std::ranges::all_of(grid, SlotRules::IsIcon)) << seed;
        EXPECT_TRUE(SlotRules::CheckNineLine(grid).Entries.empty()) << seed;
    }
}

TEST(SlotRules, Sounds) {
    EXPECT_EQ(SlotRules::LightSound(FT), Audio::SHZ_XMLType::Light4);
    EXPECT_EQ(SlotRules::LightSound(SHZ), Audio::SHZ_XMLType::Light3);
    EXPECT_EQ(SlotRules::LightSound(ZYT), Audio::SHZ_XMLType::Light2);
    // The digit in a sound's name need not be the length of the run: four ZYT take ZhongYiTang3,
    // while four CM take Spear4.
    const struct {
        SHZ_TYPE icon;
        i32 count;
        SlotRules::TimedSound sound;
    } lines[]{
        {FT, 3, {Audio::SHZ_XMLType::Axe3, 3}},         {CM, 4, {Audio::SHZ_XMLType::Spear4, 3}},
        {LC, 5, {Audio::SHZ_XMLType::LinChong5, 3.4f}}, {ZYT, 4, {Audio::SHZ_XMLType::ZhongYiTang3, 3}},
        {SHZ, 5, {Audio::SHZ_XMLType::Drag, 5}},
    };
    for (const auto& test : lines)
        EXPECT_EQ(SlotRules::LineSound(test.icon, test.count), test.sound) << static_cast<int>(test.icon);
    EXPECT_EQ(SlotRules::FullScreenSound(DD), (SlotRules::TimedSound{Audio::SHZ_XMLType::SameArms, 10}));
    EXPECT_EQ(SlotRules::FullScreenSound(SJ), (SlotRules::TimedSound{Audio::SHZ_XMLType::SameMen, 10}));
    EXPECT_EQ(SlotRules::FullScreenSound(SHZ), (SlotRules::TimedSound{Audio::SHZ_XMLType::SameIcon, 17}));
    // The run's icon is that of its last cell that is not wild.
    const SlotRules::Grid grid = MiddleRow({FT, FT, SHZ, DD, DD});
    // The cells are read in the order given. The last, column 3, is wild, so the icon comes from
    // column 4, which is DD.
    EXPECT_EQ(SlotRules::RunIcon(grid, {{5, 2, 1}, {4, 2, 1}, {3, 2, 1}}), DD);
    // The CM in column 4 is not among the cells passed, so it has no say and the run stays wild.
    EXPECT_EQ(SlotRules::RunIcon(MiddleRow({SHZ, SHZ, SHZ, CM, FT}), {{1, 2, 1}, {2, 2, 1}, {3, 2, 1}}), SHZ);
}

// The step is the amount divided by the number of steps, but at least 1: 59 over 60 would give 0,
// and a count moving by 0 would never finish.
TEST(SlotRules, CountsUpInStepsThatEnd) {
    EXPECT_EQ(SlotRules::CountStep(600, 60), 10);
    EXPECT_EQ(SlotRules::CountStep(59, 60), 1);
    EXPECT_EQ(SlotRules::CountStep(1000, 10), 100);
    EXPECT_EQ(SlotRules::CountStep(9, 10), 1);
    constexpr i64 most = std::numeric_limits<i64>::max();
    // The sum stops at the limit of i64, in both directions, because signed overflow is undefined
    // behaviour in C++.
    EXPECT_EQ(SlotRules::AddGold(most - 1, 5), most);
    EXPECT_EQ(SlotRules::AddGold(std::numeric_limits<i64>::min() + 1, -5), std::numeric_limits<i64>::min());
    EXPECT_EQ(SlotRules::AddGold(10, -4), 6);
}

TEST(BonusRules, LampsOfOneIconTakeTurns) {
    using enum GameIcon;
    const std::vector<GameIcon> ring{GI_FUTOU, GI_DADAO, GI_FUTOU, GI_ZHONGYITANG, GI_ZHONGYITANG, GI_LU};
    // The marks are shared by the calls that follow and remember which lamps have had their turn,
    // so the order of the calls matters.
    std::vector<bool> marks(ring.size());
    Random random(7);
    const int first = *BonusRules::ChooseTarget(ring, marks, 0, random);
    const int second = *BonusRules::ChooseTarget(ring, marks, 0, random);
    // Lamps 0 and 2 have both been used by now, so the choice starts afresh and either may come
    // up.
    const int third = *BonusRules::ChooseTarget(ring, marks, 0, random);
    EXPECT_NE(first, second);
    EXPECT_TRUE((first == 0 || first == 2) && (second == 0 || second == 2));
    EXPECT_TRUE(third == 0 || third == 2);
    // Icon 7 is on lamps 3 and 4, yet it does not alternate like icon 0: the first of them is
    // expected each time.
    for (int turn = 0; turn < 5; ++turn)
        EXPECT_EQ(BonusRules::ChooseTarget(ring, marks, 7, random), 3);
    // An icon that is on one lamp alone stops there every time; one that is on none stops anywhere.
    EXPECT_EQ(BonusRules::ChooseTarget(ring, marks, 3, random), 5);
    EXPECT_EQ(BonusRules::ChooseTarget(ring, marks, 3, random), 5);
    const std::optional<int> anywhere = BonusRules::ChooseTarget(ring, marks, 8, random);
    // ASSERT leaves the test here, before an empty optional would be dereferenced.
    ASSERT_TRUE(anywhere);
    EXPECT_LT(*anywhere, 6);
    EXPECT_EQ(BonusRules::ChooseTarget({}, marks, 0, random), std::nullopt);
}

// The lamp is the target minus six, wrapped round the ring. Without a second argument the ring has
// 24 lamps, so 3 gives -3 and then 21. A small ring can need more than one wrap: 1 of 3 gives -5,
// then -2, then 1. A ring of no lamps gives -1.
TEST(BonusRules, SlowsDownSixLampsBeforeTheTarget) {
    EXPECT_EQ(BonusRules::SlowdownLamp(10), 4);
    EXPECT_EQ(BonusRules::SlowdownLamp(6), 0);
    EXPECT_EQ(BonusRules::SlowdownLamp(3), 21);
    EXPECT_EQ(BonusRules::SlowdownLamp(3, 12), 9);
    EXPECT_EQ(BonusRules::SlowdownLamp(1, 3), 1);
    EXPECT_EQ(BonusRules::SlowdownLamp(0, 0), -1);
}

// A run is three or more equal neighbours among four reels, given by its first and last index,
// both included and counted from 0. Three equal reels without a fourth give nothing, and neither
// do two pairs.
TEST(BonusRules, ReelRuns) {
    const struct {
        std::vector<i32> reels;
        std::optional<BonusRules::ReelRun> run;
    } cases[]{
        {{0, 0, 0, 1}, BonusRules::ReelRun{0, 2, -239}},
        {{1, 0, 0, 0}, BonusRules::ReelRun{1, 3, 270}},
        {{5, 5, 5, 5}, BonusRules::ReelRun{0, 3, 18}},
        {{0, 1, 0, 1}, std::nullopt},
        {{0, 0, 1, 1}, std::nullopt},
        {{0, 0, 0}, std::nullopt},
    };
    for (const auto& test : cases)
        EXPECT_EQ(BonusRules::FindReelRun(test.reels), test.run) << test.reels.size();
    EXPECT_EQ(BonusRules::FindSprint(8)->Rate, 0);
    EXPECT_EQ(BonusRules::FindSprint(7)->mShzName, "zyt");
    // Numbers outside the table give a null pointer, so a caller has to check before reading the
    // entry.
    EXPECT_EQ(BonusRules::FindSprint(9), nullptr);
    EXPECT_EQ(BonusRules::FindSprint(-1), nullptr);
}

// The second win does not fit in 32 bits, and its nickname has letters that take two bytes each in
// UTF-8, so the round trip covers both.
TEST(WinLogFile, ReadsBackWhatItWrote) {
    const std::vector<SHZ_RecordType> records{{"MarieGame", 1500, "12-25 20:15", "Jo"},
                                              {"Full screen of halls", 9'000'000'000, "01-02 03:04", "Ñandú"}};
    const Bytes file = WinLogFile::Encode(records);
    EXPECT_EQ(WinLogFile::Decode(file), records);
    // The count, then the nickname: its length and its two letters.
    EXPECT_EQ(std::vector<u8>(file.begin(), file.begin() + 7), (std::vector<u8>{2, 0, 0, 0, 2, 'J', 'o'}));
}

TEST(WinLogFile, ReadsNoMoreThanItsLimitAndTheNewestFirst) {
    // The records differ only in their win, which is set to their position, so a wrong order or a
    // wrong cut shows.
    std::vector<SHZ_RecordType> numbered(40, {"A", 0, "t", "n"});
    for (std::size_t i = 0; i < numbered.size(); ++i)
        numbered[i].win = static_cast<i64>(i);
    const std::vector<SHZ_RecordType> read = WinLogFile::Decode(WinLogFile::Encode(numbered), 31);
    EXPECT_EQ(read, std::vector(numbered.begin(), numbered.begin() + 31));
}

TEST(WinLogFile, AFileThatLiesKeepsWhatCameBefore) {
    const std::vector<SHZ_RecordType> records{{"A", 1, "t", "n"}, {"B", 2, "u", "m"}};
    const Bytes whole = WinLogFile::Encode(records);
    // Losing the last byte spoils only the second record; the first was complete and is kept.
    EXPECT_EQ(WinLogFile::Decode(ByteView(whole).first(whole.size() - 1)),
              std::vector(records.begin(), records.begin() + 1));

    Bytes negative = whole;
    // The count is stored with its low byte first, so this sets the sign bit of a 32-bit number.
    // The records behind it are intact, but a negative count reads none.
    negative[3] = 0x80;
    EXPECT_TRUE(WinLogFile::Decode(negative).empty());

    Bytes huge = whole;
    huge[0] = 0xFF;
    huge[1] = 0xFF;
    huge[2] = 0xFF;
    huge[3] = 0x7F;
    // The count now claims 2147483647 records. Reading ends where the bytes do, with the two that
    // are there.
    EXPECT_EQ(WinLogFile::Decode(huge), records);

    // A length longer than the file, and one of six bytes.
    const Bytes longer{1, 0, 0, 0, 0xFF, 0xFF, 0x03, 'a'};
    // Each length byte carries seven bits, lowest first, and its top bit says that another
    // follows. FF FF 03 is therefore 65535, with a single byte left to read.
    EXPECT_TRUE(WinLogFile::Decode(longer).empty());
    const Bytes sixBytes{1, 0, 0, 0, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00, 'a'};
    // Five groups of seven bits already cover 32 bits, so a length that goes on into a sixth byte
    // is refused.
    EXPECT_TRUE(WinLogFile::Decode(sixBytes).empty());
    EXPECT_TRUE(WinLogFile::Decode({}).empty());
}

}  // namespace

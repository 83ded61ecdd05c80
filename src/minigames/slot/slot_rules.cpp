/*
 * Scans each line from its left end and, unless that run fills the line, from its right end too,
 * with the wild icon SHZ fitting any other. CheckNineLine puts the runs in two lists, and
 * Eliminate erases from both by one index, so they must stay in step. Line tables count from 0 and
 * XYZIndex from 1, so cells are converted on the way. Nothing here keeps state between calls.
 */
#include "minigames/slot/slot_rules.h"

#include <algorithm>
#include <limits>

#include "base/random.h"

namespace SlotRules {
namespace {

using enum SHZ_TYPE;
using Sound = Audio::SHZ_XMLType;

constexpr std::array<std::string_view, 9> IconNames{"ft", "cm", "dd", "lzs", "lc", "sj", "ttxd", "zyt", "shz"};

int Index(SHZ_TYPE icon) {
    return static_cast<int>(icon);
}

// Rows holds a 0-based row for each column, so with five columns row 1 at position 2 is cell 1 * 5
// + 2 = 7.
int CellOf(const SlotLines::Line& line, int position) {
    return line.Rows.at(position) * SlotLines::Columns + position;
}

// How many cells from one end of a line form a run, the wild icon standing for any other. A run that starts on
// something that is no icon is no run.
struct Run {
    int Count = 0;
    SHZ_TYPE Type = None;
};

// A run takes the type of its first icon that is not wild, and later icons must match it or be
// wild. SHZ SHZ FT FT CM from the left gives a count of 4 and type FT.
Run ScanFrom(const Grid& grid, const SlotLines::Line& line, bool fromLeft) {
    const auto at = [&](int step) { return grid.at(CellOf(line, fromLeft ? step : SlotLines::Columns - 1 - step)); };
    Run run{1, at(0)};
    if (!IsIcon(run.Type))
        return {0, None};
    for (; run.Count < SlotLines::Columns; ++run.Count) {
        const SHZ_TYPE icon = at(run.Count);
        if (!IsIcon(icon) || (icon != SHZ && run.Type != SHZ && icon != run.Type))
            break;
        // Only wild icons came before, so this one settles the type. Without this step SHZ FT CM
        // would count as a run of 3.
        if (run.Type == SHZ)
            run.Type = icon;
    }
    return run;
}

std::vector<XYZIndex> SetLine(int count, int lineOrder, bool fromLeft) {
    std::vector<XYZIndex> cells;
    if (count < 3)
        return cells;
    const SlotLines::Line& line = SlotLines::NineLine.at(lineOrder);
    for (int i = 0; i < count; ++i) {
        const int column = fromLeft ? i : SlotLines::Columns - 1 - i;
        cells.push_back(
            {.x = static_cast<u8>(column + 1), .y = static_cast<u8>(line.Rows.at(column) + 1), .type = line.Number});
    }
    return cells;
}

// Darkens four cells from the end wherever the scan broke off, so two failed scans cover all five.
// These can include cells of a winning run, so Tinted alone does not mark a cell as losing.
void Tint(LineEvaluation& result, const SlotLines::Line& line, bool fromLeft) {
    for (int step = 0; step < 4; ++step)
        result.Tinted.at(CellOf(line, fromLeft ? step : SlotLines::Columns - 1 - step)) = true;
}

}  // namespace

bool IsIcon(SHZ_TYPE icon) {
    return Index(icon) >= Index(FT) && Index(icon) <= Index(SHZ);
}

// The range is checked before the cast, so 9 to 11 become None and not COUNT, Exit or Maix.
SHZ_TYPE ToIcon(i32 value) {
    return value >= 0 && value <= Index(SHZ) ? SHZ_TYPE{value} : None;
}

// The check must precede the lookup: None would index at -1, and at() would throw.
std::string_view IconName(SHZ_TYPE icon) {
    return IsIcon(icon) ? IconNames.at(Index(icon)) : std::string_view();
}

LineEvaluation CheckNineLine(const Grid& grid) {
    LineEvaluation result;
    for (int order = 0; order < SlotLines::LineCount; ++order) {
        const SlotLines::Line& line = SlotLines::NineLine.at(order);
        std::vector<XYZIndex> left;
        std::vector<XYZIndex> right;

        const Run fromLeft = ScanFrom(grid, line, true);
        if (fromLeft.Count >= 3) {
            result.Entries.push_back(
                {line.Number, static_cast<u8>(fromLeft.Count == 5 ? 0 : 2), fromLeft.Count, fromLeft.Type});
            left = SetLine(fromLeft.Count, order, true);
        } else {
            Tint(result, line, true);
        }
        // A run of five would be found again from the right. Shorter runs can differ: FT FT SHZ
        // SHZ CM gives 4 FT from the left and 3 CM from the right.
        if (fromLeft.Count < SlotLines::Columns) {
            const Run fromRight = ScanFrom(grid, line, false);
            if (fromRight.Count >= 3) {
                result.Entries.push_back(
                    {line.Number, static_cast<u8>(fromRight.Count == 5 ? 0 : 2), fromRight.Count, fromRight.Type});
                right = SetLine(fromRight.Count, order, false);
            } else {
                Tint(result, line, false);
            }
        }
        // Left goes before right, as in Entries, to keep the indices equal.
        if (!left.empty())
            result.Cells.push_back(std::move(left));
        if (!right.empty())
            result.Cells.push_back(std::move(right));
    }
    return result;
}

std::optional<SHZ_TYPE> CheckAll(const Grid& grid) {
    const SHZ_TYPE first = grid.front();
    const bool full =
        IsIcon(first) && std::ranges::all_of(grid, [first](SHZ_TYPE icon) { return icon == first || icon == SHZ; });
    return full ? std::optional(first) : std::nullopt;
}

void Eliminate(std::vector<ResultLine>& entries, std::vector<std::vector<XYZIndex>>& cells) {
    const auto pays = [](SHZ_TYPE icon) { return IsIcon(icon) ? SlotLines::kIconsTimes3.at(Index(icon)) : u16{0}; };
    // Moving on after an erase is enough, because CheckNineLine gives a line two entries at most.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].LineIndex != entries[i + 1].LineIndex)
            continue;
        // On equal pay the later entry goes, which is the one from the right.
        const std::size_t loser = pays(entries[i].Type) < pays(entries[i + 1].Type) ? i : i + 1;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(loser));
        if (loser < cells.size())
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(loser));
    }
}

// Lines share cells, so a cell can be drawn several times, each time against its neighbours of
// that moment. Cells not yet drawn count as FT from the initial fill.
Grid RandomFill(Random& random) {
    Grid grid;
    grid.fill(FT);
    const auto at = [&](int row, int column) { return grid.at((row - 1) * SlotLines::Columns + (column - 1)); };
    for (const SlotLines::Line& line : SlotLines::NineLine) {
        for (int column = 1; column <= SlotLines::Columns; ++column) {
            const int row = line.Rows.at(column - 1) + 1;
            std::vector<SHZ_TYPE> candidates{CM, DD, FT, LC, LZS, SJ, TTXD, ZYT};
            const auto remove = [&](bool exists, int r, int c) {
                if (!exists)
                    return;
                if (const auto found = std::ranges::find(candidates, at(r, c)); found != candidates.end())
                    candidates.erase(found);
            };
            remove(column > 1, row, column - 1);
            remove(column < 5, row, column + 1);
            remove(column < 5 && row > 1, row - 1, column + 1);
            remove(row < 3 && column < 5, row + 1, column + 1);
            remove(column > 1 && row > 1, row - 1, column - 1);
            remove(column > 2 && row < 3, row + 1, column - 1);
            // At most six neighbours are removed from eight candidates, so at least two are left
            // to pick from.
            grid.at((row - 1) * SlotLines::Columns + (column - 1)) = *random.Pick(candidates);
        }
    }
    return grid;
}

SHZ_TYPE RunIcon(const Grid& grid, const std::vector<XYZIndex>& cells) {
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (const SHZ_TYPE icon = grid.at(cell->Cell()); icon != SHZ)
            return icon;
    }
    return SHZ;
}

Sound LightSound(SHZ_TYPE icon) {
    switch (icon) {
        case FT:
        case LZS:
            return Sound::Light4;
        case CM:
        case LC:
        case SHZ:
            return Sound::Light3;
        default:
            return Sound::Light2;
    }
}

TimedSound FullScreenSound(SHZ_TYPE icon) {
    switch (icon) {
        case FT:
        case CM:
        case DD:
            return {Sound::SameArms, 10};
        case LZS:
        case LC:
        case SJ:
            return {Sound::SameMen, 10};
        case TTXD:
            return {Sound::TiTianXingDao3, 3.55f};
        case ZYT:
            return {Sound::ZhongYiTang3, 3.65f};
        default:
            return {Sound::SameIcon, 17};
    }
}

TimedSound LineSound(SHZ_TYPE icon, i32 count) {
    // A count other than 3 or 4 takes the sound for five.
    const auto bySize = [count](Sound three, Sound four, Sound five, f32 seconds) {
        return TimedSound{count == 3 ? three : count == 4 ? four : five, seconds};
    };
    switch (icon) {
        case FT:
            return bySize(Sound::Axe3, Sound::Axe4, Sound::Axe5, 3);
        case CM:
            return bySize(Sound::Spear3, Sound::Spear4, Sound::Spear5, 3);
        case DD:
            return bySize(Sound::Knife3, Sound::Knife4, Sound::Knife5, 3);
        case LZS:
            return bySize(Sound::LuZhiShen3, Sound::LuZhiShen4, Sound::LuZhiShen5, 3);
        case LC:
            return bySize(Sound::LinChong3, Sound::LinChong4, Sound::LinChong5, 3.4f);
        case SJ:
            return bySize(Sound::SongJiang3, Sound::SongJiang4, Sound::SongJiang5, 3);
        case TTXD:
            return {Sound::TiTianXingDao3, 3};
        case ZYT:
            return {Sound::ZhongYiTang3, 3};
        case SHZ:
            return {Sound::Drag, 5};
        default:
            return {Sound::None, 0};
    }
}

i64 AddGold(i64 gold, i64 change) {
    i64 sum = 0;
    if (!__builtin_add_overflow(gold, change, &sum))
        return sum;
    // Only amounts of the same sign can overflow, so the sign of change tells which limit was
    // passed.
    return change > 0 ? std::numeric_limits<i64>::max() : std::numeric_limits<i64>::min();
}

// A win of 250 in 100 parts steps by 2; a win of 40 would give 0 and is raised to 1. parts must
// not be 0.
i64 CountStep(i64 win, i64 parts) {
    return std::max<i64>(1, win / parts);
}

}  // namespace SlotRules

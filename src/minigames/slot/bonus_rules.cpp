#include "minigames/slot/bonus_rules.h"

#include <array>

#include "base/random.h"

namespace BonusRules {
namespace {

using enum GameIcon;

constexpr std::array<SprintInfo, 9> AllName{{
    {"ft", "f", GI_FUTOU, "FT", 2},
    {"cm", "m", GI_YINGQIANG, "CM", 5},
    {"dd", "d", GI_DADAO, "DD", 10},
    {"lzs", "s", GI_LU, "LZS", 20},
    {"lc", "l", GI_LIN, "LC", 50},
    {"sj", "j", GI_SONG, "SJ", 70},
    {"ttxd", "t", GI_TITIANXINGDAO, "TTXD", 100},
    {"zyt", "z", GI_ZHONGYITANG, "ZYT", 200},
    {"", "", GI_VUVODURIVAV, "", 0},
}};

constexpr f32 LeftMarker = -239;
constexpr f32 RightMarker = 270;
constexpr f32 WholeMarker = 18;

// The length of the run of equal icons that starts at `first` and goes in `step`.
int RunLength(const std::vector<i32>& icons, int first, int step) {
    int length = 1;
    for (int at = first + step; at >= 0 && at < static_cast<int>(icons.size()) && icons[at] == icons[at - step];
         at += step)
        ++length;
    return length;
}

}  // namespace

const SprintInfo* FindSprint(i32 icon) {
    return icon >= 0 && icon < static_cast<i32>(AllName.size()) ? &AllName.at(icon) : nullptr;
}

std::optional<int> ChooseTarget(const std::vector<GameIcon>& lamps, std::vector<bool>& chosenLast, i32 result,
                                Random& random) {
    if (lamps.empty())
        return std::nullopt;
    chosenLast.resize(lamps.size());
    std::vector<int> matching;
    std::vector<int> candidates;
    for (int lamp = 0; lamp < static_cast<int>(lamps.size()); ++lamp) {
        if (static_cast<i32>(lamps[lamp]) != result)
            continue;
        matching.push_back(lamp);
        if (lamps[lamp] == GI_ZHONGYITANG) {
            candidates = {lamp};
            break;
        }
        if (chosenLast[lamp])
            chosenLast[lamp] = false;
        else
            candidates.push_back(lamp);
    }
    if (candidates.empty())
        candidates = matching;
    int chosen = 0;
    if (candidates.empty())
        chosen = static_cast<int>(random.Index(lamps.size()));
    else
        chosen = *random.Pick(candidates);
    chosenLast[chosen] = true;
    return chosen;
}

// On a ring of fewer lamps than that, round it as often as it takes.
int SlowdownLamp(int target, int lampCount) {
    if (lampCount <= 0)
        return -1;
    return ((target - SlowLamps) % lampCount + lampCount) % lampCount;
}

std::optional<ReelRun> FindReelRun(const std::vector<i32>& icons) {
    if (icons.size() != ReelCount)
        return std::nullopt;
    const int fromLeft = RunLength(icons, 0, 1);
    if (fromLeft == 4)
        return ReelRun{0, 3, WholeMarker};
    if (fromLeft == 3)
        return ReelRun{0, 2, LeftMarker};
    if (RunLength(icons, 3, -1) == 3)
        return ReelRun{1, 3, RightMarker};
    return std::nullopt;
}

}  // namespace BonusRules

// What the bonus wheel shows of a turn that the server has decided: which lamp of the ring the light stops on, where
// it slows down, and which of the four small reels celebrate a run.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/types.h"

class Random;

// The icons of the wheel; the exit icon ends the bonus play when no turns are left.
enum class GameIcon : i32 {
    GI_FUTOU,
    GI_YINGQIANG,
    GI_DADAO,
    GI_LU,
    GI_LIN,
    GI_SONG,
    GI_TITIANXINGDAO,
    GI_ZHONGYITANG,
    GI_VUVODURIVAV,
    GI_COUNT,
};

// How an icon of the wheel is drawn. The atlas is the name of the `AnimationAtlas` field with its frames.
struct SprintInfo {
    std::string_view mShzName;  // The static sprite, and the start of its four count frames.
    std::string_view mName;     // The start of its animation's frames.
    GameIcon mType = GameIcon::GI_COUNT;
    std::string_view mUIAtlas;
    u16 Rate = 0;
};

namespace BonusRules {

// The ring that the stepping is written for.
inline constexpr int LampCount = 24;
// The slow phase covers so many lamps before the target.
inline constexpr int SlowLamps = 6;
inline constexpr int ReelCount = 4;
inline constexpr u16 AnimationFrames = 19;

// Null for a value that is no icon of the wheel.
const SprintInfo* FindSprint(i32 icon);

// Chooses the lamp to stop on, given the icon of each lamp in ring order and the marks of the lamps chosen last:
// lamps of one icon take turns, and the middle icon always stops on its first lamp. With no lamp left for the icon
// it falls back to any of its lamps, and with none at all to any lamp. Nothing for an empty ring.
std::optional<int> ChooseTarget(const std::vector<GameIcon>& lamps, std::vector<bool>& chosenLast, i32 result,
                                Random& random);
// The lamp at which the slow phase begins.
int SlowdownLamp(int target, int lampCount = LampCount);

// A run of three or four equal icons among the four reels, from either end.
struct ReelRun {
    int First = 0;
    int Last = 0;
    f32 MarkerX = 0;

    bool operator==(const ReelRun&) const = default;
};
std::optional<ReelRun> FindReelRun(const std::vector<i32>& icons);

}  // namespace BonusRules

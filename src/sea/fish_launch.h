// Turns the numbers of a launch command into the fish that it brings, so that server and clients agree on every one.
#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <ranges>
#include <vector>

#include "base/types.h"
#include "base/vector_math.h"
#include "sea/fish_groups.h"
#include "sea/path_file.h"

// The ids of the file's groups in order. A command names a group with a u16, so one past the last of those could
// never swim.
inline auto GroupIds(const PathFile& file) {
    constexpr size_t Nameable = size_t{std::numeric_limits<u16>::max()} + 1;
    const auto count = static_cast<u32>(std::min(file.m_FishGroupList.size(), Nameable));
    return std::views::iota(u32{0}, count) | std::views::transform([](u32 id) { return static_cast<u16>(id); });
}

// The fish of a launch take consecutive ids, which run from 0 to 65534 and then start again.
constexpr u16 NextFishId(u16 id) {
    return id >= 65534 ? 0 : static_cast<u16>(id + 1);
}

// Names one fish of a group, as the command that synchronises a fish does.
struct FishPlace {
    u16 GroupID = 0;
    u16 PathGroup = 0;  // A school's path group, or the path that a formation follows.
    u16 PathIdx = 0;    // The path within the path group, or a formation's entry * 256 + position.
};

// All that is needed to set one fish on its way.
struct FishLaunch : FishAppearance {
    FishPlace Place;
    const PathLinearInterpolator* Path = nullptr;
    f32 Speed = 0;
    f32 StartTime = 0;  // Negative for a fish behind its formation's front.
    Vec3 Offset;
};

// A summons brings only the first entry of a formation.
enum class LaunchScope { WholeGroup, FirstEntry };

// The fish of a group in the order of their ids; a school ignores pathId. Numbers that the file does not have are
// logged and give no fish.
std::vector<FishLaunch> PlanLaunch(const PathFile& file, u16 groupId, u16 pathId, bool inverse,
                                   LaunchScope scope = LaunchScope::WholeGroup);

// One fish of a group, likewise.
std::optional<FishLaunch> PlanFish(const PathFile& file, const FishPlace& place, bool inverse);

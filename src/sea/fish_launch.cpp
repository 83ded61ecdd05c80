/*
 * Looks up the numbers of a launch in the path file and builds fish that point at the file's own
 * paths, so the file must outlive them. PlanLaunch numbers the fish of a group, and PlanFish
 * rebuilds one fish from such a number. Both go through SchoolFish or FormationFish, so that a
 * place means the same fish in either. A lookup that fails is logged and ends in an empty list or
 * nullopt.
 */
#include "sea/fish_launch.h"

#include <algorithm>

#include "base/containers.h"
#include "base/log.h"

namespace {

// A position's number has to fit the low byte of PathIdx, and an entry's the high byte.
constexpr size_t MostPerByte = 255;

template <typename T>
const T* Require(const T* found, const char* what, u16 number) {
    if (!found)
        LogError("The path file has no {} {}.", what, number);
    return found;
}

FishLaunch SchoolFish(const FishPathGroupData& school, const PathLinearInterpolator& path, const FishPlace& place) {
    return {FishAppearance(school), place, &path, school.Speed};
}

FishLaunch FormationFish(const GroupDataList& group, const PathLinearInterpolator& path, const FishPlace& place,
                         bool inverse) {
    // A PathIdx of 515 is 2 * 256 + 3: entry 2, position 3. Neither index is checked here, so
    // PlanFish asks HasPosition first and PlanLaunch counts within the lists.
    const GroupData& entry = group.GroupDataArray[place.PathIdx >> 8];
    const Vec3& position = entry.PosList[place.PathIdx & 0xFF];
    // The position's x goes into the start time, so the offset has 0 there; an inverse launch
    // flips the sign of y.
    return {FishAppearance(entry),
            place,
            &path,
            entry.SpeedScaling,
            Utility::GetPathTimeByDist(group.FrontPosition.x, position.x, path),
            Vec3(0, inverse ? -position.y : position.y, position.z)};
}

const PathFile::Paths* SchoolPaths(const PathFile& file, const FishPathGroupData& school, bool inverse) {
    return Require(file.GetPathGroup(school.PathGroupIndex, inverse), "path group", school.PathGroupIndex);
}

bool HasPosition(const GroupDataList& group, u16 pathIdx) {
    const int entry = pathIdx >> 8;
    // The entry comes first because the position is checked against its FishNum. The 1 or 2 in the
    // message tells which check failed.
    const GroupData* data = At(group.GroupDataArray, entry);
    if (data && (pathIdx & 0xFF) < data->FishNum())
        return true;
    LogError("{}{}", data ? "场景鱼同步，索引超出界限2:" : "场景鱼同步，索引超出界限1:", entry);
    return false;
}

}  // namespace

std::vector<FishLaunch> PlanLaunch(const PathFile& file, u16 groupId, u16 pathId, bool inverse, LaunchScope scope) {
    std::vector<FishLaunch> fish;
    const GroupDataList* group = Require(file.GetFishGroup(groupId), "fish group", groupId);
    if (!group)
        return fish;

    if (const auto& school = group->PathGroupData) {
        // A school has no entries, so a launch with FirstEntry leaves paths null and gives no
        // fish.
        const PathFile::Paths* paths = scope == LaunchScope::WholeGroup ? SchoolPaths(file, *school, inverse) : nullptr;
        for (u16 i = 0; paths && i < paths->size(); ++i)
            fish.push_back(SchoolFish(*school, (*paths)[i], {groupId, school->PathGroupIndex, i}));
    } else if (const auto* path = Require(file.GetPath(pathId, inverse), "path", pathId)) {
        const size_t entries =
            std::min(group->GroupDataArray.size(), scope == LaunchScope::FirstEntry ? 1 : MostPerByte);
        for (size_t entry = 0; entry < entries; ++entry) {
            // Positions past the first 255 are left out: an i of 256 would spill into the entry's
            // byte.
            const size_t count = std::min(group->GroupDataArray[entry].PosList.size(), MostPerByte);
            for (size_t i = 0; i < count; ++i)
                fish.push_back(
                    FormationFish(*group, *path, {groupId, pathId, static_cast<u16>(entry << 8 | i)}, inverse));
        }
    }
    return fish;
}

std::optional<FishLaunch> PlanFish(const PathFile& file, const FishPlace& place, bool inverse) {
    const GroupDataList* group = Require(file.GetFishGroup(place.GroupID), "fish group", place.GroupID);
    if (!group)
        return std::nullopt;

    if (const auto& school = group->PathGroupData) {
        // The school's own PathGroupIndex picks the paths; place.PathGroup is just logged and
        // passed on.
        const PathFile::Paths* paths = SchoolPaths(file, *school, inverse);
        if (!paths)
            return std::nullopt;
        if (const auto* path = At(*paths, place.PathIdx))
            return SchoolFish(*school, *path, place);
        LogError("路径数量和服务器不一致,路径群:{}, 索引:{}", place.PathGroup, place.PathIdx);
        return std::nullopt;
    }
    const auto* path = Require(file.GetPath(place.PathGroup, inverse), "path", place.PathGroup);
    if (!path || !HasPosition(*group, place.PathIdx))
        return std::nullopt;
    return FormationFish(*group, *path, place, inverse);
}

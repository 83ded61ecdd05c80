/*
 * Holds a table's fish in one vector in the order of their launch, hands out their ids and
 * searches them by id or by place. Launch and Add both have MakeRoomForIds look ahead before they
 * take an id, and Update moves the fish before it drops those that have left.
 */
#include "sandbox/table/shoal.h"

#include "base/containers.h"

namespace sandbox {

u16 Shoal::Launch(u16 groupId, u16 pathId, LaunchScope scope) {
    const std::vector<FishLaunch> launches = PlanLaunch(m_Paths, groupId, pathId, false, scope);
    // Room is made for the whole group before its first id is read. Otherwise the ids could start
    // again in the middle of the group, and the id returned would not lead to the rest. A plan
    // without fish returns an id that no fish has yet.
    MakeRoomForIds(launches.size());
    const u16 first = m_NextId;
    for (const FishLaunch& launch : launches)
        Add(launch);
    return first;
}

LiveFish* Shoal::Add(const FishLaunch& launch) {
    MakeRoomForIds(1);
    // The id is used up even if the type proves unknown, so the fish after it in a group keep the
    // ids they would have had.
    const u16 id = std::exchange(m_NextId, NextFishId(m_NextId));
    const Species* species = At(m_Rules.Fish, launch.FishIndex);
    const ResFishData* shape = m_Paths.GetFishData(launch.FishIndex);
    return species && shape ? &m_Fish.emplace_back(id, launch, *species, *shape) : nullptr;
}

// Starts again before the ids would wrap round to 0, which to a client means "no fish". The fish that had the low ids
// left hours ago.
void Shoal::MakeRoomForIds(size_t count) {
    constexpr size_t IdCount = 65535;
    // With 65530 next, a group of four still fits, but a group of five reaches 65535 and starts
    // again at 1.
    if (m_NextId + count >= IdCount)
        m_NextId = 1;
}

void Shoal::Update(f32 delta) {
    for (LiveFish& fish : m_Fish)
        fish.Update(delta);
    RemoveIf(&LiveFish::HasLeft);
}

void Shoal::Remove(u16 id) {
    RemoveIf([id](const LiveFish& fish) { return fish.Id() == id; });
}

// Id 0 finds nothing, since ids start at 1; Gunnery relies on this for bullets without a lock.
LiveFish* Shoal::Find(u16 id) {
    return FindIf(m_Fish, [id](const LiveFish& fish) { return fish.Id() == id; });
}

const LiveFish* Shoal::Find(u16 id) const {
    return FindIf(m_Fish, [id](const LiveFish& fish) { return fish.Id() == id; });
}

std::vector<LiveFish*> Shoal::Within(const Vec2& centre, f32 radius) {
    std::vector<LiveFish*> found;
    for (LiveFish& fish : m_Fish) {
        if (fish.Touches(centre, radius))
            found.push_back(&fish);
    }
    // Distance is measured to the middle of the fish, not to its edge. Fish at equal distances
    // stay in launch order.
    std::ranges::stable_sort(found, {}, [&](const LiveFish* fish) { return glm::distance(fish->Spot(), centre); });
    return found;
}

}  // namespace sandbox

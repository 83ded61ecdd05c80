// The fish in one table's sea. No command says that a fish has left: both sides see it reach the end of its path.
#pragma once

#include <functional>
#include <vector>

#include "sandbox/table/live_fish.h"

namespace sandbox {

// Pointers to its fish hold until the next Launch, Add, Remove or Update; keep ids for longer.
class Shoal {
public:
    Shoal(const PathFile& paths, const TableRules& rules) : m_Paths(paths), m_Rules(rules) {}

    // Sets a group on its way and returns the id of its first fish. It tells no client.
    u16 Launch(u16 groupId, u16 pathId, LaunchScope scope = LaunchScope::WholeGroup);
    // Sets one fish on its way, likewise. Null when the documents do not know its type.
    LiveFish* Add(const FishLaunch& launch);
    void Update(f32 delta);

    void Remove(u16 id);
    void RemoveIf(const std::function<bool(const LiveFish&)>& condition) { std::erase_if(m_Fish, condition); }

    LiveFish* Find(u16 id);
    const LiveFish* Find(u16 id) const;
    // Those that are still waiting to enter are included.
    std::span<LiveFish> All() { return m_Fish; }
    std::span<const LiveFish> All() const { return m_Fish; }
    // The fish that overlap a circle on the near plane, the nearest first.
    std::vector<LiveFish*> Within(const Vec2& centre, f32 radius);

private:
    void MakeRoomForIds(size_t count);

    const PathFile& m_Paths;
    const TableRules& m_Rules;
    std::vector<LiveFish> m_Fish;
    u16 m_NextId = 1;
};

}  // namespace sandbox

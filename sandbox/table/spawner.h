// Keeps every table's sea alive: a steady stream of small, middling and large fish, now and then a parade, and the
// room's boss. Which group is which follows from the path file and the fish's values, so a new group needs no entry.
#pragma once

#include "sandbox/table/tables.h"

namespace sandbox {

class Spawner final : public Feature, TableObserver {
public:
    // Summoned groups appear in view; the spawner never sends them.
    enum class Stream { Small, Middling, Large, Parade, Boss, Summoned };

    struct Group {
        u16 Id = 0;
        const Species* Leader = nullptr;
        std::span<const u16> Paths;  // Empty for a school, which has paths of its own.
    };

    explicit Spawner(Sandbox& sandbox);

    const std::vector<Group>& GroupsOf(Stream stream);
    // Sends nothing to this table for a while, as during a scene clear.
    static void Pause(Table& table, f32 seconds);

private:
    void OnTableOpened(Table& table) override;
    void OnTableStep(Table& table) override;

    void Feed(Table& table, f32 delta);
    void SendGroup(Table& table, Stream stream);
    void SortGroups();

    Tables& m_Tables;
    std::map<Stream, std::vector<Group>> m_Groups;
};

}  // namespace sandbox

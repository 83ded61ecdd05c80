// Now and then a fish carries a chest. Whoever catches it may open its boxes, the later ones for diamonds, until its
// time is up or they close it. Further chests wait their turn.
#pragma once

#include <pugixml.hpp>

#include "net/protocol/commands/chest.h"
#include "sandbox/feature.h"
#include "sandbox/table/table_observer.h"

namespace sandbox {

class LiveFish;

class Chests final : public Feature, TableObserver {
public:
    explicit Chests(Sandbox& sandbox);

    static void Attach(Table& table, LiveFish& fish, u8 type);

private:
    void OnTableStep(Table& table) override;
    void OnCaught(Table&, Seat& seat, const Catch& fish) override;
    void OnTableShown(Table&, Seat& seat) override;
    void OnLeaving(Table&, Seat& seat) override;

    void Open(Account& player, const CL_Cmd_GetChestReward& request);
    void Close(Account& player, const CL_Cmd_CloseChest& request);

    pugi::xml_node Row(u8 type) const;
    Seat* SeatShowing(Account& player, u8 onlyId);
    void Begin(Seat& seat);
    void Announce(Seat& seat, bool rebuild);
    void End(Seat& seat);
    std::optional<ChestOnceStates> OpenBox(Seat& seat, u8 index);
};

}  // namespace sandbox

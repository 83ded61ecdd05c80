// A player's statistics, of which the sandbox counts the catches.

#include "sandbox/features/economy/statistics.h"

#include "net/protocol/make_command.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// Observes the tables so that OnCaught adds each catch to the seated player's own Tally, and sends
// that record whenever the client asks for its game data.
class Statistics final : public Feature, TableObserver {
public:
    explicit Statistics(Sandbox& sandbox) : Feature(sandbox) {
        Get<Tables>().Observe(*this);
        On(&Statistics::SendRecord);
    }

private:
    void SendRecord(Account& account, const CL_Cmd_GetGameData&) {
        Send(account, MakeCommand<LC_Cmd_GendGameData>(account.State<Tally>().record));
    }

    void OnCaught(Table&, Seat& seat, const Catch& caught) override {
        tagRoleGameData& record = seat.Player.State<Tally>().record;
        // One catch can hold several fish: two worth 30 and 50 gold raise the count by 2 and the
        // sum by 80.
        for (const CaughtFish& fish : caught) {
            ++record.RoleCatchFishTotalSum;
            record.RoleGetGlobelSum += fish.Gold;
        }
    }
};

SANDBOX_FEATURE(Statistics);

}  // namespace
}  // namespace sandbox

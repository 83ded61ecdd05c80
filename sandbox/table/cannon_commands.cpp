// What a seated player asks of the cannon: shots, another cannon, another bet. The seat that a request names is never
// trusted; it is the sender's that counts.

#include "sandbox/table/tables.h"

namespace sandbox {

class CannonCommands final : public Feature {
public:
    explicit CannonCommands(Sandbox& sandbox) : Feature(sandbox), m_Tables(Get<Tables>()) {
        On(&CannonCommands::Fire);
        On(&CannonCommands::ChooseCannon<NetCmdChangeLauncher>);
        On(&CannonCommands::ChooseCannon<NetCmdChangeLauncherType>);
        On(&CannonCommands::ChooseRate<NetCmdChangeRate>);
        On(&CannonCommands::ChooseRate<NetCmdChangeRateType>);
        On(&CannonCommands::StepRate);
    }

private:
    void Fire(Account& player, const NetCmdBullet& request) {
        if (Table* table = m_Tables.TableOf(player))
            table->Fire(*table->SeatOf(player), request);
    }

    // A cannon that the player does not own is shown, locked, and does not fire.
    template <class Request>
    void ChooseCannon(Account& player, const Request& request) {
        const u8 type = LauncherByte::Unpack(request.LauncherType).Type;
        Table* table = m_Tables.TableOf(player);
        if (table && type < table->Context().Rules.Cannons.size())
            table->ChangeCannon(*table->SeatOf(player), {type, m_Tables.OwnsCannon(player, type)});
    }

    // A bet that is not allowed is answered with the one that stands.
    template <class Request>
    void ChooseRate(Account& player, const Request& request) {
        if (Table* table = m_Tables.TableOf(player)) {
            Seat& seat = *table->SeatOf(player);
            table->ChangeRate(seat, MayBet(*table, player, request.RateIndex) ? request.RateIndex : seat.RateIndex);
        }
    }

    // To the next allowed bet, from the highest round to the lowest and the other way about.
    void StepRate(Account& player, const NetCmdClientChangeRate& request) {
        Table* table = m_Tables.TableOf(player);
        if (!table)
            return;
        Seat& seat = *table->SeatOf(player);
        u8 rate = seat.RateIndex;
        do {
            rate = WrappingAdd(rate, request.UpRoDownRate ? 1 : -1);
        } while (rate != seat.RateIndex && !MayBet(*table, player, rate));
        table->ChangeRate(seat, rate);
    }

    static bool MayBet(const Table& table, const Account& player, u8 rateIndex) {
        return table.Context().Rules.MayBet(player.role, table.Kind(), rateIndex);
    }

    Tables& m_Tables;
};

SANDBOX_FEATURE(CannonCommands);

}  // namespace sandbox

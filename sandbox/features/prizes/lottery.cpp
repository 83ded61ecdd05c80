// The lottery at the table: bonus fish earn points, and enough of both buy a draw.
#include "net/protocol/commands/lottery.h"

#include "net/protocol/make_command.h"
#include "sandbox/features/goals/goals.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

// Progress lives in two fields of the player's role, LotteryScore and LotteryFishSum. OnCaught
// raises both, and Draw checks them and sets them back.
class Lottery final : public Feature, TableObserver {
public:
    explicit Lottery(Sandbox& sandbox) : Feature(sandbox) {
        Get<Tables>().Observe(*this);
        On(&Lottery::Draw);
        On(&Lottery::TellTheTable);
    }

private:
    pugi::xml_node Rules() const { return m_Sandbox.Docs().Game().child("FishLottery"); }

    static pugi::xml_node Row(pugi::xml_node list, const char* key, u8 id) {
        return list.find_child_by_attribute(key, std::to_string(id).c_str());
    }

    // The client counts along by itself.
    void OnCaught(Table& table, Seat& seat, const Catch& fish) override {
        tagRoleInfo& role = seat.Player.role;
        for (const CaughtFish& caught : fish) {
            if (const pugi::xml_node row = Row(Rules().child("FishScore"), "TypeID", caught.Kind->Type)) {
                // Points grow with the bet: at a bet of 50, a fish with Score 3 adds 150. Fish
                // without a row in FishScore count for neither total.
                role.LotteryScore =
                    Saturate<u32>(role.LotteryScore + table.BetOf(seat) * row.attribute("Score").as_uint());
                // The sum is held at the top of its range; wrapping round to 0 would cost the
                // player the fish collected so far.
                role.LotteryFishSum = Saturate<u8>(role.LotteryFishSum + 1);
            }
        }
    }

    // The rates are running totals.
    u16 DrawReward(pugi::xml_node level) {
        // The last row's rate is the total. With rates 10, 40 and 100 a roll of 25 is not below 10
        // but below 40, so the second row wins, with a share of 30. The rows must therefore stand
        // in rising order.
        const i32 roll = m_Sandbox.Dice().Range(0, level.last_child().attribute("RewardRate").as_int());
        const pugi::xml_node won =
            level.find_child([roll](pugi::xml_node row) { return roll < row.attribute("RewardRate").as_int(); });
        return Saturate<u16>(won.attribute("RewardID").as_uint());
    }

    void Draw(Account& player, const CL_Cmd_GetLotteryReward& request) {
        const pugi::xml_node level = Row(Rules().child("Lotterys"), "ID", request.LotteryID);
        tagRoleInfo& role = player.role;
        // The level is tested first, because an unknown LotteryID would otherwise read as needing
        // 0 points.
        const bool allowed = level && role.LotteryScore >= level.attribute("OpenNeedScore").as_uint() &&
                             role.LotteryFishSum >= Rules().attribute("MaxLotteryFishSum").as_uint();
        const u16 rewardId = allowed ? DrawReward(level) : 0;
        // Refusals are answered as well, with reward 0 and false.
        Send(player, MakeCommand<LC_Cmd_GetLotteryReward>(request.LotteryID, rewardId, allowed));
        if (!allowed)
            return;
        // Nothing is carried over: with 250 points and a need of 100, the draw still leaves 0.
        role.LotteryScore = role.LotteryFishSum = 0;
        Get<Inventory>().GrantReward(player, rewardId);
        Get<Goals>().Count(player, Deed::DrawLottery);
    }

    void TellTheTable(Account& player, const CL_Cmd_LotteryUIStates& request) {
        // Does nothing for a player who sits at no table.
        if (Table* table = Get<Tables>().TableOf(player))
            table->Broadcast(MakeCommand<LC_Cmd_LotteryUIStates>(player.Id(), request.IsOpen), table->SeatOf(player));
    }
};

}  // namespace

SANDBOX_FEATURE(Lottery);

}  // namespace sandbox

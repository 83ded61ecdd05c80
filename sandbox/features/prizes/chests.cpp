/*
 * Puts chests on fish and leads each seat through the ones it has caught. OnCaught either pays a
 * chest out at once or queues it in the seat's Held state, and OnTableStep begins the next one
 * when none is on show and the pause is over. Open draws from the chest on show, and End removes
 * it when its time is up, on the player's request or after the last box. SecondsLeft marks a chest
 * as on show; while it is set, Types must not be empty.
 */
#include "sandbox/features/prizes/chests.h"

#include <deque>

#include "net/protocol/commands/game.h"
#include "net/protocol/make_command.h"
#include "sandbox/features/inventory.h"
#include "sandbox/table/tables.h"

namespace sandbox {
namespace {

constexpr f32 SecondsBetweenChests = 75;
constexpr u8 BoxCount = 4;
// What the client spends on the chest's flight, or on turning the last chest's boxes over.
constexpr f32 PauseSeconds = 6;

// A new table starts halfway, so its first chest is due after 37.5 seconds instead of 75.
struct NextChest {
    f32 In = SecondsBetweenChests / 2;
};

struct Held {
    std::deque<u8> Types;  // The first is on show once `SecondsLeft` is set.
    std::optional<f32> SecondsLeft;
    f32 Pause = 0;
    // Goes up with each chest shown, and requests have to name it. A late click meant for the
    // previous chest therefore does not touch the next one. It wraps from 255 to 0.
    u8 OnlyID = 0;
    std::vector<ChestOnceStates> Opened;
};

u8 IdOf(pugi::xml_node row) {
    return Saturate<u8>(row.attribute("ID").as_uint());
}

// One of the rows by its weight; the empty node when there is none.
pugi::xml_node DrawRow(const std::vector<pugi::xml_node>& rows, Random& dice) {
    i32 total = 0;
    for (const pugi::xml_node row : rows)
        total += row.attribute("Chances").as_int();
    // With weights 20, 30 and 50 a roll of 45 drops to 25 at the first row and to -5 at the
    // second, which is drawn. A row without Chances weighs 0 and is never the one that takes the
    // roll below 0.
    i32 roll = dice.Range(0, total);
    for (const pugi::xml_node row : rows) {
        roll -= row.attribute("Chances").as_int();
        if (roll < 0)
            return row;
    }
    return {};
}

}  // namespace

Chests::Chests(Sandbox& sandbox) : Feature(sandbox) {
    Get<Tables>().Observe(*this);
    On(&Chests::Open);
    On(&Chests::Close);
}

pugi::xml_node Chests::Row(u8 type) const {
    return m_Sandbox.Docs()
        .Game()
        .child("FishChests")
        .find_child_by_attribute("Chest", "ID", std::to_string(type).c_str());
}

void Chests::Attach(Table& table, LiveFish& fish, u8 type) {
    fish.Package = type;
    table.Broadcast(MakeCommand<NetCmdFishPackage>(fish.Id(), type));
}

void Chests::OnTableStep(Table& table) {
    f32& next = table.State<NextChest>().In;
    // The order of the tests matters: the timer is not touched while spawning is off. It is set
    // back to 75 only when a fish has been given a chest, not when the table happens to have no
    // fish.
    if (Get<Tables>().Controls.Spawning && StepRunsOut(next) && !table.Fish().All().empty()) {
        next = SecondsBetweenChests;
        Attach(table, table.Fish().All().back(), static_cast<u8>(m_Sandbox.Dice().Range(1, 4)));
    }
    for (Seat* seat : table.Seats()) {
        Held& held = seat->State<Held>();
        // Runs on while a chest is on show, which does no harm: End sets it again, and it is read
        // only when nothing is shown.
        held.Pause -= StepSeconds;
        if (held.SecondsLeft && StepRunsOut(*held.SecondsLeft))
            End(*seat);
        else if (!held.SecondsLeft && !held.Types.empty() && held.Pause <= 0)
            Begin(*seat);
    }
}

void Chests::OnCaught(Table&, Seat& seat, const Catch& fish) {
    for (const CaughtFish& caught : fish) {
        const pugi::xml_node row = Row(caught.Package);
        // A chest with an immediate reward never enters the queue. A Package without a row in the
        // document gives an empty node, whose reward reads as 0, and so passes both branches.
        if (const u16 card = Saturate<u16>(row.attribute("ImmediateRewardid").as_uint()))
            Get<Inventory>().GrantReward(seat.Player, card);
        else if (row)
            seat.State<Held>().Types.push_back(caught.Package);
    }
}

void Chests::OnTableShown(Table&, Seat& seat) {
    if (!seat.State<Held>().SecondsLeft)
        return;
    // The client is told to clear its chest first and then gets the present one with the boxes
    // opened so far.
    Send(seat.Player, LC_Cmd_ResetChest());
    Announce(seat, true);
}

void Chests::OnLeaving(Table&, Seat& seat) {
    if (seat.State<Held>().SecondsLeft)
        Send(seat.Player, LC_Cmd_ResetChest());
}

void Chests::Begin(Seat& seat) {
    Held& held = seat.State<Held>();
    held.SecondsLeft = Row(held.Types.front()).attribute("ExistsSec").as_float();
    held.Opened.clear();
    ++held.OnlyID;
    Announce(seat, false);
}

void Chests::Announce(Seat& seat, bool rebuild) {
    const Held& held = seat.State<Held>();
    LC_Cmd_ActionChest chest;
    chest.IsReset = rebuild;
    chest.ChestOnlyID = held.OnlyID;
    chest.ChestTypeID = held.Types.front();
    // Counts the chest on show as well as those waiting behind it.
    chest.ChestSum = Saturate<u8>(held.Types.size());
    chest.OpenSum = Saturate<u8>(held.Opened.size());
    // The client gets milliseconds: 12.5 seconds left are sent as 12500.
    chest.EndSec = Truncate<u32>(held.SecondsLeft.value_or(0) * 1000);  // Set whenever a chest is on show.
    chest.ChestArray.assign(held.Opened.begin(), held.Opened.end());
    Send(seat.Player, chest);
}

// To be called only while a chest is on show, since pop_front on an empty queue is undefined.
// OnlyID keeps its value, so the message names the chest that has just ended.
void Chests::End(Seat& seat) {
    Held& held = seat.State<Held>();
    held.Types.pop_front();
    held.SecondsLeft.reset();
    held.Pause = PauseSeconds;
    Send(seat.Player, MakeCommand<LC_Cmd_ChestEnd>(held.OnlyID));
}

// Null when the player sits at no table, has no chest on show or names another one. Open and Close
// rely on this check before they touch the first of Types.
Seat* Chests::SeatShowing(Account& player, u8 onlyId) {
    Table* table = Get<Tables>().TableOf(player);
    Seat* seat = table ? table->SeatOf(player) : nullptr;
    return seat && seat->State<Held>().SecondsLeft && seat->State<Held>().OnlyID == onlyId ? seat : nullptr;
}

void Chests::Close(Account& player, const CL_Cmd_CloseChest& request) {
    if (Seat* seat = SeatShowing(player, request.ChestOnlyID))
        End(*seat);
}

void Chests::Open(Account& player, const CL_Cmd_GetChestReward& request) {
    Seat* seat = SeatShowing(player, request.ChestOnlyID);
    const auto box = seat ? OpenBox(*seat, request.ChestIndex) : std::nullopt;
    // A refusal is answered too, with false and a default box. The box is sent before End, so the
    // client hears of its last box before the chest closes.
    Send(player,
         MakeCommand<LC_Cmd_GetChestReward>(box.has_value(), request.ChestOnlyID, box.value_or(ChestOnceStates())));
    if (!box)
        return;
    const Held& held = seat->State<Held>();
    if (held.Opened.size() >= Row(held.Types.front()).child("Costs").attribute("MaxCostSum").as_uint())
        End(*seat);
}

std::optional<ChestOnceStates> Chests::OpenBox(Seat& seat, u8 index) {
    Held& held = seat.State<Held>();
    const pugi::xml_node chest = Row(held.Types.front());
    // Prices go by how many boxes have been opened, not by which box is chosen: after two boxes
    // the row with Num 3 applies. Without such a row the box is refused.
    const pugi::xml_node cost =
        chest.child("Costs").find_child_by_attribute("Num", std::to_string(held.Opened.size() + 1).c_str());
    std::vector<pugi::xml_node> rewards;
    for (const pugi::xml_node row : chest.child("Rewards").children("Reward")) {
        // Rewards already drawn from this chest are left out, so none comes up twice, and the
        // weights of the rest decide among themselves.
        if (std::ranges::count(held.Opened, IdOf(row), &ChestOnceStates::RewardID) == 0)
            rewards.push_back(row);
    }
    const pugi::xml_node reward = DrawRow(rewards, m_Sandbox.Dice());
    // The second draw picks one variant within the reward. If no reward was left, this node is
    // empty too and the test below refuses the box.
    const pugi::xml_node once =
        DrawRow({reward.children("Once").begin(), reward.children("Once").end()}, m_Sandbox.Dice());
    // Spend has to stay last: it takes the diamonds, and the short circuit keeps it from running
    // when the box is out of range, already open or has nothing to give.
    if (index >= BoxCount || std::ranges::count(held.Opened, index, &ChestOnceStates::Index) != 0 || !cost || !once ||
        !Get<Inventory>().Spend(seat.Player, Money::Diamonds, cost.attribute("UserCurrcey").as_uint()))
        return std::nullopt;
    Get<Inventory>().GrantReward(seat.Player, once.attribute("RewardID").as_uint());
    held.Opened.push_back({index, IdOf(reward), IdOf(once)});
    return held.Opened.back();
}

SANDBOX_FEATURE(Chests);

}  // namespace sandbox

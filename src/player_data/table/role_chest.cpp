/*
 * Follows the one chest that can be active and asks the server to open its boxes or to close it.
 * Announce stores the chest, OpenBox counts the boxes that the server confirms, and End or a reset
 * drops it. The requests change nothing locally; they send the ChestOnlyID, by which the replies
 * are matched to the chest still held. State is changed before the matching event is raised, so
 * handlers see the new state.
 */
#include "player_data/table/role_chest.h"

#include "base/utility.h"
#include "config/fish_config.h"
#include "net/protocol/make_command.h"
#include "player/events/table_events.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleChest> Registration;

const tagChestConfig* FindChest(u8 type) {
    return Find(FishConfig::Instance().m_ChestInfo.ChestMap, type);
}

bool Holds(const tagChestConfig& chest, const ChestOnceStates& box) {
    const tagChestsReward* reward = Find(chest.RewardInfo.RewardMap, box.RewardID);
    return reward && reward->RewardLog.contains(box.RewardOnlyID);
}

}  // namespace

const tagChestInfo* RoleChest::Started() const {
    const tagChestInfo* chest = GetNowActionChest();
    return chest && chest->ActionTime != 0 && chest->ChestTypeID != 0 ? chest : nullptr;
}

bool RoleChest::IsCanOpenChestIndex(u8 ChestIndex) const {
    return ActionChestInfo && std::ranges::count(ActionChestInfo->ChestArray, ChestIndex, &ChestOnceStates::Index) == 0;
}

bool RoleChest::SendGetChestReward(u8 ChestIndex) {
    const tagChestInfo* active = Started();
    if (!active)
        return Refuse(UOM_Chest_OpenChest_Failed_1);
    if (!IsCanOpenChestIndex(ChestIndex))
        return Refuse(UOM_Chest_OpenChest_Failed_2);
    const tagChestConfig* chest = FindChest(active->ChestTypeID);
    if (!chest)
        return Refuse(UOM_Chest_OpenChest_Failed_3);
    const u8 opened = active->OpenSum;
    // Prices are keyed by the number of the opening, from 1: after 2 opened boxes the price is at
    // key 3. With a MaxCostNum of 3, a fourth opening is refused even if it has a price.
    const u32* price = Find(chest->CostInfo.CostMap, static_cast<u8>(opened + 1));
    if (opened >= chest->CostInfo.MaxCostNum || !price)
        return Refuse(UOM_Chest_OpenChest_Failed_4);
    if (Me().GetCurrency() < *price)
        return Refuse(UOM_Chest_OpenChest_Failed_5);
    return SendRequest(MakeCommand<CL_Cmd_GetChestReward>(active->ChestOnlyID, ChestIndex));
}

bool RoleChest::SendCloseActionChest() {
    const tagChestInfo* active = Started();
    if (!active || !FindChest(active->ChestTypeID))
        return Refuse(UOM_Chest_CloseChest_Failed_1);
    return SendRequest(MakeCommand<CL_Cmd_CloseChest>(active->ChestOnlyID));
}

bool RoleChest::Announce(const LC_Cmd_ActionChest& reply) {
    const tagChestConfig* config = FindChest(reply.ChestTypeID);
    // A chest that is still held is not replaced; it has to be ended, reset or cleared first.
    if (ActionChestInfo || !config)
        return false;
    // EndSec is taken as milliseconds left, like lifetimeMs. For a chest of 60 s with 45,000 left,
    // 15,000 have passed, and its start is set that far back from the current tick. The min keeps
    // a larger EndSec from wrapping the subtraction and gives 0 elapsed.
    const u32 lifetimeMs = config->ExisteSec * 1000u;
    const u32 elapsedMs = lifetimeMs - std::min(reply.EndSec, lifetimeMs);
    // The event gets a copy, since its handlers may drop the active chest.
    const tagChestInfo chest{reply.ChestOnlyID, reply.ChestTypeID, reply.OpenSum, Utility::GetTickCount() - elapsedMs,
                             reply.ChestArray};
    ActionChestInfo = chest;
    Raise<tagChestActionEvent>(chest, reply.ChestSum, reply.IsReset);
    return true;
}

bool RoleChest::End(const LC_Cmd_ChestEnd& reply) {
    if (!Active(reply.ChestOnlyID))
        return Refuse(UOM_Chest_CloseChest_Failed_2);
    ActionChestInfo.reset();
    Raise<tagChestEndEvent>();
    Report(UOM_Chest_CloseChest_Sucess);
    return true;
}

bool RoleChest::OpenBox(const LC_Cmd_GetChestReward& reply) {
    // Reported before the checks, so the player hears of the result even if the chest has gone.
    Report(reply.Result ? UOM_Chest_OpenChest_Sucess : UOM_Chest_OpenChest_Failed_6);
    tagChestInfo* active = Active(reply.ChestOnlyID);
    if (!active)
        return false;
    const tagChestConfig* chest = FindChest(active->ChestTypeID);
    if (!chest || !Holds(*chest, reply.ChestStates))
        return false;
    if (reply.Result) {
        // OpenSum decides the next price, so a failed opening must not count. Don't use active
        // after the event, as a handler may have dropped the chest.
        ++active->OpenSum;
        Raise<tagChestRewardEvent>(reply.ChestStates);
    }
    return true;
}

bool RoleChest::HandleCmd(const NetCmdBase& obj) {
    if (const auto* announced = obj.TryAs<LC_Cmd_ActionChest>())
        return Announce(*announced);
    if (const auto* ended = obj.TryAs<LC_Cmd_ChestEnd>())
        return End(*ended);
    if (const auto* opened = obj.TryAs<LC_Cmd_GetChestReward>())
        return OpenBox(*opened);
    // A reset names no chest: whatever is held goes, and the event is raised even when there was
    // none.
    if (obj.TryAs<LC_Cmd_ResetChest>()) {
        ActionChestInfo.reset();
        Raise<tagChestResetEvent>();
    }
    return true;
}

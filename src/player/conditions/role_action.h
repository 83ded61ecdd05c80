// The running activities: counters without an end, open for a period and paid in steps.
#pragma once

#include "config/tables/tasks.h"
#include "net/protocol/commands/action.h"
#include "player/conditions/condition_manager.h"
#include "player/events/reward_events.h"

struct ActionFamily {
    using Info = tagRoleActionInfo;
    using Config = tagActionConfig;
    using ListRequest = CL_Cmd_GetRoleActionInfo;
    using ListChanged = tagActionChangeEvent;
    static constexpr auto Id = &Info::ActionID;
    static constexpr auto Value = &Info::ActionValue;

    static const Config* FindConfig(u8 id);
    static bool Counts(EventTargetType kind);
    static ConditionRule RuleOf(const Config& config);
    static std::optional<i32> GoalOf(const Config&) { return std::nullopt; }
    static void Announce(u8 id) { Raise<tagOnceActionChangeEvent>(id); }
};

using RoleActionBase = Condition<ActionFamily>;

class RoleActionManager : public ConditionManager<ActionFamily> {
public:
    // Null until the list has arrived; the first call asks for it.
    const Map* GetActionArray() { return m_List.Get(); }
    Ptr GetAction(u8 id) const { return Held(id); }
    // Whether the player's record lists it as done with.
    bool GetActionIsFinish(u8 id) const;
    // Whether some step is reached and not yet rewarded.
    bool HasClaimableStep(u8 id) const;

    bool GetActionReward(u8 id, i32 stepId);
    void SendGetActionInfoByServer(u8 id);

    static constexpr u8 FirstRechargeID = 101;
    static constexpr u8 CannonOfferID = 102;
    static constexpr u8 BindingID = 105;

    Ptr GetFirstRechargeAction() const { return Held(FirstRechargeID); }
    bool GetFirstRechargeStatus() const { return !IsAction(FirstRechargeID); }
    // Checks nothing: the window offers it only when it is due.
    void GetFirstRechargeReward();

    bool HandleCmd(const NetCmdBase& command);

    // An activity has been paid out and has left the list.
    static inline Hook<void()> PaidOut;

private:
    void HandleGetActionReward(u8 id);
    bool HandleChangeActionInfo(const tagRoleActionInfo& info);
    bool HandleJoinActionInfo(u8 id);
    void HandleDelActionInfo(u8 id);
};

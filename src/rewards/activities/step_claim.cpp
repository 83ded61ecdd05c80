#include "rewards/activities/step_claim.h"

#include "net/protocol/commands/action.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"

// The answer is the activity's record, or for its last step the activity's end: either closes the claim's wait box.
PressBinding StepClaim::Press() {
    return GuardedPress(m_Claiming, UntilAnswer<LC_Cmd_GetOnceActionInfo, LC_Cmd_GetActionReward>().WithWait());
}

bool StepClaim::Send(u8 activity, i32 step) {
    return PlayerRole::Instance().ActionManager().GetActionReward(activity, step);
}

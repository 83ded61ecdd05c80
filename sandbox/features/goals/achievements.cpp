// Achievements: chains of goals that never start again.
#include "net/protocol/commands/achievement.h"
#include "net/protocol/commands/role.h"
#include "sandbox/features/goals/goal_chains.h"

namespace sandbox {
namespace {

// Fills in the Kind of GoalChains. Section names the configuration node and is also the key under
// which the counters are saved, so changing it affects both.
struct AchievementKind {
    static constexpr const char* Section = "FishAchievements";
    static constexpr const char* Row = "Achievement";
    static constexpr const char* Upper = "UpperFishAchievement";
    using Info = tagRoleAchievementInfo;
    using ListRequest = CL_Cmd_GetRoleAchievementInfo;
    using ListReply = LC_Cmd_GetRoleAchievementInfo;
    using OneRequest = CL_Cmd_GetOnceAchievementInfo;
    using OneReply = LC_Cmd_GetOnceAchievementInfo;
    using ClaimRequest = CL_Cmd_GetAchievementReward;
    using ClaimReply = LC_Cmd_GetAchievementReward;
    using Reached = LC_Cmd_AchievementAllEventFinish;
    using Joined = LC_Cmd_JoinAchievement;
    using ClaimedChange = LC_Cmd_ChangeRoleAchievementStates;
    // Pointers to members, which GoalChains applies with .* to read the id from a request and to
    // find the claimed bits in the role.
    static constexpr auto AskedId = &OneRequest::AchievementID;
    static constexpr auto ClaimedId = &ClaimRequest::AchievementID;
    static constexpr auto Claimed = &tagRoleInfo::AchievementStates;

    // All rows share one badge, so a single achievement that is ready to claim lights it.
    static Badge BadgeOf(pugi::xml_node) { return Badge::Achievement; }
};

using Achievements = GoalChains<AchievementKind>;
SANDBOX_FEATURE(Achievements);

}  // namespace
}  // namespace sandbox

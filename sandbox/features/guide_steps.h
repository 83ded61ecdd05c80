// How far each player has come in each of the guides.
#pragma once

#include "net/protocol/commands/role.h"
#include "sandbox/feature.h"

namespace sandbox {

class GuideSteps final : public Feature {
public:
    static constexpr u32 FirstStep = 1;
    static constexpr u32 Finished = 255;

    explicit GuideSteps(Sandbox& sandbox);

    // A guide that the configuration lacks counts as finished, and so does every guide of a player who has never
    // touched one while newcomers are not led.
    u32 StepOf(Account& account, u32 guide) const;
    static void SetStep(Account& account, u32 guide, u32 step);

    // Whether a new player starts at the first step of each guide. Tests of other features start past them.
    bool LeadsNewcomers = true;

private:
    void SendStep(Account& account, const CL_Cmd_GetRoleGroupGuideStep& request);
    void StoreStep(Account& account, const CL_Cmd_ChangeRoleGroupGuideStep& request);
    void FinishGuideTask(Account& account, const CL_Cmd_GetGuideTaskReward&);
};

}  // namespace sandbox

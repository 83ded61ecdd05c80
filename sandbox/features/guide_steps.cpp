/*
 * Answers what step a player has reached in a guide, stores the step the client reports, and
 * credits the guide task. Steps lie in the account's saved state, keyed by guide, and StepOf works
 * out a default for a guide without an entry. That default is never written back, so an untouched
 * guide follows the configuration and LeadsNewcomers at each request.
 */
#include "sandbox/features/guide_steps.h"

#include <utility>

#include "sandbox/features/goals/goals.h"

namespace sandbox {
namespace {

struct GuideProgress {
    static constexpr const char* Key = "guide";
    std::map<u32, u32> steps;
    bool taskFinished = false;
    SAVED_FIELDS(steps, taskFinished)
};

}  // namespace

SANDBOX_FEATURE(GuideSteps);

GuideSteps::GuideSteps(Sandbox& sandbox) : Feature(sandbox) {
    On(&GuideSteps::SendStep);
    On(&GuideSteps::StoreStep);
    On(&GuideSteps::FinishGuideTask);
}

u32 GuideSteps::StepOf(Account& account, u32 guide) const {
    // A stored step comes first, so it holds even for a guide that has no row in the
    // configuration.
    if (const u32* step = Find(account.State<GuideProgress>().steps, guide))
        return *step;
    const bool configured = Documents::Row(m_Sandbox.Docs().Game().child("GUID"), "ModleID", guide);
    return configured && LeadsNewcomers ? FirstStep : Finished;
}

void GuideSteps::SetStep(Account& account, u32 guide, u32 step) {
    account.State<GuideProgress>().steps[guide] = step;
}

void GuideSteps::SendStep(Account& account, const CL_Cmd_GetRoleGroupGuideStep& request) {
    LC_Cmd_GetRoleGroupGuideStep reply;
    reply.Group = request.Group;
    reply.Step = StepOf(account, request.Group);
    Send(account, reply);
}

void GuideSteps::StoreStep(Account& account, const CL_Cmd_ChangeRoleGroupGuideStep& request) {
    SetStep(account, request.Group, request.Step);
}

// The client goes on to claim the task's reward like any other.
void GuideSteps::FinishGuideTask(Account& account, const CL_Cmd_GetGuideTaskReward&) {
    LC_Cmd_GetGuideTaskReward reply;
    // The exchange sets the flag and yields its old value: the first request finds false and gets
    // a true result, later ones find true, get a false one and add nothing to the goal.
    reply.Result = !std::exchange(account.State<GuideProgress>().taskFinished, true);
    if (reply.Result)
        Get<Goals>().Count(account, Deed::FinishGuide);
    Send(account, reply);
}

}  // namespace sandbox

// The rewards for today's minutes online. Which are reached and which are claimed lies in the player's record.
#pragma once

#include <vector>

#include "base/hook.h"
#include "base/types.h"

struct LC_Cmd_GetAllOnlineReward;
struct NetCmdBase;
struct tagOnceOnlienReward;

class RoleOnlineReward {
public:
    static inline Hook<void()> ClaimFailed;
    static inline Hook<void(const std::vector<u16>& rewardIds)> AllClaimed;
    // The server has named the reward that comes next; 0 when none is left.
    static inline Hook<void(u8 id)> NextRewardReceived;

    // What the last claim of everything brought, as ids of the reward table.
    std::vector<u16> OnlineRewardList;

    // Whether the server has marked it as reached.
    bool IsCanGet(u8 ID) const;
    bool IsAlreadyGet(u8 ID) const;
    // The first that is still unclaimed, or null.
    const tagOnceOnlienReward* FindValiedReward() const;

    // Tells the player why when the answer is no.
    bool IsCanGetReward(u8 ID);
    bool GetOnlineReward(u8 ID) { return SendGetReward(ID); }
    bool SendGetReward(u8 ID);
    // Asks the server for today's seconds online.
    void GetOnlineSec();

    bool HandleCmd(const NetCmdBase& obj);

private:
    void ReceiveAllClaimed(const LC_Cmd_GetAllOnlineReward& part);
};

// The catch lottery. Certain fish add to a score, and after enough of them the player may draw at the best level that
// the score affords. The score and the count lie in the player's record.
#pragma once

#include <optional>

#include "base/hook.h"
#include "base/types.h"

struct CatchedData;
struct NetCmdBase;

class RoleLottery {
public:
    // The rate that the local seat is betting at; nothing while it has no cannon.
    static inline Hook<std::optional<u8>()> MyRateIndex;

    void OnRoleCatchByLottery(u8 FishTypeID, const CatchedData& cd);
    // The level to draw now; 0 for none.
    u8 GetLotteryID() const;
    // Tells the player why when the answer is no.
    bool IsCanStarLottery(u8 LotteryID);
    bool GetLotteryReward(u8 LotteryID);
    // Lets the others at the table see that the player is at the lottery.
    void RoleChangeLotteryUIStates(bool IsOpenOrClose);

    bool HandleCmd(const NetCmdBase& obj);
};

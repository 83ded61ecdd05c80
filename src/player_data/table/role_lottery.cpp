/*
 * Gathers lottery progress from catches and lets the player draw with it. A scoring catch raises
 * the score and the fish count held by Me(), and the checks before a draw read both. The draw
 * itself is the server's: progress is cleared when its successful reply arrives, not when the
 * request is sent.
 */
#include "player_data/table/role_lottery.h"

#include "base/numbers.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "net/protocol/commands/lottery.h"
#include "net/protocol/make_command.h"
#include "player/catched_data.h"
#include "player/events/table_events.h"
#include "player/managers/manager_set.h"
#include "player/managers/requests.h"
#include "player/roles/role_me.h"

namespace {

const ManagerRegistration<RoleLottery> Registration;

const tagLottery& Rules() {
    return FishConfig::Instance().m_LotteryConfig;
}

bool HasEnoughFish() {
    return Me().GetLotteryFishSum() >= Rules().MaxLotteryFishSum;
}

// 0 when the rate or the skill is not known.
u32 MultiplierOf(const CatchedData& cd) {
    if (cd.CatchType == CatchKind::Bullet || cd.CatchType == CatchKind::Laser) {
        const auto rateIndex = RoleLottery::MyRateIndex();
        return rateIndex ? AtOr(BulletSetting::BulletRate, *rateIndex) : 0;
    }
    if (cd.CatchType == CatchKind::Skill) {
        const SkillData* skill = At(SkillSetting::SkillDataList, cd.SubType);
        return skill ? skill->multiple : 0;
    }
    return 1;
}

void SetProgress(u32 score, u8 fish) {
    // Both values are stored before the event, so a handler never reads a new score with an old
    // count.
    Me().SetLotteryScore(score);
    Me().SetLotteryFishSum(fish);
    Raise<tagLotteryScoreChangeEvent>();
}

bool FinishDraw(const LC_Cmd_GetLotteryReward& reply) {
    if (reply.Result) {
        // A won draw at an unknown level is dropped whole: progress stays and nothing is reported.
        if (!Rules().LotteryMap.contains(reply.LotteryID))
            return false;
        // The entire score goes, not just the level's price: 250 points spent on a level of 200
        // leave 0.
        SetProgress(0, 0);
    }
    Report(reply.Result ? UOM_Lottery_Sucess : UOM_Lottery_Failed_3);
    Raise<tagLotteryResultEvent>(reply.LotteryID, reply.Result, reply.RewardID);
    return true;
}

}  // namespace

void RoleLottery::OnRoleCatchByLottery(u8 FishTypeID, const CatchedData& cd) {
    // A catch worth 0 does not count as a fish either. At multiplier 10, a fish of 5 adds 50
    // points. Without Saturate a count of 255 would wrap to 0 and lock the lottery again.
    if (const u32 score = MultiplierOf(cd) * Rules().GetFishLotteryScore(FishTypeID))
        SetProgress(Me().GetLotteryScore() + score, Saturate<u8>(Me().GetLotteryFishSum() + 1));
}

u8 RoleLottery::GetLotteryID() const {
    if (!HasEnoughFish())
        return 0;
    const tagLotteryOnce* best = nullptr;
    for (const auto& [id, level] : Rules().LotteryMap) {
        // With levels at 100, 200 and 500, a score of 250 gives the one at 200; of equal levels
        // the later in the map wins.
        if (level.NeedUseScore <= Me().GetLotteryScore() && (!best || level.NeedUseScore >= best->NeedUseScore))
            best = &level;
    }
    return best ? best->LotteryID : 0;
}

bool RoleLottery::IsCanStarLottery(u8 LotteryID) {
    const tagLotteryOnce* level = Find(Rules().LotteryMap, LotteryID);
    if (!level)
        return Refuse(UOM_Lottery_Failed_1);
    if (!HasEnoughFish())
        return Refuse(UOM_Lottery_Failed_4);
    if (Me().GetLotteryScore() < level->NeedUseScore)
        return Refuse(UOM_Lottery_Failed_2);
    return true;
}

bool RoleLottery::GetLotteryReward(u8 LotteryID) {
    return IsCanStarLottery(LotteryID) && SendRequest(MakeCommand<CL_Cmd_GetLotteryReward>(LotteryID));
}

void RoleLottery::RoleChangeLotteryUIStates(bool IsOpenOrClose) {
    SendRequest(MakeCommand<CL_Cmd_LotteryUIStates>(Me().GetUserID(), IsOpenOrClose));
}

bool RoleLottery::HandleCmd(const NetCmdBase& obj) {
    if (const auto* draw = obj.TryAs<LC_Cmd_GetLotteryReward>())
        return FinishDraw(*draw);
    if (const auto* window = obj.TryAs<LC_Cmd_LotteryUIStates>())
        Raise<tagTableLotteryUIChangeEvent>(window->dwUserID, window->IsOpen);
    return true;
}

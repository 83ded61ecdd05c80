/*
 * Keeps the player's rewards in the queue ms_Rewards, the oldest in front. StoreReward fills it,
 * while ShowBulletItem and PayRewardAtOnce each take one from the front. SendFinishOpenRandomRate
 * only reads the front, so it has to run before PayDueRewards removes that entry.
 */
#include "base/const_value.h"
#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "net/net_services.h"
#include "net/protocol/commands/message.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/random_rate/random_rate.h"
#include "scene_skills/scene_effect_mgr.h"

// The player's reward for a box game, kept from the server's word until it is shown, and the reports of a game's end.
namespace {

constexpr u8 DragonBoxReport = 2;

}  // namespace

void RandomRate::StoreReward(const LC_GetRandomFishBullet& reward) {
    // Bosses that were settled early are served first: with a count of 2 the next two rewards are
    // credited on arrival, and the third is queued.
    if (ms_PaidOnArrival > 0) {
        --ms_PaidOnArrival;
        SceneRuntime::PlayerMgr().UpdatePlayerGold(SceneRuntime::MyClientSeat(), reward.SurplusGold);
        return;
    }
    ms_Rewards.push_back({{reward.Items.begin(), reward.Items.end()}, reward.SurplusGold});
}

void RandomRate::ForgetReward() {
    ms_Rewards.clear();
    // Goes with the queue; a count left over would credit a later reward without its show.
    ms_PaidOnArrival = 0;
}

void RandomRate::PayRewardAtOnce(ClientSeatId clientSeat) {
    if (ms_Rewards.empty()) {
        ++ms_PaidOnArrival;
        return;
    }
    SceneRuntime::PlayerMgr().UpdatePlayerGold(clientSeat, ms_Rewards.front().SuplusGoldNum);
    ms_Rewards.pop_front();
}

void RandomRate::ShowBulletItem(ClientSeatId clientSeat) {
    if (!HasReward())
        return GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext228"), 3);
    const Reward reward = std::move(ms_Rewards.front());
    ms_Rewards.pop_front();
    // Cards need both the player and the table's UI; the gold below is shown without them too.
    if (const ScenePlayer* me = SceneRuntime::PlayerMgr().MySelf(); me && SceneLogicUI::Instance)
        for (const tagGetItem& item : reward.GetItems)
            for (u32 i = 0; i < std::min<u32>(item.ItemSum, ConstValue::MAXFALLDOWNCOUNT); ++i)
                SceneLogicUI::Instance->MoveCard(Vec3(0), {me->Launcher.LauncherPos(), 0}, item.ItemID, true);
    if (reward.SuplusGoldNum != 0) {
        PlaySound(Audio::OrdianryMusic::BossDead);
        const auto coins = static_cast<u8>(Random::Shared().Range(5, 10));
        SceneRuntime::EffectMgr().ShowGoldEffect(reward.SuplusGoldNum, Vec3(0), clientSeat, coins);
    }
}

void RandomRate::PayDueRewards() {
    // The count falls even if the queue runs empty, in which case ShowBulletItem shows its tip
    // instead.
    for (; m_RewardsDue > 0; --m_RewardsDue)
        ShowBulletItem(mClientSeat);
}

void RandomRate::SendFinishOpenRandomRate() {
    // Cleared before the check for a reward, so that OnQuit does not try again when there was
    // nothing to report.
    mSendFinish = false;
    if (!HasReward())
        return;
    const Reward& reward = ms_Rewards.front();
    // Fills the fields that both reports have in common, so the two carry the same rate, gold and
    // items.
    const auto send = [&](auto& report) {
        report.Type = DragonBoxReport;
        report.Rate = mRate.Value;
        report.SurplusGold = reward.SuplusGoldNum;
        report.Items = reward.GetItems;
        NetServices::Instance().Send(report);
    };
    CL_OpenRandomRateFinish finish;
    finish.Seat = SeatIndex(SceneRuntime::ClientToServerSeat(mClientSeat));
    send(finish);
    LC_OpenRandomRateFinish_Broad announcement;
    announcement.tableType = SceneRuntime::SceneLogic()->GetRoomTypeID();
    announcement.fishType = mToFishType;
    announcement.NickName = Me().GetNickName();
    send(announcement);
}

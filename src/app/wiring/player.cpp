/*
 * Connects the player's model to the windows and to the running scene. CurrentTable is given its
 * meaning here, and economy.cpp relies on it before it touches the scene. A new VIP level opens
 * its own celebration, while the share, online-reward and lucky-wheel hooks update only windows
 * that are already open.
 */
#include "app/role_events/msg_event_handle.h"
#include "app/wiring/wiring.h"
#include "base/containers.h"
#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "net/protocol/commands/lucky.h"
#include "player/events/role_event.h"
#include "player/role_info.h"
#include "player/running_table.h"
#include "rewards/lucky/hall_lucky.h"
#include "rewards/online/online_reward_wnd.h"
#include "rewards/online/ui_online_reward_wnd.h"
#include "rewards/share/hall_share.h"
#include "rewards/vip/ui_effect_play_wnd.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/guide/guid.h"

const Wiring Connect([] {
    tagMsgEventBase::Raised = MsgEventHandle::HandleMsg;
    // A table exists exactly as long as the scene logic does. Room type and seat are read afresh
    // at each call, so callers should ask again instead of keeping an old answer.
    CurrentTable = []() -> std::optional<RunningTable> {
        if (const Ref<SceneLogic> scene = SceneRuntime::SceneLogic())
            return RunningTable{scene->GetGroupRoomType(), SceneRuntime::MyClientSeat()};
        return std::nullopt;
    };

    RoleInfo::VipLevelReached = [](u8 level) {
        WindowsManager::Instance().Open<UIEffectPlayWnd>(Forever(), [level](UIEffectPlayWnd& effect) {
            effect.SetVipLevel(level);
            // The server pays the level's reward as the level is reached: the pop-up, in front of the celebration,
            // says what came with the level.
            const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, level);
            // A level without an entry, or with reward id 0, gets the celebration but no pop-up.
            // The single id is wrapped in a list because ShowLevelRewards takes several.
            if (vip && vip->CurrceyLevel.RewardID != 0)
                GlobalHallUIMgr::ShowLevelRewards(level, std::vector<u16>{vip->CurrceyLevel.RewardID});
        });
    };
    RoleInfo::Shared = [] {
        if (const auto share = HallShare::Instance)
            share->UpdateState();
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->RefreshAllWarningState();
    };
    // The two online-reward windows are independent, so each is tested and refreshed by itself.
    RoleInfo::OnlineRewardsChanged = [] {
        if (OnlineRewardWnd::Instance())
            OnlineRewardWnd::GetOnlineSec();
        if (const Ref<UIOnlineRewardWnd> list = UIOnlineRewardWnd::Instance)
            list->UpdateRewardData();
    };
    RoleInfo::VipTableTimeChanged = SceneLogic::SetVIPFishTime;
    RoleInfo::GuideStepReceived = GUID::HandleGUID;
    // A result that comes when the wheel's window is closed is dropped here, as there is no wheel
    // left to stop.
    RoleInfo::LuckyWheelStopped = [](u16 result) {
        if (const Ref<HallLucky> wheel = HallLucky::Instance)
            wheel->EndStartLuacky(result);
    };
    RoleInfo::LuckyRecordsReceived = [](std::span<const tagLuckyDail> winners) {
        if (const Ref<HallLucky> wheel = HallLucky::Instance)
            wheel->UpdateRecords(winners);
    };
});

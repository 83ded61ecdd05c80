// The windows behind GlobalHallUIMgr that need the player's data. Most callers go through that facade; this is for
// what it does not offer, such as GlobalWindows::Instance().Head.PlayHeadTween().
#pragma once

#include <memory>

#include "base/singleton.h"
#include "global_ui/global_contact_service.h"
#include "global_ui/head/head_wind.h"
#include "global_ui/notices/notic_mgr.h"
#include "global_ui/pay_buy_confirm_ui.h"
#include "global_ui/rewards/activity_reward_wnd.h"

class GlobalWindows : public Singleton<GlobalWindows> {
public:
    void Load();
    // On the 1/24 s tick.
    void Update(f32 delta);
    // At a log-off. The notices go on until ShutDowNotic.
    void ShutDown();
    void ShutDowNotic();

    HeadWind Head;
    NoticMgr Notices;
    ActivityRewardWnd Rewards;
    PayBuyConfirmUI PayConfirm;
    GlobalContactService Service;

private:
    // The shop opens from many places, and its layout is large, so it is read once at log-on and kept.
    std::shared_ptr<class Prefab> m_ShopLayout;
};

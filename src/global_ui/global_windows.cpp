/*
 * Loads the game-wide windows, drives them each frame and closes them. Notices are closed
 * separately, by ShutDowNotic.
 */
#include "global_ui/global_windows.h"

#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"
#include "global_ui/notices/global_notice.h"
#include "shop/pay/pay_logic_ui.h"

void GlobalWindows::Load() {
    Head.Init();
    Service.InitObj();
    Rewards.InitObj();
    m_ShopLayout = Resources::Load<Prefab>(PayLogicUI::WindowPath);
}

void GlobalWindows::Update(f32 delta) {
    NoticeScroller::PollChannels(Notices);
    Rewards.Upate(delta);
    Head.UpdateMatchTime();
    Head.UpdateGameDelayedData();
}

void GlobalWindows::ShutDown() {
    Rewards.ShutDown();
    Head.ShutDown();
}

void GlobalWindows::ShutDowNotic() {
    // Closes the channels that Update polls into Notices before emptying it.
    NoticeScroller::CloseChannels();
    Notices.ClearNotice();
}

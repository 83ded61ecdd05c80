#include "global_ui/global_windows.h"

#include "base/not_built_yet.h"
#include "global_ui/notices/global_notice.h"

void GlobalWindows::Load() {
    Head.Init();
    Service.InitObj();
    Rewards.InitObj();
    NotBuiltYet("PayLogicUI::WindowPath");  // Load the shop's layout ahead.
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
    NoticeScroller::CloseChannels();
    Notices.ClearNotice();
}

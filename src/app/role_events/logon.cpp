// Logging off, a frozen account, and the queue before the game server.
#include "app/role_events/event_actions.h"
#include "base/format.h"
#include "base/not_built_yet.h"
#include "core/global_hall_ui_mgr.h"
#include "player/events/player_events.h"
#include "player/player_role.h"

namespace {

// A shorter queue passes too quickly to be worth a window.
constexpr u32 ShortestQueueShown = 10;

void ReturnToLogon() {
    PlayerRole::Instance().OnUserLogout();
    GlobalHallUIMgr::Instance().ShutDown();
}

void ShowFrozenAccount(const tagLogonAccountFreezeEvent& event) {
    ShowHint(KeyText("UOM_Logon_Account_Freeze", event.EndTime.ToString()));
    NotBuiltYet("LogonLogicUI::ShowLogonButton");  // true, while there is a LogonRuntime.
}

// "Connected" or "reconnected", then the number of players ahead and the wait in seconds.
void ShowQueue(const tagQueueWriteEvent& event) {
    const std::string tmpWriteinfo = Format(event.IsLogon ? "玩家连接成功 排队人数为 {0}  排队等待时间为 {1} 秒"
                                                          : "玩家重新连接成功 排队人数为 {0}  排队等待时间为 {1} 秒",
                                            event.WriteIndex, event.WriteSec);
    const auto postText = [tmpWriteinfo] {
        EventsManager::UINotificationEvents(UIEventStringType::SetWriteLabel, tmpWriteinfo);
    };
    if (event.WriteIndex >= ShortestQueueShown)
        NotBuiltYet("Logic_Write::WindowPath");  // Open it, with postText as the callback.
    postText();
}

}  // namespace

void AddLogonActions(EventActions& actions) {
    actions.On<tagReturnLogonEvent>(ReturnToLogon);
    actions.On(ShowFrozenAccount);
    actions.On(ShowQueue);
}

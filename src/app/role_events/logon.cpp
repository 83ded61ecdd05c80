// Logging off, a frozen account, and the queue before the game server.
#include "app/role_events/event_actions.h"
#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/windows_manager.h"
#include "logon/global_logon.h"
#include "logon/logon_runtime.h"
#include "logon/windows/queue_window.h"
#include "player/events/player_events.h"
#include "player/player_role.h"

namespace {

// A shorter queue passes too quickly to be worth a window.
constexpr u32 ShortestQueueShown = 10;

const Lifetime Forever;

void ReturnToLogon() {
    GlobalLogon::Instance().OnLogOff();
    PlayerRole::Instance().OnUserLogout();
    GlobalHallUIMgr::Instance().ShutDown();
}

void ShowFrozenAccount(const tagLogonAccountFreezeEvent& event) {
    ShowHint(KeyText("UOM_Logon_Account_Freeze", event.EndTime.ToString()));
    LogonRuntime::ShowLogonButtons();
}

// "Connected" or "reconnected", then the number of players ahead and the wait in seconds.
void ShowQueue(const tagQueueWriteEvent& event) {
    const std::string tmpWriteinfo = Format(event.IsLogon ? "玩家连接成功 排队人数为 {0}  排队等待时间为 {1} 秒"
                                                          : "玩家重新连接成功 排队人数为 {0}  排队等待时间为 {1} 秒",
                                            event.WriteIndex, event.WriteSec);
    const auto postText = [tmpWriteinfo] { EventsManager::UINotificationEvents(UIEvent::SetWriteLabel, tmpWriteinfo); };
    if (event.WriteIndex >= ShortestQueueShown)
        WindowsManager::Instance().Open<Logic_Write>(&Forever, [postText](Logic_Write&) { postText(); });
    postText();
}

}  // namespace

void AddLogonActions(EventActions& actions) {
    actions.On<tagReturnLogonEvent>(ReturnToLogon);
    actions.On(ShowFrozenAccount);
    actions.On(ShowQueue);
}

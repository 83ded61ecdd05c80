/*
 * Answers the session's commands from the server and dials again after the line is lost.
 * ReconnectServer counts the call and starts TryAfter, which waits and then dials; OnTryEnded
 * either asks the server to take the session back or goes round again. The server's answer comes
 * in through Handle, where ResumeInHall or ResumeAtTable stores the new session number and sets
 * the count back to zero. The count, the waiting routine and the start times of the tries are
 * shared by these steps, and OnLogOff clears the count, the routine and the failed try's start.
 */
#include "logon/global_logon.h"

#include <algorithm>

#include "base/log.h"
#include "config/server_setting.h"
#include "config/update/version_manager.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/join_room_data.h"
#include "core/logic/logic_manager.h"
#include "engine/frame_time.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/server_connector.h"
#include "logon/windows/queue_window.h"
#include "net/net_services.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/commands/table.h"
#include "net/protocol/make_command.h"
#include "player/events/player_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_exchange.h"
#include "sea/seats.h"

namespace {

constexpr f32 OtherLogonTipSeconds = 5;

void LogOff() {
    LogicManager::Instance().LogOff();
}

void HideLineTrouble() {
    GlobalHallUIMgr::Instance().ShowSystemBrokenLine(false);
    CloseWaitBox();
}

}  // namespace

bool GlobalLogon::Handle(const NetCmdPack& pack) {
    const NetCmdBase& reply = *pack.cmd;
    switch (reply.GetCmdType()) {
        case CMD_LC_AccountOnlyIDFailed:
            Logic_Write::Close();
            GlobalHallUIMgr::Instance().GetHintWnd().SetHint("Login Failed");
            return true;
        case CMD_LC_AccountOnlyIDSuccess:
            ResumeInHall(reply.As<LC_Cmd_AccountOnlyIDSuccess>());
            return true;
        // The count is left as it is here, so a round that ends with this answer still uses up one
        // of the tries.
        case CMD_LC_ResetLogonGameServer:
            Logic_Write::Close();
            HideLineTrouble();
            ReconnectServer();
            return true;
        case CMD_LC_AccountLogonToScreen:
            ResumeAtTable(reply.As<LC_Cmd_AccountLogonToScreen>());
            return true;
        case CMD_LC_ServerChangeSocket:
            OnLoggedOnElsewhere();
            return true;
        case CMD_LC_LogonQueueWrite: {
            const auto& queue = reply.As<LC_Cmd_LogonQueueWrite>();
            Raise<tagQueueWriteEvent>(queue.WriteIndex, queue.WriteSec, true);
            return true;
        }
        case CMD_LC_CheckVersionError:
            LogOff();
            Report(UOM_Logon_Version_Error);
            return true;
        case CMD_LC_AccountIsFreeze:
            AnnounceFreeze(reply.As<LC_Cmd_AccountIsFreeze>().EndTime);
            CloseLogonWait();
            LogOff();
            LogonRuntime::ShowLogonButtons();
            return true;
        default:
            return false;
    }
}

void GlobalLogon::ResumeInHall(const LC_Cmd_AccountOnlyIDSuccess& reply) {
    Logic_Write::Close();
    // The role has to be set before the next lines, which ask it whether the account can be reset
    // and save the answer with the account.
    Me().SetRoleInfo(reply.RoleInfo);
    AccountData& accounts = Accounts();
    accounts.TAG = Me().GetIsCanResetAccount();
    accounts.AddLogonAccount(accounts.AccountInfo());
    accounts.SaveAccountData();
    m_OnlyID = reply.RandID;
    ResetConnectCount = 0;

    PlayerRole::Instance().RoleExChange().SetPlayerRoleIsShowExChange();
    LogicManager::Instance().SkipToHall();
    PlayerRole::Instance().OnRoleResetOtherInfo();
}

void GlobalLogon::ResumeAtTable(const LC_Cmd_AccountLogonToScreen& reply) {
    // Tested before anything is touched: a bad seat leaves the session number, the count and the
    // stored accounts as they were.
    if (!ToServerSeat(reply.SeatID))
        return LogError("The server gave back seat {}, which no table has", reply.SeatID);
    Logic_Write::Close();
    Accounts().TAG = Me().GetIsCanResetAccount();
    Accounts().SaveAccountData();
    EnableAutoLogon();
    m_OnlyID = reply.RandID;
    ResetConnectCount = 0;

    JoinRoomData table;
    table.RoomID = reply.bTableTypeID;
    table.BackgroundImage = reply.BackgroundImage;
    table.LauncherType = reply.LauncherType;
    table.Seat = reply.SeatID;
    table.RateIndex = reply.RateIndex;
    table.Energy = reply.Energy;
    // The player left the table as the line went, and the leave went with it: it is sent again, so that the server
    // no longer keeps a seat for a player who is in the hall.
    if (LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_HALL)
        NetServices::Instance().Send(CL_Cmd_LeaveTable());
    else
        LogicManager::Instance().SkipToScene(table);
    CloseLogonWait();
    GlobalHallUIMgr::Instance().ShowSystemBrokenLine(false);
}

void GlobalLogon::OnLoggedOnElsewhere() {
    ResetConnectCount = 0;
    LogOff();
    ShowKeyTip("Account_OtherLogon", OtherLogonTipSeconds);
}

// The notice stays up from the loss to the last try, through the pauses between tries.
void GlobalLogon::ReconnectServer() {
    GlobalHallUIMgr& ui = GlobalHallUIMgr::Instance();
    // Calls 1 to 5 may lead to a try; the sixth gives up and shows the message, whose click logs
    // off.
    if (++ResetConnectCount > MaxReconnects) {
        // No attempt follows, so the notice that one is under way gives way to the message.
        m_NextTry.Stop();
        ui.ShowSystemBrokenLine(false);
        return ui.GetHintWnd().SetHint("", KeyText("ResetConnectFail"), {.Clicked = {&m_Lifetime, LogOff}});
    }
    ui.ShowSystemBrokenLine(true);
    // Only one pause or dial runs at a time. A call that arrives during either has raised the
    // count but starts nothing.
    if (ServerConnector::Instance().IsConnecting() || m_NextTry.IsRunning())
        return;
    const std::size_t tryIndex = std::clamp<int>(ResetConnectCount - 1, 0, MaxReconnects - 1);
    const i64 now = FrameTime::RealNowMs();
    // The time since the failed try began is taken off the pause. On the second call the pause is
    // 2000 ms: a try that took 500 ms leaves 1500 ms to wait, one that took 3000 ms gives -1000,
    // which is raised to 0, and the next try starts without a wait. After a fresh loss no start is
    // stored, so spent is 0 and the pause is whole. The exchange empties the field, so that one
    // start is never used twice.
    const i64 spent = now - std::exchange(m_FailedTryBegan, std::nullopt).value_or(now);
    const i64 pause = FrameTime::Milliseconds(PauseBeforeTry[tryIndex]) - spent;
    m_NextTry = Routines::Start(m_Lifetime, TryAfter(static_cast<f64>(std::max<i64>(0, pause)) / 1000));
}

Routine GlobalLogon::TryAfter(f64 seconds) {
    if (seconds > 0)
        co_await RealSeconds(static_cast<f32>(seconds));
    // The device may be on another network by now, which the next logon has to know too.
    ServerAddress gate = ServerAddress::Gate();
    gate.Prepare = VersionManager::SwitchUpdateInterNetwork;
    // Noted before dialling, so that the time the dial itself takes counts towards the next pause.
    m_TryBegan = FrameTime::RealNowMs();
    ServerConnector::Instance().StartConnect(gate, {&m_Lifetime, [this](bool connected) { OnTryEnded(connected); }});
}

void GlobalLogon::OnTryEnded(bool connected) {
    if (connected)
        return ResetLogonGameServer();
    // Passed on only when the try fails; this is how ReconnectServer tells a failed try from a new
    // loss.
    m_FailedTryBegan = m_TryBegan;
    ReconnectServer();
}

// A line that connects is not yet a session: the user's and the session's numbers let the server
// find the old one. The count therefore stays until the server's answer arrives.
void GlobalLogon::ResetLogonGameServer() {
    NetServices::Instance().Send(MakeCommand<CL_Cmd_ResetLogonGameServer>(
        Me().GetUserID(), m_OnlyID, ServerSetting::ClientVer, ServerSetting::RES_VERSION));
    HideLineTrouble();
}

void GlobalLogon::OnLogOff() {
    // The pause is stopped as well as the dial, or the routine would wake after the log-off and
    // connect again.
    m_NextTry.Stop();
    // A start left over from this session would shorten the first pause of the next one.
    m_FailedTryBegan.reset();
    ServerConnector::Instance().Cancel();
    ResetConnectCount = 0;
    Logic_Write::Close();
}

void GlobalLogon::SaveAccountPassWord(const PasswordDigests& words) {
    const AccountData::Entry account = Accounts().AccountInfo();
    if (!account->IsPassword)
        return;
    account->SetDigests(words[0], words[1], words[2]);
    Accounts().AddLogonAccount(account);
}

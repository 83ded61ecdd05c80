/*
 * Drives a logon attempt from state to state, up to the point where requests and answers take
 * over. Begin and JoinHall set m_State and connect; once there is a line, SendLogonData is called.
 * Update ends an attempt that waits too long, and StateChanged ends one whose line breaks.
 * Failures leave LOGON_ERROR behind and close the wait box, so that a new attempt can start.
 */
#include "logon/logon_logic.h"

#include "base/log.h"
#include "core/global_hall_ui_mgr.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/server_connector.h"
#include "logon/windows/queue_window.h"
#include "net/net_services.h"
#include "platform/game_appliction.h"
#include "player/managers/requests.h"
#include "scene/logon_fish/single_out_fish.h"

bool LogonLogic::Init(ILogicUI& ui, const LogicParams&) {
    m_LogicUI = &ui;
    NetServices::Instance().SetCmdHandler(this);
    LogonRuntime::Init(*this);
    GlobalHallUIMgr::ShutDowNotic();
    Accounts().LoadAccountData();
    SingleOutFish::GetInstance().RandOutFish();
    return true;
}

void LogonLogic::Shutdown() {
    ServerConnector::Instance().Cancel();
    LogonRuntime::Shutdown();
    SingleOutFish::GetInstance().OverOutFish();
}

// Gives null when no UI is set or when it is of another type, so callers have to test the result.
Ref<LogonLogicUI> LogonLogic::LogicUI() const {
    return dynamic_cast<LogonLogicUI*>(m_LogicUI.Get());
}

bool LogonLogic::IsWaitLogon() const {
    return m_State == LOGON_INIT || m_State == LOGON_NET_ERROR || m_State == LOGON_ERROR;
}

// Clears what an earlier attempt left behind before it connects. The state must be set before
// BeginConnect, which picks the server by it and may send at once.
void LogonLogic::Begin(LogonState way) {
    // A registration that never got its answer must not be stored by the logon that follows it.
    if (way != LOGON_REGISTER_LOGINNING)
        Accounts().SetRegiterInfo(nullptr);
    m_RegisteredPassword.clear();
    m_ConcernsCurrentAccount = way == LOGON_NORMAL_LOGINNING;
    m_IsNewRsg = false;
    m_State = way;
    BeginConnect();
}

void LogonLogic::JoinHall() {
    m_State = LOGON_CONNECT_HALL;
    BeginConnect();
}

void LogonLogic::BeginConnect() {
    // Starting from zero here gives each server its own time: 15 s at the logon server and then 15
    // s at the game server do not reach the limit of 20.
    m_Timeout = 0;
    ServerConnector& connector = ServerConnector::Instance();
    // A line that is already open is used again without dialling.
    if (NetServices::Instance().IsConnected() && !connector.IsConnecting())
        return SendLogonData();
    connector.StartConnect(m_State == LOGON_CONNECT_HALL ? ServerAddress::Gate() : ServerAddress::NextLogonServer(),
                           {this, [this](bool connected) { OnConnectEnded(connected); }});
}

void LogonLogic::OnConnectEnded(bool connected) {
    if (connected)
        return SendLogonData();
    ShowLogonErrMsg();
    Abandon();
}

void LogonLogic::ShowLogonErrMsg() {
    ShowKeyTip("connect_server_err", LogonTipSeconds);
    LogonRuntime::ShowLogonButtons();
}

void LogonLogic::Update(f32 delta) {
    if (m_State == LOGON_INIT || m_State == LOGON_ERROR || m_State == LOGON_WRITE || m_State == LOGON_SDK_LOGON_WAIT)
        return;
    // The web service has a time-out of its own.
    if (m_WebLogon.IsRunning())
        return;
    // Time adds up only in the states that wait for a server; during the web logon it stands still
    // and then goes on from where it was.
    m_Timeout += delta;
    if (m_Timeout >= TimeoutSeconds)
        GiveUp();
}

void LogonLogic::GiveUp() {
    m_Timeout = 0;
    // Read before Fail, which sets LOGON_ERROR and so makes IsAtGameServer false; the tip would
    // then name the wrong server.
    const bool atGameServer = IsAtGameServer();
    LogError("The {} gave no answer within {} s of the logon", atGameServer ? "game server" : "logon server",
             TimeoutSeconds);
    ShowKeyTip(atGameServer ? "join_hall_error" : "connect_server_err", LogonTipSeconds);
    Fail();
    LogonRuntime::ShowLogonButtons();
    GameAppliction::GetInstance().Logout();
}

// A line that breaks while the player waits for it, with its answer spoilt or cut short, ends the attempt as a
// time-out would, at once.
void LogonLogic::StateChanged(NetState state) {
    if (state != NetState::NET_DISCONNECT)
        return;
    NetServices::Instance().ClearCmd();
    Logic_Write::Close();
    // The line of an attempt that was given up is hung up while the next one is dialled, which goes on.
    if (ServerConnector::Instance().IsConnecting())
        return;
    // Both values are read before the state is overwritten. A line that we hang up ourselves, or
    // that breaks when no attempt is under way, ends in LOGON_ERROR without a message or a logout.
    const bool wasWaiting = !m_HangingUp && !IsWaitLogon();
    const bool atGameServer = IsAtGameServer();
    m_State = LOGON_ERROR;
    if (!wasWaiting)
        return;
    m_Timeout = 0;
    LogError("The line to the {} broke during the logon", atGameServer ? "game server" : "logon server");
    ShowKeyTip("logon_line_lost", LogonTipSeconds);
    CloseLogonWait();
    LogonRuntime::ShowLogonButtons();
    GameAppliction::GetInstance().Logout();
}

// The flag is up only during the call to Disconnect, so that a loss reported from within it counts
// as our own.
void LogonLogic::HangUp() {
    m_HangingUp = true;
    NetServices::Instance().Disconnect();
    m_HangingUp = false;
}

void LogonLogic::Abandon() {
    m_State = LOGON_ERROR;
    CloseLogonWait();
}

void LogonLogic::Abandon(UserOperateMessage reason) {
    Report(reason);
    Abandon();
}

// The state is already LOGON_ERROR when the line is hung up, so StateChanged sees no attempt that
// waits.
void LogonLogic::Fail() {
    Abandon();
    ServerConnector::Instance().Cancel();
    HangUp();
}

void LogonLogic::Fail(UserOperateMessage reason) {
    Report(reason);
    Fail();
}

// The answers of the logon server and the game server, up to the hand-over to the hall.

#include "base/log.h"
#include "config/server_setting.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/screen_utility.h"
#include "logon/global_logon.h"
#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/forget_password.h"
#include "logon/windows/logon_init_wnd.h"
#include "logon/windows/queue_window.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "platform/analytics_instance.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "platform/web/web_service.h"
#include "player/events/player_events.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/delivery/role_exchange.h"

namespace {

// What the logon server says that it has answered.
constexpr u8 AnsweredAccountLogon = 1;
constexpr u8 AnsweredRegistration = 2;

enum class PhoneError : u8 { None, BadNumber, UnknownNumber, WrongCode, ServerFault };
enum class ResetResult : u8 { BadNumber = 51, OtherAccount = 52, NotSent = 53, Done = 55, WrongCode = 57 };

std::string_view TipFor(ResetResult result) {
    switch (result) {
        case ResetResult::BadNumber:
            return "Ec_PhoneLogon_Error01";
        case ResetResult::OtherAccount:
            return "UOM_Operate_GetPhoneVerificationNum_Failed_3";
        case ResetResult::NotSent:
            return "UOM_Operate_GetPhoneVerificationNum_Failed_4";
        case ResetResult::Done:
            return "ohtertext139";
        case ResetResult::WrongCode:
            return "UOM_Operate_BindPhone_Failed_2";
    }
    return "ohtertext140";
}

AccountData::Entry MakeEntry(const std::string& name, u32 crc1, u32 crc2, u32 crc3, bool keepsPassword) {
    auto entry = std::make_shared<NormalAccountInfo>();
    entry->UID = name;
    entry->SetDigests(crc1, crc2, crc3);
    entry->IsPassword = keepsPassword;
    return entry;
}

void SetGate(u32 ip, u16 port) {
    ServerSetting::HallServerIP = Utility::IpToStringType(ip).value_or("");
    ServerSetting::HallServerPort = port;
}

void LogOutOfHost() {
    GameAppliction::GetInstance().Logout();
}

void ReportPlayerToChannel(const tagRoleInfo& role) {
    constexpr i32 Zone = 1;
    constexpr i32 Vip = 1;
    GameAppliction::GetInstance().SetExtraData("enterServer", ApplictionCallback::GetInstance().GetLogonData().UID,
                                               role.NickName, role.wLevel, Zone, KeyText("channeltext1", Zone),
                                               static_cast<i32>(role.dwGlobeNum), Vip, KeyText("channeltext2"));
}

}  // namespace

bool LogonLogic::Handle(const NetCmdPack& pack) {
    return Dispatch<LC_Cmd_AccountOnlyID, LC_Cmd_AccountOnlyIDSuccess, LC_Cmd_AccountOnlyIDFailed,
                    LC_Cmd_LogonQueueWrite, LC_Cmd_GetNewAccount, LC_Cmd_CheckVersionError, LC_Cmd_AccountIsFreeze,
                    LC_Cmd_ChannelLogon, LC_Cmd_PhoneLogon, LC_Cmd_PhoneLogonCheck, LC_Cmd_SaveAccountInfo,
                    LC_Cmd_PhoneResetSecPwd, LC_Cmd_WeiXinLogon, LC_Cmd_QQLogon, LC_Cmd_RsgNewAccount,
                    NetCmdLogonResult, NetCmdLogonResultSimple, NetCmdLogonHallResult>(*pack.cmd);
}

template <class... Replies>
bool LogonLogic::Dispatch(const NetCmdBase& command) {
    const auto take = [&]<class Reply>(std::type_identity<Reply>) {
        if (command.GetCmdType() != Reply::UsualType)
            return false;
        // Any other answer means that the wait in the queue is over.
        if (Reply::UsualType != CMD_LC_LogonQueueWrite)
            Logic_Write::Close();
        OnReply(command.As<Reply>());
        return true;
    };
    return (take(std::type_identity<Replies>()) || ...);
}

void LogonLogic::OnReply(const LC_Cmd_AccountOnlyID& reply) {
    const bool accepted = reply.dwUserID != 0;
    if (reply.LogonTypeID == AnsweredAccountLogon)
        Report(accepted ? UOM_Logon_NormalLogon_Sucess : UOM_Logon_NormalLogon_Failed_4);
    else if (reply.LogonTypeID == AnsweredRegistration)
        Report(accepted ? UOM_Logon_Register_Sucess : UOM_Logon_Register_Failed_4);

    if (accepted)
        OnAccepted(reply);
    else
        OnRefused();
}

void LogonLogic::OnAccepted(const LC_Cmd_AccountOnlyID& reply) {
    ShowLogonWait("join_hall_wait");
    HangUp();
    m_UserID = reply.dwUserID;
    m_OnlyID = reply.dwOnlyID;
    EnableAutoLogon();

    AccountData& accounts = Accounts();
    const AccountData::Entry registered = accounts.RegiterInfo();
    const bool isRegistration = registered && !registered->UID.empty();
    if (isRegistration)
        Keep(registered);
    else
        accounts.AddLogonAccount(accounts.AccountInfo());
    accounts.SetRegiterInfo(nullptr);

    SetGate(reply.GateIp, reply.GatePort);
    ServerSetting::NewIP = reply.GameIp;
    ServerSetting::NewPort = reply.GamePort;
    ServerSetting::SetPingIP(ServerSetting::HallServerIP);
    if (!isRegistration)
        return JoinHall();
    // On the way to the game server already, as far as the screen goes.
    m_State = LOGON_CONNECT_HALL;
    m_WebLogon =
        Routines::Start(this, LogOnToWebThenJoinHall(registered->UID, std::exchange(m_RegisteredPassword, {})));
}

// Every other way to the hall passes the web service first, whose answer holds the key of the web requests that the
// hall and the tables make, and the profile that the head bar shows. The name and password of a new account open its
// web account as well. Whatever the web service says, the player goes on to the hall; a failure has been told as a tip.
Routine LogonLogic::LogOnToWebThenJoinHall(std::string name, std::string password) {
    WebAccount& web = ApplictionCallback::GetInstance();
    const LoginInputParameter parameters{.type = WebLogonKind::Account, .thirdkey = name, .password = password};
    auto request = WebService::Post(WebService::LogonCode, parameters);
    const std::optional<Json> data = co_await request;
    if (m_State != LOGON_CONNECT_HALL)
        co_return;  // The line broke meanwhile.
    if (data && !web.ApplyLogonReply(*data))
        LogError("The web service's answer to a new account's logon holds no profile");
    JoinHall();
}

void LogonLogic::OnRefused() {
    Abandon();
    AccountData& accounts = Accounts();
    if (m_ConcernsCurrentAccount)
        accounts.AccountInfo()->SetDigests(0, 0, 0);
    accounts.SetRegiterInfo(nullptr);
    accounts.AutoInfo.IsAuto = false;
    accounts.SavaeAutoLogin();

    LogonRuntime::ShowLogonButtons();
    if (LogonInitWnd::Instance)
        LogonInitWnd::Instance->UpdateAccount();
    LogOutOfHost();
    LogicUI()->UpdateLogonUIInfo();
}

// A full store refuses the account, and then the current one is still somebody else's.
void LogonLogic::Keep(AccountData::Entry account) {
    Accounts().AddLogonAccount(account);
    m_ConcernsCurrentAccount = Accounts().AccountInfo() == account;
}

void LogonLogic::OnReply(const LC_Cmd_AccountOnlyIDSuccess& reply) {
    Me().SetRoleInfo(reply.RoleInfo);
    PlayerRole::Instance().RoleExChange().SetPlayerRoleIsShowExChange();
    GlobalLogon::Instance().SetOnlyID(reply.RandID);

    AccountData& accounts = Accounts();
    accounts.TAG = Me().GetIsCanResetAccount();
    if (m_ConcernsCurrentAccount)
        accounts.AccountInfo()->mName = reply.RoleInfo.NickName;
    accounts.SaveAccountData();

    if (AnalyticsInstance::Instance)
        AnalyticsInstance::Instance->AnalyticsInit();
    if (BuildChannel::Is(BuildChannel::Family::YiJie_Channels))
        ReportPlayerToChannel(reply.RoleInfo);
    HandOverToHall();
    if (m_IsNewRsg && (m_LogonType == ChannelLogonType || m_LogonType == WeiXinLogonType))
        UpdateAccountInfo(m_LogonType, m_Tonken, m_OpenID);
}

// The line stays open, and what arrives on it waits for the hall's handler.
void LogonLogic::HandOverToHall() {
    // The hall writes a new name or password into the current account, which therefore must not be somebody else's.
    if (!m_ConcernsCurrentAccount)
        Accounts().ClearAccountInfo();
    m_Timeout = 0;
    NetServices::Instance().SetCmdHandler(nullptr);
    ServerSetting::SetLogonServerState(true);
    LogicManager::Instance().Forward();
}

void LogonLogic::OnReply(const LC_Cmd_AccountOnlyIDFailed&) {
    FailToJoin();
}

void LogonLogic::FailToJoin() {
    Fail();
    ShowKeyTip("join_failed", LogonTipSeconds);
    LogonRuntime::ShowLogonButtons();
}

void LogonLogic::OnReply(const LC_Cmd_LogonQueueWrite& reply) {
    m_State = LOGON_WRITE;
    Raise<tagQueueWriteEvent>(reply.WriteIndex, reply.WriteSec, true);
}

void LogonLogic::OnReply(const LC_Cmd_GetNewAccount& reply) {
    if (!reply.Result)
        return Abandon(UOM_Logon_FastRegister_Failed_3);
    Report(UOM_Logon_FastRegister_Sucess);
    const auto account =
        MakeEntry(reply.NewAccountName, reply.PasswordCrc1, reply.PasswordCrc2, reply.PasswordCrc3, true);
    CopyWebLogonInto(*account);
    Keep(account);
}

void LogonLogic::OnReply(const LC_Cmd_SaveAccountInfo& reply) {
    Keep(MakeEntry(reply.AccountName, reply.PasswordCrc1, reply.PasswordCrc2, reply.PasswordCrc3, false));
}

void LogonLogic::OnReply(const LC_Cmd_CheckVersionError&) {
    Abandon(UOM_Logon_Version_Error);
    LogOutOfHost();
}

void LogonLogic::OnReply(const LC_Cmd_AccountIsFreeze& reply) {
    LogonRuntime::ShowLogonButtons();
    AnnounceFreeze(reply.EndTime);
    Abandon();
    LogOutOfHost();
}

void LogonLogic::OnReply(const LC_Cmd_ChannelLogon& reply) {
    if (reply.Result)
        return;
    ShowTip(KeyText("UOM_Logon_Channel_Failed_1", ApplictionCallback::GetInstance().GetLogonData().ChannelUid),
            LogonTipSeconds);
    Fail();
    LogOutOfHost();
    LogonRuntime::ShowLogonButtons();
}

void LogonLogic::OnReply(const LC_Cmd_PhoneLogon& reply) {
    switch (PhoneError{reply.ErrorID}) {
        case PhoneError::None:
            return Report(UOM_PhoneLogon_Check_Success);
        case PhoneError::BadNumber:
            return Fail(UOM_PhoneLogon_Check_Failed_2);
        case PhoneError::UnknownNumber:
            return Fail(UOM_PhoneLogon_Check_Failed_3);
        case PhoneError::ServerFault:
            return Fail(UOM_PhoneLogon_Check_Failed_4);
        default:
            return Fail();
    }
}

void LogonLogic::OnReply(const LC_Cmd_PhoneLogonCheck& reply) {
    if (reply.Result && reply.dwUserID != 0)
        return Report(UOM_PhoneLog_Success);
    switch (PhoneError{reply.ErrorID}) {
        case PhoneError::WrongCode:
            return Fail(UOM_PhoneLog_Failed_4);
        case PhoneError::ServerFault:
            return Fail(UOM_PhoneLog_Failed_5);
        default:
            return Fail();
    }
}

// After a refusal the line stays up, so that the player can correct the code, until the time-out ends the attempt.
void LogonLogic::OnReply(const LC_Cmd_PhoneResetSecPwd& reply) {
    const Ref<ForgetPassWord> window = ForgetPassWord::Instance;
    if (window)
        window->ClearVerificationCode();
    CloseWaitBox();
    const ResetResult result{reply.ErrorID};
    ShowKeyTip(TipFor(result), LogonTipSeconds);
    if (result != ResetResult::Done)
        return;
    m_State = LOGON_INIT;
    if (window)
        window->ClearInfo();
}

void LogonLogic::OnReply(const LC_Cmd_WeiXinLogon& reply) {
    if (reply.Result)
        Report(UOM_WeiXinLogon_Success);
    else
        Fail(UOM_WeiXinLogon_Faile_1);
}

void LogonLogic::OnReply(const LC_Cmd_QQLogon& reply) {
    if (reply.Result)
        Report(UOM_QQLogon_Success);
    else
        Fail(UOM_QQLogon_Faile_1);
}

void LogonLogic::OnReply(const LC_Cmd_RsgNewAccount& reply) {
    m_IsNewRsg = true;
    m_LogonType = reply.LogonType;
}

// The older kind of server.

void LogonLogic::OnReply(const NetCmdLogonResult& reply) {
    if (!reply.Result) {
        FailToJoin();
        return LogOutOfHost();
    }
    Accounts().TAG = 0;
    Keep(MakeEntry(reply.UID, reply.CRC1, reply.CRC2, reply.CRC3, true));
    JoinOldServer(reply.ServerIP, reply.ServerPort);
}

void LogonLogic::OnReply(const NetCmdLogonResultSimple& reply) {
    if (reply.Result)
        JoinOldServer(reply.ServerIP, reply.ServerPort);
    else
        FailToJoin();
}

void LogonLogic::JoinOldServer(u32 ip, u16 port) {
    m_State = LOGON_LOGINED;
    SetGate(ip, port);
    JoinHall();
}

void LogonLogic::OnReply(const NetCmdLogonHallResult& reply) {
    if (reply.Result) {
        Me().SetUserID(reply.PlayerID);
        HandOverToHall();
    } else {
        Fail();
        ShowKeyTip("join_hall_error", LogonTipSeconds);
        LogOutOfHost();
    }
    GlobalHallUIMgr::Instance().ShowSystemBrokenLine(false);
}

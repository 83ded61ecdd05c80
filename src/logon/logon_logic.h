// The logon, as a state machine. Each way of logging on sets its state and connects; the request of that state is then
// sent; the logon server's answer leads on to the game server, and the game server's answer to the hall. Any failure
// leads to LOGON_ERROR, which LogonLogicUI turns back into LOGON_INIT. docs/logon.md shows the whole road.
#pragma once

#include <optional>
#include <string>

#include "config/error_string.h"
#include "core/logic/logic.h"
#include "engine/routine.h"
#include "net/cmd_handler.h"
#include "net/protocol/commands/logon.h"
#include "platform/accounts/account_data.h"
#include "player/events/role_event.h"

class LogonLogicUI;
struct NetCmdLogonHallResult;
struct NetCmdLogonResult;
struct NetCmdLogonResultSimple;

enum class LogonState {
    LOGON_INIT,
    LOGON_FAST_LOGINNING,
    LOGON_REGISTER_LOGINNING,
    LOGON_NORMAL_LOGINNING,
    LOGON_PHONE_GETCHECK,
    LOGON_PHONE_LOGINNING,
    LOGON_CONNECTING,
    LOGON_WAIT_RESULT,
    LOGON_WAIT_HALL_RESULT,
    LOGON_ACCOUNT_OR_PWD_ERROR,
    LOGON_NET_ERROR,
    LOGON_ERROR,
    LOGON_CONNECT_HALL,
    LOGON_HALL_ERROR,
    LOGON_LOGINED,
    LOGON_WRITE,  // Waiting in the queue.
    LOGON_SDK_LOGON_WAIT,
    LOGON_SDK_LOGINNING,
    LOGON_PHONE_SECPWD,
    LOGON_ZHMM,  // Resetting a forgotten password.
    LOGON_WEIXIN_LOGINNING,
    LOGON_QQ_LOGINNING,
    LOGON_Wayfinder_LOGINNING,
};

// A request to reset a forgotten password through the bound phone.
struct Passwordretrieval {
    std::string UID;
    u64 PhoneNumber{};
    u32 VerificationCode{};
    u8 Type{};  // An AccountLogonType.
    u32 CRC1{};
    u32 CRC2{};
    u32 CRC3{};
};

class LogonLogic final : public ILogic, public ICmdHandler {
public:
    using enum LogonState;

    // For connecting, asking and being answered, at each of the two servers.
    static constexpr f32 TimeoutSeconds = 20;

    // The machine: logon_logic.cpp.

    bool Init(ILogicUI& ui, const LogicParams& params) override;
    void Update(f32 delta) override;
    void Shutdown() override;
    bool CanProcessCmd() override { return true; }
    bool Handle(const NetCmdPack& pack) override;
    void StateChanged(NetState state) override;

    LogonState State() const { return m_State; }
    void SetState(LogonState state) { m_State = state; }
    Ref<LogonLogicUI> LogicUI() const;
    // Whether the player may start a logon.
    bool IsWaitLogon() const;
    bool IsAtGameServer() const { return m_State == LOGON_CONNECT_HALL || m_State == LOGON_WAIT_HALL_RESULT; }
    void JoinHall();
    static void ShowLogonErrMsg();

    // The ways to log on: logon_ways.cpp. The first four are ignored while another logon is under way.

    void Logon(const AccountInfo& rd);
    // With the device's current account, or else as a new guest.
    void GuestLogon();
    void RegisterLogon(const AccountInfo& rd);
    void NickNameLogon(const AccountInfo& rd);
    void FastLogon() { Begin(LOGON_FAST_LOGINNING); }
    void SecPassLogon() { Begin(LOGON_PHONE_SECPWD); }
    void WeiXinLogon(const std::string& openid, const std::string& token);
    void QQLogon(const std::string& openid, const std::string& token);
    void Wayfinder(const std::string& openid, const std::string& token);
    void SDKLogoned(bool result);
    void ZHMM(const Passwordretrieval& request);
    // The phone logon's two steps keep their established names, which the standard library does not use.
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    bool _GetPhoneLogonCheck(u64 PhoneNumber);
    // The second step, for the number that was given to the first.
    // NOLINTNEXTLINE(bugprone-reserved-identifier)
    void _PhoneLogon(u32 Password, const std::string& NewPassword, bool IsFirOrSec);
    // These ask the channel's SDK, whose answer comes back through SDKLogoned.
    static void OnBeginWeiXinLogon();
    static void OnBeginQQLogon();

    // Tells the game server which social identity belongs to the player.
    static void UpdateAccountInfo(u8 type, const std::string& token, const std::string& openid);
    // A random text of capitals, shorter than MaxLength, that holds no blocked word.
    static std::optional<std::string> RankString(i32 MinLength, i32 MaxLength, StringCheckType Type);

private:
    // How the logon server numbers the social networks.
    static constexpr u8 ChannelLogonType = 1;
    static constexpr u8 WeiXinLogonType = 2;
    static constexpr u8 QQLogonType = 3;

    void Begin(LogonState way);
    void BeginConnect();
    void OnConnectEnded(bool connected);
    void GiveUp();
    // Ends our own line, which is not the loss that StateChanged tells the player of.
    void HangUp();
    // Ends the attempt. The line stays open for the next one, unless it is Fail that ends it.
    void Abandon();
    void Abandon(UserOperateMessage reason);
    void Fail();
    void Fail(UserOperateMessage reason);

    void BeginSocial(LogonState way, const std::string& openid, const std::string& token);
    void LogonWith(AccountData::Entry account);
    void RefuseInput(UserOperateMessage reason);

    // What each state sends: logon_requests.cpp.

    void SendLogonData();
    void SendNewAccountRequest();
    void SendRegistration();
    void SendAccountLogon();
    void SendPhoneNumber();
    void SendPhoneCode();
    void SendPasswordReset();
    template <class Request>
    void SendOpenId(PackedTexts Request::*field);
    void SendSDKLogonData();
    void SendLogonHallData();
    void SendAndWait(const NetCmdBase& request);
    bool FitsOrFail(const PackedTexts& texts);

    // The answers: logon_replies.cpp.

    void OnReply(const LC_Cmd_AccountOnlyID& reply);
    void OnReply(const LC_Cmd_AccountOnlyIDSuccess& reply);
    void OnReply(const LC_Cmd_AccountOnlyIDFailed& reply);
    void OnReply(const LC_Cmd_LogonQueueWrite& reply);
    void OnReply(const LC_Cmd_GetNewAccount& reply);
    void OnReply(const LC_Cmd_CheckVersionError& reply);
    void OnReply(const LC_Cmd_AccountIsFreeze& reply);
    void OnReply(const LC_Cmd_ChannelLogon& reply);
    void OnReply(const LC_Cmd_PhoneLogon& reply);
    void OnReply(const LC_Cmd_PhoneLogonCheck& reply);
    void OnReply(const LC_Cmd_SaveAccountInfo& reply);
    void OnReply(const LC_Cmd_PhoneResetSecPwd& reply);
    void OnReply(const LC_Cmd_WeiXinLogon& reply);
    void OnReply(const LC_Cmd_QQLogon& reply);
    void OnReply(const LC_Cmd_RsgNewAccount& reply);
    void OnReply(const NetCmdLogonResult& reply);
    void OnReply(const NetCmdLogonResultSimple& reply);
    void OnReply(const NetCmdLogonHallResult& reply);
    template <class... Replies>
    bool Dispatch(const NetCmdBase& command);
    void OnAccepted(const LC_Cmd_AccountOnlyID& reply);
    Routine LogOnToWebThenJoinHall(std::string name, std::string password);
    void OnRefused();
    void Keep(AccountData::Entry account);
    void JoinOldServer(u32 ip, u16 port);
    void FailToJoin();
    void HandOverToHall();

    LogonState m_State = LOGON_INIT;
    Ref<ILogicUI> m_LogicUI;
    f32 m_Timeout = 0;
    bool m_HangingUp = false;
    // False while the device's current account is a bystander, which this logon must leave as it is.
    bool m_ConcernsCurrentAccount = false;

    // From the logon server, to show to the game server.
    u32 m_UserID = 0;
    u32 m_OnlyID = 0;

    // Of a social logon.
    std::string m_OpenID;
    std::string m_Tonken;
    u8 m_LogonType = 0;
    bool m_IsNewRsg = false;

    // Of a registration, until the web service has seen it; it is never stored.
    std::string m_RegisteredPassword;
    RoutineHandle m_WebLogon;

    Passwordretrieval retrieval;
};

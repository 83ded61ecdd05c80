// Logging on to the logon server, and the hand-over to the game server. No password travels: the ...Crc1 to 3 fields
// are its three digests. MacAddress is the device's id, VersionID the client's version and PathCrc that of its
// resources; MainAgentNo and SubAgentNo name the channel's package.
#pragma once

#include "net/protocol/commands/role_info.h"
#include "net/protocol/net_cmd_base.h"
#include "net/protocol/packed_texts.h"

// Four UTF-16 texts: the channel's user id, the product code, the user id and the token.
using ChannelUserInfo = PackedTexts;

// One ASCII text each: the open id or the token that the social login returned.
using WeiXinUserCodeInfo = PackedTexts;

using QQUserCodeInfo = PackedTexts;
using WiFiUserCodeInfo = PackedTexts;

struct CL_Cmd_AccountLogon : ToServer<CMD_CL_AccountLogon> {
    AccountText AccountName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    WIRE_FIELDS(AccountName, PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress, PlateFormID, VersionID, PathCrc)
};

// Registers an account.
struct CL_Cmd_AccountRsg : ToServer<CMD_CL_AccountRsg> {
    AccountText AccountName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    WIRE_FIELDS(AccountName, PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress, PlateFormID, VersionID, PathCrc,
                MainAgentNo, SubAgentNo)
};

// The logon server's acceptance: where to go next, and the one-time id to show there.
struct LC_Cmd_AccountOnlyID : ToClient<CMD_LC_AccountOnlyID> {
    u32 dwUserID{};
    u32 dwOnlyID{};
    u32 GateIp{};
    u16 GatePort{};
    u32 GameIp{};
    u16 GamePort{};
    u32 HallTimeOut{};
    u8 LogonTypeID{};
    WIRE_FIELDS(dwUserID, dwOnlyID, GateIp, GatePort, GameIp, GamePort, HallTimeOut, LogonTypeID)
};

// The logon to the game server.
struct CL_Cmd_AccountOnlyID : ToServer<CMD_CL_AccountOnlyID> {
    u32 dwUserID{};
    u32 dwOnlyID{};
    u8 PlateFormID{};
    u32 ScreenPoint{};  // Width * 65536 + height.
    DeviceIdText MacAddress;
    WIRE_FIELDS(dwUserID, dwOnlyID, PlateFormID, ScreenPoint, MacAddress)
};

struct LC_Cmd_AccountOnlyIDFailed : ToClient<CMD_LC_AccountOnlyIDFailed> {};

struct LC_Cmd_AccountOnlyIDSuccess : ToClient<CMD_LC_AccountOnlyIDSuccess> {
    u32 RandID{};  // Kept for a reconnect.
    u32 OperateIP{};
    tagRoleInfo RoleInfo;
    WIRE_FIELDS(RandID, OperateIP, RoleInfo)
};

// Asks the game server to take the session back after a broken line.
struct CL_Cmd_ResetLogonGameServer : ToServer<CMD_CL_ResetLogonGameServer> {
    u32 UserID{};
    u32 RandID{};
    u32 VersionID{};
    u32 PathCrc{};
    WIRE_FIELDS(UserID, RandID, VersionID, PathCrc)
};

struct LC_Cmd_ResetLogonGameServer : ToClient<CMD_LC_ResetLogonGameServer> {};

// A reconnect that leads back to the table.
struct LC_Cmd_AccountLogonToScreen : ToClient<CMD_LC_AccountLogonToScreen> {
    u32 RandID{};
    u8 bTableTypeID{};
    u8 SeatID{};
    u8 LauncherType{};
    u8 BackgroundImage{};
    u8 RateIndex{};
    i32 Energy{};
    WIRE_FIELDS(RandID, bTableTypeID, SeatID, LauncherType, BackgroundImage, RateIndex, Energy)
};

struct LC_Cmd_ServerChangeSocket : ToClient<CMD_LC_ServerChangeSocket> {};

struct CL_Cmd_ResetPassword : ToServer<CMD_CL_ResetPassword> {
    u32 OldPasswordCrc1{};
    u32 OldPasswordCrc2{};
    u32 OldPasswordCrc3{};
    u32 NewPasswordCrc1{};
    u32 NewPasswordCrc2{};
    u32 NewPasswordCrc3{};
    WIRE_FIELDS(OldPasswordCrc1, OldPasswordCrc2, OldPasswordCrc3, NewPasswordCrc1, NewPasswordCrc2, NewPasswordCrc3)
};

struct LC_Cmd_ResetPassword : ToClient<CMD_LC_ResetPassword> {
    bool Result{};
    u32 NewPasswordCrc1{};
    u32 NewPasswordCrc2{};
    u32 NewPasswordCrc3{};
    WIRE_FIELDS(Result, NewPasswordCrc1, NewPasswordCrc2, NewPasswordCrc3)
};

struct CL_Cmd_AccountResetAccount : ToServer<CMD_CL_AccountResetAccount> {
    AccountText NewAccountName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    WIRE_FIELDS(NewAccountName, PasswordCrc1, PasswordCrc2, PasswordCrc3)
};

struct LC_Cmd_AccountResetAccount : ToClient<CMD_LC_AccountResetAccount> {
    bool Result{};
    WIRE_FIELDS(Result)
};

// The player has to wait in the logon queue.
struct LC_Cmd_LogonQueueWrite : ToClient<CMD_LC_LogonQueueWrite> {
    u32 WriteIndex{};  // The place in the queue.
    u32 WriteSec{};
    WIRE_FIELDS(WriteIndex, WriteSec)
};

// Asks for a guest account, with the digests of a password that the client made up.
struct CL_Cmd_GetNewAccount : ToServer<CMD_CL_GetNewAccount> {
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    WIRE_FIELDS(PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress, PlateFormID, VersionID, PathCrc, MainAgentNo,
                SubAgentNo)
};

struct LC_Cmd_GetNewAccount : ToClient<CMD_LC_GetNewAccount> {
    bool Result{};
    AccountText NewAccountName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    WIRE_FIELDS(Result, NewAccountName, PasswordCrc1, PasswordCrc2, PasswordCrc3)
};

struct LC_Cmd_CheckVersionError : ToClient<CMD_LC_CheckVersionError> {
    u32 VersionID{};
    u32 PathCrc{};
    WIRE_FIELDS(VersionID, PathCrc)
};

struct LC_Cmd_AccountIsFreeze : ToClient<CMD_LC_AccountIsFreeze> {
    i64 EndTime{};
    WIRE_FIELDS(EndTime)
};

struct CL_Cmd_ChannelLogon : ToServer<CMD_CL_ChannelLogon> {
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    DeviceIdText MacAddress;
    ChannelUserInfo channelInfo;
    WIRE_FIELDS(PlateFormID, VersionID, PathCrc, MacAddress, channelInfo)
};

struct LC_Cmd_ChannelLogon : ToClient<CMD_LC_ChannelLogon> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct CL_Cmd_PhoneLogon : ToServer<CMD_CL_PhoneLogon> {
    u64 PhoneNumber{};
    WIRE_FIELDS(PhoneNumber)
};

struct LC_Cmd_PhoneLogon : ToClient<CMD_LC_PhoneLogon> {
    u64 PhoneNumber{};
    u8 ErrorID{};
    WIRE_FIELDS(PhoneNumber, ErrorID)
};

struct CL_Cmd_PhoneLogonCheck : ToServer<CMD_CL_PhoneLogonCheck> {
    u64 PhoneNumber{};
    u32 Password{};  // The number from the phone logon window; the digests are of the new password.
    DeviceIdText MacAddress;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    bool IsFirOrSecPass{};
    WIRE_FIELDS(PhoneNumber, Password, MacAddress, PasswordCrc1, PasswordCrc2, PasswordCrc3, IsFirOrSecPass)
};

struct LC_Cmd_PhoneLogonCheck : ToClient<CMD_LC_PhoneLogonCheck> {
    bool Result{};
    u32 dwUserID{};
    u8 ErrorID{};
    WIRE_FIELDS(Result, dwUserID, ErrorID)
};

// An account for the device to remember.
struct LC_Cmd_SaveAccountInfo : ToClient<CMD_LC_SaveAccountInfo> {
    AccountText AccountName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    WIRE_FIELDS(AccountName, PasswordCrc1, PasswordCrc2, PasswordCrc3)
};

struct CL_Cmd_PhoneSecPwd : ToServer<CMD_CL_PhoneSecPwd> {
    u64 PhoneNumber{};
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    WIRE_FIELDS(PhoneNumber, PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress, PlateFormID, VersionID, PathCrc)
};

struct CL_Cmd_NickLogon : ToServer<CMD_CL_NickNameLogon> {
    NickNameText NickName;
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    i32 VersionID{};
    u32 PathCrc{};
    WIRE_FIELDS(NickName, PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress, PlateFormID, VersionID, PathCrc)
};

struct CL_Cmd_PhoneResetSecPwd : ToServer<CMD_CL_PhoneResetSecPwd> {
    WireText<33> NewNickName;
    u64 PhoneNumber{};
    u16 Zone{};
    u32 BindNumber{};
    u32 PasswordCrc1{};
    u32 PasswordCrc2{};
    u32 PasswordCrc3{};
    DeviceIdText MacAddress;
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u8 Type{};
    WIRE_FIELDS(NewNickName, PhoneNumber, Zone, BindNumber, PasswordCrc1, PasswordCrc2, PasswordCrc3, MacAddress,
                PlateFormID, VersionID, PathCrc, Type)
};

struct LC_Cmd_PhoneResetSecPwd : ToClient<CMD_LC_PhoneResetSecPwd> {
    u8 ErrorID{};
    u64 PhoneNumber{};
    WIRE_FIELDS(ErrorID, PhoneNumber)
};

struct CL_Cmd_WeiXinLogon : ToServer<CMD_CL_WeiXinLogon> {
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    DeviceIdText MacAddress;
    WeiXinUserCodeInfo CodeInfo;
    WIRE_FIELDS(PlateFormID, VersionID, PathCrc, MainAgentNo, SubAgentNo, MacAddress, CodeInfo)
};

struct LC_Cmd_WeiXinLogon : ToClient<CMD_LC_WeiXinLogon> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct CL_Cmd_QQLogon : ToServer<CMD_CL_QQLogon> {
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    DeviceIdText MacAddress;
    QQUserCodeInfo TokenInfo;
    WIRE_FIELDS(PlateFormID, VersionID, PathCrc, MainAgentNo, SubAgentNo, MacAddress, TokenInfo)
};

struct LC_Cmd_QQLogon : ToClient<CMD_LC_QQLogon> {
    bool Result{};
    WIRE_FIELDS(Result)
};

struct LC_Cmd_RsgNewAccount : ToClient<CMD_LC_RsgNewAccount> {
    u8 LogonType{};
    WIRE_FIELDS(LogonType)
};

// The Wayfinder channel's logon. The client sends it, despite the number's name.
struct CL_Cmd_WiFiLogon : ToServer<CMD_LC_WIFILogon> {
    u8 PlateFormID{};
    u32 VersionID{};
    u32 PathCrc{};
    u16 MainAgentNo{};
    u16 SubAgentNo{};
    DeviceIdText MacAddress;
    WiFiUserCodeInfo CodeInfo;
    WIRE_FIELDS(PlateFormID, VersionID, PathCrc, MainAgentNo, SubAgentNo, MacAddress, CodeInfo)
};

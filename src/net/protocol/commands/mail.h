// The mailbox: system mail, players' mail and their rewards.
#pragma once

#include "net/protocol/list_part.h"

struct tagSystemMail {
    u32 MailID{};
    MailText Context;
    u16 RewardID{};
    u32 RewardSum{};
    u8 bDiffTime{};
    bool bIsRead{};
    bool bIsExistsReward{};
    WIRE_FIELDS(MailID, Context, RewardID, RewardSum, bDiffTime, bIsRead, bIsExistsReward)
};

struct tagNormalMail {
    u32 MailID{};
    u32 SrcUserID{};
    u32 SrcFaceID{};
    NickNameText SrcNickName;
    MailText Context;
    u8 bDiffTime{};
    bool bIsRead{};
    u16 RewardID{};
    u32 RewardSum{};
    WIRE_FIELDS(MailID, SrcUserID, SrcFaceID, SrcNickName, Context, bDiffTime, bIsRead, RewardID, RewardSum)
};

struct CL_Cmd_GetUserMail : ToServer<CMD_CL_GetUserMail> {};
struct LC_Cmd_SystemMail : ListPart<CMD_LC_GetUserSystemMail, tagSystemMail> {};
struct LC_Cmd_NormalMail : ListPart<CMD_LC_GetUserNormalMail, tagNormalMail> {};

struct CL_Cmd_DelMail : ToServer<CMD_CL_DelUserMail> {
    u32 dwMailID{};
    WIRE_FIELDS(dwMailID)
};

struct LC_Cmd_DelMail : ToClient<CMD_LC_DelUserMail> {
    u32 dwMailID{};
    bool Result{};
    WIRE_FIELDS(dwMailID, Result)
};

struct CL_Cmd_GetMailItem : ToServer<CMD_CL_GetMailItem> {
    u32 dwMailID{};
    WIRE_FIELDS(dwMailID)
};

struct LC_Cmd_GetMailItem : ToClient<CMD_LC_GetMailItem> {
    u32 dwMailID{};
    bool Result{};
    u8 ErrCode{};
    WIRE_FIELDS(dwMailID, Result, ErrCode)
};

struct CL_Cmd_GetMailContext : ToServer<CMD_CL_ReadMail> {
    u32 dwMailID{};
    WIRE_FIELDS(dwMailID)
};

struct LC_Cmd_GetNormalMail : ToClient<CMD_LC_ReadNormalMail> {
    tagNormalMail MailInfo;
    WIRE_FIELDS(MailInfo)
};

struct LC_Cmd_GetSystemMail : ToClient<CMD_LC_ReadSystemMail> {
    tagSystemMail MailInfo;
    WIRE_FIELDS(MailInfo)
};

struct LC_Cmd_GetMailError : ToClient<CMD_LC_ReadMailError> {
    u32 dwMailID{};
    WIRE_FIELDS(dwMailID)
};

struct LC_Cmd_AddNormalMail : ToClient<CMD_LC_AddNormalTitle> {
    tagNormalMail MailInfo;
    WIRE_FIELDS(MailInfo)
};

struct LC_Cmd_AddSystemMail : ToClient<CMD_LC_AddSystemTitle> {
    tagSystemMail MailInfo;
    WIRE_FIELDS(MailInfo)
};

struct CL_Cmd_SendUserMail : ToServer<CMD_CL_SendUserMail> {
    u32 dwDestUserID{};
    MailText Context;  // The mail's text.
    WIRE_FIELDS(dwDestUserID, Context)
};

struct LC_Cmd_SendUserMailResult : ToClient<CMD_LC_SendUserMailResult> {
    u32 DestUserID{};
    bool Result{};
    WIRE_FIELDS(DestUserID, Result)
};

struct CL_Cmd_GetAllMailItem : ToServer<CMD_CL_GetAllMailItem> {
    u8 Type{};
    WIRE_FIELDS(Type)
};

struct LC_Cmd_GetAllMailItem : ToClient<CMD_LC_GetAllMailItem> {
    u8 Type{};
    bool Result{};
    u8 ErrCode{};
    WIRE_FIELDS(Type, Result, ErrCode)
};

// No number is registered for this record, so it can be neither sent nor received.
struct LC_Cmd_SendNormalMail : NetCmdBase {
    u32 dwDestUserID{};
    u8 Result{};
    WIRE_FIELDS(dwDestUserID, Result)
};

// No command carries this record at present.
struct tagRoleMailRecord {
    u32 RecordID{};
    bool bSend{};
    u32 SrcUserID{};
    NickNameText SrcNickName;
    u64 SendTimeLog{};
    u16 RewardID{};
    u32 RewardSum{};
    WIRE_FIELDS(RecordID, bSend, SrcUserID, SrcNickName, SendTimeLog, RewardID, RewardSum)
};

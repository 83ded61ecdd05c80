// The friend list and the black list, and the changes of the players on them.
#pragma once

#include "net/protocol/list_part.h"

struct tagRoleRelationClient {
    u32 dwDestRoleID{};
    u32 dwFaceID{};
    u16 wLevel{};
    bool bGender{};
    u8 bDiffDay{};
    NickNameText DestNickName;
    u8 bRelationType{};  // 1 a friend, 2 on the black list.
    u8 TitleID{};
    u32 dwAchievementPoint{};
    CharmCounts CharmArray{};
    IpAddressText IPAddress;
    u8 VipLevel{};
    bool IsInMonthCard{};
    u32 GameID{};
    i64 WeekGoldNum{};
    u8 byUsingLauncher{};
    i64 GlodNum{};  // Gold.
    WIRE_FIELDS(dwDestRoleID, dwFaceID, wLevel, bGender, bDiffDay, DestNickName, bRelationType, TitleID,
                dwAchievementPoint, CharmArray, IPAddress, VipLevel, IsInMonthCard, GameID, WeekGoldNum,
                byUsingLauncher, GlodNum)
};

struct CL_Cmd_GetUserRelation : ToServer<CMD_CL_GetUserRelation> {};
struct LC_Cmd_GetUserRelation : ListPart<CMD_LC_GetUserRelation, tagRoleRelationClient> {};

struct CL_Cmd_AddUserRelation : ToServer<CMD_CL_AddUserRelation> {
    u32 dwDestRoleID{};
    u8 bRelationType{};  // 1 a friend, 2 on the black list.
    WIRE_FIELDS(dwDestRoleID, bRelationType)
};

struct LC_Cmd_AddUserRelation : ToClient<CMD_LC_AddUserRelation> {
    bool Result{};
    tagRoleRelationClient RelationInfo;
    WIRE_FIELDS(Result, RelationInfo)
};

struct CL_Cmd_DelUserRelation : ToServer<CMD_CL_DelUserRelation> {
    u32 dwDestRoleID{};
    WIRE_FIELDS(dwDestRoleID)
};

struct LC_Cmd_DelUserRelation : ToClient<CMD_LC_DelUserRelation> {
    u32 dwDestRoleID{};
    bool Result{};
    WIRE_FIELDS(dwDestRoleID, Result)
};

struct LC_Cmd_ChangeUserRelation : ToClient<CMD_LC_ChangeUserRelation> {
    u32 dwDestRoleID{};
    bool Result{};
    u8 bRelationType{};
    WIRE_FIELDS(dwDestRoleID, Result, bRelationType)
};

struct LC_Cmd_ChangeUserOnline : ToClient<CMD_LC_RoleChangeOnline> {
    u32 dwDestRoleID{};
    bool IsOnline{};
    WIRE_FIELDS(dwDestRoleID, IsOnline)
};

struct LC_Cmd_ChangeRelationLevel : ToClient<CMD_LC_ChangeRelationLevel> {
    u32 dwDestUserID{};
    u16 wLevel{};
    WIRE_FIELDS(dwDestUserID, wLevel)
};

struct LC_Cmd_ChangeRelationFaceID : ToClient<CMD_LC_ChangeRelationFaceID> {
    u32 dwDestUserID{};
    u32 dwFaceID{};
    WIRE_FIELDS(dwDestUserID, dwFaceID)
};

struct LC_Cmd_ChangeRelationNickName : ToClient<CMD_LC_ChangeRelationNickName> {
    u32 dwDestUserID{};
    NickNameText cNickName;
    WIRE_FIELDS(dwDestUserID, cNickName)
};

struct LC_Cmd_ChangeRelationGender : ToClient<CMD_LC_ChangeRelationGender> {
    u32 dwDestUserID{};
    bool bGender{};
    WIRE_FIELDS(dwDestUserID, bGender)
};

struct LC_Cmd_ChangeRelationTitle : ToClient<CMD_LC_ChangeRelationTitle> {
    u32 dwDestUserID{};
    u8 TitleID{};
    WIRE_FIELDS(dwDestUserID, TitleID)
};

struct LC_Cmd_ChangeRelationAchievementPoint : ToClient<CMD_LC_ChangeRelationAchievementPoint> {
    u32 dwDestUserID{};
    u32 dwAchievementPoint{};
    WIRE_FIELDS(dwDestUserID, dwAchievementPoint)
};

struct LC_Cmd_ChangeRelationCharmValue : ToClient<CMD_LC_ChangeRelationCharmValue> {
    u32 dwDestUserID{};
    CharmCounts CharmArray{};
    WIRE_FIELDS(dwDestUserID, CharmArray)
};

struct LC_Cmd_ChangeRelationIP : ToClient<CMD_LC_ChangeRelationIP> {
    u32 dwDestUserID{};
    IpAddressText IPAddress;
    WIRE_FIELDS(dwDestUserID, IPAddress)
};

struct LC_Cmd_ChangeRelationVipLevel : ToClient<CMD_LC_ChangeRelationVipLevel> {
    u32 dwDestUserID{};
    u8 VipLevel{};
    WIRE_FIELDS(dwDestUserID, VipLevel)
};

struct LC_Cmd_ChangeRelationIsInMonthCard : ToClient<CMD_LC_ChangeRelationIsInMonthCard> {
    u32 dwDestUserID{};
    bool IsInMonthCard{};
    WIRE_FIELDS(dwDestUserID, IsInMonthCard)
};

struct LC_Cmd_ChangeRelationWeekGlobal : ToClient<CMD_LC_ChangeRelationWeekGlobal> {
    u32 dwDestUserID{};
    i64 WeekGlobal{};
    WIRE_FIELDS(dwDestUserID, WeekGlobal)
};

struct LC_Cmd_ChangeRelationGlobal : ToClient<CMD_LC_ChangeRelationGlobal> {
    i32 dwDestUserID{};
    i64 GoldNum{};
    WIRE_FIELDS(dwDestUserID, GoldNum)
};

// No number is registered for this record, so it can be neither sent nor received.
struct CL_Cmd_ChangeRelationGlobal : NetCmdBase {};

// Matches: signing up, joining, scores and standings. MonthID is a match's id in the configuration.
#pragma once

#include "net/protocol/list_part.h"

struct tagRoleMonthInfo {
    u32 dwUserID{};
    u32 dwIndex{};
    u8 bMonthID{};
    u32 dwMonthGlobel{};
    u32 dwMonthScore{};
    u8 wUserAddGlobelNum{};
    u32 SkillSum{};
    WIRE_FIELDS(dwUserID, dwIndex, bMonthID, dwMonthGlobel, dwMonthScore, wUserAddGlobelNum, SkillSum)
};

struct tagMonthRoleSum {
    u8 MonthID{};
    u16 MonthUserSum{};
    WIRE_FIELDS(MonthID, MonthUserSum)
};

struct tagMonthRoleInfo {
    u32 dwUserID{};
    u32 Index{};
    NickNameText NickName;
    u32 Score{};
    u32 VipScore{};
    u32 FaceID{};
    WIRE_FIELDS(dwUserID, Index, NickName, Score, VipScore, FaceID)
};

struct CL_Cmd_SignUpMonth : ToServer<CMD_CL_SignUpMonth> {
    u8 MonthID{};
    WIRE_FIELDS(MonthID)
};

struct LC_Cmd_SignUpMonthSucess : ToClient<CMD_LC_SignUpMonthSucess> {
    u8 MonthID{};
    WIRE_FIELDS(MonthID)
};

// "Filed" stands for "failed".
struct LC_Cmd_SignUpMonthFiled : ToClient<CMD_LC_SignUpMonthFiled> {
    u8 MonthID{};
    WIRE_FIELDS(MonthID)
};

struct CL_Cmd_JoinMonth : ToServer<CMD_CL_JoinMonth> {
    u8 MonthID{};
    WIRE_FIELDS(MonthID)
};

struct LC_Cmd_JoinMonthSucess : ToClient<CMD_LC_JoinMonthSucess> {
    tagRoleMonthInfo MonthInfo;
    WIRE_FIELDS(MonthInfo)
};

struct LC_Cmd_JoinMonthFiled : ToClient<CMD_LC_JoinMonthFiled> {};
struct CL_Cmd_ChangeUserAddMonthGlobelNum : ToServer<CMD_CL_ChangeUserAddMonthGlobelNum> {};

struct LC_Cmd_ChangeUserAddMonthGlobelNum : ToClient<CMD_LC_ChangeUserAddMonthGlobelNum> {
    u32 dwUserID{};
    WIRE_FIELDS(dwUserID)
};

struct LC_Cmd_UserChangeIndex : ToClient<CMD_LC_UserChangeIndex> {
    u32 dwUserID{};
    u32 dwIndex{};
    u32 dwUpperSocre{};
    WIRE_FIELDS(dwUserID, dwIndex, dwUpperSocre)
};

struct LC_Cmd_UserMonthEnd : ToClient<CMD_LC_UserMonthEnd> {
    u8 MonthID{};
    u32 MonthIndex{};
    u32 MonthScores{};
    u32 VipScores{};
    WIRE_FIELDS(MonthID, MonthIndex, MonthScores, VipScores)
};

struct CL_Cmd_LoadRoleSignUpInfo : ToServer<CMD_CL_LoadRoleSignUpInfo> {};

// The ids of the matches that the player has signed up for.
struct LC_Cmd_LoadRoleSignUpInfo : ListPart<CMD_LC_LoadRoleSignUpInfo, u8> {};

struct LC_Cmd_GetMonthRoleSum : ListPart<CMD_LC_GetMonthRoleSum, tagMonthRoleSum> {};

struct CL_Cmd_ResetMonthInfo : ToServer<CMD_CL_ResetMonthInfo> {
    u8 MonthID{};
    WIRE_FIELDS(MonthID)
};

struct LC_Cmd_ResetMonthInfo : ToClient<CMD_LC_ResetMonthInfo> {
    u32 dwUserID{};
    u8 MonthID{};
    bool Result{};
    WIRE_FIELDS(dwUserID, MonthID, Result)
};

struct LC_Cmd_SetRoleMonthInfo : ToClient<CMD_LC_SetRoleMonthInfo> {
    u32 dwUserID{};
    u8 MonthID{};
    i32 MonthSocre{};
    i32 MonthGlobel{};
    WIRE_FIELDS(dwUserID, MonthID, MonthSocre, MonthGlobel)
};

struct LC_Cmd_ResetRoleMonthInfo : ToClient<CMD_LC_ResetRoleMonthInfo> {
    tagRoleMonthInfo MonthInfo;
    WIRE_FIELDS(MonthInfo)
};

// A match's standings.
struct LC_Cmd_MonthList : ToClient<CMD_LC_MonthList> {
    u8 MonthID{};
    std::array<tagMonthRoleInfo, FishDataInfo::MAX_MonthList_Length> MonthInfo{};
    WIRE_FIELDS(MonthID, MonthInfo)
};

struct LC_ChangeLauncherType : ToClient<CMD_LC_ChangeLauncher> {
    u8 LauncherType{};
    WIRE_FIELDS(LauncherType)
};

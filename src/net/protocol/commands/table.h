// A table as the hall and the seats see it: joining and leaving, the other players, the room picker and private tables.
// Each LC_Cmd_TableChangeRole... carries one new value of the player dwDestUserID.
#pragma once

#include "net/protocol/list_part.h"

// Another player at the table.
struct tagRemoteRoleInfo {
    u8 SeatID{};
    u32 dwUserID{};
    NickNameText NickName;
    u16 wLevel{};
    u32 dwFaceID{};
    bool bGender{};
    i64 dwGlobeNum{};
    u32 dwDiamondNum{};
    CharmCounts CharmArray{};
    u32 dwAchievementPoint{};
    u8 TitleID{};
    IpAddressText IPAddress;
    u8 VipLevel{};
    bool IsInMonthCard{};
    u32 GameID{};
    u32 dwMedalNum{};
    u8 byUsingLauncher{};
    u8 MaxRateIndex{};
    i64 FishCoin{};
    i32 BulletCount{};
    i32 Integral{};
    i64 Crystal{};
    WIRE_FIELDS(SeatID, dwUserID, NickName, wLevel, dwFaceID, bGender, dwGlobeNum, dwDiamondNum, CharmArray,
                dwAchievementPoint, TitleID, IPAddress, VipLevel, IsInMonthCard, GameID, dwMedalNum, byUsingLauncher,
                MaxRateIndex, FishCoin, BulletCount, Integral, Crystal)
};

struct tagRoomUserInfo {
    u32 UserID{};
    u32 FaceID{};
    WIRE_FIELDS(UserID, FaceID)
};

// A table in the room picker.
struct tagTableInfo {
    u16 RoomID{};
    u8 RommType{};
    u8 HasBoss{};
    std::array<tagRoomUserInfo, 4> UserInfo{};  // By seat.
    WIRE_FIELDS(RoomID, RommType, HasBoss, UserInfo)
};

struct CL_Cmd_JoinTable : ToServer<CMD_CL_JoinTable> {
    u8 bTableType{};
    u16 bTableID{};
    u32 bPassword{};
    u8 Type{};  // 0 any table of bTableType, 1 the table bTableID, 2 that private table with bPassword.
    WIRE_FIELDS(bTableType, bTableID, bPassword, Type)
};

struct LC_Cmd_JoinTableResult : ToClient<CMD_LC_JoinTable> {
    bool Result{};
    u16 TableID{};
    u8 bTableTypeID{};
    u8 SeatID{};
    u8 LauncherType{};
    u8 BackgroundImage{};
    u8 RateIndex{};
    i32 Energy{};
    u8 ResErrorCode{};
    u8 RoomType{};
    WIRE_FIELDS(Result, TableID, bTableTypeID, SeatID, LauncherType, BackgroundImage, RateIndex, Energy, ResErrorCode,
                RoomType)
};

struct CL_Cmd_LeaveTable : ToServer<CMD_CL_LeaveTable> {};

struct LC_Cmd_OtherUserInfo : ToClient<CMD_LC_OtherUserInfo> {
    tagRemoteRoleInfo UserInfo;
    WIRE_FIELDS(UserInfo)
};

struct LC_Cmd_OtherUserLeave : ToClient<CMD_LC_UserLeave> {
    u32 dwUserID{};
    WIRE_FIELDS(dwUserID)
};

struct LC_Cmd_MeSeatID : ToClient<CMD_LC_MeSeatID> {
    u8 SeatID{};
    WIRE_FIELDS(SeatID)
};

struct LC_Cmd_TableChangeRoleLevel : ToClient<CMD_LC_TableChangeRoleLevel> {
    u32 dwDestUserID{};
    u16 wLevel{};
    WIRE_FIELDS(dwDestUserID, wLevel)
};

struct LC_Cmd_TableChangeRoleGender : ToClient<CMD_LC_TableChangeRoleGender> {
    u32 dwDestUserID{};
    bool bGender{};
    WIRE_FIELDS(dwDestUserID, bGender)
};

struct LC_Cmd_TableChangeRoleNickName : ToClient<CMD_LC_TableChangeRoleNickName> {
    u32 dwDestUserID{};
    NickNameText NickName;
    WIRE_FIELDS(dwDestUserID, NickName)
};

struct LC_Cmd_TableChangeRoleFaceID : ToClient<CMD_LC_TableChangeRoleFaceID> {
    u32 dwDestUserID{};
    u32 dwDestFaceID{};
    WIRE_FIELDS(dwDestUserID, dwDestFaceID)
};

struct LC_Cmd_TableChangeRoleGlobe : ToClient<CMD_LC_TableChangeRoleGlobe> {
    u32 dwDestUserID{};
    i64 dwGlobelSum{};
    WIRE_FIELDS(dwDestUserID, dwGlobelSum)
};

struct LC_Cmd_TableChangeRoleTitle : ToClient<CMD_LC_TableChangeRoleTitle> {
    u32 dwDestUserID{};
    u8 TitleID{};
    WIRE_FIELDS(dwDestUserID, TitleID)
};

struct LC_Cmd_TableChangeRoleAchievementPoint : ToClient<CMD_LC_TableChangeRoleAchievementPoint> {
    u32 dwDestUserID{};
    u32 dwAchievementPoint{};
    WIRE_FIELDS(dwDestUserID, dwAchievementPoint)
};

struct LC_Cmd_TableChangeRoleCharmValue : ToClient<CMD_LC_TableChangeRoleCharmValue> {
    u32 dwDestUserID{};
    CharmCounts CharmArray{};
    WIRE_FIELDS(dwDestUserID, CharmArray)
};

struct LC_Cmd_TableChangeRoleIpAddress : ToClient<CMD_LC_TableChangeRoleIpAddress> {
    u32 dwDestUserID{};
    IpAddressText IpAddress;
    WIRE_FIELDS(dwDestUserID, IpAddress)
};

struct LC_Cmd_TableChangeRoleVipLevel : ToClient<CMD_LC_TableChangeRoleVipLevel> {
    u32 dwDestUserID{};
    u8 VipLevel{};
    WIRE_FIELDS(dwDestUserID, VipLevel)
};

struct LC_Cmd_TableChangeRoleIsInMonthCard : ToClient<CMD_LC_TableChangeRoleIsInMonthCard> {
    u32 dwDestUserID{};
    bool IsInMonthCard{};
    WIRE_FIELDS(dwDestUserID, IsInMonthCard)
};

struct LC_Cmd_TableChangeRoleCurrency : ToClient<CMD_LC_TableChangeRoleCurrency> {
    u32 dwDestUserID{};
    i32 dwCurrencySum{};
    WIRE_FIELDS(dwDestUserID, dwCurrencySum)
};

struct LC_Cmd_TableChangeRoleMedal : ToClient<CMD_LC_TableChangeRoleMedal> {
    u32 dwDestUserID{};
    i32 dwMedalSum{};
    WIRE_FIELDS(dwDestUserID, dwMedalSum)
};

struct LC_Cmd_ResetOtherUserInfo : ToClient<CMD_LC_ResetOtherUserInfo> {
    tagRemoteRoleInfo UserInfo;
    WIRE_FIELDS(UserInfo)
};

// The server has taken the player off the table.
struct LC_Cmd_LeaveTableByServer : ToClient<CMD_LC_LeaveTableByServer> {
    bool IsReturnLogon{};
    WIRE_FIELDS(IsReturnLogon)
};

struct LC_Cmd_TableChangeRoleFishCoin : ToClient<CMD_LC_TableChangeRoleFishCoin> {
    u32 dwDestUserID{};
    i64 FishCoin{};
    WIRE_FIELDS(dwDestUserID, FishCoin)
};

struct CL_Cmd_BigArea : ToServer<CMD_CL_Cmd_SelectRoomArea> {};

// Asks for the room picker's tables of one room type.
struct CL_Cmd_SmallRoom : ToServer<CMD_CL_Cmd_SelectRoomSit> {
    u8 RoomType{};
    WIRE_FIELDS(RoomType)
};

struct LC_Cmd_SmallRoom : PagedListPart<CMD_LC_Cmd_SelectRoomSit, tagTableInfo> {};

// Creates a private table.
struct CL_CreateTable : ToServer<CMD_CL_Cmd_CreateTable> {
    u8 bTableTypeID{};
    u32 PassWord{};
    WIRE_FIELDS(bTableTypeID, PassWord)
};

struct LC_CreateTable : ToClient<CMD_LC_Cmd_CreateTable> {
    bool Result{};
    u8 ResCode{};
    WIRE_FIELDS(Result, ResCode)
};

// Asks of which type a private table is.
struct CL_GetTableType : ToServer<CMD_CL_Cmd_GetTableType> {
    u16 TableID{};
    WIRE_FIELDS(TableID)
};

struct LC_CetTableType : ToClient<CMD_LC_Cmd_GetTableType> {
    u8 ResCode{};
    u8 bTableTypeID{};
    WIRE_FIELDS(ResCode, bTableTypeID)
};

struct LC_Cmd_BigMatchResult : ToClient<CMD_LC_TableBigMatchResult> {
    u8 AristocraticAdditon{};
    u8 ChallengePlus{};
    i32 VipPlusScore{};
    i32 ChanllengePlusScore{};
    i32 Score{};
    WIRE_FIELDS(AristocraticAdditon, ChallengePlus, VipPlusScore, ChanllengePlusScore, Score)
};

struct LC_Cmd_TableChangeRoleBigMatchDayScore : ToClient<CMD_LC_TableChangeRoleBigMatchDayScore> {
    u32 dwDestUserID{};
    i32 score{};
    WIRE_FIELDS(dwDestUserID, score)
};

struct LC_Cmd_TableChangeRoleBigMatchBulletCount : ToClient<CMD_LC_TableChangeRoleBigMatchBulletCount> {
    u32 dwDestUserID{};
    i32 count{};
    WIRE_FIELDS(dwDestUserID, count)
};

struct LC_Cmd_TableChangeRoleCrystal : ToClient<CMD_LC_TableChangeRoleCrystal> {
    u32 dwDestUserID{};
    i64 Crystal{};
    WIRE_FIELDS(dwDestUserID, Crystal)
};

// No number is registered for this record, so it can be neither sent nor received.
struct LC_JoinTable : NetCmdBase {
    bool Result{};
    u8 ResCode{};
    WIRE_FIELDS(Result, ResCode)
};

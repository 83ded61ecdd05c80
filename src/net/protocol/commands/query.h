// Searching for other players, and the detailed view of one.
#pragma once

#include "net/protocol/commands/game_data.h"
#include "net/protocol/list_part.h"

struct tagQueryRoleInfoClient {
    u32 dwUserID{};
    NickNameText NickName;
    u16 wLevel{};
    u32 dwFaceID{};
    bool bGender{};
    bool bIsOnline{};
    u32 dwAchievementPoint{};
    u8 TitleID{};
    CharmCounts CharmArray{};
    IpAddressText IPAddress;
    u8 VipLevel{};
    bool IsInMonthCard{};
    u32 GameID{};
    WIRE_FIELDS(dwUserID, NickName, wLevel, dwFaceID, bGender, bIsOnline, dwAchievementPoint, TitleID, CharmArray,
                IPAddress, VipLevel, IsInMonthCard, GameID)
};

struct tagQueryDetailRoleInfo {
    u32 dwUserID{};
    NickNameText NickName;
    u16 wLevel{};
    u32 dwFaceID{};
    bool bGender{};
    bool bIsOnline{};
    u32 dwAchievementPoint{};
    u8 TitleID{};
    CharmCounts CharmArray{};
    u32 ClientIP{};
    bool IsShowIpAddress{};
    IpAddressText IPAddress;
    u8 VipLevel{};
    bool IsInMonthCard{};
    u32 GameID{};
    u32 dwCashpoint{};
    u8 byUsingLauncher{};
    u8 MaxRateIndex{};
    u32 dwCurrencyNum{};
    i64 dwGlobeNum{};
    u32 MedalNum{};
    SignatureText Signature;
    tagRoleGameData GameData;
    WIRE_FIELDS(dwUserID, NickName, wLevel, dwFaceID, bGender, bIsOnline, dwAchievementPoint, TitleID, CharmArray,
                ClientIP, IsShowIpAddress, IPAddress, VipLevel, IsInMonthCard, GameID, dwCashpoint, byUsingLauncher,
                MaxRateIndex, dwCurrencyNum, dwGlobeNum, MedalNum, Signature, GameData)
};

struct CL_Cmd_QueryUserByNickName : ToServer<CMD_CL_QueryUserByNickName> {
    NickNameText NickName;
    u8 Page{};
    bool IsOnline{};  // Only players who are online.
    WIRE_FIELDS(NickName, Page, IsOnline)
};

struct CL_Cmd_QueryUserByUserID : ToServer<CMD_CL_QueryUserByUserID> {};

struct CL_Cmd_QueryUserByGameID : ToServer<CMD_CL_QueryUserByGameID> {
    u32 GameID{};
    u8 Type{};
    bool IsUserID{};  // GameID holds a user id instead.
    WIRE_FIELDS(GameID, Type, IsUserID)
};

struct CL_Cmd_QueryUserByIP : ToServer<CMD_CL_QueryUserInfoByIP> {
    u8 Page{};
    bool IsOnline{};
    WIRE_FIELDS(Page, IsOnline)
};

struct LC_Cmd_QueryUserInfo : PagedListPart<CMD_LC_QueryUserInfo, tagQueryRoleInfoClient> {};

struct LC_Cmd_QueryUserOnce : ToClient<CMD_LC_QueryUserOnce> {
    u8 type{};
    tagQueryDetailRoleInfo RoleInfo;
    WIRE_FIELDS(type, RoleInfo)
};

struct LC_Cmd_QueryUserInfoByGameID : ToClient<CMD_LC_QueryUserInfoByGameID> {
    u8 Success{};
    tagQueryRoleInfoClient ClientInfo;
    WIRE_FIELDS(Success, ClientInfo)
};

struct LC_Cmd_QueryUserInfoByIP : PagedListPart<CMD_LC_QueryUserInfoByIP, tagQueryRoleInfoClient> {};

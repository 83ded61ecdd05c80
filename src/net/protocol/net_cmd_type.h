// The numbers of the commands. The high byte is the main command, which names a feature; the low byte is the sub
// command within it.
#pragma once

#include <string>

#include "base/types.h"

enum class MainCmdType : u8 {
    CMD_MAIN_TYPE = 0,
    CMD_MAIN_Logon = 1,
    CMD_MAIN_Table = 2,
    CMD_MAIN_Game = 3,
    CMD_MAIN_Center = 4,
    CMD_MAIN_Balanced = 5,
    CMD_MAIN_Item = 6,
    CMD_MAIN_Relation = 7,
    CMD_MAIN_Mail = 8,
    CMD_MAIN_Role = 9,
    CMD_MAIN_Query = 10,
    CMD_MAIN_Check = 11,
    CMD_MAIN_Task = 12,
    CMD_MAIN_Achievement = 13,
    CMD_MAIN_Title = 14,
    CMD_MAIN_Month = 15,
    CMD_MAIN_Rank = 16,
    CMD_MAIN_Chest = 17,
    CMD_MAIN_Charm = 18,
    CMD_MAIN_Shop = 19,
    CMD_MAIN_Entity = 20,
    CMD_MAIN_Action = 21,
    CMD_MAIN_Giff = 22,
    CMD_MAIN_OnlineReward = 24,
    CMD_MAIN_FTP = 25,
    CMD_MAIN_GameData = 26,
    CMD_MAIN_Package = 27,
    CMD_Main_Launcher = 28,
    CMD_Main_Message = 29,
    CMD_Main_Recharge = 30,
    CMD_Main_Announcement = 31,
    CMD_Main_Operate = 32,
    CMD_Main_RoleMessage = 33,
    CMD_Main_Exchange = 34,
    CMD_Main_Lottery = 35,
    CMD_EXTRA_DOWN = 36,
    CMD_Main_MiniGame = 37,
    CMD_Main_NiuNiu = 38,
    CMD_Main_Char = 39,
    CMD_Main_RelationRequest = 40,
    CMD_Main_Dial = 41,
    CMD_Main_Car = 42,
    CMD_Main_Forge = 43,
    CMD_Main_Luacky = 44,
    CMD_Main_SHZ = 45,
};

enum class NetCmdType : u16 {
#define NET_CMD(name, number) name = (number),
#include "net/protocol/net_cmd_types.def"
#undef NET_CMD
};

// The names carry their own prefix, so they may be used bare.
using enum NetCmdType;

// For the log: the number's first name, or its digits when it has none.
std::string CmdName(NetCmdType type);

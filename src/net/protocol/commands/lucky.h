// The lucky draw in the hall.
#pragma once

#include "net/protocol/list_part.h"

// An entry in the record of winners.
struct tagLuckyDail {
    u32 UserID{};
    NickNameText NickName;
    i64 SendTime{};
    u16 RewardID{};
    u32 RewardSum{};
    WIRE_FIELDS(UserID, NickName, SendTime, RewardID, RewardSum)
};

struct CL_Cmd_HallLucky : ToServer<CMD_CL_Cmd_HallLucky> {};

struct LC_Cmd_HallLucky : ToClient<CMD_LC_Cmd_HallLucky> {
    u16 Relust{};  // The draw's result.
    WIRE_FIELDS(Relust)
};

struct CL_Cmd_LoadLuckyDailRecord : ToServer<CMD_CL_Cmd_Record> {};
struct LC_Cmd_LoadLuckyDailRecord : PagedListPart<CMD_LC_Cmd_Record, tagLuckyDail> {};

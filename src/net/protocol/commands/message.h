// Messages that are broadcast across the game.
#pragma once

#include "net/protocol/commands/game.h"
#include "net/protocol/net_cmd_base.h"

template <NetCmdType Number, CmdDirection Way>
struct BroadcastMessage : NumberedCmd<Number, Way> {
    u32 Param{};
    u32 MessageColor{};
    u8 StepNum{};
    u8 StepSec{};
    u8 MessageType{};   // 5 is a player's horn message.
    u16 MessageSize{};  // The sender's count of Message, in UTF-16 units.
    TailText Message;
    WIRE_FIELDS(Param, MessageColor, StepNum, StepSec, MessageType, MessageSize, Message)
};

struct LC_Cmd_SendMessage : BroadcastMessage<CMD_LC_SendMessage, CmdDirection::ToClient> {};
struct CL_Cmd_SendMessage : BroadcastMessage<CMD_CL_SendMessage, CmdDirection::ToServer> {};

// Announces a player's random-rate reward to everyone.
struct LC_OpenRandomRateFinish_Broad : BothWays<CMD_LC_OPENRANDOMRATEFINISH_BROAD> {
    u8 Type{};
    u8 tableType{};
    u8 fishType{};
    u16 Rate{};
    u32 SurplusGold{};
    NickNameText NickName;
    Tail<tagGetItem> Items;
    WIRE_FIELDS(Type, tableType, fishType, Rate, SurplusGold, NickName, Items)
};

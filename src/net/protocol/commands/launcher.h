// The cannons that the player has unlocked.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct LC_Cmd_LauncherData : ToClient<CMD_LC_LauncherData> {
    u32 LauncherData{};
    WIRE_FIELDS(LauncherData)
};

struct LC_Cmd_LauncherType : ToClient<CMD_LC_LauncherType> {
    u8 LauncherType{};
    WIRE_FIELDS(LauncherType)
};

// The notification badges.
#pragma once

#include "net/protocol/net_cmd_base.h"

struct LC_Cmd_RoleMessageChange : ToClient<CMD_LC_RoleMessageChange> {
    u32 RoleMessageData{};
    WIRE_FIELDS(RoleMessageData)
};

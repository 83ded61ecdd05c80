// Exchange codes.
#pragma once

#include "net/protocol/net_cmd_base.h"

// Sends an exchange code, in a text one larger than ExChangeCode_Length, and brings back resCode
// and ID.
struct CL_Cmd_RoleUseExChangeCode : ToServer<CMD_CL_RoleUseExChangeCode> {
    WireText<FishDataInfo::ExChangeCode_Length + 1> ExChangeCode;
    WIRE_FIELDS(ExChangeCode)
};

struct LC_Cmd_RoleUseExChangeCode : ToClient<CMD_LC_RoleUseExChangeCode> {
    u8 resCode{};
    u16 ID{};
    WIRE_FIELDS(resCode, ID)
};

// The titles that the player owns and wears.
#pragma once

#include "net/protocol/list_part.h"

struct CL_Cmd_LoadRoleTitle : ToServer<CMD_CL_LoadRoleTitle> {};

// Title ids.
struct LC_Cmd_LoadRoleTitle : ListPart<CMD_LC_LoadRoleTitle, u8> {};

struct LC_Cmd_AddRoleTitle : ToClient<CMD_LC_AddRoleTitle> {
    u8 AddTitleID{};
    WIRE_FIELDS(AddTitleID)
};

struct LC_Cmd_DelRoleTitle : ToClient<CMD_LC_DelRoleTitle> {
    u8 DelTitleID{};
    WIRE_FIELDS(DelTitleID)
};

struct CL_Cmd_ChangeRoleCurrTitle : ToServer<CMD_CL_ChangeRoleCurrTitle> {
    u8 TitleID{};
    WIRE_FIELDS(TitleID)
};

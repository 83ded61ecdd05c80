// Activities: progress and rewards.
#pragma once

#include "net/protocol/list_part.h"

struct tagRoleActionInfo {
    u8 ActionID{};
    i32 ActionValue{};
    i32 ActionStates{};
    WIRE_FIELDS(ActionID, ActionValue, ActionStates)
};

struct CL_Cmd_GetRoleActionInfo : ToServer<CMD_CL_GetRoleActionInfo> {};
struct LC_Cmd_GetRoleActionInfo : ListPart<CMD_LC_GetRoleActionInfo, tagRoleActionInfo> {};

struct CL_Cmd_GetActionReward : ToServer<CMD_CL_GetActionReward> {
    u8 ActionID{};
    i32 OnceID{};  // The step of the activity.
    WIRE_FIELDS(ActionID, OnceID)
};

struct LC_Cmd_GetActionReward : ToClient<CMD_LC_GetActionReward> {
    u8 ActionID{};
    WIRE_FIELDS(ActionID)
};

struct CL_Cmd_GetOnceActionInfo : ToServer<CMD_CL_GetOnceActionInfo> {
    u8 ActionID{};
    WIRE_FIELDS(ActionID)
};

struct LC_Cmd_GetOnceActionInfo : ToClient<CMD_LC_GetOnceActionInfo> {
    tagRoleActionInfo ActionInfo;
    WIRE_FIELDS(ActionInfo)
};

struct LC_Cmd_JoinAction : ToClient<CMD_LC_JoinAction> {
    u8 ActionID{};
    WIRE_FIELDS(ActionID)
};

struct LC_Cmd_DelAction : ToClient<CMD_LC_DelAction> {
    u8 ActionID{};
    WIRE_FIELDS(ActionID)
};

// No number is registered for this record, so it can be neither sent nor received.
struct LC_Cmd_ActionAllEventFinish : NetCmdBase {
    u8 ActionID{};
    WIRE_FIELDS(ActionID)
};

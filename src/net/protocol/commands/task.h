// Daily and weekly tasks: progress, rewards and resets.
#pragma once

#include "net/protocol/list_part.h"

struct tagRoleTaskInfo {
    u8 TaskID{};
    i32 TaskValue{};
    u8 Sign{};
    WIRE_FIELDS(TaskID, TaskValue, Sign)
};

struct CL_Cmd_GetRoleTaskInfo : ToServer<CMD_CL_GetRoleTaskInfo> {};
struct LC_Cmd_GetRoleTaskInfo : ListPart<CMD_LC_GetRoleTaskInfo, tagRoleTaskInfo> {};

struct LC_Cmd_TaskAllEventFinish : ToClient<CMD_LC_TaskAllEventFinish> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

struct CL_Cmd_GetTaskReward : ToServer<CMD_CL_GetTaskReward> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

struct LC_Cmd_GetTaskReward : ToClient<CMD_LC_GetTaskReward> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

struct CL_Cmd_GetOnceTaskInfo : ToServer<CMD_CL_GetOnceTaskInfo> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

struct LC_Cmd_GetOnceTaskInfo : ToClient<CMD_LC_GetOnceTaskInfo> {
    tagRoleTaskInfo TaskInfo;
    WIRE_FIELDS(TaskInfo)
};

struct LC_Cmd_JoinTask : ToClient<CMD_LC_JoinTask> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

struct LC_Cmd_ClearTask : ToClient<CMD_LC_ClearTask> {};

struct LC_Cmd_DelTask : ToClient<CMD_LC_DelTask> {
    u8 TaskID{};
    WIRE_FIELDS(TaskID)
};

// Achievements: progress and rewards.
#pragma once

#include "net/protocol/list_part.h"

// Carries achievement progress and reward claims between client and server. The client asks for
// the whole list, for one entry or for a reward, naming the achievement by its one-byte id. The
// list and the single reply share the same entry type, so a change to it alters both commands.
struct tagRoleAchievementInfo {
    u8 AchievementID{};
    i32 AchievementValue{};
    // An entry takes 1 + 4 = 5 bytes on the wire, without the padding it has in memory.
    WIRE_FIELDS(AchievementID, AchievementValue)
};

struct CL_Cmd_GetRoleAchievementInfo : ToServer<CMD_CL_GetRoleAchievementInfo> {};
// Adds nothing to ListPart, whose own fields are what travels.
struct LC_Cmd_GetRoleAchievementInfo : ListPart<CMD_LC_GetRoleAchievementInfo, tagRoleAchievementInfo> {};

struct LC_Cmd_AchievementAllEventFinish : ToClient<CMD_LC_AchievementAllEventFinish> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

struct CL_Cmd_GetAchievementReward : ToServer<CMD_CL_GetAchievementReward> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

// Has no result flag, only the id.
struct LC_Cmd_GetAchievementReward : ToClient<CMD_LC_GetAchievementReward> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

struct CL_Cmd_GetOnceAchievementInfo : ToServer<CMD_CL_GetOnceAchievementInfo> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

struct LC_Cmd_GetOnceAchievementInfo : ToClient<CMD_LC_GetOnceAchievementInfo> {
    tagRoleAchievementInfo AchievementInfo;
    WIRE_FIELDS(AchievementInfo)
};

struct LC_Cmd_JoinAchievement : ToClient<CMD_LC_JoinAchievement> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

struct LC_Cmd_DelAchievement : ToClient<CMD_LC_DelAchievement> {
    u8 AchievementID{};
    WIRE_FIELDS(AchievementID)
};

// An entry of the local player's friend list or black list.
#pragma once

#include "net/protocol/commands/relation.h"
#include "player/roles/other_role.h"

// One byte, bDiffDay, holds both the online state and the days offline, so the two cannot be set
// apart from each other.
class RelationRole final : public OtherRole<tagRoleRelationClient> {
public:
    // What stands for the days offline while the player is online.
    static constexpr u8 OnlineNow = 255;

    using OtherRole::OtherRole;

    // A bDiffDay of 255 means online; 3 means offline, with 3 as the count of days.
    bool IsOnline() const override { return RoleInfo.bDiffDay == OnlineNow; }

    u32 GetUserID() const override { return RoleInfo.dwDestRoleID; }
    void SetUserID(u32 value) override { RoleInfo.dwDestRoleID = value; }
    std::string GetNickName() const override { return RoleInfo.DestNickName; }
    void SetNickName(const std::string& value) override { RoleInfo.DestNickName = value; }
    // The record's GlodNum is reached through GetGlobel; GetGlodNum is not overridden and stays 0.
    i64 GetGlobel() const override { return RoleInfo.GlodNum; }
    void SetGlobel(i64 value) override { RoleInfo.GlodNum = value; }
    i64 GetWeekGlod() const override { return RoleInfo.WeekGoldNum; }
    void SetWeekGlod(i64 value) override { RoleInfo.WeekGoldNum = value; }
    u8 GetLauncherType() const override { return RoleInfo.byUsingLauncher; }
    u8 GetbyUsingLauncher() const override { return RoleInfo.byUsingLauncher; }
    void SetByUsingLauncher(u8 value) override { RoleInfo.byUsingLauncher = value; }
    // Gives 255 while the player is online, so ask IsOnline before showing it as days.
    u8 GetLeaveOnlineDay() const override { return RoleInfo.bDiffDay; }
    // Also the way to change the online state: passing OnlineNow makes IsOnline true, while
    // SetIsOnline does nothing here.
    void SetLeaveOnlineDay(u8 value) override { RoleInfo.bDiffDay = value; }
    u8 GetRelationType() const override { return RoleInfo.bRelationType; }
    void SetRelationType(u8 value) override { RoleInfo.bRelationType = value; }
};

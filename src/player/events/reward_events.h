// Role events about what pays rewards: sign-in, tasks, achievements, activities, ranks and time online.
#pragma once

#include "player/events/role_event.h"

// Other has to stay 0: an event raised with only an id, as TaskFamily::Announce does, gets its
// pTaskType by zero-initialisation.
enum class TaskChange : u8 { Other = 0, Rewarded = 1, Joined = 2 };

struct tagRoleSignUpEvent : RoleEvent<MET_SignUp_Change> {};
struct tagCheckChangeEvent : RoleEvent<MET_Check_Change> {};

struct tagCheckCheckNowDayEvent : RoleEvent<MET_Check_CheckNowDay> {
    u16 DayReawrdID{};
    u16 MonthRewardID{};
};

// Day comes first, so the arguments of tagCheckCheckNowDayEvent don't fit unchanged. The values 7,
// 300, 0 mean day 7, day reward 300 and month reward 0.
struct tagCheckCheckOtherDayEvent : RoleEvent<MET_Check_CheckOtherDay> {
    u8 Day{};
    u16 DayReawrdID{};
    u16 MonthRewardID{};
};

// Names no task, so a listener has to treat the whole list as changed; tagOnceTaskChangeEvent is
// the one that carries a single id.
struct tagTaskChangeEvent : RoleEvent<MET_Task_Change> {};
struct tagTaskFinishStatesChange : RoleEvent<MET_Task_FinihStates> {};

struct tagOnceTaskChangeEvent : RoleEvent<MET_Task_OnceChange> {
    // An id held by value in spite of its prefix, so it can be kept after the event.
    u8 pTaskID{};
    TaskChange pTaskType{};
};

struct tagOnceTaskEventFinishEvent : RoleEvent<MET_Task_EventFinish> {
    u8 TaskID{};
};

struct tagAchievementChangeEvent : RoleEvent<MET_Achievement_Change> {};
struct tagAchievementFinishStatesChagneEvent : RoleEvent<MET_Achievement_FinihStates> {};

// Unlike tagOnceTaskChangeEvent it doesn't say what kind of change took place.
struct tagOnceAchievementChangeEvent : RoleEvent<MET_Achievement_OnceChange> {
    u8 pAchievement{};
};

struct tagAchievementEventFinishEvent : RoleEvent<MET_Achievement_EventFinish> {
    u8 pAchievement{};
};

struct tagActionChangeEvent : RoleEvent<MET_Action_Change> {};
struct tagActionFinishStatesChagneEvent : RoleEvent<MET_Action_FinihStates> {};

struct tagOnceActionChangeEvent : RoleEvent<MET_Action_OnceChange> {
    u8 pAction{};
};

struct tagActionOnceRewardEvent : RoleEvent<MET_Action_OnceReward> {
    u8 ActionID{};
    // Signed, unlike the other ids here, so a u32 needs a cast before it can be passed.
    i32 EventID{};  // The step that was rewarded.
    u16 RewardID{};
};

struct tagRankChangeEvent : RoleEvent<MET_Rank_Change> {};
struct tagRankXmlChangeEvent : RoleEvent<MET_Rank_XmlChange> {};
struct tagRankExistsRewardEvent : RoleEvent<MET_Rank_ExistsReward> {};

struct tagRankGetRewardEvent : RoleEvent<MET_Rank_GetReward> {
    u8 RankID{};
};

struct tagOnlineRewardChangeEvent : RoleEvent<MET_OnlineReward_Change> {};

struct tagOnlineRewardOnceChangeEvent : RoleEvent<MET_OnlineReward_Once> {
    u16 RewardID{};
};

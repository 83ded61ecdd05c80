// Role events about the table: its other players, matches, chests and the lottery.
#pragma once

#include "player/events/role_event.h"

struct ChestOnceStates;
struct tagChestInfo;

// The result of the check before joining a table.
enum class TableError : u8 {
    // Success is 1, not 0, so compare with this name instead of testing for zero. An event raised
    // without an Error holds 0, which is none of these. The rest count up to 11 for
    // TE_MaxRateError, and inserting one in between renumbers those after it.
    TE_Sucess = 1,
    TE_MaxCurrcey,
    TE_MinCurrcey,
    TE_MaxGlobel,
    TE_MinGlobel,
    TE_ItemError,
    TE_IsNotExists,
    TE_RateError,
    TE_MinLevel,
    TE_MaxLevel,
    TE_MaxRateError,
};

// The largest u32, so it sorts behind every real place and leaves 0 free to be one. Test for it
// before adding 1 for display, since the sum wraps to 0.
constexpr u32 NoMatchPlace = 0xFFFFFFFF;

// The hall refused to join a table.
struct tagJoinTableEvent : RoleEvent<MET_Table_Join> {
    u8 TableID{};  // The table type asked for.
    TableError Error{};
};

struct tagTableAddEvent : RoleEvent<MET_Table_Add> {
    u32 dwUserID{};
};

struct tagTableDelEvent : RoleEvent<MET_Table_Del> {
    u32 dwUserID{};
};

struct tagTableChangeEvent : RoleEvent<MET_Table_Change> {
    u32 dwUserID{};
};

// Old level before new, as with the rates below; each pair shares a type, so a swap compiles.
struct tagTableLevelChangeEvent : RoleEvent<MET_Table_LevelChange> {
    u32 dwUserID{};
    u16 OldLevel{};
    u16 NewLevel{};
};

struct tagGameRateChangeEvent : RoleEvent<MET_Game_RateChange> {
    u32 UserID{};
    u8 OldRateIndex{};
    u8 NewRateIndex{};
};

struct tagMonthAddEvent : RoleEvent<MET_Month_Add> {
    u32 dwUserID{};
};

struct tagMonthChangeEvent : RoleEvent<MET_Month_Change> {
    u32 dwUserID{};
};

struct tagMatchScoreAddEvent : RoleEvent<MET_Match_ScoreAdd> {
    u32 dwUserID{};
};

struct tagMonthSignUpChangeEvent : RoleEvent<MET_Month_SignUpChange> {};
struct tagMonthSignUpSumChangeEvent : RoleEvent<MET_Month_SignUpSumChange> {};
struct tagMatchContiueGoldEvent : RoleEvent<MET_Match_ContinueGold> {};
struct tagMatchListChange : RoleEvent<MET_Match_ListChange> {};

struct tagMonthSignUpOnceChangeEvent : RoleEvent<MET_Month_SignOnceUpChange> {
    u8 MonthID{};
};

struct tagMonthRankXmlChangeEvent : RoleEvent<MET_Month_RankXmlChange> {
    u8 MonthID{};
};

// Leaving out MonthIndex gives 0, not NoMatchPlace, so a raiser without a place must pass the
// constant.
struct tagMonthEndEvent : RoleEvent<MET_Month_End> {
    u8 MonthID{};
    u32 MonthIndex{};  // The final place, or NoMatchPlace.
    u32 MonthScores{};
    u32 VipScores{};
};

struct tagChestActionEvent : RoleEvent<MET_Chest_Action> {
    const tagChestInfo& ActionChest;
    u8 ChestSum{};
    bool IsReset{};
};

struct tagChestRewardEvent : RoleEvent<MET_Chest_Reward> {
    // The leading :: is needed because the member has the same name as its type; without it the
    // name would change meaning inside the struct, which is ill-formed.
    const ::ChestOnceStates& ChestOnceStates;
};

struct tagChestEndEvent : RoleEvent<MET_Chest_End> {};
struct tagChestResetEvent : RoleEvent<MET_Chest_Reset> {};
struct tagLotteryScoreChangeEvent : RoleEvent<MET_Lottery_ScoreChange> {};

// Raise forwards its arguments into braces, where even a literal int for LotteryID counts as
// narrowing; pass a u8.
struct tagLotteryResultEvent : RoleEvent<MET_Lottery_Result> {
    u8 LotteryID{};
    bool Result{};
    u16 RewardID{};
};

struct tagTableLotteryUIChangeEvent : RoleEvent<MET_Table_LotteryUIStates> {
    u32 UserID{};
    bool IsOpen{};
};

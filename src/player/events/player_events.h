// Role events about the local player's own record and account, the logon, and notices.
#pragma once

#include "base/date_time.h"
#include "player/events/role_event.h"

// Whom a broadcast reaches. The kinds that end in Message are shown as a tip, the others roll by as a notice.
enum class MessageType : u8 {
    MT_Table = 1,
    MT_TableMessage,
    MT_Game,
    MT_GameMessage,
    MT_Center,
    MT_CenterMessage,
    MT_User,
    MT_UserMessage,
};

struct tagRoleChangeEvent : RoleEvent<MET_Role_Change> {};

// Gold or activity points changed.
struct tagRoleChangeEventDaily : RoleEvent<MET_Role_ChangeDaily> {
    u8 taskid{};
};

struct tagRoleLevelChangeEvent : RoleEvent<MET_Role_LevelChange> {
    u16 OldLevel{};
    u16 NowLevel{};
    u16 RewardID{};  // 0 when the level has none.
};

// Relief gold was granted.
struct tagRoleProtectEvent : RoleEvent<MET_Role_Protect> {
    u8 nCount{};
    u16 ncd{};
};

struct tagRoleRateValueChangeEvent : RoleEvent<MET_Role_RateChange> {
    u8 RateIndex{};  // The rate just unlocked.
};

struct tagRoleMonthCardRewardEvent : RoleEvent<MET_MonthCard_GetReward> {
    bool Result{};
};

struct tagRoleChangeSecPwdEvent : RoleEvent<MET_Role_ChangeSecPwd> {
    bool Result{};
};

struct tagRoleMonthCardChangeEvent : RoleEvent<MET_Role_MonthCardChange> {};
struct tagRoleVipChangeEvent : RoleEvent<MET_Role_VipChange> {};
struct tagRoleResetBindPhoneEvent : RoleEvent<MET_BindPhone_Reset> {};
struct tagRoleOpenShareUIEvent : RoleEvent<MET_Role_OpenShareUI> {};
struct tagGameDataChangeEvent : RoleEvent<MET_GameData_Change> {};
struct tagTitleChangeEvent : RoleEvent<MET_Title_Change> {};

// The delivery details changed.
struct tagEntityChangeEvent : RoleEvent<MET_Entity_Change> {};

struct tagEntityBindPhoneEvent : RoleEvent<MET_Entity_BindPhone> {
    bool Result{};
    bool IsFirst{};
    u8 EventType{};
};

struct tagRoleUnBindPhoneEvent : RoleEvent<MET_UnBindPhone> {
    std::string ID{};
    u64 PhoneNumber{};
    u16 code{};
    u8 ErrorID{};
};

struct tagRoleStatesChangeEvent : RoleEvent<MET_RoleStates_Change> {
    u32 StatesData{};  // The badge bits.
};

struct tagReturnLogonEvent : RoleEvent<MET_Logon_ReturnLogon> {};

struct tagLogonAccountFreezeEvent : RoleEvent<MET_Logon_Freeze> {
    DateTime EndTime{};
};

struct tagQueueWriteEvent : RoleEvent<MET_Queue_Logon> {
    u32 WriteIndex{};  // The player's place in the logon queue.
    u32 WriteSec{};    // The expected wait.
    bool IsLogon{};    // False for a reconnection.
};

struct tagAnnouncementChangeEvent : RoleEvent<MET_Announcement_Change> {};

struct tagNoticeOnceEvent : RoleEvent<MET_Notice_Once> {
    ::MessageType MessageType{};
    u32 MessageColor{};
    std::string Message{};
    u8 StepNum{};  // How often it rolls by.
    u8 StepSec{};  // The pause between two rolls.
    u32 Param{};   // The kind of notice: 3 announces a boss.
};

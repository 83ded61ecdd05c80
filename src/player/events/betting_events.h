// Role events of the three betting games. The dispatcher has nothing to do for any of them.
#pragma once

#include "net/protocol/commands/betting.h"
#include "player/events/role_event.h"

// The fixed u8 makes this enum complete without its enumerators, so events can hold it by value;
// its definition must repeat the same underlying type. The structs below are only declared, which
// is enough for the references here, but a handler that reads their fields needs the full
// definitions.
enum class DialTableStates : u8;
struct DialBankerUserInfo;
struct DialGameLog;
struct DialTableAreaData;
struct DialTableUpdateInfo;
struct DialVipSeatList;
struct DialWriteBankerList;

enum class CarTableStates : u8;
struct CarBankerUserInfo;
struct CarGameLog;
struct CarTableUpdateInfo;
struct CarVipSeatList;
struct CarWriteBankerList;

// Raise fills the fields by position, so their order is part of the interface. A reference has no
// default: arguments must be given at least as far as TableGameLog, and only TableResult may be
// left out, which makes it 0.
struct tagDialJoin : RoleEvent<MET_Dial_Join> {
    u8 TableUpdateSec{};
    DialTableStates TableStates{};
    const DialTableUpdateInfo& TableGlobelInfo;
    const DialTableAreaData& AreaData;
    const DialBankerUserInfo& TableBankerInfo;
    const DialWriteBankerList& TableWriteBankerList;
    const DialVipSeatList& TableVipSeatInfo;
    const DialGameLog& TableGameLog;
    u16 TableResult{};
};

struct tagDialAddGlobel : RoleEvent<MET_Dial_AddGlobel> {
    DialTableStates TableStates{};
    const DialTableUpdateInfo& TableGlobelInfo;
    const DialTableAreaData& AreaData;
    bool Result{};
    // A view of the raiser's array, not a copy, so the array must live until Raise returns. When
    // left out it is an empty span, so check its size before indexing.
    std::span<const u32> TableGlobelSum;
};

struct tagDialTableInfoChange : RoleEvent<MET_Dial_Update> {
    DialTableStates TableStates{};
    const DialTableUpdateInfo& TableGlobelInfo;
};

struct tagDialStatesChange : RoleEvent<MET_Dial_StatesChange> {
    DialTableStates TableStates{};
    const DialTableUpdateInfo& TableGlobelInfo;
    const DialTableAreaData& AreaData;
    // The old and the current list have the same type, so swapping them compiles unnoticed. They
    // must also be two separate objects: the raiser has to copy the seats before updating them, or
    // both references show the new state.
    const DialVipSeatList& OldVipSeatInfo;
    const DialVipSeatList& TableVipSeatInfo;
    // Here the waiting list comes before the banker, the reverse of tagDialJoin. The types differ,
    // so arguments copied over in that order fail to compile.
    const DialWriteBankerList& TableWriteBankerList;
    const DialBankerUserInfo& TableBankerUserInfo;
    const DialGameLog& TableGameLog;
    u16 TableResult{};
};

struct tagDialUpdateWriteBankerList : RoleEvent<MET_Dial_UpdateWriteBankerList> {
    const DialWriteBankerList& TableWriteBankerList;
};

struct tagDialBankerUserChange : RoleEvent<MET_Dial_BankerUserChange> {
    const DialBankerUserInfo& TableBankerInfo;
};

struct tagDialVipSeatChangeEvent : RoleEvent<MET_Dial_VipSeatChange> {
    // Stands before a reference, so it can't be left out as a trailing Result can.
    bool Result{};
    const DialVipSeatList& TableVipList;
};

// The order of tagDialJoin without AreaData, which none of the car events carry.
struct tagCarJoin : RoleEvent<MET_Car_Join> {
    u8 TableUpdateSec{};
    CarTableStates TableStates{};
    const CarTableUpdateInfo& TableGlobelInfo;
    const CarBankerUserInfo& TableBankerInfo;
    const CarWriteBankerList& TableWriteBankerList;
    const CarVipSeatList& TableVipSeatInfo;
    const CarGameLog& TableGameLog;
    // A u8, while the dial events use u16. Raise initialises with braces, so passing a u16 here is
    // a narrowing error until it is cast.
    u8 TableResult{};
};

struct tagCarAddGlobel : RoleEvent<MET_Car_AddGlobel> {
    CarTableStates TableStates{};
    const CarTableUpdateInfo& TableGlobelInfo;
    // The last field, so leaving it out compiles and reports false.
    bool Result{};
};

struct tagCarTableInfoChange : RoleEvent<MET_Car_Update> {
    CarTableStates TableStates{};
    const CarTableUpdateInfo& TableGlobelInfo;
};

struct tagCarStatesChange : RoleEvent<MET_Car_StatesChange> {
    CarTableStates TableStates{};
    const CarTableUpdateInfo& TableGlobelInfo;
    const CarVipSeatList& OldVipSeatInfo;
    const CarVipSeatList& TableVipSeatInfo;
    const CarWriteBankerList& TableWriteBankerList;
    const CarBankerUserInfo& TableBankerUserInfo;
    const CarGameLog& TableGameLog;
    u8 TableResult{};
};

struct tagCarUpdateWriteBankerList : RoleEvent<MET_Car_UpdateWriteBankerList> {
    const CarWriteBankerList& TableWriteBankerList;
};

struct tagCarBankerUserChange : RoleEvent<MET_Car_BankerUserChange> {
    const CarBankerUserInfo& TableBankerInfo;
};

struct tagCarVipSeatChangeEvent : RoleEvent<MET_Car_VipSeatChange> {
    bool Result{};
    const CarVipSeatList& TableVipList;
};

// The rest are the same in all three games.

template <MsgEventType Kind>
struct VipSeatLostEvent : RoleEvent<Kind> {
    const BettingRoleInfo& DestRoleInfo;
};

struct tagDialBeLeaveVipSeatEvent : VipSeatLostEvent<MET_Dial_BeLeaveVip> {};
struct tagCarBeLeaveVipSeatEvent : VipSeatLostEvent<MET_Car_BeLeaveVip> {};
struct tagNiuNiuBeLeaveVipSeatEvent : VipSeatLostEvent<MET_NiuNiu_BeLeaveVip> {};

// TryAs compares only the kind and then casts without a further check, so every record type needs
// a kind of its own; two sharing one would be read through the wrong type.
template <MsgEventType Kind>
struct SeatPageEvent : RoleEvent<Kind> {
    u32 Page{};
    u32 TotalRoleSum{};
    // Borrowed from the raiser, so copy the rows to keep them after the event. Loop by the span's
    // own size: nothing here ties TotalRoleSum to the number of rows.
    std::span<const BettingRoleInfo> Array;
};

struct tagDialGetNormalSeatInfoEvent : SeatPageEvent<MET_Dial_NormalSeatInfo> {};
struct tagCarGetNormalSeatInfoEvent : SeatPageEvent<MET_Car_NormalSeatInfo> {};
struct tagNiuNiuGetNormalSeatInfoEvent : SeatPageEvent<MET_NiuNiu_NormalSeatInfo> {};

template <MsgEventType Kind>
struct VipSeatBetEvent : RoleEvent<Kind> {
    u8 VipSeat{};
    u8 Index{};
    // This and AllGlobel are both u32, so only their order tells the added amount from the total.
    u32 AddGlobel{};
    u32 AllGlobel{};
};

struct tagDialVipGetGlobelEvent : VipSeatBetEvent<MET_Dial_VipGetGlobel> {};
struct tagCarVipGetGlobelEvent : VipSeatBetEvent<MET_Car_VipGetGlobel> {};
struct tagNiuNiuVipGetGlobelEvent : VipSeatBetEvent<MET_NiuNiu_VipGetGlobel> {};

template <MsgEventType Kind>
struct VipGoldEvent : RoleEvent<Kind> {
    u32 VipUserID{};
    u8 VipSeat{};
    u32 VipGlobelSum{};
};

struct tagDialVipGlobelChange : VipGoldEvent<MET_Dial_VipGlobelChange> {};
struct tagCarVipGlobelChange : VipGoldEvent<MET_Car_VipGlobelChange> {};
struct tagNiuNiuVipGlobelChange : VipGoldEvent<MET_NiuNiu_VipGlobelChange> {};

// From here on the records have no fields; the kind is all that tells a handler which game is
// meant.
struct tagDialWriteBankerGlobelMsg : RoleEvent<MET_Dial_WriteBankerGlobelMsg> {};
struct tagCarWriteBankerGlobelMsg : RoleEvent<MET_Car_WriteBankerGlobelMsg> {};
struct tagNiuNiuWriteBankerGlobelMsg : RoleEvent<MET_NiuNiu_WriteBankerGlobelMsg> {};

struct tagDialTableStopUpdate : RoleEvent<MET_Dial_TableStopUpdate> {};
struct tagCarTableStopUpdate : RoleEvent<MET_Car_TableStopUpdate> {};
struct tagNiuNiuTableStopUpdate : RoleEvent<MET_NiuNiu_TableStopUpdate> {};

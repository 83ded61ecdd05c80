// Role events about the bag, the cannons, the shop and payments.
#pragma once

#include "player/events/role_event.h"

struct tagItemChangeEvent : RoleEvent<MET_Item_Change> {};

struct tagItemUseEvent : RoleEvent<MET_Item_Use> {
    bool Result{};
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
};

// The answer to giving an item to another player.
struct tagItemAcceptEvent : RoleEvent<MET_Item_Accept> {
    u32 DestUserID{};
    bool Result{};
    u32 ItemOnlyID{};
    u32 ItemID{};
    u32 ItemSum{};
    u8 ErrPasswd{};  // The server's result code, or 0 when there is nothing to report.
};

struct tagPackageResultEvent : RoleEvent<MET_Package_Result> {
    bool Result{};
    std::vector<u16> RewardID{};
};

struct tagUseExChangeEvent : RoleEvent<MET_Use_ExChange> {
    u16 RewardID{};
};

struct tagLauncherDataChangeEvent : RoleEvent<MET_Launcher_DataChange> {
    u32 LauncherData{};  // A bit for each cannon owned.
};

struct tagLauncherTypeChangeEvent : RoleEvent<MET_Launcher_TypeChange> {
    u8 LauncherIndex{};
};

struct tagShopResultEvent : RoleEvent<MET_Shop_ShopResult> {
    bool Result{};
};

struct tagRechargeResultEvent : RoleEvent<MET_Recharge_Result> {
    u32 ID{};
    bool Result{};
};

struct tagRechargeGetOrderIDEvent : RoleEvent<MET_Recharge_GetOrderID> {
    u32 OrderID{};
    u32 ShopID{};
    bool Result{};
};

struct tagAddRechargeOrderInfoEvent : RoleEvent<MET_Recharge_AddOrderInfo> {
    bool Result{};
    u32 ShopID{};
    u32 OrderID{};
    std::string Transid{};
    std::string Sign{};
};

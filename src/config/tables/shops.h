#pragma once

#include <string>
#include <vector>

#include "config/server_time.h"
#include "config/tables/items.h"

// What is for sale: the shops' articles, the recharge offers, and which article sells a cannon or a skill.

enum class ShopItemType : u8 { SIT_Normal = 0, SIT_Entity = 1, SIT_PhonePay = 2, SIT_MonthCard = 3, SIT_GlobelBag = 4 };

struct tagShopItemTimeConfig {
    DateTime BeginTime;
    u16 LastHour{};
};

struct tagShopItemConfig {
    u8 ItemInde{};  // The article's index within its shop.
    tagItemOnce ItemInfo;
    u32 PriceGlobel{};
    u32 PriceMabel{};
    u32 PriceCurrey{};
    ShopItemType ShopType{};
    bool IsCanPile = true;                       // False: bought one at a time.
    std::vector<tagShopItemTimeConfig> TimeVec;  // Empty: always on sale.

    bool IsInTime(DateTime now = ServerNow()) const;
};

struct tagShopItemStr {
    u8 ItemIndex{};
    std::string ItemName;
    std::string ItemIcon;
    std::string ItemDec;
};

struct tagShopConfig {
    u8 ShopID{};
    OrderedMap<u8, tagShopItemConfig> ShopItemMap;
    OrderedMap<u8, tagShopItemStr> ShopItemStrMap;
};

struct tagShopConfigMap {
    OrderedMap<u8, tagShopConfig> ShopMap;
};

enum class RechargeType : u8 { RT_Cashpoint = 1, RT_Diamond = 2, RT_Gold = 3, RT_MontnCard = 4, RT_CashOne = 5 };

struct tagFishRechargeInfo {
    u32 ID{};
    u32 dDisCountPrice{};  // The price asked.
    u32 dPreDisCountPrice{};
    u32 AddMoney{};
    u16 RewardID{};
    ::RechargeType RechargeType{};
    std::string Name;
    std::string Icon;
    std::string sDisCountPicName;
    u32 AppStoreID{};

    bool IsGold() const { return RechargeType == ::RechargeType::RT_Gold; }
    bool IsDiamond() const { return RechargeType == ::RechargeType::RT_Diamond; }
    // No offer has a bonus that the client adds by itself.
    bool IsAddReward() const { return false; }
    bool IsFirstAdd() const { return false; }

    // Whether the first payment of a slot is still to come. `paid` is the player's first-payment flags: for cash
    // points RoleMe::GetIsFirstPayCashpoint, for diamonds RoleMe::GetIsFirstPayZuanShi.
    static bool IsFirstPayCurrcey(u8 slot, u8 paid) { return slot < 8 && (paid >> slot & 1) == 0; }
    static bool IsZuanShiPayCurrcey(u8 slot, u8 paid) { return IsFirstPayCurrcey(slot, paid); }
};

struct tagFishRechargesMap {
    OrderedMap<u32, tagFishRechargeInfo> m_FishRechargeMap;
};

struct FishLauncherToShop {
    u8 LauncherType{};
    u8 ShopID{};
    u8 ShopOnlyID{};
};

struct FishSkillToShop {
    u16 ID{};
    u8 SkillType{};
    u8 RateType{};
    u8 ShopID{};
    u8 ShopOnlyID{};

    u16 GetID() const { return static_cast<u16>(SkillType << 8 | RateType); }
};

struct FishTableGroup {
    u8 GroupID{};
    std::vector<u8> TableList;

    bool IsInGroup(u8 tableId) const;
};

struct FishScriptMap {
    OrderedMap<u8, FishLauncherToShop> m_LauncherToShopMap;
    OrderedMap<u8, FishTableGroup> m_TableGroup;
    OrderedMap<u16, FishSkillToShop> m_SkillToShopMap;

    const FishSkillToShop* GetSkillToShopInfoByID(u8 skillType, u8 rateType) const;
    // The tables of the first group that holds this one, or null.
    const std::vector<u8>* GetTableGroupList(u8 tableId) const;
};

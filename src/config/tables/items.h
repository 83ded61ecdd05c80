#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/types.h"

// The item catalogue and the rules for giving, composing and paying for items.

enum class EItemType : u8 {
    IT_Globel = 1,  // Gold.
    IT_Medal = 2,
    IT_AchievementPoint = 3,
    IT_Title = 4,
    IT_Currey = 5,  // Diamonds.
    IT_MonthSocre = 6,
    IT_MonthGlobel = 7,
    IT_Normal = 8,
    IT_Skill = 9,
    IT_Package = 10,
    IT_Charm = 11,
    IT_Giff = 12,
    IT_Cannon = 13,
    IT_OsCar = 14,
    IT_Entity = 15,  // A physical good.
    IT_MonthCard = 16,
    IT_GlobelBag = 17,
    IT_Horn = 18,
    IT_CashPoint = 19,
    IT_NobilityPoint = 21,
    IT_Fragment = 22,
    IT_DrawCard = 23,
};

// An amount of one item.
struct tagItemOnce {
    u32 ItemID{};
    u32 ItemSum{};
    u32 LastMin{};  // Minutes of validity; 0 for ever.

    tagItemOnce() = default;
    tagItemOnce(u32 itemId, u32 itemSum, u32 lastMin) : ItemID(itemId), ItemSum(itemSum), LastMin(lastMin) {}
    tagItemOnce(const tagItemOnce& item, u32 times) : tagItemOnce(item.ItemID, item.ItemSum * times, item.LastMin) {}

    bool operator==(const tagItemOnce&) const = default;
};

struct tagItemConfig {
    u32 ItemID{};
    EItemType ItemTypeID{};
    u32 ItemParam{};  // Its meaning depends on the kind.
    std::string ItemName;
    std::string ItemIcon;
    std::string ItemDec;
};

struct tagItemMap {
    OrderedMap<u32, tagItemConfig> m_ItemMap;
};

struct tagItemTypeLimit {
    EItemType ItemTypeID{};
    u32 CanSend{};  // 1 to 4: which actions the bag offers for items of this kind.
    u32 NumLimit{};
};

struct tagItemTypeLimitMap {
    OrderedMap<EItemType, tagItemTypeLimit> m_TypesLimitMap;
};

// How one item may be given to a friend.
struct tagFishItemGives {
    u32 ItemID{};
    u16 GiveMin{};
    u16 GiveOnce{};  // The step of the amount.
    u16 MaxBuyNum{};
    u16 MaxGiveNum{};
    u16 SurplusNumber{};  // What must stay with the giver.
};

struct tagFishItemGivesConfig {
    OrderedMap<u32, tagFishItemGives> GivesConfig;
};

struct tagComposeConfig {
    u32 ItemID{};
    u32 ItemParam{};
    u32 ComposeID{};
    std::string ItemDec;
};

// What a player may pay in place of one unit of an item; 0 where it has no value in that money.
struct tagItemConvert {
    u32 ItemID{};
    u32 Globel{};
    u32 Medal{};
    u32 Currey{};
};

struct tagItemConvertConfig {
    OrderedMap<u32, tagItemConvert> m_ConvertMap;
};

struct tagFishPckageMap {
    OrderedMap<u32, bool> m_PackageMap;
};

// Who may buy, use, give and receive the horn that calls a boss.
struct tagSuperCallPorpConfig {
    u32 UseTableMinVip{};  // Asked of every player at the table.
    u32 MinDiamonds{};
    u32 MaxExistsNum{};
    u8 BuyVIPLevel{};
    u8 UseMinVip{};
    u8 SendMinVip{};
    u8 RecvMinVip{};
};

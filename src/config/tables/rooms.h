#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "config/group_room_type.h"

// The table types that a player can join.

struct tagDateOpenInfo {
    u8 WeekDay{};  // 0: every day.
    u8 BeginHour{};
    u8 EndHour{};
};

struct TableInfo {
    // In one of the six bounds below: this side of the range is open.
    static constexpr u32 NoLimit = 0xFFFFFFFF;

    u8 TableTypeID{};
    u32 MinGlobelSum{};
    u32 MaxGlobelSum{};
    u32 MinCurreySum{};
    u32 MaxCurreySum{};
    u32 MinLevel{};
    u32 MaxLevel{};
    u8 MinRate{};  // The rates are indexes into BulletSetting::BulletRate.
    u8 MaxRate{};
    u8 wMaxPlayerSum{};
    std::string cMapName;
    std::string TableName;
    std::string ConditionDesc;
    std::string IslandBossDesc;
    u8 ChatMinRate{};
    u8 SelectTable{};
    u8 SetPassword{};
    u8 MinVipLevel{};
    u16 GroupType{};  // Types with one value are the tabs of one table picker.
    GroupRoomType Group{};
    u32 ConsumeDiamonds{};  // The price of a private table.
    u16 IsSuperCall{};
    OrderedMap<u32, u32> JoinItemMap;  // Item and amount needed to join.
    std::vector<tagDateOpenInfo> DateOpen;
};

struct tagTableConfig {
    OrderedMap<u8, TableInfo> m_TableConfig;
};

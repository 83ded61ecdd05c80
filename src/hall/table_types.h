// What the hall's checks and windows look up about a table type, and the three ways to ask for a seat.
#pragma once

#include "config/tables/rooms.h"

// The types that have a card. A card's node is named by the number.
enum class RoomType : u8 {
    One,
    Two,
    Three,
    Foure,
    Match,
    Six = 6,
    BigMatch = 22,
    FishHappy = 25,
    FishHappyChoose,
    VIP = 48,
    BOOM,
};

const OrderedMap<u8, TableInfo>& TableTypes();
// Null for a type that the configuration lacks.
const TableInfo* FindTableType(u8 type);
// The bet at a rate index; 0 outside the list.
u16 BetAt(i32 rateIndex);
u8 UnlockedRateCount();

// Each puts the loading view up. The answer goes to HallLogic.
void SendJoinAnyTable(u8 type);
void SendJoinTable(u16 tableId);
void SendJoinPrivateTable(u16 tableId, u32 password);

// For the cards: HallLogic::JoinRoom, if the hall is still there.
void JoinFromCard(u8 type);

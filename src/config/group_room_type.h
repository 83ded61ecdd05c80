#pragma once

#include "base/types.h"

// The family of a table type. The hall, the cannon, the skills and the table's bars all branch on it.
enum class GroupRoomType : u16 {
    None = 0,
    EG_MATCH_TABLE_GROUP = 1,
    EG_FISHCOIN_TABLE_GROUP = 11,
    EG_SELECT_TABLE_GROUP = 21,
    EG_BULLET_TABLE_GROUP = 31,
    EG_BOMB_TABLE_GROUP = 41,
    EG_BIGMATCH_TABLE_GROUP = 71,
    EG_VIP_TABLE_GROUP = 81,
};

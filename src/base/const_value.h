// Constants that several parts of the game, and the servers, agree on.
#pragma once

#include "base/types.h"

namespace ConstValue {

// The world.
inline constexpr f32 NEAR_Z = 100;
inline constexpr f32 FAR_Z = 2000;
// The two half extents and ASPECT belong together: 31.347 / 17.6327 is about 1.7778, or 16:9.
// Change one and the others must follow.
inline constexpr f32 NEAR_HALF_WIDTH = 31.347f;
inline constexpr f32 NEAR_HALF_HEIGHT = 17.6327f;
inline constexpr f32 ASPECT = 1.777777f;
inline constexpr f32 Position = 3000;
inline constexpr f32 START_POS = -3000;

// Periods of the clocks, in seconds.
inline constexpr f32 UPDATE_SPEED_6 = 0.16666667f;
// A period rather than a rate: 1 / 24 of a second, as the neighbours are 1 / 6, 1 / 50 and 1 / 60.
inline constexpr f32 UPDATE_SPEED_24 = 0.041666668f;
inline constexpr f32 UPDATE_SPEED_50 = 0.02f;
inline constexpr f32 INV_SECOND = 0.01666666f;
inline constexpr f32 UPDATESELECTROOMINFO = 5;

// The table.
inline constexpr u8 PLAYER_MAX_NUM = 4;
inline constexpr u8 TABLE_NUM = 4;
inline constexpr u8 SCENE_BULLET_COUNT = 20;
inline constexpr u8 MAX_LAUNCHER_NUM = 15;
inline constexpr u8 MAX_SKILLBULLET_NUM = 4;
inline constexpr i32 BULLET_SKILL_CONSUME = 3;
inline constexpr u8 MaxRateIndex = 45;
inline constexpr u16 FISH_MAX_NUM = 255;
// The largest u8, which leaves 0 to 254 for real fish types.
inline constexpr u8 INVALID_FISH_TYPE = 255;
inline constexpr u32 FISH_OVER_TIME = 3000;
inline constexpr f32 MIN_REDUCTION = 0.1f;
inline constexpr u8 MAXFALLDOWNCOUNT = 25;
inline constexpr f32 CLEAR_TIME = 4.5f;
inline constexpr f32 SHOCKTIME = 0.2f;
inline constexpr u8 BackgroundNumber = 3;
inline constexpr u32 GoldFishMinTime = 8;
inline constexpr u8 MatchTipLevel = 3;

// Accounts, friends and chat.
inline constexpr u8 ACCOUNT_NUM = 20;
inline constexpr u8 CUSTOM_HEADER = 5;
inline constexpr u8 NEARMAXFRIENDS = 20;
inline constexpr u8 MAX_CHATLOG_NUM = 20;
inline constexpr u8 MAX_FISHLOGCHAT_NUM = 20;
inline constexpr u8 SpackMaxLengthTime = 30;
inline constexpr u32 SendMessageCD = 4;
inline constexpr u32 PlyaerSpackShowTime = 5;
inline constexpr i32 MaxVoiceLength = 30000;
inline constexpr i32 MaxVoiceTimeOut = 5500;

// Items and amounts.
inline constexpr u32 GunID = 1300;
inline constexpr u32 DiamondItemID = 500;
inline constexpr u32 Bit = 10000;
inline constexpr u32 WBit = 10000;
// The same amount as Bit and WBit, but as a float, so a division keeps its fraction: 15000 / WAN
// is 1.5, while 15000 / Bit is 1.
inline constexpr f32 WAN = 10000;
inline constexpr u32 TwoWan = 20000;
inline constexpr u8 SHZ_BIT = 15;

// Files and the wire.
inline constexpr u32 FILE_END_MAGIC = 0x2BA7EBA3;
inline constexpr u8 FILE_VER = 1;
inline constexpr u32 HEARBEAT_ID = 0xFFFFFFFF;
// Like HEARBEAT_ID, this is above the largest i32, so ids compared with it should stay u32.
inline constexpr u32 PING_ID = 0x8FFFFFFF;
// 1 / 255, which scales a byte to the range 0 to 1.
inline constexpr f32 INV255 = 0.003921569f;
// 1 / 32767, so 32767 maps to about 1, and -32768 lands slightly below -1. The unsigned factor
// after it is 1 / 65535.
inline constexpr f32 InvShortMaxValue = 3.051851e-05f;
inline constexpr f32 InvUShortMaxValue = 1.5259022e-05f;

}  // namespace ConstValue

#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/types.h"
#include "base/utility.h"

// The rules of the table, from the settings document: cannons, skills, bet rates, fish and levels. Each list is
// indexed by id and has no gaps; an id from the server may still lie outside it, so go through At.

struct BulletSetting {
    static constexpr u8 BULLET_MAX_NUM = 255;

    // By rate index.
    static inline std::vector<u16> BulletRate;
    static inline std::vector<u16> RateUnlock;  // Diamonds to unlock.
    static inline std::vector<u16> RateReward;  // The id of the reward for unlocking.
    static inline std::vector<u16> RateMaterial;
    static inline std::vector<u32> RateRough;
    static inline std::vector<f32> success_rate;
    static inline std::vector<f32> match_add_Score;

    static inline u32 index = 0;  // The first rate index that has to be forged.
    static inline std::vector<u32> Material_ids = std::vector<u32>(4);
    static inline u32 rough_id = 0;
    static inline ReductionData FreezeBulletReduction{};

    static bool IsMaterial(u32 itemId);
};

struct LauncherData {
    u8 ID{};
    std::string name;
    f32 Interval{};  // Seconds between shots.
    u8 Nature{};
    u16 Energy{};  // What the laser needs, per unit of bet.
    u8 Consume{};  // A shot costs this many times the bet.
    f32 LaserCDTime{};
    f32 Speed{};
    u16 nItemid{};  // The item that grants the cannon; 0 when none is needed.
    u32 nItemcount{};
    u8 nSkillBind{};
    ReductionData LaserReduction{};
};

struct LauncherSetting {
    static inline std::vector<LauncherData> LauncherDataList;
};

struct SkillConsume {
    u8 byorder{};
    u8 byCount{};
};

struct SkillData {
    u8 ID{};
    std::string name;
    f32 CDTime{};
    u16 ItemId{};
    u16 multiple{};
    u8 useLevel{};
    f32 launcherinterval{};      // Only for the accelerate skill.
    std::vector<u8> skillNoUse;  // The skills that are blocked while this one runs.
    std::vector<SkillConsume> NumRequire;
    ReductionData Reduction{};
};

struct SkillSetting {
    static inline std::vector<SkillData> SkillDataList;
};

enum class FishTypeEnum : u8 {
    None = 0,
    Ordinary = 1,
    BOSS = 2,
    CallRandomBOSS = 3,
    RoomOrdinaryRandomBOSS = 4,
    FiexdBoss = 5,
    VIPBoss = 6,
};

struct FishData {
    u8 ID{};
    u16 Gold{};
    std::string Name;
    std::string Decl;
    f32 PlayAttackRandom{};
    FishTypeEnum BossType{};
    u8 IsFakeFish{};
    std::vector<u16> FishAudio;  // Death sounds, and the chance that one plays.
    f32 AudioRandom = 1;
    bool IsRandomFishRate{};
    std::vector<i16> IsSpackID;  // Keys of FishSetting::Spacks.
};

// A speech bubble.
struct FishSpackString {
    i16 ID{};
    f32 Random{};
    std::string Context;
    f32 ShowTime{};
};

// How long a fish takes to die under each skill. Time1 and Time2 are the ends of a random range.
struct FishDeadTimeData {
    // The disaster.
    f32 TianZai_DouDong_Time{};
    f32 TianZai_Stay_Time1{}, TianZai_Stay_Time2{};
    f32 TianZai_Dead_Time1{}, TianZai_Dead_Time2{};
    f32 TianZai_Speed{};
    // The freezing cannon and the freeze skill.
    f32 Bullet_BingDong_Dead_Time1{}, Bullet_BingDong_Dead_Time2{};
    f32 BingDong_Dead_Time1{}, BingDong_Dead_Time2{};
    f32 BingDong_Speed{};
    // Lightning.
    f32 ShanDian_Dead_Time1{}, ShanDian_Dead_Time2{};
    f32 ShandDian_Speed{};
    // The tornado.
    f32 LongJuanFeng_Dead_Time1{}, LongJuanFeng_Dead_Time2{};
    // The laser.
    f32 JiGuang_Stay_Time{};
    f32 JiGuang_Dead_Time1{}, JiGuang_Dead_Time2{};
    f32 JiGuang_Speed{};
    f32 JiGuang_BingDong_Speed{};
};

struct FishSetting {
    static constexpr u16 FISH_MAX_NUM = 65535;

    struct OrderFishByGold {
        u8 ArrIndex{};
        u8 FishID{};
        i32 Gold{};
    };

    static inline std::vector<FishData> FishDataList;
    static inline std::vector<OrderFishByGold> SortFishList;  // The real fish that have a value, cheapest first.
    static inline FishDeadTimeData FishDeadTime;
    static inline OrderedMap<i16, FishSpackString> Spacks;

    static void SortByGold();
};

struct ExtraSetting {
    static inline u8 MultipleEffect = 0;
    static inline u16 WonderFulBase = 0;  // A catch worth this many bets is a big win.
};

// Combos.
struct DoubleHit {
    static inline f32 IntervalTime = 0;
    static inline u16 MaxTimes = 0;
};

struct Experience {
    static inline std::vector<u32> Exp;  // By level: the total experience at which it begins.
};

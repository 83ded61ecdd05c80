// Play at the table: shots, fish, catches, cannons and skills. The logon of the older kind of server and the upload of
// an avatar share this main command. Every Seat is in the server's numbering, not the screen's.
#pragma once

#include "net/protocol/net_cmd_base.h"
#include "net/protocol/net_cmd_vectors.h"

// Carries play at a table between the client and the server. The client sends what the player
// wants, such as a shot, a step in rate or a skill, and the server tells the table what came of
// it, by seat or by bullet id. Catches arrive as fish records in a Tail, which is the last wire
// field wherever one is used. A newcomer is brought up to date with NetCmdSyncFish and
// NetCmdSyncBullet. An avatar goes up as a request, then chunks, and ends with
// NetCmdUploadImgComplete.
enum class FishCatchEventType : u8 {
    CATCH_EVENT_CATCHED = 1,
    CATCH_EVENT_ATTACK = 2,
    CATCH_EVENT_EFFECT = 3,
    CATCH_EVENT_CATCHED_LIGHTING = 4,
    CATCH_EVENT_CATCHED_LIGHTING_MAIN = 5,
    CATCH_EVENT_FULLBOOM = 6,
    CATCH_EVENT_FULLBOOM_MAIN = 7,
    CATCH_EVENT_ATTACK_NO_DELAY = 8,
};

struct NetFishCatched {
    // A raw byte, so a value outside the enum can arrive. The enum begins at 1, which leaves the
    // default 0 matching none of its events.
    u8 CatchEvent{};  // A FishCatchEventType.
    u16 FishID{};
    u16 nReward{};
    u16 LightingFishID{};
    u32 Gold{};
    WIRE_FIELDS(CatchEvent, FishID, nReward, LightingFishID, Gold)
};

struct PlayerBaseInfo {
    u32 ID{};
    u8 Lvl{};
    u32 ImgCrc{};
    bool Sex{};
    // Signed, while GoldNum in the catch messages is a u32. Comparing the two directly turns a
    // negative value into a huge one: -1 becomes 4,294,967,295.
    i32 GoldNum{};
    WireText<7> Name;
    WIRE_FIELDS(ID, Lvl, ImgCrc, Sex, GoldNum, Name)
};

// One bullet already in flight. It holds no position, only the angle, the time and the rebounds so
// far, so the receiver has to work out from these where the bullet is now.
struct SyncBulletData {
    u16 BulletID{};
    i16 Degree{};
    u16 Time{};
    u8 BulletType{};
    u8 RateIdx{};
    u8 ReboundCount{};
    u16 LockFishID{};
    WIRE_FIELDS(BulletID, Degree, Time, BulletType, RateIdx, ReboundCount, LockFishID)
};

// A fish that a skill has caught.
struct NetFishDeadTime {
    u16 FishID{};
    u8 DeadTime{};
    u16 nReward{};
    u16 LightingFishID{};
    u32 Gold{};
    WIRE_FIELDS(FishID, DeadTime, nReward, LightingFishID, Gold)
};

// What a skill has caught.
template <NetCmdType Number>
struct SkillCatch : ToClient<Number> {
    u8 Seat{};
    u32 GoldNum{};
    u32 TotalNum{};
    Tail<NetFishDeadTime> FishID;
    WIRE_FIELDS(Seat, GoldNum, TotalNum, FishID)
};

// One fish as the client sees it, for NetCmdCheckFishPos: where it is and how it is turned, with
// its time and speed.
struct CheckFishPos {
    u16 FishID{};
    f32 Time{};
    f32 Speed{};
    NetCmdVector3 Pos;
    NetCmdVector4 Rot;
    WIRE_FIELDS(FishID, Time, Speed, Pos, Rot)
};

struct CheckBulletPos {
    u16 ID{};
    NetCmdVector3 Pos;
    WIRE_FIELDS(ID, Pos)
};

// From here to NetCmdJoinRoomResult: the older kind of server. CRC1 to 3 are the password's digests, UID the account.
struct NetCmdFastLogon : ToServer<CMD_FAST_LOGON> {};

struct NetCmdNormalLogon : ToServer<CMD_NORMAL_LOGON> {
    u32 CRC1{};
    u32 CRC2{};
    u32 CRC3{};
    WireText<16> UID;
    WIRE_FIELDS(CRC1, CRC2, CRC3, UID)
};

// Has the same four fields as NetCmdNormalLogon; only the command number tells a registration from
// a logon.
struct NetCmdRegisterLogon : ToServer<CMD_REGISTER_LOGON> {
    u32 CRC1{};
    u32 CRC2{};
    u32 CRC3{};
    WireText<16> UID;
    WIRE_FIELDS(CRC1, CRC2, CRC3, UID)
};

// Besides the server's address it returns the digests and UID, the same four fields that
// NetCmdLogonHall then asks for.
struct NetCmdLogonResult : ToClient<CMD_LOGON_RESULT> {
    u32 CRC1{};
    u32 CRC2{};
    u32 CRC3{};
    u8 Result{};
    u32 ServerIP{};
    u16 ServerPort{};
    u32 PlayerID{};
    WireText<16> UID;
    WIRE_FIELDS(CRC1, CRC2, CRC3, Result, ServerIP, ServerPort, PlayerID, UID)
};

// The short form leaves out the digests and UID, so the client must still hold its own copy of
// them to fill in NetCmdLogonHall.
struct NetCmdLogonResultSimple : ToClient<CMD_LOGON_RESULT_SIMPLE> {
    u8 Result{};
    u32 ServerIP{};
    u16 ServerPort{};
    u32 PlayerID{};
    WIRE_FIELDS(Result, ServerIP, ServerPort, PlayerID)
};

struct NetCmdLogonHall : ToServer<CMD_LOGON_HALL> {
    u32 CRC1{};
    u32 CRC2{};
    u32 CRC3{};
    WireText<16> UID;
    WIRE_FIELDS(CRC1, CRC2, CRC3, UID)
};

struct NetCmdLogonHallResult : ToClient<CMD_LOGON_HALL_RESULT> {
    u8 Result{};
    u32 PlayerID{};
    WIRE_FIELDS(Result, PlayerID)
};

struct NetCmdJoinRoom : ToServer<CMD_JOIN_ROOM> {
    u8 RoomType{};
    WIRE_FIELDS(RoomType)
};

struct NetCmdJoinRoomResult : ToClient<CMD_JOIN_ROOM_RESULT> {
    u8 Result{};
    u8 RoomID{};
    u8 Seat{};
    u8 LauncherType{};
    u8 BackgroundImage{};
    WIRE_FIELDS(Result, RoomID, Seat, LauncherType, BackgroundImage)
};

// A shot. The client fills in Degree, LauncherType, LockFishID and either the further angles or the bomb's point; the
// server's copy, sent to every seat, has the rest.
struct NetCmdBullet : BothWays<CMD_BULLET> {
    u16 BulletID{};  // Also tells the firing seat.
    i16 Degree{};
    u8 LauncherType{};
    u32 Energy{};
    u8 ReboundCount{};
    u16 LockFishID{};
    i16 Angle2{};  // The angles of two further bullets.
    i16 Angle3{};
    // The client fills in this point or the two further angles, not both; the pair it leaves out
    // stays 0.
    f32 BombX{};
    f32 BombY{};
    // The ids that go with Angle2 and Angle3. The server assigns them, so they are still 0 on the
    // way up.
    u16 BulletID2{};
    u16 BulletID3{};
    u8 SkillType{};
    u8 Rate{};
    WIRE_FIELDS(BulletID, Degree, LauncherType, Energy, ReboundCount, LockFishID, Angle2, Angle3, BombX, BombY,
                BulletID2, BulletID3, SkillType, Rate)
};

// A group of fish enters the sea.
struct NetCmdFish : ToClient<CMD_FISH> {
    u16 GroupID{};
    u16 PathID{};
    u16 StartID{};  // The id of its first fish.
    WIRE_FIELDS(GroupID, PathID, StartID)
};

// What a bullet has caught.
struct NetCmdCatched : ToClient<CMD_CATCHED> {
    // Stands in for a Seat field: as in NetCmdBullet, the id also tells which seat fired.
    u16 BulletID{};
    u16 Combo{};
    // For the catch as a whole; each record in Fishs has a Gold of its own.
    u32 GoldNum{};
    u16 BombTime{};
    Tail<NetFishCatched> Fishs;
    WIRE_FIELDS(BulletID, Combo, GoldNum, BombTime, Fishs)
};

struct NetCmdPlayerJoin : ToClient<CMD_PLAYER_JOIN> {
    u8 Seat{};
    u8 LauncherType{};
    u8 rateIndex{};
    bool bEnter{};
    PlayerBaseInfo PlayerInfo;
    WIRE_FIELDS(Seat, LauncherType, rateIndex, bEnter, PlayerInfo)
};

// Names no player, so the receiver has to know who was sitting in that seat.
struct NetCmdPlayerLeave : ToClient<CMD_PLAYER_LEAVE> {
    u8 Seat{};
    WIRE_FIELDS(Seat)
};

struct NetCmdChangeLauncher : BothWays<CMD_CHANGE_LAUNCHER> {
    u8 Seat{};
    u8 LauncherType{};
    WIRE_FIELDS(Seat, LauncherType)
};

// Carries the same fields as NetCmdChangeLauncher but goes to the server only, under its own
// number.
struct NetCmdChangeLauncherType : ToServer<CMD_CHANGE_LAUNCHER_TYPE> {
    u8 Seat{};
    u8 LauncherType{};
    WIRE_FIELDS(Seat, LauncherType)
};

// Asks for a step, not for a certain rate. The index that results is in NetCmdChangeRate, so the
// client need not work it out.
struct NetCmdClientChangeRate : ToServer<CMD_CHANGE_CLIENT_RATE> {
    bool UpRoDownRate{};  // True for a step up, false for a step down.
    WIRE_FIELDS(UpRoDownRate)
};

struct NetCmdChangeRate : BothWays<CMD_CHANGE_RATE> {
    u8 Seat{};
    u8 RateIndex{};
    bool IsCanUseRate{};
    WIRE_FIELDS(Seat, RateIndex, IsCanUseRate)
};

struct NetCmdChangeRateType : ToServer<CMD_CHANGE_RATE_TYPE> {
    u8 Seat{};
    u8 RateIndex{};
    WIRE_FIELDS(Seat, RateIndex)
};

// A fish that was already swimming when the player sat down.
struct NetCmdSyncFish : ToClient<CMD_SYNC_FISH> {
    // There is one fish in each message and no list: a table with 30 fish swimming takes 30 of
    // them.
    u16 FishID{};
    u16 GroupID{};
    f32 FishTime{};
    u16 PathGroup{};
    u16 PathIdx{};
    bool IsActiveEvent{};
    u16 ElapsedTime{};
    u8 DelayType{};
    u8 DelayScaling{};
    u8 DelayDuration1{};
    u8 DelayDuration2{};
    u8 DelayDuration3{};
    u16 DelayCurrentTime{};
    u8 Package{};
    WIRE_FIELDS(FishID, GroupID, FishTime, PathGroup, PathIdx, IsActiveEvent, ElapsedTime, DelayType, DelayScaling,
                DelayDuration1, DelayDuration2, DelayDuration3, DelayCurrentTime, Package)
};

struct NetCmdRoomInfo : ToClient<CMD_ROOM_INFO> {
    u8 BackgroundImage{};
    WireText<10> RoomName;
    WIRE_FIELDS(BackgroundImage, RoomName)
};

// Unlike the fish, the bullets share one message, as a list with nothing before it.
struct NetCmdSyncBullet : ToClient<CMD_SYNC_BULLET> {
    Tail<SyncBulletData> Bullets;
    WIRE_FIELDS(Bullets)
};

// Fish that are slowed down.
struct NetCmdReduction : ToClient<CMD_REDUCTION> {
    u8 ReductionType{};
    u8 LaserType{};
    // A list despite its singular name, and of bare ids: there is no reward or gold here as in the
    // catch records.
    Tail<u16> FishID;
    WIRE_FIELDS(ReductionType, LaserType, FishID)
};

// Sends just the skill's number. The laser has a request of its own, NetCmdSkillLaser, because it
// also needs an angle.
struct NetCmdUseSkill : ToServer<CMD_USE_SKILL> {
    u8 SkillID{};
    WIRE_FIELDS(SkillID)
};

struct NetCmdLockFish : ToClient<CMD_LCOK_FISH> {
    u16 BulletID{};
    u16 FishID{};
    WIRE_FIELDS(BulletID, FishID)
};

// Laid out like SkillCatch, but its list is fishID with a small f, so a template written for
// SkillCatch's FishID does not compile with it.
struct NetCmdSkillTornado : ToClient<CMD_SKILL_TORNADO_RESPONSE> {
    u8 Seat{};
    u32 GoldNum{};
    u32 TotalNum{};
    Tail<NetFishDeadTime> fishID;
    WIRE_FIELDS(Seat, GoldNum, TotalNum, fishID)
};

// Adds nothing to SkillCatch but the number; being a separate type lets code tell one skill from
// another. Not to be confused with NetCmdSkillFrozen, which has no catch in it.
struct NetCmdSkillFreeze : SkillCatch<CMD_SKILL_FREEZE_RESPONSE> {};
struct NetCmdSkillLighting : SkillCatch<CMD_SKILL_LIGHTING_RESPONSE> {};

struct NetCmdSkillLaser : ToServer<CMD_SKILL_LASER_REQUEST> {
    i16 Degree{};
    WIRE_FIELDS(Degree)
};

// Repeats the angle beside Seat, so that players who did not fire can show the beam too. LaserType
// and Degree come before the gold, an order that SkillCatch cannot give, hence the separate
// struct.
struct NetCmdSkillLaserResponse : ToClient<CMD_SKILL_LASER_RESPONSE> {
    u8 Seat{};
    u8 LaserType{};
    i16 Degree{};
    u32 GoldNum{};
    u32 TotalNum{};
    Tail<NetFishDeadTime> FishID;
    WIRE_FIELDS(Seat, LaserType, Degree, GoldNum, TotalNum, FishID)
};

struct NetCmdSkillDisaster : SkillCatch<CMD_SKILL_DISASTER_RESPONSE> {};

struct NetCmdSkillLock : ToClient<CMD_SKILL_LOCK_RESPONSE> {
    u8 Seat{};
    WIRE_FIELDS(Seat)
};

// After Seat come the same three values as in NetCmdFish, in the same order, with the group called
// Fishgroup.
struct NetCmdSkillBossFish : ToClient<CMD_SKILL_CALL_RESPONSE> {
    u8 Seat{};
    u16 Fishgroup{};
    u16 PathID{};
    u16 StartID{};
    WIRE_FIELDS(Seat, Fishgroup, PathID, StartID)
};

// Tells only who used the skill; the fish are not listed, so this message alone does not say which
// of them are affected.
struct NetCmdSkillFrozen : ToClient<CMD_SKILL_FROZEN_RESPONSE> {
    u8 Seat{};
    WIRE_FIELDS(Seat)
};

struct NetCmdSkillGoldBullet : SkillCatch<CMD_SKILL_GOLD_BULLET_RESPONSE> {};
struct NetCmdSkillSilverBullet : SkillCatch<CMD_SKILL_SILVER_BULLET_RESPONSE> {};
struct NetCmdSkillBronzeBullet : SkillCatch<CMD_SKILL_BRONZE_BULLET_RESPONSE> {};

// The answer to the shot, chain and rebound skills, each under its own number.
struct NetCmdSkillAccelerate : ToClient<CMD_SKILL_SHOT_RESPONSE> {
    u8 Seat{};
    WIRE_FIELDS(Seat)
};

struct NetCmdSkillWhiteBullet : SkillCatch<CMD_SKILL_WHITEBULLET_RESPONSE> {};

// Matches NetCmdCatched field for field, except that the list is named FishID instead of Fishs.
struct NetCmdBulletReduction : ToClient<CMD_BULLET_REDUCTION> {
    u16 BulletID{};
    u16 Combo{};
    u32 GoldNum{};
    u16 BombTime{};
    Tail<NetFishCatched> FishID;
    WIRE_FIELDS(BulletID, Combo, GoldNum, BombTime, FishID)
};

// Opens the upload. Two bytes for Size limit a picture to 65,535 bytes.
struct NetCmdUploadImgRequest : ToServer<CMD_UPLOADING_REQUEST> {
    u16 Size{};  // Of the whole picture, in bytes.
    WIRE_FIELDS(Size)
};

struct NetCmdUploadImgResponse : ToClient<CMD_UPLOADING_RESPONSE> {
    u8 AllowUpload{};
    WIRE_FIELDS(AllowUpload)
};

struct NetCmdUploadImgChunk : ToServer<CMD_UPLOADING_CHUNK> {
    // With the limit of 64, a picture of 150 bytes goes in three chunks: StartIndex 0, 64 and 128,
    // with Size 64, 64 and 22.
    u16 StartIndex{};  // The bytes sent before this chunk.
    u16 Size{};        // At most 64.
    Tail<u8> ImgData;
    WIRE_FIELDS(StartIndex, Size, ImgData)
};

// Does not repeat StartIndex, so the sender has to keep track of which chunk is being answered.
struct NetCmdUploadImgChunkResponse : ToClient<CMD_UPLOADING_CHUNK_RESPONSE> {
    u8 UploadResult{};
    WIRE_FIELDS(UploadResult)
};

struct NetCmdUploadImgComplete : ToClient<CMD_UPLOADING_COMPLETE> {
    u8 Result{};
    u32 ImgCrc{};
    WIRE_FIELDS(Result, ImgCrc)
};

// Names both the seat and the player, so the receiver can check that the picture belongs to
// whoever sits there now.
struct NetCmdImgChange : ToClient<CMD_CHANGE_IMG> {
    u8 Seat{};
    u32 PlayerID{};
    u32 ImgCrcValue{};
    WIRE_FIELDS(Seat, PlayerID, ImgCrcValue)
};

struct NetCmdFishPackage : ToClient<CMD_FISH_PACKAGE> {
    u16 FishID{};
    u8 PackageType{};
    WIRE_FIELDS(FishID, PackageType)
};

struct NetCmdCheckFishPos : ToServer<CMD_CHECK_FISH_POS> {
    // A count beside the list. Adding to Fish does not change it, so the sender has to set it as
    // well; Count in NetCmdCheckBulletPos is the same.
    u16 FishNum{};
    Tail<CheckFishPos> Fish;
    WIRE_FIELDS(FishNum, Fish)
};

struct NetCmdCheckBulletPos : ToServer<CMD_CHECK_BULLET_POS> {
    u16 Count{};
    Tail<CheckBulletPos> Bullets;
    WIRE_FIELDS(Count, Bullets)
};

struct NetCmdClearScene : ToClient<CMD_CLEAR_SCENE> {
    u8 ClearType{};
    u8 ClearBoss{};
    WIRE_FIELDS(ClearType, ClearBoss)
};

struct NetCmdLaunchFailed : ToClient<CMD_LAUNCH_LASER_FAILED> {
    u8 FailedType{};
    // Signed here but unsigned in NetCmdBullet, so convert with care when the two meet.
    i32 Energy{};
    WIRE_FIELDS(FailedType, Energy)
};

struct NetCmdSkillFailed : ToClient<CMD_SKILL_FAILLED> {
    u8 FailedType{};
    u8 bySkillType{};
    u16 uTimes{};
    WIRE_FIELDS(FailedType, bySkillType, uTimes)
};

// Gives only the seat that used the skill; NetCmdClarionBossFish has the group, path and first id
// of the fish.
struct NetCmdSkillClarionBossFish : ToClient<CMD_SKILL_CLARION_RESPONSE> {
    u8 Seat{};
    WIRE_FIELDS(Seat)
};

// Set State before sending: its default of 0 is neither of the two speed-ups.
struct NetCmdCLSkillSwitchAccelerate : ToServer<CMD_CL_SKILL_SWITCHSTATE_REQUEST> {
    u8 State{};  // The speed-up: 2 or 4.
    WIRE_FIELDS(State)
};

// Also travels as CMD_SKILL_ACCELERATE_RESPONSE.
struct NetCmdLCSkillSwitchAccelerate : ToClient<CMD_LC_SKILL_SWITCHSTATE_RESPONSE> {
    u8 Seat{};
    u8 State{};
    WIRE_FIELDS(Seat, State)
};

struct NetCmdClarionBossFish : ToClient<CMD_ENTER_CLARION_FISH> {
    u16 Fishgroup{};
    u16 PathID{};
    u16 StartID{};
    WIRE_FIELDS(Fishgroup, PathID, StartID)
};

// An item and how many of it, shared by the random-rate reward and the message that ends its
// display.
struct tagGetItem {
    u32 ItemID{};
    u32 ItemSum{};
    WIRE_FIELDS(ItemID, ItemSum)
};

// A random-rate reward: its items and what is left over.
struct LC_GetRandomFishBullet : ToClient<CMD_LC_Cmd_GetRandomFishBullet> {
    u32 SurplusGold{};
    u32 SurplusFishCoin{};
    u32 SurplusSrystal{};  // Crystals.
    Tail<tagGetItem> Items;
    WIRE_FIELDS(SurplusGold, SurplusFishCoin, SurplusSrystal, Items)
};

// A seat has finished showing its random-rate reward.
struct CL_OpenRandomRateFinish : BothWays<CMD_LC_OPENRANDOMRATEFINISH> {
    u8 Type{};
    u16 Rate{};
    u32 SurplusGold{};
    // Stands fourth here, not first as in most messages of the table.
    u8 Seat{};
    Tail<tagGetItem> Items;
    WIRE_FIELDS(Type, Rate, SurplusGold, Seat, Items)
};

// The reward of a boss's double wheel.
struct LC_GetDoubleDailFishBullet : ToClient<CMD_LC_BOSS_DROP_DOUBLE_DIAL> {
    // Only the reward's id travels; no amount comes with it.
    u16 DailRewardID{};
    WIRE_FIELDS(DailRewardID)
};

// No command carries this record at present.
struct NetReductionData {
    u8 Speed{};
    u8 Reduction1{};
    u8 Reduction2{};
    u8 Reduction3{};
    WIRE_FIELDS(Speed, Reduction1, Reduction2, Reduction3)
};

// The logic of one fishing table. It owns the table's managers, brings them up one per frame and drives them, takes
// the server's commands (scene_commands.cpp) and sends the player's requests (scene_requests.cpp).
#pragma once

#include <memory>

#include "base/vector_math.h"
#include "config/group_room_type.h"
#include "core/logic/join_room_data.h"
#include "core/logic/logic.h"
#include "engine/routine.h"
#include "net/cmd_handler.h"
#include "scene/cannon/launcher_effect_mgr.h"
#include "scene/skill_type.h"
#include "sea/seats.h"

class SceneBulletMgr;
class SceneChestMgr;
class SceneEffectMgr;
class SceneFishMgr;
class ScenePlayerMgr;
class SceneSkillMgr;
struct CatchedData;
struct NetCmdBullet;

// The kind of a table in the room picker: ordinary, hand-picked, or behind a password.
enum class PublicRoomType : u8 { PT, XZ, MM };

class SceneLogic final : public ILogic, public ICmdHandler {
public:
    // Whether this is a VIP table, which the hall says before the scene starts, and today's seconds left at one.
    static inline bool IsGoldFishScene = false;
    static inline f32 GoldFishTime = 0;
    static void SetVIPFishTime();

    SceneLogic();
    ~SceneLogic() override;

    // The parameter is the JoinRoomData. Data that the configuration does not bear out fails the start.
    bool Init(ILogicUI& ui, const LogicParams& params) override;
    void Update(f32 delta) override;
    void UpdateInvTime(f32 delta) override;
    void Shutdown() override;

    bool CanProcessCmd() override { return InitCompletion(); }
    bool Handle(const NetCmdPack& pack) override;
    void StateChanged(NetState state) override;

    // Commands wait in their queue while the count is above 0.
    void AddStartCount() { ++m_InitStartCount; }
    void SubStartCount();
    bool InitCompletion() const { return m_InitStartCount == 0; }

    // Seats the player: at the start, and again after a reconnect.
    void ResetScene(const JoinRoomData& jrd, bool bFirst);
    // Empties the table but for the player, and ignores its commands until the server begins to send it afresh.
    void RefreshScene(bool bSendResetCmd);
    // Begins the pause that follows a clearing of the sea.
    void SetClearScene();
    void BackToHall();

    // Hands a whole catch to the player's goals and to the big-win check.
    void CatchFish(const CatchedData& cd);
    void LaunchBullet(ClientSeatId seat, u8 bulletType, u8 rateIndex);

    // Requests. Nothing shows until the server answers. Shots, skills and the laser are dropped during the pause.

    void Send(const NetCmdBase& command);
    // The further angles are those of a triple shot, else 0.
    void LaunchBullet(i16 angle, i16 angle1, i16 angle2);
    void LaunchBullet(i16 angle, Vec2 target, u16 lockFishID);
    void ChangeLauncher(u8 launcherType);
    void ChangeDestLauncher(u8 launcherType);
    void ChangeRate(bool UpOrDown);
    void ChangeRate(u8 rateIndex);
    void ChangeDestRate(u8 rateIndex);
    void UseSkill(SkillType skill);
    bool UseLaser(i16 degree);
    void AccelerateSwitchRate(u8 type);

    GroupRoomType GetGroupRoomType() const { return m_RoomGroupType; }
    PublicRoomType GetRoomType() const { return static_cast<PublicRoomType>(m_RoomType); }
    u16 GetTableID() const { return m_TableID; }
    u8 GetRoomTypeID() const { return m_RoomTypeID; }
    u8 GetRoomRateIndex() const { return m_RoomRateIndex; }
    u8 GetChatMinRate() const { return m_ChatMinRate; }
    bool bClearScene() const { return m_bClearScene; }

    SceneBulletMgr& BulletMgr() { return *m_BulletMgr; }
    SceneEffectMgr& EffectMgr() { return *m_EffectMgr; }
    SceneSkillMgr& SkillMgr() { return *m_SkillMgr; }
    SceneFishMgr& FishMgr() { return *m_FishMgr; }
    ScenePlayerMgr& PlayerMgr() { return *m_PlayerMgr; }
    SceneChestMgr& ChestMgr() { return *m_ChestMgr; }
    LauncherEffectMgr& LauncherEftMgr() { return m_LauncherEftMgr; }

    // A purchase has ended while at the table. The skill bars read and clear it.
    bool BuySkillResult = false;

private:
    friend struct SceneCommands;

    Routine MainInitProcedure(JoinRoomData jrd);
    void ResetPlayerData(const JoinRoomData& jrd, ServerSeatId serverSeat);
    void CountDownGoldFishTime(f32 delta);
    void SendBullet(NetCmdBullet& shot);
    u8 MyServerSeat() const;

    Ref<ILogicUI> m_LogicUI;
    std::unique_ptr<SceneBulletMgr> m_BulletMgr;
    std::unique_ptr<SceneEffectMgr> m_EffectMgr;
    std::unique_ptr<SceneSkillMgr> m_SkillMgr;
    std::unique_ptr<SceneFishMgr> m_FishMgr;
    std::unique_ptr<ScenePlayerMgr> m_PlayerMgr;
    std::unique_ptr<SceneChestMgr> m_ChestMgr;
    LauncherEffectMgr m_LauncherEftMgr;

    u16 m_TableID = 0;
    u8 m_RoomTypeID = 0;
    u8 m_RoomType = 0;
    u8 m_RoomRateIndex = 0;  // The room's lowest.
    u8 m_ChatMinRate = 0;
    GroupRoomType m_RoomGroupType{};

    i32 m_InitStartCount = 0;
    bool m_bClearScene = false;
    f32 m_fClearTime = 0;
    bool m_bRefreshScene = false;
    u32 bulletTick = 0;  // When the player's last shot was asked for.
};

// Where each of the server's commands goes while a table runs. A new command is a line in `Routes`.
#include "base/utility.h"
#include "config/fish_config.h"
#include "core/scene_main.h"
#include "core/windows/events_manager.h"
#include "core/windows/windows_manager.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/commands/table.h"
#include "player/events/item_events.h"
#include "player/player_role.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player_data/chat/role_char.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/matches/big_match_result.h"
#include "scene_skills/prizes/fall_down.h"
#include "scene_skills/random_rate/random_rate.h"
#include "scene_skills/scene_skill_mgr.h"

using Pack = const NetCmdPack&;

// A struct rather than a loose function because SceneLogic names it as a friend: Bullet reads the
// private bulletTick.
struct SceneCommands {
    static void Bullet(Pack pack) {
        // The id carries the shooter's server seat. A seat that does not exist is logged during
        // the translation, and the shot is dropped.
        const auto bullet = SceneRuntime::BuuletIDToSeat(pack.cmd->As<NetCmdBullet>().BulletID);
        if (!bullet)
            return;
        // SendBullet stamped bulletTick when it sent the request, so for the player's own shot the
        // difference is the time from the latest request to this answer.
        if (bullet->Seat == SceneRuntime::MyClientSeat())
            SceneMain::bulletTime.AddTime(Utility::GetTickCount() - SceneRuntime::SceneLogic()->bulletTick);
        // The player's own shot takes this path too. SendBullet only sends, so the bullet starts
        // here, when the server's command arrives.
        SceneRuntime::PlayerMgr().LaunchBullet(pack);
    }
};

namespace {

// Compared with a command's CmdType, not with the NetCmdType that picks a route.
constexpr u8 TableMainCommand = 3;

// Seats another player from the server's record. The seat arrives in the server's numbering and
// must be turned into the client's before ScenePlayerMgr sees it; a number that is no seat is
// logged and the join ignored.
void PlayerJoin(Pack pack) {
    const auto& join = pack.cmd->As<NetCmdPlayerJoin>();
    const PlayerBaseInfo& info = join.PlayerInfo;
    // Filled by position: name, id, level, face and gold. ResetPlayerData builds the player's own
    // record in the same order, so a change to the fields of PlayerData touches both.
    const PlayerData player{info.Name, info.ID, info.Lvl, info.ImgCrc, info.GoldNum};
    if (const auto seat = SceneRuntime::ServerToClientSeat(join.Seat))
        SceneRuntime::PlayerMgr().PlayerJoin({player}, *seat, join.rateIndex, LauncherByte::Unpack(join.LauncherType));
}

void PlayerLeave(Pack pack) {
    if (const auto seat = SceneRuntime::ServerToClientSeat(pack.cmd->As<NetCmdPlayerLeave>().Seat))
        SceneRuntime::PlayerMgr().PlayerLeave(*seat);
}

void HandleSkillFailed(Pack pack) {
    // The bar may not exist when the answer comes; the failure is then dropped.
    if (SkillBar::Instance)
        SkillBar::Instance->SkillFail(pack.cmd->As<NetCmdSkillFailed>());
}

void HandleBigMatchResult(Pack pack) {
    const i32 bullets = FishConfig::Instance().m_BigMonthConfig.BulletCount;
    // The role takes the configured count before the event goes out, so a listener that reads the
    // role finds the new number.
    Me().SetBigMatchBulletCount(bullets);
    EventsManager::UINotificationEvents(UIEvent::UpdateBigMatchSelfBulletCount, bullets);
    // The callback holds its own copy of the result, so it does not depend on the pack still being
    // there when the window runs it.
    WindowsManager::Instance().Open<BigMatchResult>(
        SceneRuntime::SceneLogic(),
        [result = pack.cmd->As<LC_Cmd_BigMatchResult>()](BigMatchResult& window) { window.UpdateInfo(result); });
}

// Shared by the two commands that change one value of another player. The setter comes in as a
// member pointer, so the lookup and the event are written once. Both values raise the same event,
// which carries the user id rather than the value: a listener has to look the role up again. A
// user who has no role at this table is ignored.
void ChangeRival(u32 userId, void (TableRole::*set)(i32), i32 value) {
    if (TableRole* rival = PlayerRole::Instance().TableManager().GetTableRole(userId)) {
        (rival->*set)(value);
        EventsManager::UINotificationEvents(UIEvent::UpdateBigMatchOhterBulletCount, userId);
    }
}

void HandleChangeBigMatchBulletCount(Pack pack) {
    const auto& change = pack.cmd->As<LC_Cmd_TableChangeRoleBigMatchBulletCount>();
    ChangeRival(change.dwDestUserID, &TableRole::SetBigMatchBulletCount, change.count);
}

void HandleChangeBigMatchDayScore(Pack pack) {
    const auto& change = pack.cmd->As<LC_Cmd_TableChangeRoleBigMatchDayScore>();
    ChangeRival(change.dwDestUserID, &TableRole::SetBigMatchToDayIntegral, change.score);
}

void HandleVIPRoomBossDead(Pack pack) {
    // Only remembers the reward id. RefreshScene and Shutdown both forget it, so it does not pass
    // from one table to the next.
    FallDown::SetReward(pack.cmd->As<LC_GetDoubleDailFishBullet>().DailRewardID);
}

void GetRandomFishBullet(Pack pack) {
    // The reward is stored before the event is raised, so a listener can already find it.
    RandomRate::StoreReward(pack.cmd->As<LC_GetRandomFishBullet>());
    Raise<tagItemChangeEvent>();
}

void OhterPlayerRandomFishBullet(Pack pack) {
    RandomRate::ShowOhterPlayerResult(pack.cmd->As<CL_OpenRandomRateFinish>());
}

// These three are pointers to the accessors, not the managers themselves. The call in a route
// looks the manager up when the command arrives, so it reaches the table that runs at that moment.
constexpr auto Seats = SceneRuntime::PlayerMgr;
constexpr auto Sea = SceneRuntime::FishMgr;
constexpr auto Bullets = SceneRuntime::BulletMgr;

// Makes a plain function out of a SceneSkillMgr method, one for each method named, because a route
// can hold only a plain function pointer. The manager is fetched at the call, so the scene must be
// set in SceneRuntime by then.
template <auto Handler>
void ToSkills(Pack pack) {
    (SceneRuntime::SceneLogic()->SkillMgr().*Handler)(pack);
}

// The handler is a bare function pointer, which keeps the table a compile-time constant. A lambda
// fits only while it captures nothing.
struct Route {
    NetCmdType Type;
    void (*Handle)(Pack);
};

// Handle runs one route for a command, so two actions for the same type belong in one handler.
constexpr Route Routes[] = {
    // Seats and bullets.
    {CMD_BULLET, SceneCommands::Bullet},
    {CMD_SYNC_BULLET, [](Pack pack) { Seats().LaunchSyncBullet(pack); }},
    {CMD_LCOK_FISH, [](Pack pack) { Bullets().UpdateBulletLockFish(pack.cmd->As<NetCmdLockFish>()); }},
    {CMD_PLAYER_JOIN, PlayerJoin},
    {CMD_PLAYER_LEAVE, PlayerLeave},
    {CMD_CHANGE_LAUNCHER, [](Pack pack) { Seats().ChangeLauncher(pack); }},
    {CMD_CHANGE_RATE, [](Pack pack) { Seats().ChangeRate(pack); }},
    {CMD_LAUNCH_LASER_FAILED, [](Pack pack) { Seats().LaunchLaserFailed(pack.cmd->As<NetCmdLaunchFailed>()); }},
    {CMD_TABLE_CHAT, [](Pack pack) { PlayerRole::Instance().RoleChar().RoomHandleChats(*pack.cmd); }},

    // Fish.
    {CMD_FISH, [](Pack pack) { Sea().LaunchFish(pack); }},
    {CMD_SYNC_FISH, [](Pack pack) { Sea().LaunchFishByAsycScene(pack); }},
    {CMD_FISH_PACKAGE, [](Pack pack) { Sea().SetFishPackage(pack); }},

    // Catches and skills.
    {CMD_CATCHED, ToSkills<&SceneSkillMgr::FishCatched>},
    {CMD_BULLET_REDUCTION, ToSkills<&SceneSkillMgr::FishCatchedByFreeze>},
    {CMD_REDUCTION, ToSkills<&SceneSkillMgr::Reduction>},
    {CMD_CLEAR_SCENE, ToSkills<&SceneSkillMgr::ClearScene>},
    {CMD_SKILL_TORNADO_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillTornado>},
    {CMD_SKILL_FREEZE_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillFreeze>},
    {CMD_SKILL_LIGHTING_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillLighting>},
    {CMD_SKILL_LASER_RESPONSE, ToSkills<&SceneSkillMgr::LaunchLaser>},
    {CMD_SKILL_DISASTER_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillDisaster>},
    {CMD_SKILL_LOCK_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillLock>},
    {CMD_SKILL_ACCELERATE_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillAccelerate>},
    {CMD_SKILL_CALL_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillCall>},
    {CMD_SKILL_FROZEN_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillFrozen>},
    {CMD_SKILL_GOLD_BULLET_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillGoldBullet>},
    {CMD_SKILL_SILVER_BULLET_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillSilverBullet>},
    {CMD_SKILL_BRONZE_BULLET_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillBronzeBullet>},
    {CMD_SKILL_WHITEBULLET_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillWhiteBullet>},
    {CMD_SKILL_SHOT_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillShot>},
    {CMD_SKILL_CHAIN_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillChain>},
    {CMD_SKILL_REBOUND_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillRebound>},
    {CMD_SKILL_CLARION_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillSuperCall>},
    {CMD_LC_SKILL_SWITCHSTATE_RESPONSE, ToSkills<&SceneSkillMgr::UseSkillSwitchAccelerate>},
    {CMD_ENTER_CLARION_FISH, ToSkills<&SceneSkillMgr::UseSuperBoss>},
    {CMD_LC_Cmd_GetRandomFishBullet, GetRandomFishBullet},
    {CMD_LC_OPENRANDOMRATEFINISH, OhterPlayerRandomFishBullet},
    {CMD_SKILL_FAILLED, HandleSkillFailed},
    {CMD_LC_BOSS_DROP_DOUBLE_DIAL, HandleVIPRoomBossDead},

    // The big match.
    {CMD_LC_TableBigMatchResult, HandleBigMatchResult},
    {CMD_LC_TableChangeRoleBigMatchDayScore, HandleChangeBigMatchDayScore},
    {CMD_LC_TableChangeRoleBigMatchBulletCount, HandleChangeBigMatchBulletCount},
};

}  // namespace

// Returns whether the command was dealt with. A command dropped during a refresh counts as dealt
// with; one that has no route does not.
bool SceneLogic::Handle(const NetCmdPack& pack) {
    const NetCmdType type = pack.cmd->GetCmdType();
    // The server's reset message ends the refresh. The flag must fall before the test below, or
    // that test could swallow the message that lifts it. The type has no route, so Handle still
    // returns false for it.
    if (type == CMD_LC_ResetRoleInfo)
        m_bRefreshScene = false;
    // After RefreshScene the table is empty, and table commands still on their way belong to the
    // state that was cleared. They are dropped here, while commands of another main type go on to
    // their routes.
    if (m_bRefreshScene && pack.cmd->CmdType == TableMainCommand)
        return true;
    const Route* route = FindIf(Routes, [type](const Route& entry) { return entry.Type == type; });
    if (route)
        route->Handle(pack);
    return route != nullptr;
}

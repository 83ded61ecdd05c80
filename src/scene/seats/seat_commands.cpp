// What the server says of a seat: its shots, and changes of its cannon and rate. Every bullet on the table starts
// here, the local player's too.
#include "base/log.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/windows/events_manager.h"
#include "net/protocol/commands/game.h"
#include "player/events/table_events.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/scene_change_launcher.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

f32 TimeOnTheWay(const NetCmdPack& pack) {
    return Utility::TickSpan(pack.tick) + SceneRuntime::NetDelayTime;
}

bool CheckCannon(u8 launcherType) {
    if (!ScenePlayerMgr::IsCannon(launcherType))
        LogError("There is no cannon {}", launcherType);
    return ScenePlayerMgr::IsCannon(launcherType);
}

}  // namespace

// Decides two things: LaunchBullet sends a bullet with any other skill out as NoSkill, and
// ShowOtherUserSkill ignores such a skill unless it is the lock.
bool ScenePlayerMgr::IsSkillBullet(u8 skillType) {
    using enum SkillType;
    return Has(std::array{SKILL_ACCELERATE, SKILL_BULLET_SHOT, SKILL_BULLET_PENETRATION_CHAIN,
                          SKILL_BULLET_PENETRATION_REBOUND},
               SkillType{skillType});
}

void ScenePlayerMgr::LaunchBullet(const NetCmdPack& pack) {
    const auto& shot = pack.cmd->As<NetCmdBullet>();
    // The first bullet's id alone names the seat that fires and pays. If it names none, the whole
    // shot is dropped and nothing is charged.
    const std::optional<SeatBullet> first = SceneRuntime::BuuletIDToSeat(shot.BulletID);
    if (!first)
        return;
    const ClientSeatId seat = first->Seat;
    ScenePlayer* player = GetPlayer(seat);
    const u8 cannon = LauncherByte::Unpack(shot.LauncherType).Type;
    if (!player || !CheckCannon(cannon))
        return;
    // The shot can name another cannon than the seat shows. The shot wins, and the cannon is
    // swapped before it is aimed and fired.
    if (player->Launcher.LauncherType() != cannon)
        player->Launcher.ChangeLauncher(cannon, true);
    // The wire's angle is turned to this viewer's side of the table first, here and for the
    // bullets below, so that barrel and bullet point the same way.
    ChangeLauncherAngle(SceneRuntime::GetBulletPosAndDir(seat, SceneRuntime::AngleInversion(shot.Degree)).Dir, seat);

    // Widened to i64 before multiplying, so a large bet cannot overflow. A Rate of 3 at a bet of
    // 100 costs 300.
    const i64 cost = i64{shot.Rate} * AtOr(BulletSetting::BulletRate, player->RateIndex);
    const std::array<std::pair<u16, i16>, 3> bullets{
        {{shot.BulletID, shot.Degree}, {shot.BulletID2, shot.Angle2}, {shot.BulletID3, shot.Angle3}}};
    // Three bullets fly only if all three ids are set. With ids 5, 6 and 0 just the first one
    // does.
    const bool triple = shot.BulletID != 0 && shot.BulletID2 != 0 && shot.BulletID3 != 0;
    for (const auto& [id, angle] : std::span(bullets).first(triple ? 3 : 1)) {
        if (const std::optional<SeatBullet> name = SceneRuntime::BuuletIDToSeat(id))
            SceneRuntime::BulletMgr().LaunchBullet(
                {*name, cannon, player->RateIndex, SceneRuntime::AngleInversion(angle), TimeOnTheWay(pack),
                 shot.ReboundCount, shot.LockFishID, IsSkillBullet(shot.SkillType) ? shot.SkillType : NoSkill});
        // The flag is true for the id that leads the shot, which sets it apart from the two side
        // bullets.
        player->Launcher.LauncherBullet(id == shot.BulletID);
    }
    if (seat == m_MyClientSeat)
        EventsManager::UINotificationEvents(UIEvent::FireBullet);
    // Outside the loop on purpose: a triple shot is charged once, as a single one is. ConsumeGold
    // adds what it is given, hence the minus sign.
    ConsumeGold(seat, -cost);
}

// These were fired, and paid for, before the player sat down.
void ScenePlayerMgr::LaunchSyncBullet(const NetCmdPack& pack) {
    // Each bullet brings its own cannon type and rate index, because the seat may have changed
    // both since firing. The seat's present cannon is therefore left as it is.
    for (const SyncBulletData& bullet : pack.cmd->As<NetCmdSyncBullet>().Bullets) {
        const std::optional<SeatBullet> name = SceneRuntime::BuuletIDToSeat(bullet.BulletID);
        if (!name)
            continue;
        if (!GetPlayer(name->Seat))
            return;
        // The bullet's flight so far is added to the time on the way: 1.5 s in the air and 0.06 s
        // on the line start it 1.56 s along its path.
        SceneRuntime::BulletMgr().LaunchBullet(
            {*name, bullet.BulletType, bullet.RateIdx, SceneRuntime::AngleInversion(bullet.Degree),
             TimeOnTheWay(pack) + Utility::TickToFloat(bullet.Time), bullet.ReboundCount, bullet.LockFishID});
    }
}

void ScenePlayerMgr::ChangeLauncher(const NetCmdPack& pack) {
    const auto& change = pack.cmd->As<NetCmdChangeLauncher>();
    const std::optional<ClientSeatId> seat = SceneRuntime::ServerToClientSeat(change.Seat);
    const LauncherByte launcher = LauncherByte::Unpack(change.LauncherType);
    if (!seat || !CheckCannon(launcher.Type))
        return;
    PlaySound(Audio::OrdianryMusic::m_ChangeGun);
    // For the local seat the role learns the new cannon first, then the cannon itself changes, and
    // the selection panel is refreshed last, when both agree.
    if (seat == m_MyClientSeat)
        Me().SetUsingLauncher(launcher.Type);
    if (ScenePlayer* player = GetPlayer(*seat))
        player->Launcher.ChangeLauncher(launcher.Type, launcher.Valid);
    SceneLogicUI::Instance->LockedFishUI().SetActive(false);
    if (seat == m_MyClientSeat && SceneChangeLauncher::Instance)
        SceneChangeLauncher::Instance->UpdateLaunchData();
}

void ScenePlayerMgr::ChangeRate(const NetCmdPack& pack) {
    const auto& change = pack.cmd->As<NetCmdChangeRate>();
    const std::optional<ClientSeatId> seat = SceneRuntime::ServerToClientSeat(change.Seat);
    ScenePlayer* player = seat ? GetPlayer(*seat) : nullptr;
    if (!player)
        return;
    // An index that is not configured must not reach RateIndex, since LaunchBullet works out the
    // price of a shot from it.
    if (!IsRate(change.RateIndex))
        return LogError("There is no rate {}", change.RateIndex);
    // The old index is kept for the event. The player and the cannon hold separate copies of the
    // rate, so both have to be told.
    const u8 before = std::exchange(player->RateIndex, change.RateIndex);
    player->Launcher.ChangeRate(change.RateIndex, change.IsCanUseRate);
    Raise<tagGameRateChangeEvent>(player->Player.playerData.ID, before, change.RateIndex);
}

// What the table asks of the server.
#include "base/numbers.h"
#include "base/utility.h"
#include "net/net_services.h"
#include "net/protocol/commands/game.h"
#include "net/protocol/make_command.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"

void SceneLogic::Send(const NetCmdBase& command) {
    NetServices::Instance().Send(command);
}

u8 SceneLogic::MyServerSeat() const {
    // The reverse of the translation done for incoming commands. It depends on the view set in
    // ResetPlayerData, so it holds only once the player is seated.
    return SeatIndex(SceneRuntime::ClientToServerSeat(m_PlayerMgr->MyClientSeat()));
}

void SceneLogic::LaunchBullet(i16 angle, i16 angle1, i16 angle2) {
    NetCmdBullet shot;
    shot.Degree = angle;
    shot.Angle2 = angle1;
    shot.Angle3 = angle2;
    // This overload reads the locked fish from the player manager; the one with a target takes it
    // from the caller.
    shot.LockFishID = m_PlayerMgr->LockedFishID;
    SendBullet(shot);
}

void SceneLogic::LaunchBullet(i16 angle, Vec2 target, u16 lockFishID) {
    NetCmdBullet shot;
    shot.Degree = angle;
    shot.BombX = target.x;
    shot.BombY = target.y;
    shot.LockFishID = lockFishID;
    SendBullet(shot);
}

// Both overloads end here, so the conditions for a shot stand in one place. During the pause, or
// before the player has a seat, the shot is dropped without a word to the caller.
void SceneLogic::SendBullet(NetCmdBullet& shot) {
    const ScenePlayer* me = m_PlayerMgr->MySelf();
    if (m_bClearScene || !me)
        return;
    // Read at the moment of sending, so the shot carries the cannon that the seat holds now.
    shot.LauncherType = me->Launcher.LauncherType();
    Send(shot);
    // Stamped only for shots that were really sent. SceneCommands::Bullet measures the answer time
    // from it.
    bulletTick = Utility::GetTickCount();
}

void SceneLogic::ChangeLauncher(u8 launcherType) {
    Send(MakeCommand<NetCmdChangeLauncher>(MyServerSeat(), launcherType));
}

void SceneLogic::ChangeDestLauncher(u8 launcherType) {
    Send(MakeCommand<NetCmdChangeLauncherType>(MyServerSeat(), launcherType));
}

void SceneLogic::ChangeRate(bool UpOrDown) {
    // Carries a direction, not a rate index.
    Send(MakeCommand<NetCmdClientChangeRate>(UpOrDown));
}

void SceneLogic::ChangeRate(u8 rateIndex) {
    Send(MakeCommand<NetCmdChangeRate>(MyServerSeat(), rateIndex, false));
}

void SceneLogic::ChangeDestRate(u8 rateIndex) {
    Send(MakeCommand<NetCmdChangeRateType>(MyServerSeat(), rateIndex));
}

void SceneLogic::UseSkill(SkillType skill) {
    if (!m_bClearScene)
        Send(MakeCommand<NetCmdUseSkill>(ToUnderlying(skill)));
}

bool SceneLogic::UseLaser(i16 degree) {
    if (!m_bClearScene)
        Send(MakeCommand<NetCmdSkillLaser>(degree));
    // Tells the caller whether the request was sent, not whether the server allowed the laser.
    return !m_bClearScene;
}

void SceneLogic::AccelerateSwitchRate(u8 type) {
    Send(MakeCommand<NetCmdCLSkillSwitchAccelerate>(type));
}

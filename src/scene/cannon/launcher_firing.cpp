/*
 * Turns the cannon and decides when it asks for a shot and of which kind. In each frame Aim sets
 * m_Angle from the locked fish or the last touch, and then Fire checks permission, interval and
 * balance before it sends that angle to SceneLogic. Angles are kept in degrees from rest and pass
 * through WireAngle on their way out.
 */
#include "base/utility.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/scene_obj_mgr.h"
#include "engine/os/input.h"
#include "player/roles/role_me.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/cannon/launcher.h"
#include "scene/cannon/table_kind.h"
#include "scene/fish/fish.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/seats/scene_player_mgr.h"

using enum GroupRoomType;

namespace {

constexpr f32 MaxAngle = 90;
// Between the bullets of a triple shot.
constexpr f32 FanAngle = 15;

bool IsTouchingTheSea() {
    return Input::IsPointerHeld() && !SceneRuntime::HandleClickEvent;
}

// The angle between a direction and the way that a cannon rests: negative toward the right of the screen.
f32 AngleFromRest(Vec2 direction, f32 restY) {
    // The clamp keeps acos within its domain and makes any direction behind the cannon a right
    // angle. For example, (0.6, 0.8) with restY 1 gives acos(0.8), about 36.9, and turns into
    // -36.9 because x points right.
    const f32 degrees = glm::degrees(std::acos(Clamp01(direction.y * restY)));
    return std::clamp(direction.x >= 0 ? -degrees : degrees, -MaxAngle, MaxAngle);
}

// Clamped because a triple shot can fan past the limit: at an angle of 80 the outer bullet would
// leave at 95 and is sent as 90.
i16 WireAngle(f32 degrees) {
    return SceneRuntime::AngleInversion(Utility::FloatToShort(std::clamp(degrees, -MaxAngle, MaxAngle)));
}

}  // namespace

// m_Angle keeps the same sense for all seats; only the barrel's model is turned the other way in
// the top row.
void Launcher::TurnTo(f32 angle) {
    m_Angle = angle;
    m_GunBarrel.UpdateAngle(IsTopRow(m_Seat) ? -angle : angle);
}

void Launcher::UpdateAngle(Vec2 position) {
    constexpr f32 Least = 0.1f;
    Vec2 toward = position - m_GunBarrel.GunPivot();
    // A touch level with or below the pivot counts as just above it, so the cannon never aims
    // backwards and the vector is never zero when normalized. A touch 100 left and 50 below
    // becomes (-100, 0.1), about 89.9 degrees.
    toward.y = std::max(toward.y, Least);
    if (toward.x != 0)
        toward.x = std::copysign(std::max(std::abs(toward.x), Least), toward.x);
    TurnTo(AngleFromRest(glm::normalize(toward), 1));
}

void Launcher::UpdatOtherAngle(Vec2 direction) {
    if (!m_bMyself)
        TurnTo(AngleFromRest(direction, IsTopRow(m_Seat) ? -1 : 1));
}

void Launcher::Aim() {
    const u16 lockedId = SceneRuntime::PlayerMgr().LockedFishID;
    if (lockedId == 0) {
        // With a lock on, touches don't steer. If the locked fish can't be found or the rate isn't
        // valid, the cannon keeps its last angle.
        UpdateLaunchAngle();
    } else if (const Fish* fish = SceneRuntime::FishMgr().FindFishByID(lockedId); fish && m_RateValid) {
        UpdateAngle(fish->ScreenPos());
    }
}

void Launcher::UpdateLaunchAngle() {
    if ((!m_RateValid && !IsTableOf(EG_FISHCOIN_TABLE_GROUP)) || IsBankrupt())
        return;
    if (IsTouchingTheSea()) {
        // Kept after the finger lifts, so the cannon goes on aiming there. The second point stays
        // unchanged during auto fire, for FireChain.
        ClickInputPosition = Input::PointerPosition();
        if (!SceneRuntime::PlayerMgr().AutoShot())
            OnPressInputPosition = ClickInputPosition;
    }
    UpdateAngle(ClickInputPosition);
}

bool Launcher::WantsToFire() const {
    return m_bMyself && !SceneRuntime::HandleClickEvent &&
           (SceneRuntime::PlayerMgr().AutoShotOrLocked() || Input::IsPointerHeld());
}

bool Launcher::CheckXPSkill() {
    return WantsToFire() && m_RateValid && Gauge().bSendXPSkill;
}

// More than a test: with an invalid rate and a cannon not owned, it also asks for cannon 0, except
// at a fish coin table.
bool Launcher::CheckLaunch() {
    const bool outOfBullets = IsTableOf(EG_BIGMATCH_TABLE_GROUP) &&
                              Me().GetBigMatchBulletCount() >= FishConfig::Instance().m_BigMonthConfig.BulletCount;
    if (!WantsToFire() || outOfBullets)
        return false;
    if (m_RateValid)
        return true;
    const bool fishCoinTable = IsTableOf(EG_FISHCOIN_TABLE_GROUP);
    if (!OwnsType() && !fishCoinTable)
        SceneRuntime::SceneLogic()->ChangeDestLauncher(0);
    // Reached only with an invalid rate. At an ordinary table an owned cannon still passes; at a
    // fish coin table only one that isn't owned does.
    return OwnsType() != fishCoinTable;
}

void Launcher::SetAccelerate(f32 interval, bool state) {
    m_AcceleratedInterval = state ? std::optional(interval) : std::nullopt;
}

void Launcher::Fire() {
    if (!CheckLaunch() || SceneRuntime::BulletMgr().GetMyBulletCount() > ConstValue::SCENE_BULLET_COUNT ||
        m_LauncherTime < m_AcceleratedInterval.value_or(m_LauncherInterval))
        return;
    // Zeroed before the balance is checked, so a shortage is handled once per interval and not in
    // every frame.
    m_LauncherTime = 0;

    const u8 consume = LauncherSetting::LauncherDataList.at(m_Type).Consume;
    // A consume of 2 at a rate of 35 costs 70, and a running skill multiplies that by
    // BULLET_SKILL_CONSUME.
    const i64 cost = i64{consume} * BulletSetting::BulletRate.at(m_RateIndx);
    if (Balance() < cost * (SkillDataInfo ? ConstValue::BULLET_SKILL_CONSUME : 1)) {
        m_Shortage.Handle({Balance(), consume, m_RateIndx, SkillDataInfo.has_value()});
        return;
    }
    // A lock goes before the running skill: when FireAtLock deals with the shot, neither the fan
    // nor the chain is reached.
    if (SceneRuntime::PlayerMgr().AutoLocked() && FireAtLock())
        return;
    if (!SceneRuntime::PlayerMgr().AutoShot())
        CloseButtons();

    SceneLogic& table = *SceneRuntime::SceneLogic();
    if (SkillDataInfo == SkillType::SKILL_BULLET_SHOT)
        table.LaunchBullet(WireAngle(m_Angle), WireAngle(m_Angle + FanAngle), WireAngle(m_Angle - FanAngle));
    else if (SkillDataInfo == SkillType::SKILL_BULLET_PENETRATION_CHAIN)
        FireChain();
    else
        table.LaunchBullet(WireAngle(m_Angle), i16{0}, i16{0});
}

// False when the lock leaves this shot to the ordinary rule. A touch that found no fish to lock fires nothing.
bool Launcher::FireAtLock() {
    ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    // Reads the flag and clears it in one step, so a touch that missed holds back one shot and the
    // next follows the ordinary rule.
    if (seats.LockedFishID == 0)
        return std::exchange(seats.ToFindFishID, false);
    if (const Fish* fish = SceneRuntime::FishMgr().FindFishByID(seats.LockedFishID))
        SceneRuntime::SceneLogic()->LaunchBullet(WireAngle(m_Angle), Vec2(fish->Position()), seats.LockedFishID);
    return true;
}

void Launcher::FireChain() {
    const bool automatic = SceneRuntime::PlayerMgr().AutoShotOrLocked();
    // Turned first, so that the angle sent below agrees with the target point.
    if (automatic)
        UpdateAngle(ClickInputPosition);
    const Vec2 point = automatic ? ClickInputPosition : OnPressInputPosition;
    Vec2 target = SceneObjMgr::Instance().GetMainCamera()->ScreenToWorld(Vec3(point, ConstValue::NEAR_Z));
    // Judged by the server's seat and not by the one on this screen, since the target is sent in
    // the server's view.
    if (IsTopRow(SceneRuntime::ClientToServerSeat(m_Seat)))
        target.y = -target.y;
    SceneRuntime::SceneLogic()->LaunchBullet(WireAngle(m_Angle), target, 0);
}

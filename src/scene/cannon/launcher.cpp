/*
 * Builds one seat's cannon, keeps its barrel, bet label, lock and gauge in step with what the
 * server says, and runs its frame. Init must come before Update, since it binds the widgets that
 * the rest dereferences. A frame goes through the panel, box, barrel and banners and then, for the
 * player's own cannon, through aiming and firing, which a gauge that is cooling or recovering
 * holds back. Each type has a gauge of its own and Gauge() picks it by m_Type, so a new type must
 * be stored before the gauge is touched.
 */
#include "scene/cannon/launcher.h"

#include "base/countdown.h"
#include "base/format.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/scene_obj_mgr.h"
#include "core/windows/windows_manager.h"
#include "engine/os/display.h"
#include "global_ui/exit_windows.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player_data/items/role_launcher.h"
#include "scene/cannon/launcher_effect_mgr.h"
#include "scene/cannon/table_kind.h"
#include "scene/seats/scene_player_mgr.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 IdleSeconds = 60;
// From this bet on, the first cannon has two barrels.
constexpr u16 TwinBarrelRate = 35;

// Dereferences SceneLogic unchecked, which is why Shutdown tests for one before it stops the glow.
LauncherEffectMgr& Effects() {
    return SceneRuntime::SceneLogic()->LauncherEftMgr();
}

}  // namespace

Launcher::Launcher(u8 launcherType, ClientSeatId seat, u8 rateIndx)
    : SeatPanel(seat),
      m_Type(launcherType),
      m_RateIndx(rateIndx),
      m_LauncherInterval(LauncherSetting::LauncherDataList.at(launcherType).Interval),
      mExitNoHandleTile(IdleSeconds) {
    for (size_t type = 0; type < m_EnergyPoolLogic.size(); ++type)
        m_EnergyPoolLogic[type].InitEnergy(static_cast<u8>(type));
}

std::span<const WidgetField<Launcher>> Launcher::DeclaredWidgets() {
    static constexpr WidgetField<Launcher> widgets[]{
        WidgetAt<&Launcher::m_EnergyPoolUI>("PowerPool"),
        WidgetAt<&Launcher::m_RateLabel>("bg/Label"),
        WidgetAt<&Launcher::mButtonScale>("Button"),
        WidgetAt<&Launcher::m_MenuChat>("Button/Chat"),
        WidgetAt<&Launcher::m_MenuCannons>("Button/ChangeCannon"),
        WidgetAt<&Launcher::m_MenuConvert>("Button/Convert"),
        WidgetAt<&Launcher::m_MenuAuto>("Button/CheckboxAutoLaunch"),
        WidgetAt<&Launcher::m_AutoMark>("Button/CheckboxAutoLaunch/Checkmark"),
        WidgetAt<&Launcher::m_Vip>("Vip"),
        WidgetAt<&Launcher::m_VipCannons>("Vip/change_launch"),
        WidgetAt<&Launcher::m_VipAuto>("Vip/auto_launch"),
        WidgetAt<&Launcher::m_BoxNode>("RandomRate"),
    };
    return widgets;
}

// The order matters: the box takes m_BoxNode and CreatGunBarrel writes to m_RateLabel, and both
// are set by BindWidgets.
void Launcher::Init() {
    BuildPanel();
    BindWidgets(*this, *m_ObjectHandle);
    m_Box.Init(m_Seat, m_BoxNode);
    // Taken now so that the first frame doesn't see the opening balance as a change.
    myCurGoldValue = Balance();
    CreatGunBarrel();
    UpdateRootPos();
    if (m_bMyself)
        WireButtons();
    UpdateScoreSprite(MatchJudge::IsMatch());
    UpdateUserGold();
}

void Launcher::Shutdown() {
    m_Box.Clear();
    m_Banners.Clear();
    m_GunBarrel.ShutDown();
    if (m_bMyself && SceneRuntime::SceneLogic())
        ClearXPSkillEft();
    if (m_ObjectHandle)
        m_ObjectHandle->Destroy();
    RetireRefs();
}

void Launcher::Update(f32 delta) {
    if (m_bMyself)
        CountIdleTime(delta);
    // Past this point nothing runs while the flag is set, but the idle count above still does.
    if (mToIsBulletScene)
        return;
    UpdatePanel(delta);
    m_Box.Update(delta, m_LauncherPos);
    if (m_Box.IsShowing())
        YieldMarker();
    m_GunBarrel.Update(delta);
    m_Banners.Update(delta);
    // RunGauge stands first so that the gauges of other players' cannons advance too. While it
    // holds the cannon, m_LauncherTime stands still as well.
    if (RunGauge(delta) || !m_bMyself)
        return;

    Aim();
    m_LauncherTime += delta;
    if (RunsOut(mButtonScaleTimeCount, delta))
        CloseButtons();
    Fire();
}

void Launcher::CountIdleTime(f32 delta) {
    // A change of balance in either direction counts as activity: a win or a paid shot 50 seconds
    // in sets the count back to the full 60.
    if (const i64 balance = Balance(); balance != myCurGoldValue) {
        myCurGoldValue = balance;
        mExitNoHandleTile = IdleSeconds;
    }
    if (RunsOut(mExitNoHandleTile, delta))
        WindowsManager::Instance().Open<ExitGameTips>();
}

// True while the gauge keeps the cannon from aiming and firing.
bool Launcher::RunGauge(f32 delta) {
    EnergyPool& gauge = Gauge();
    // The rollback only redraws the gauge; by itself it doesn't hold the cannon back.
    if (gauge.Rollback) {
        gauge.PlayRollbackPoolUI(delta);
        ShowGauge();
    }
    // The cooldown goes before the recovery: with both states set, only the cooldown advances in
    // this frame.
    if (gauge.LaserCDState)
        gauge.PlayCD(delta);
    else if (gauge.HitRecoverState)
        gauge.Update(delta);
    else
        return false;
    return true;
}

// The anchors are shares of the screen, and so stay where they are in the UI when the window is resized.
void Launcher::UpdateRootPos() {
    const bool onLeft = m_Seat == ClientSeatId::BottomLeft || m_Seat == ClientSeatId::TopLeft;
    // The left seats stand at 1 / 3.3 of the width and the right ones at 2.3 / 3.3, mirror images
    // about the middle: on a screen 1320 wide, at 400 and 920. With mToIsBulletScene set, the
    // cannon goes to the middle of the bottom edge.
    const Vec2 share = mToIsBulletScene ? Vec2(0.5f, 0) : Vec2((onLeft ? 1 : 2.3f) / 3.3f, IsTopRow(m_Seat) ? 1 : 0);
    m_LauncherPos = SceneObjMgr::Instance().UICamera()->ScreenToWorld(Vec3(share * Display::Size(), 0));
    m_ObjectHandle->SetWorldPosition(Vec3(m_LauncherPos, 0));
}

// Replaces the barrel for the present type and rate. Without a model, Init still gets a null node
// and the base and the label are still updated.
void Launcher::CreatGunBarrel() {
    const u16 rate = BulletSetting::BulletRate.at(m_RateIndx);
    const ScenePlayerMgr& seats = SceneRuntime::PlayerMgr();
    const auto model =
        m_Type == 0 && rate >= TwinBarrelRate ? seats.GetTwoGunBarrlObj() : seats.GetGunBarrelObj(m_Type);
    const Ref<Node> barrel = model ? model->Instantiate(m_ObjectHandle) : nullptr;
    m_GunBarrel.Init(barrel, m_Type);
    if (barrel) {
        barrel->SetSiblingIndex(0);  // Under its base.
        barrel->SetActive(!mToIsBulletScene);
    }
    m_Board->SetSprite(Format("cannon_base_{0}", m_Type));
    m_RateLabel->SetText(ToText(rate));
}

bool Launcher::OwnsType() const {
    return PlayerRole::Instance().RoleLauncher().IsCanUseLauncher(m_Type);
}

bool Launcher::IsAtFirstLockedRate() const {
    return m_RateIndx == PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
}

void Launcher::ChangeLauncher(u8 type, bool valid) {
    // Stored first, because the barrel, the base sprite and Gauge() are all chosen by it.
    m_Type = type;
    Effects().PlayChangeLauncherEft(m_LauncherPos);
    CreatGunBarrel();
    TurnTo(0);
    // At the first locked rate the lock belongs to the rate, so a valid cannon must not take it
    // away.
    if (!IsAtFirstLockedRate())
        m_Lock->SetActive(!valid);
    RefreshGauge();
}

void Launcher::ChangeRate(u8 rateIndx, bool valid) {
    m_RateIndx = rateIndx;
    Effects().PlayChangeLauncherEft(m_LauncherPos);
    // Only type 0 picks its model by the rate, so the others keep their barrel. For example, going
    // from a bet of 30 to one of 35 swaps the single barrel for the twin.
    if (m_Type == 0)
        CreatGunBarrel();
    m_RateLabel->SetText(ToText(BulletSetting::BulletRate.at(m_RateIndx)));
    if (!IsTableOf(GroupRoomType::EG_FISHCOIN_TABLE_GROUP)) {
        m_RateValid = valid;
        // What we own says nothing about another player's cannon.
        if (!valid || !m_bMyself || OwnsType())
            m_Lock->SetActive(!valid);
        TurnTo(0);
    }
    RefreshGauge();
}

// Sets the lock again from ownership and the last m_RateValid. A cannon not owned gains the lock
// only if the rate is invalid too; an owned one loses it only if the rate is valid and isn't the
// first locked one.
void Launcher::UpdateLauncherChange() {
    if (!OwnsType()) {
        if (!m_RateValid)
            m_Lock->SetActive(true);
        TurnTo(0);
    } else if (m_RateValid && !IsAtFirstLockedRate()) {
        m_Lock->SetActive(false);
    }
}

void Launcher::LauncherBullet(bool isFireEffect) {
    m_GunBarrel.PlayAnimation();
    if (isFireEffect)
        m_GunBarrel.PlayFireEffect();
    // Fire has already zeroed this when it asked for the shot; zeroing it again makes the interval
    // run from the answer.
    m_LauncherTime = 0;
    if (m_bMyself && !Gauge().Full)
        ShowGauge();
}

// CurEnergy goes in first, since UpdateEnergyPool then works out the pool for the present rate.
void Launcher::UpdateEnergy(i32 energy) {
    Gauge().CurEnergy = energy;
    Gauge().UpdateEnergyPool(m_RateIndx);
    ShowGauge();
}

void Launcher::RefreshGauge() {
    if (!m_bMyself)
        return;
    // The glow is made for one type and barrel, so the old one goes before Full is worked out
    // again for the present type and rate.
    ClearXPSkillEft();
    UpdateEnergy(Gauge().CurEnergy);
    if (Gauge().Full)
        PlayXPSkillEft();
}

void Launcher::ShowGauge() {
    if (m_EnergyPoolUI)
        m_EnergyPoolUI->FillAmount = Clamp01(Gauge().FillAmount);
}

// Ignored unless the gauge is full, so a cooldown can't start on a part-filled one.
void Launcher::PlayCD(f32 CDTime) {
    if (!Gauge().Full)
        return;
    Gauge().LaserCDState = true;
    Gauge().LaserCDTime = CDTime;
}

void Launcher::LaunchLaser(i16 degree) {
    if (m_bMyself) {
        ClearXPSkillEft();
        // LaserCDState makes RunGauge hold aiming and firing from the next frame on, and StepRate
        // refuse a new bet.
        Gauge().LaserCDState = Gauge().Rollback = true;
        Gauge().PlayRollbackPoolUI(1000);  // Long enough to empty it at once.
        ShowGauge();
    }
    const Muzzle muzzle = SceneRuntime::GetBulletPosAndDir(m_Seat, SceneRuntime::AngleInversion(degree));
    // Does nothing for the player's own cannon, which keeps the angle it was aimed at; the laser
    // below uses m_Angle either way.
    UpdatOtherAngle(muzzle.Dir);
    PlaySound(Audio::OrdianryMusic::m_FullEnergy);
    const Ref<Node> barrel = m_GunBarrel.BaseTransform();
    Effects().PlayXPSkillMuzzleEft(barrel, m_Type, muzzle.Pos,
                                   LauncherSetting::LauncherDataList.at(m_Type).LaserCDTime);
    Effects().PlayLaserEft(barrel, m_Type, m_Seat, muzzle, m_Angle);
}

void Launcher::PlayXPSkillEft() {
    Effects().PlayXPSKillActiveEft(SceneObjMgr::Instance().UIPanelTransform(), m_LauncherPos);
    Effects().PlayXPSkillLiveEft(m_GunBarrel.BaseTransform(), m_Type, m_LauncherPos);
}

void Launcher::ClearXPSkillEft() {
    Effects().StopXPSkillActiveEft();
    Effects().StopXPSKillLiveEft();
}

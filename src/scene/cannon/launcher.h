// One seat's cannon. The player's own aims at the touch or the locked fish and asks the server for shots; no bullet
// flies until the server answers. The others only turn and recoil. Aiming and firing are in launcher_firing.cpp, the
// buttons in launcher_buttons.cpp.
#pragma once

#include <array>
#include <optional>

#include "base/const_value.h"
#include "scene/cannon/energy_pool.h"
#include "scene/cannon/gold_shortage.h"
#include "scene/cannon/gun_barrel.h"
#include "scene/cannon/seat_banners.h"
#include "scene/cannon/seat_box.h"
#include "scene/cannon/seat_panel.h"
#include "scene/skill_type.h"

class Label;
class Sprite;

class Launcher final : public SeatPanel {
public:
    static std::span<const WidgetField<Launcher>> DeclaredWidgets();
    // The type and the rate must be configured ones, here and in the changes below.
    Launcher(u8 launcherType, ClientSeatId seat, u8 rateIndx);

    void Init();
    void Update(f32 delta);
    void Shutdown();

    u8 LauncherType() const { return m_Type; }
    u8 GetRateIndx() const { return m_RateIndx; }
    // Degrees from straight ahead, anticlockwise, from -90 to 90.
    f32 GetAngle() const { return m_Angle; }
    // The anchor in the UI's world: where seat effects start and flights end.
    Vec2 LauncherPos() const { return m_LauncherPos; }
    const GunBarrel& Barrel() const { return m_GunBarrel; }

    // What the server says.
    void ChangeLauncher(u8 type, bool valid);
    void ChangeRate(u8 rateIndx, bool valid);
    void UpdateLauncherChange();
    void LauncherBullet(bool isFireEffect);
    void UpdateEnergy(i32 energy);
    void PlayCD(f32 CDTime);
    void LaunchLaser(i16 degree);

    // Aiming. The first takes a point of the screen, the second another player's direction of fire.
    void UpdateAngle(Vec2 position);
    void UpdatOtherAngle(Vec2 direction);
    void UpdateRootPos();
    bool CheckXPSkill();

    void SetAccelerate(f32 interval, bool state);
    void SetAutoEffect(bool state);
    void UpdateScoreSprite(bool isMatch);

    void ShowFishEffect(EffectFishType type, i64 gold, bool isExBOSS = false, u16 fishType = 0) {
        m_Banners.Show(type, gold, m_Seat, m_LauncherPos, isExBOSS, fishType);
    }
    SeatBox& Box() { return m_Box; }

    // The shot, chain or rebound skill that is running on this cannon.
    std::optional<SkillType> SkillDataInfo;
    // The point of the screen that the player's cannon keeps aiming at.
    Vec2 ClickInputPosition{687, 687};

private:
    EnergyPool& Gauge() { return m_EnergyPoolLogic.at(m_Type); }
    void CountIdleTime(f32 delta);
    bool RunGauge(f32 delta);
    void RefreshGauge();
    void ShowGauge();
    void CreatGunBarrel();
    void TurnTo(f32 angle);
    void PlayXPSkillEft();
    void ClearXPSkillEft();
    bool OwnsType() const;
    bool IsAtFirstLockedRate() const;

    void Aim();
    void UpdateLaunchAngle();
    bool WantsToFire() const;
    bool CheckLaunch();
    void Fire();
    bool FireAtLock();
    void FireChain();

    void WireButtons();
    void OnOpenOhter();
    void CloseButtons();
    void OnOpenChat();
    void StepRate(bool up);
    void CheckboxAutoLaunch();
    void OnClickAutoLaunch();
    void OpenCannons();
    void OpenConversion();

    u8 m_Type;
    u8 m_RateIndx;
    bool m_RateValid = true;
    f32 m_Angle = 0;
    Vec2 m_LauncherPos{0};
    Vec2 OnPressInputPosition{0};  // The last point touched without auto fire.

    f32 m_LauncherInterval;
    std::optional<f32> m_AcceleratedInterval;
    f32 m_LauncherTime = 0;
    bool IsAuto = false;

    f32 mExitNoHandleTile;  // Seconds until an idle player is asked to leave.
    i64 myCurGoldValue = 0;
    f32 mButtonScaleTimeCount = 0;

    GunBarrel m_GunBarrel;
    std::array<EnergyPool, ConstValue::MAX_LAUNCHER_NUM> m_EnergyPoolLogic;
    Ref<Sprite> m_EnergyPoolUI;
    Ref<Label> m_RateLabel;
    Ref<ScaleTween> mButtonScale;  // Unfolds the player's menu, "Button".
    Ref<Node> m_MenuChat;
    Ref<Node> m_MenuCannons;
    Ref<Node> m_MenuConvert;
    Ref<Node> m_MenuAuto;
    Ref<Node> m_AutoMark;
    Ref<Node> m_Vip;  // The month card's offer of auto fire.
    Ref<Node> m_VipCannons;
    Ref<Node> m_VipAuto;
    Ref<Node> m_BoxNode;
    GoldShortage m_Shortage;
    SeatBanners m_Banners;
    SeatBox m_Box;
};

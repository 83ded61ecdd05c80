// One swimming fish. It walks its path, runs the options that catches and skills give it, and never decides a catch
// by itself. It is pooled with its model; keep it as a Ref<Fish>, which empties when this life ends.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/effects/global_effect_data.h"
#include "scene/fish/boss_show.h"
#include "scene/fish/fish_body.h"
#include "scene/fish/fish_package.h"
#include "sea/fish_launch.h"
#include "sea/path_controller.h"
#include "sea/seats.h"

class IFishOpt;
struct FishData;

class Fish final : public Referable, public IGlobalEffect {
public:
    static constexpr f32 SpackCDTime = 10;  // Seconds between chances to speak.

    // Sets it on its way. False for a type that has no model or no data. A client-only fish is mere decoration.
    [[nodiscard]] bool Init(u16 id, const FishLaunch& launch, bool IsClientSingleOut = false);
    // False when it is to be removed.
    bool Update(f32 delta);
    // Catches up along the path.
    void AddElapsedTime(f32 delta);
    // Ends this life, for the pool.
    void Reset();
    // Destroys its nodes.
    void ClearFishCached();
    void ClientDestroyFish() { ClearFishCached(); }

    // Options. The gold of an option's catch is paid exactly once: by the option, or else at once when the option is
    // dropped. A fish that has paid does not live on.

    void AddOpt(std::shared_ptr<IFishOpt> option);
    // Runs the started options to their end and drops the rest. False when that was the end of the fish, which then
    // goes in its next update.
    bool ClearOpt();
    bool HasOpt() const { return !m_OptList.empty(); }
    // For gold that nobody is left to receive: that of one seat, or all.
    void ForgetUnpaidCatches(std::optional<ClientSeatId> seat = {});

    // The catch, and what the fish carries.

    void SetCatched(ClientSeatId seat) { m_CatchSeat = seat; }
    bool Catched() const { return m_CatchSeat.has_value(); }
    void SetDropReward(u16 rewardId) { m_nRewardDrop = rewardId; }
    u16 GetDropReward() const { return m_nRewardDrop; }
    void SetPackage(u8 packageType);
    bool HasPackage() const { return m_Package.HasBox(); }
    void SetSpack(bool canSpeak) { MyFishCanSpack = canSpeak; }
    void StopLaugh(bool bEnableEvent);

    u16 FishID() const { return m_FishID; }
    u8 FishType() const { return m_FishType; }
    // Null for a type that the settings do not have.
    const FishData* Settings() const;
    f32 ClipLength(FishClipType clip) const { return m_ResData->LengthOf(clip); }
    f32 Scaling() const { return m_Scaling; }
    // It has run past the end of its path and is about to go.
    bool IsDelay() const { return m_Delay; }
    // It has been given an option that kills.
    bool IsDead() const { return m_IsDead; }
    bool IsBossFish() const;
    bool IsRandomFishBoss() const;
    bool IsFishModelNull() const { return !m_Body.Model(); }

    FishBody& Body() { return m_Body; }
    PathController& Controller() { return m_PathCtrl; }
    f32 FishTime() const { return m_PathCtrl.Time(); }
    void SetFishTime(f32 time) { m_PathCtrl.SetTime(time); }
    f32 Speed() const { return m_PathCtrl.CurrentSpeed(); }
    void SetOrgSpeed(f32 speed) { m_PathCtrl.SetOrignalSpeed(speed); }
    // It stays or laughs at a node of its path.
    bool IsActionEvent() const { return m_PathCtrl.IsActiveEvent(); }

    Vec3 Position() const override { return m_Position; }
    void SetPosition(const Vec3& position);
    Quat Rotation() const { return m_Body.Model()->Rotation(); }
    void SetRotation(const Quat& rotation) { m_Body.Model()->SetRotation(rotation); }
    // Its place in a formation, local to the path.
    void SetOffset(const Vec3& offset) { m_Offset = offset; }
    // In pixels and from 0 to 1, both with z 0.
    Vec3 ScreenPos() const;
    Vec3 ViewPos() const;

    Quat OrgRot{1, 0, 0, 0};                      // Applied after the path's rotation.
    Vec3 WorldOffset{0};                          // Added after the path's matrix.
    std::shared_ptr<GlobalEffectData> ExtraData;  // The foam that follows it while the sea is cleared.

private:
    bool OptUpdate(f32 delta);
    void WalkPath(f32 delta);
    void BeginLinger();
    void TryToSpeak(f32 delta);
    void SetRelustGoods();

    u16 m_FishID = 0;
    u8 m_FishType = 0;
    const ResFishData* m_ResData = nullptr;
    bool m_IsClientSingleOut = false;
    f32 m_Scaling = 1;

    FishBody m_Body;
    FishPackage m_Package;
    BossShow m_BossShow;

    PathController m_PathCtrl;
    Vec3 m_Offset{0};
    Vec3 m_Position{0};
    mutable std::optional<Vec3> m_ScrPos;
    bool m_Delay = false;

    // Shared, so that an option outlives whatever its own update sets off.
    std::vector<std::shared_ptr<IFishOpt>> m_OptList;
    bool m_IsDead = false;
    bool m_Spent = false;  // Its death was cut short.
    std::optional<ClientSeatId> m_CatchSeat;
    u16 m_nRewardDrop = 0;

    f32 SpackTime = SpackCDTime;
    bool MyFishCanSpack = false;
};

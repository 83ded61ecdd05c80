// The five kinds of option. Their paths belong to the PathManager, which outlives every fish.
#pragma once

#include "base/utility.h"
#include "core/effects/global_effect_data.h"
#include "scene/fish/fish_body.h"
#include "scene/fish/fish_opt.h"
#include "sea/path_linear_interpolator.h"

// Plays a clip at a multiple of the fish's pace. A death clip that adds gold reports its catch as it starts.
class FishOptAction final : public IFishOpt {
public:
    FishOptAction(FishClipType clip, f32 newSpeed, bool bAddGold)
        : IFishOpt(FishOptType::FOT_ACTION), m_ActionType(clip), m_NewSpeed(newSpeed), m_bAddGold(bAddGold) {}

    void Init(Fish& fish) override;
    OptStep Update(f32 delta, Fish& fish) override;

private:
    FishClipType m_ActionType;
    f32 m_NewSpeed;
    bool m_bAddGold;
    f32 m_Time = 0;
    f32 m_Duration = 0;
    f32 m_OldSpeed = 1;
};

// Slows the fish down, and may tint it meanwhile. An action speed of 1 leaves the animation alone. The tint is read as
// the option runs, so a later change to a shared one shows.
class FishOptReduction final : public IFishOpt {
public:
    FishOptReduction(f32 actionSpeed, const ReductionData& reduction, f32 tintDelay = 0,
                     std::shared_ptr<const BlendData> tint = {});

    void Init(Fish& fish) override;
    OptStep Update(f32 delta, Fish& fish) override;

private:
    void InitTex(Fish& fish);

    ReductionData m_Reduction;
    f32 m_ActionSpeed;
    f32 m_TintDelay;
    std::shared_ptr<const BlendData> m_OptData;
    f32 m_OldSpeed = 1;
    f32 m_Time = 0;
    bool m_bInitTex = false;
};

// Carries the fish, spinning, over to another path and some way along it. Rotations are degrees per second.
class FishOptPath final : public IFishOpt {
public:
    FishOptPath(const PathLinearInterpolator& path, f32 transRotate, f32 pathRotate, f32 speed, f32 transTime,
                const Vec3& offset, bool bScaling);

    void Init(Fish& fish) override;
    OptStep Update(f32 delta, Fish& fish) override;

private:
    const PathLinearInterpolator& m_Path;
    f32 m_TransRotate;
    f32 m_PathRotate;
    f32 m_Speed;
    f32 m_TransTime;
    Vec3 m_Offset;
    bool m_bScaling;  // It shrinks on the way.
    f32 m_DeadTime;   // The path time at which the option ends.
    Vec3 m_StartPos{0};
    Vec3 m_EndPos{0};
    f32 m_Scaling = 1;
    f32 m_Time = 0;
    bool m_bPathUpdate = false;
};

// Takes the fish off its path for good and bobs it up and down.
class FishOptOffset final : public IFishOpt {
public:
    FishOptOffset(f32 duration, const PathLinearInterpolator& path)
        : IFishOpt(FishOptType::FOT_OFFSET), m_Path(path), m_Duration(duration) {}

    void Init(Fish& fish) override;
    OptStep Update(f32 delta, Fish& fish) override;

private:
    const PathLinearInterpolator& m_Path;
    f32 m_Duration;
    f32 m_Time = 0;
    Vec3 m_Postion{0};
};

// Waits until the wave that clears the sea reaches the fish, and has it washed away.
class FishOptTimer final : public IFishOpt {
public:
    FishOptTimer(std::shared_ptr<const ILifeTimer> timer, const PathLinearInterpolator& path, bool leftToRight)
        : IFishOpt(FishOptType::FOT_TIMER), m_Timer(std::move(timer)), m_Path(path), m_LeftToRight(leftToRight) {}

    OptStep Update(f32 delta, Fish& fish) override;

private:
    std::shared_ptr<const ILifeTimer> m_Timer;
    const PathLinearInterpolator& m_Path;
    bool m_LeftToRight;
};

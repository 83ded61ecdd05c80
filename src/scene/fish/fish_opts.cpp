/*
 * Implements the kinds of option as small clocks: each adds up its own time or watches a shared
 * timer, acts on the body or the path controller, and closes through Finish or by handing over to
 * another option. Since options run before the path is walked, those that place the fish
 * themselves first set the path time far below 0, or WalkPath would overwrite the position in the
 * same frame.
 */
#include "scene/fish/fish_opts.h"

#include <limits>

#include "core/resolution.h"
#include "scene/fish/fish.h"
#include "scene/scene_runtime.h"

namespace {

// Path times so early that the path never moves the fish.
constexpr f32 OffThePath = -1000;
// So large that a frame's step is lost in rounding, and the time stays put until it is set again.
constexpr f32 NeverOnThePath = std::numeric_limits<f32>::lowest();

constexpr f32 BobHeight = 3;
// The wave takes this long to reach the screen, and then to cross it.
constexpr f32 WaveArrival = 1.1f;
constexpr f32 WaveCrossing = 1.5f;

Quat Yaw(f32 degrees) {
    return RotationFromEuler({0, degrees, 0});
}

f32 WholeNumber(i32 min, i32 max) {
    return static_cast<f32>(Utility::Range(min, max));
}

}  // namespace

void FishOptAction::Init(Fish& fish) {
    FishBody& body = fish.Body();
    const bool dies = m_ActionType == FishClipType::CLIP_SIWANG;
    m_Duration = fish.ClipLength(m_ActionType);
    // A death clip ignores the present pace, so a slowed fish still dies at m_NewSpeed. Other
    // clips multiply it: 0.5 at a new speed of 2 gives 1.
    m_OldSpeed = dies ? 1 : body.ActionSpeed();
    body.SetClip(m_ActionType, true);
    body.SetActionSpeed(m_NewSpeed * m_OldSpeed);
    if (dies && m_bAddGold && DeadType() == FishDeadType::DEAD_IMMEDIATE)
        ReportCatch(fish);
}

OptStep FishOptAction::Update(f32 delta, Fish& fish) {
    m_Time += delta;
    if (m_Time < m_Duration)
        return OptStep::Running;
    // With DEAD_ACTION the clip stays held after the option is done, and Finish adds no second
    // one.
    if (DeadType() != FishDeadType::DEAD_ACTION) {
        fish.Body().SetClip(m_ActionType, false);
        fish.Body().SetActionSpeed(m_OldSpeed);
    }
    return Finish(fish);
}

FishOptReduction::FishOptReduction(f32 actionSpeed, const ReductionData& reduction, f32 tintDelay,
                                   std::shared_ptr<const BlendData> tint)
    : IFishOpt(FishOptType::FOT_REDUCTION),
      m_Reduction(reduction),
      m_ActionSpeed(actionSpeed),
      m_TintDelay(tintDelay),
      m_OptData(std::move(tint)) {}

void FishOptReduction::Init(Fish& fish) {
    m_OldSpeed = fish.Body().ActionSpeed();
    // The controller slows the path by itself from here on. Update only handles the animation and
    // the tint.
    fish.Controller().TimeController().AddSkillTimeScaling(m_Reduction, FISH_DELAY_TYPE::DELAY_SKILL);
    if (m_OptData && m_TintDelay == 0)
        InitTex(fish);
}

void FishOptReduction::InitTex(Fish& fish) {
    if (!std::exchange(m_bInitTex, true))
        fish.Body().BeginTint(*m_OptData);
}

OptStep FishOptReduction::Update(f32 delta, Fish& fish) {
    FishBody& body = fish.Body();
    const bool slowsAnimation = m_ActionSpeed != 1;
    m_Time += delta;
    // Durations of 0.5, 2 and 0.5 end it after 3 seconds, even if the tint has not run its course.
    if (m_Time >= m_Reduction.Duration1 + m_Reduction.Duration2 + m_Reduction.Duration3) {
        if (slowsAnimation)
            body.SetActionSpeed(m_OldSpeed);
        // A killing option leaves the tint on, so it lasts through the death clip. Leave removes
        // it.
        if (m_OptData && DeadType() == FishDeadType::DEAD_NONE)
            body.EndTint();
        return Finish(fish);
    }
    if (m_OptData && m_Time > m_TintDelay) {
        const BlendData& tint = *m_OptData;
        InitTex(fish);
        // The tint runs on its own clock: with a delay of 1, an option time of 1.5 is 0.5 into the
        // tint.
        body.SetTintLevel(tint.Factor *
                          TintLevel(m_Time - m_TintDelay, tint.Duration1, tint.Duration2, tint.Duration3));
    }
    // The pace follows the path's slowing: from 0.2 to 1, a factor of 0.5 gives 0.6.
    if (slowsAnimation)
        body.SetActionSpeed(
            Utility::LerpFloat(m_ActionSpeed, m_OldSpeed, fish.Controller().TimeController().DelayFactor()));
    return OptStep::Running;
}

FishOptPath::FishOptPath(const PathLinearInterpolator& path, f32 transRotate, f32 pathRotate, f32 speed, f32 transTime,
                         const Vec3& offset, bool bScaling)
    : IFishOpt(FishOptType::FOT_PATH),
      m_Path(path),
      m_TransRotate(transRotate),
      m_PathRotate(pathRotate),
      m_Speed(speed),
      m_TransTime(transTime),
      m_Offset(offset),
      m_bScaling(bScaling),
      m_DeadTime(Utility::Range(0.6f, 0.9f)) {}

void FishOptPath::Init(Fish& fish) {
    m_Scaling = fish.Body().Model()->Scale().x;
    m_StartPos = fish.Position();
    // The same offset goes into WorldOffset below, so the straight flight ends just where the path
    // takes over.
    m_EndPos = m_Path.ToWorld(m_Path.GetPos(0)) + m_Offset;
    fish.Controller().ResetController(m_Path, m_Speed, NeverOnThePath, 0);
    fish.WorldOffset = m_Offset;
    // Its place in a formation is part of where it starts from. Kept, it would make the fish jump on the new path.
    fish.SetOffset(Vec3(0));
}

OptStep FishOptPath::Update(f32 delta, Fish& fish) {
    m_Time += delta;
    if (m_Time < m_TransTime) {
        fish.SetPosition(m_StartPos + (m_EndPos - m_StartPos) * (m_Time / m_TransTime));
        fish.SetRotation(Yaw(m_Time * m_TransRotate));
        return OptStep::Running;
    }
    // Starts the path once, on the first step past the transition. A transition of 0 seconds
    // starts it at once.
    if (!std::exchange(m_bPathUpdate, true))
        fish.SetFishTime(0);
    // Set through OrgRot because WalkPath combines it with the path's rotation and would replace a
    // direct one.
    fish.OrgRot = Yaw(m_Time * m_PathRotate);
    // At path time 0.25 the fish has three quarters of its size. The minimum keeps a negative time
    // from enlarging it.
    if (m_bScaling)
        fish.Body().Model()->SetScale(std::min(1.0f, 1 - fish.FishTime()) * m_Scaling);
    // m_DeadTime lies between 0.6 and 0.9, short of 1, where the fish would linger and its options
    // would stop running.
    return fish.FishTime() >= m_DeadTime ? Finish(fish) : OptStep::Running;
}

void FishOptOffset::Init(Fish& fish) {
    fish.SetFishTime(OffThePath);
    m_Postion = fish.Position();
}

OptStep FishOptOffset::Update(f32 delta, Fish& fish) {
    m_Time += delta;
    if (m_Time >= m_Duration)
        return Finish(fish);
    // The path serves as a curve over the duration, and only its height counts: a y of 0.5 lifts
    // the fish by 1.5.
    fish.SetPosition(m_Postion + Vec3(0, BobHeight * m_Path.GetPos(m_Time / m_Duration).y, 0));
    return OptStep::Running;
}

OptStep FishOptTimer::Update(f32 /*delta*/, Fish& fish) {
    const f32 across = fish.ScreenPos().x / static_cast<f32>(Resolution::GetScreenWidth());
    // A quarter of the way across, the wave arrives at 1.1 + 1.5 * 0.25 = 1.475 seconds from the
    // left, or at 2.225 from the right. The end of the timer releases the fish in either case.
    const f32 reachedAt = WaveArrival + WaveCrossing * (m_LeftToRight ? across : 1 - across);
    if (m_Timer->LifeTime() < reachedAt && !m_Timer->IsEnd())
        return OptStep::Running;

    fish.StopLaugh(false);
    if (const auto foam = std::exchange(fish.ExtraData, nullptr))
        foam->Life = 0;
    const f32 transRotate = -WholeNumber(100, 200);
    const f32 pathRotate = -WholeNumber(300, 500);
    const f32 speed = SceneRuntime::ComputeZScaling(fish, WholeNumber(15, 20));
    // The fish's position is the offset, so the path is walked relative to where the wave met it.
    // With no transition, only pathRotate turns it.
    auto washedAway =
        std::make_shared<FishOptPath>(m_Path, transRotate, pathRotate, speed, 0.0f, fish.Position(), true);
    // Removes the fish at the end without a catch, so nobody is paid for it.
    washedAway->SetDeadData(0, false, nullptr);
    fish.AddOpt(std::move(washedAway));
    return OptStep::Done;
}

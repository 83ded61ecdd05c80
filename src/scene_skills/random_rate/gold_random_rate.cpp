#include "scene_skills/random_rate/gold_random_rate.h"

#include "core/game_tools.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_effect_mgr.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr f32 StaggerSeconds = 0.3f;
constexpr f32 SpinSeconds = 3;
constexpr f32 TurnsPerSecond = 30;
constexpr f32 DistanceFromCannon = 0.65f;

}  // namespace

REGISTER_WINDOW(GoldRandomRate);

std::span<const WidgetField<GoldRandomRate>> GoldRandomRate::DeclaredWidgets() {
    static constexpr WidgetField<GoldRandomRate> widgets[]{
        WidgetAt<&GoldRandomRate::mTweenScale>(""),
    };
    return widgets;
}

void GoldRandomRate::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void GoldRandomRate::SetRandomRate(u16 rate, i64 totalnumber, ClientSeatId seat) {
    m_Rolls.push_back(
        {Multiplier::Of(totalnumber, rate), totalnumber, seat, SceneRuntime::PlayerMgr().GetPlayer(seat)});
    if (m_Rolls.size() == 1)
        StartRoutine(PlayRolls());
}

Routine GoldRandomRate::PlayRolls() {
    for (; !m_Rolls.empty(); m_Rolls.pop_front())
        co_await Play(m_Rolls.front());
    WindowsManager::Instance().Close<GoldRandomRate>();
}

Routine GoldRandomRate::Play(Roll roll) {
    PopUpFor(roll);
    constexpr int lastReel = Multiplier::Digits - 1;
    for (int reel = 0; reel < lastReel; ++reel)
        StartRoutine(SpinReel(reel, roll.mRate.Digit(reel)));
    co_await SpinReel(lastReel, roll.mRate.Digit(lastReel));
    co_await Seconds(1);
    GameTools::SetActive(&GetNode(), "ef", true);
    co_await Seconds(2);
    if (roll.Catcher)
        SceneRuntime::EffectMgr().ShowPrizeGold(roll.GoldNumber, roll.Seat);
    mTweenScale->PlayReverse();
    co_await Seconds(mTweenScale->Duration);
}

void GoldRandomRate::PopUpFor(const Roll& roll) {
    const bool isMine = roll.Seat == SceneRuntime::MyClientSeat();
    const bool atCannon = !isMine && roll.Catcher;
    GameTools::SetActive(&GetNode(), "ef", false);
    GameTools::SetActive(&GetNode(), "Make", isMine);
    GetNode().SetPosition(Vec3(0));
    if (atCannon) {
        const Vec2 towardsTheMiddle{0, IsTopRow(roll.Seat) ? -DistanceFromCannon : DistanceFromCannon};
        GetNode().SetWorldPosition({roll.Catcher->Launcher.LauncherPos() + towardsTheMiddle, 0});
    }
    mTweenScale->To = Vec3(atCannon ? 0.5f : 1);
    mTweenScale->Restart();
}

// A shutter slides off the strip, the strip spins, and a plate with the digit drops over it.
Routine GoldRandomRate::SpinReel(int reel, int digit) {
    const Ref<Node> root = GetNode().Find(Format("num/result{0}", reel));
    const Ref<Sprite> strip = root->Find<Sprite>(Format("r{0}", reel));
    const Ref<PositionTween> shutter = root->Find<PositionTween>("bg1");
    const Ref<PositionTween> plate = root->Find<PositionTween>("bg");
    plate->GetNode().SetActive(false);
    shutter->Restart();
    co_await Seconds(static_cast<f32>(reel) * StaggerSeconds + shutter->Delay + shutter->Duration);
    for (f32 spun = 0; spun < SpinSeconds; spun += SceneMain::Delta()) {
        const f32 offset = std::fmod(spun * TurnsPerSecond, 1.0f);
        strip->Uv = Rect{0, offset, 1, 1};
        co_await NextFrame();
    }
    GameTools::SetLabelText(root, "bg/num", digit);
    plate->GetNode().SetActive(true);
    plate->Restart();
}

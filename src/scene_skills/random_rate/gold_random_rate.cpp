/*
 * Plays queued multiplier rolls one at a time in a single window and closes it when the queue is
 * empty. SetRandomRate turns the gold and the bet into digits and queues them; PlayRolls awaits
 * Play for each roll, which places the window, spins the reels, shows the burst and sends the gold
 * before shrinking away.
 */
#include "scene_skills/random_rate/gold_random_rate.h"

#include "base/format.h"
#include "core/scene_main.h"
#include "core/windows/windows_manager.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_skills/scene_effect_mgr.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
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
        WidgetAt<&GoldRandomRate::m_Burst>("ef"),
        WidgetAt<&GoldRandomRate::m_Backdrop>("Make"),
    };
    return widgets;
}

std::span<const WidgetField<GoldRandomRate::Reel>> GoldRandomRate::Reel::DeclaredWidgets() {
    static constexpr WidgetField<Reel> widgets[]{
        WidgetAt<&Reel::Shutter>("bg1"),
        WidgetAt<&Reel::Plate>("bg"),
        WidgetAt<&Reel::Digit>("bg/num"),
    };
    return widgets;
}

void GoldRandomRate::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    // The reels and their strips are numbered in the layout.
    for (int reel = 0; reel < Multiplier::Digits; ++reel) {
        const Ref<Node> root = GetNode().Find(Format("num/result{0}", reel));
        BindWidgets(m_Reels[reel], *root);
        m_Reels[reel].Strip = root->Find<Sprite>(Format("r{0}", reel));
    }
}

void GoldRandomRate::SetRandomRate(u16 rate, i64 totalnumber, ClientSeatId seat) {
    m_Rolls.push_back(
        {Multiplier::Of(totalnumber, rate), totalnumber, seat, SceneRuntime::PlayerMgr().GetPlayer(seat)});
    // The roll being played stays in the queue until it ends, so a size of 1 means that no routine
    // is running. Starting one for later rolls would play them on the same reels at once.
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
    // The last reel has the longest stagger, 0.9 seconds, so it is the one to wait for while the
    // others run beside it.
    co_await SpinReel(lastReel, roll.mRate.Digit(lastReel));
    co_await Seconds(1);
    m_Burst->SetActive(true);
    co_await Seconds(2);
    if (roll.Catcher)
        SceneRuntime::EffectMgr().ShowPrizeGold(roll.GoldNumber, roll.Seat);
    mTweenScale->PlayReverse();
    co_await Seconds(mTweenScale->Duration);
}

void GoldRandomRate::PopUpFor(const Roll& roll) {
    const bool isMine = roll.Seat == SceneRuntime::MyClientSeat();
    const bool atCannon = !isMine && roll.Catcher;
    m_Burst->SetActive(false);
    m_Backdrop->SetActive(isMine);
    // The window is reused between rolls, so the place of the last one is undone first. Another
    // player's roll without a catcher stays here at full size.
    GetNode().SetPosition(Vec3(0));
    if (atCannon) {
        // Seats in the top row get the roll below their cannon, the others above it.
        const Vec2 towardsTheMiddle{0, IsTopRow(roll.Seat) ? -DistanceFromCannon : DistanceFromCannon};
        GetNode().SetWorldPosition({roll.Catcher->Launcher.LauncherPos() + towardsTheMiddle, 0});
    }
    mTweenScale->To = Vec3(atCannon ? 0.5f : 1);
    mTweenScale->Restart();
}

// A shutter slides off the strip, the strip spins, and a plate with the digit drops over it.
Routine GoldRandomRate::SpinReel(int reel, int digit) {
    const Reel parts = m_Reels[reel];
    // The plate is still showing the digit of the roll before.
    parts.Plate->GetNode().SetActive(false);
    parts.Shutter->Restart();
    co_await Seconds(static_cast<f32>(reel) * StaggerSeconds + parts.Shutter->Delay + parts.Shutter->Duration);
    for (f32 spun = 0; spun < SpinSeconds; spun += SceneMain::Delta()) {
        // The strip's offset keeps only the fraction of a turn: after 0.05 seconds, 1.5 turns give
        // 0.5.
        const f32 offset = std::fmod(spun * TurnsPerSecond, 1.0f);
        parts.Strip->Uv = Rect{0, offset, 1, 1};
        co_await NextFrame();
    }
    parts.Digit->SetText(ToText(digit));
    parts.Plate->GetNode().SetActive(true);
    parts.Plate->Restart();
}

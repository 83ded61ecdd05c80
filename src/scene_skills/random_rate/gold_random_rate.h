// The multiplier roll of a roaming boss: four reels stop one after another, and then the gold flies to the seat.
// Another player's roll is shown small, at their cannon. Rolls that overlap take turns.
#pragma once

#include <array>
#include <deque>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "scene_skills/random_rate/multiplier.h"
#include "sea/seats.h"

class Label;
class PositionTween;
class ScaleTween;
class Sprite;
struct ScenePlayer;

class GoldRandomRate final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/Skill/GoldRandomRate";
    static constexpr WindowLifetime WindowLife{LivesWith::Table};
    static inline Ref<GoldRandomRate> Instance;
    static std::span<const WidgetField<GoldRandomRate>> DeclaredWidgets();

    // For a catch of `totalnumber` gold at the bet `rate`.
    void SetRandomRate(u16 rate, i64 totalnumber, ClientSeatId seat);

    // One of the four reels, "num/result0" (the units) to "num/result3". Its strip is named by its number too.
    struct Reel {
        static std::span<const WidgetField<Reel>> DeclaredWidgets();

        Ref<Sprite> Strip;
        Ref<PositionTween> Shutter;
        Ref<PositionTween> Plate;
        Ref<Label> Digit;
    };

private:
    struct Roll {
        Multiplier mRate;
        i64 GoldNumber = 0;
        ClientSeatId Seat{};
        Ref<ScenePlayer> Catcher;  // Empty once they have left, and then nobody is paid.
    };

    void OnCreate() override;

    Routine PlayRolls();
    Routine Play(Roll roll);
    Routine SpinReel(int reel, int digit);
    void PopUpFor(const Roll& roll);

    Ref<ScaleTween> mTweenScale;
    Ref<Node> m_Burst;     // Once every digit is out.
    Ref<Node> m_Backdrop;  // Only behind the player's own roll.
    std::array<Reel, Multiplier::Digits> m_Reels;
    std::deque<Roll> m_Rolls;  // The first is showing.
};

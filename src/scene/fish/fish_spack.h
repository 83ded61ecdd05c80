// The layer of speech bubbles, each of which follows its fish for a few seconds. Where a bubble stands is worked out
// in fish_spack_placement.cpp.
#pragma once

#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Fish;
class Label;
class ScaleTween;
class Sprite;

class FishSpack final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/FishSpack";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon | LivesWith::Table};
    static constexpr size_t MaxBubbles = 5;
    static std::span<const WidgetField<FishSpack>> DeclaredWidgets();

    // Opens the layer if need be. Every letter "n" of the text breaks the line.
    static void AddShowSpack(const std::string& context, f32 time, Ref<Fish> fish);
    void ShowSpack(std::string_view context, f32 time, Fish& fish);

    // One bubble, a copy of the layer's "Clone", with its widgets.
    struct TimeShow {
        static std::span<const WidgetField<TimeShow>> DeclaredWidgets();

        Ref<Node> Clone;
        Ref<Label> Context;
        Ref<Sprite> Bg;
        Ref<ScaleTween> Tween;
        Ref<Node> TailBase;
        Ref<Node> TailTip;
        f32 ShowTime = 0;
        Ref<Fish> ShowFish;
    };

private:
    void OnCreate() override;
    void OnUpdate(f32 delta) override;
    TimeShow TakeBubble();
    // False once the bubble is over.
    static bool Follow(const TimeShow& bubble);
    static Vec2 ClearOfCards(const TimeShow& bubble, Vec2 place, f32 reach, f32 unit);

    Ref<Node> Clone;
    Ref<Node> Item;
    std::vector<TimeShow> NowUse;
    std::vector<TimeShow> Cached;
};

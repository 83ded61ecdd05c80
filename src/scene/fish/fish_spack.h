// The layer of speech bubbles, each of which follows its fish for a few seconds.
#pragma once

#include "core/windows/view.h"

class Fish;

class FishSpack final : public View {
public:
    static constexpr std::string_view WindowPath = "GlobalRes/FishSpack";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon | LivesWith::Table};
    static constexpr size_t MaxBubbles = 5;

    // Opens the layer if need be. Every letter "n" of the text breaks the line.
    static void AddShowSpack(const std::string& context, f32 time, Ref<Fish> fish);
    void ShowSpack(std::string_view context, f32 time, Fish& fish);

private:
    struct TimeShow {
        Ref<Node> Clone;
        f32 ShowTime;
        Ref<Fish> ShowFish;
    };

    void OnUpdate(f32 delta) override;
    Ref<Node> TakeBubble();
    // False once the bubble is over.
    static bool Follow(const TimeShow& bubble);
    static Vec2 ClearOfCards(Node& bubbleNode, Vec2 place, f32 reach, f32 unit);

    std::vector<TimeShow> NowUse;
    std::vector<Ref<Node>> Cached;
};

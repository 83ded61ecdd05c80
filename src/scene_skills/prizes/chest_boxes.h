// The four boxes of the chest window, each in two places of its layout: the box itself ("MainUISphere/0/0" to
// "MainUISphere/3/0"), which takes the tap and shows what it held, and the plate under it ("ChestBgDynamic/box0/bg" to
// "ChestBgDynamic/box3/bg"), which shows its price or its prize.
#pragma once

#include "core/windows/widget_table.h"

class Animator;
class HitArea;
class Label;
class Sprite;

struct ChestBox {
    static std::span<const WidgetField<ChestBox>> DeclaredWidgets();

    Ref<Node> Place;
    Ref<Node> Item;
    Ref<Sprite> ItemIcon;
    Ref<Animator> ItemEntrance;
    Ref<Node> Turn;  // The burst of a box that the player opened.
    Ref<Node> Button;
    Ref<HitArea> ButtonHit;
};

struct ChestBoxPlate {
    static std::span<const WidgetField<ChestBoxPlate>> DeclaredWidgets();
    // What the next box costs, or that it is free.
    void ShowPrice(u32 price, std::string_view free) const;
    void ShowCount(u32 count) const;

    Ref<Node> Plate;
    Ref<Node> PriceIcon;
    Ref<Label> Price;
    Ref<Label> Count;
};

// The widgets of the box game that come ten and four at a time: the boxes that hide the multiplier's digits, and the
// slots where the opened digits line up.
#pragma once

#include "core/windows/widget_table.h"

class HitArea;
class Label;

// One of the ten boxes, "num/bit/0" to "num/bit/9".
struct MultiplierBox {
    static std::span<const WidgetField<MultiplierBox>> DeclaredWidgets();
    // Shows the digit that the box held; the box cannot be tapped again.
    void Open(int digit) const;

    Ref<Node> Lid;
    Ref<HitArea> LidHit;
    Ref<Node> Inside;
    Ref<Label> Digit;
    Ref<Node> Burst;
};

// One of the four slots, "num/Show/0" (the thousands) to "num/Show/3" (the units).
struct MultiplierSlot {
    static std::span<const WidgetField<MultiplierSlot>> DeclaredWidgets();
    void Show(int digit) const;

    Ref<Label> Digit;
    Ref<Node> Burst;
};

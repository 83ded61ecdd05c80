// The segments of the lucky box's two wheels: on the outer wheel an item and its multiple ("ui/abroad/0" to "7"), on
// the inner one an amount ("ui/within/0" to "11"). Whatever a segment shows stays upright as its wheel turns.
#pragma once

#include "core/windows/widget_table.h"

class Label;
class Sprite;
struct tagFallDownIcon;

struct IconSegment {
    static std::span<const WidgetField<IconSegment>> DeclaredWidgets();
    // The item 0 is the empty segment, which costs the player their crystals.
    void Fill(const tagFallDownIcon& icon) const;
    void Select() const;
    void KeepUpright() const;

    Ref<Node> Selection;
    Ref<Sprite> Icon;
    Ref<Node> Bankruptcy;
    Ref<Label> Multiple;
};

struct AmountSegment {
    static std::span<const WidgetField<AmountSegment>> DeclaredWidgets();
    void Fill(u32 amount) const;
    void Select() const;
    void KeepUpright() const;

    Ref<Node> Selection;
    Ref<Label> Amount;
};

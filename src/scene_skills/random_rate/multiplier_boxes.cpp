/*
 * Binds the boxes and slots of the multiplier game to their nodes and reveals single digits in
 * them; nothing here hides a digit again.
 */
#include "scene_skills/random_rate/multiplier_boxes.h"

#include "base/format.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<MultiplierBox>> MultiplierBox::DeclaredWidgets() {
    // Lid and LidHit are two views of the same node, and the digit lies beneath it, so opening a
    // box leaves the lid's node itself active.
    static constexpr WidgetField<MultiplierBox> widgets[]{
        WidgetAt<&MultiplierBox::Lid>("b"),      WidgetAt<&MultiplierBox::LidHit>("b"),
        WidgetAt<&MultiplierBox::Inside>("b/k"), WidgetAt<&MultiplierBox::Digit>("b/num"),
        WidgetAt<&MultiplierBox::Burst>("t"),
    };
    return widgets;
}

void MultiplierBox::Open(int digit) const {
    LidHit->SetEnabled(false);
    Burst->SetActive(true);
    Inside->SetActive(true);
    Digit->GetNode().SetActive(true);
    Digit->SetText(ToText(digit));
}

std::span<const WidgetField<MultiplierSlot>> MultiplierSlot::DeclaredWidgets() {
    static constexpr WidgetField<MultiplierSlot> widgets[]{
        WidgetAt<&MultiplierSlot::Digit>("num"),
        WidgetAt<&MultiplierSlot::Burst>("t"),
    };
    return widgets;
}

void MultiplierSlot::Show(int digit) const {
    Burst->SetActive(true);
    Digit->GetNode().SetActive(true);
    Digit->SetText(ToText(digit));
}

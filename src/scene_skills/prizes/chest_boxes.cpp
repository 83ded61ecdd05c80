/*
 * Binds the chest window's boxes and plates to their layout nodes and switches a plate between its
 * price and its count. The two displays share the Count label, so each call sets which parts are
 * visible as well as the text.
 */
#include "scene_skills/prizes/chest_boxes.h"

#include "base/format.h"
#include "engine/animation/animator.h"
#include "ui/pointer/hit_area.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<ChestBox>> ChestBox::DeclaredWidgets() {
    static constexpr WidgetField<ChestBox> widgets[]{
        WidgetAt<&ChestBox::Place>(""),
        WidgetAt<&ChestBox::Item>("Item"),
        WidgetAt<&ChestBox::ItemIcon>("Item"),
        WidgetAt<&ChestBox::ItemEntrance>("Item"),
        WidgetAt<&ChestBox::Turn>("Item/UIEf_ChestTurn"),
        WidgetAt<&ChestBox::Button>("btn"),
        WidgetAt<&ChestBox::ButtonHit>("btn"),
    };
    return widgets;
}

std::span<const WidgetField<ChestBoxPlate>> ChestBoxPlate::DeclaredWidgets() {
    static constexpr WidgetField<ChestBoxPlate> widgets[]{
        WidgetAt<&ChestBoxPlate::Plate>(""),
        WidgetAt<&ChestBoxPlate::PriceIcon>("icon"),
        WidgetAt<&ChestBoxPlate::Price>("icon/num"),
        WidgetAt<&ChestBoxPlate::Count>("num"),
    };
    return widgets;
}

// A price of 50 shows the icon with "50" and hides Count; a price of 0 hides the icon, and its
// number with it, and shows the free text.
void ChestBoxPlate::ShowPrice(u32 price, std::string_view free) const {
    Plate->SetActive(true);
    PriceIcon->SetActive(price != 0);
    Count->GetNode().SetActive(price == 0);
    Price->SetText(ToText(price));
    Count->SetText(free);
}

// Leaves the plate's own visibility alone, unlike ShowPrice.
void ChestBoxPlate::ShowCount(u32 count) const {
    PriceIcon->SetActive(false);
    Count->GetNode().SetActive(true);
    Count->SetText(ToText(count));
}

/*
 * Shows what the segments of the two wheels hold. Fill writes the content and clears the last
 * selection, Select marks the winner, and KeepUpright is called repeatedly while the wheels turn.
 */
#include "scene_skills/prizes/lucky_wheel_segments.h"

#include "base/format.h"
#include "core/string_table.h"
#include "scene_skills/prizes/lucky_wheels.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

// Like the seats of a big wheel: a prize is read the same way up wherever the wheel has stopped.
void StandUpright(Node& node) {
    // Sets the world rotation to identity, which cancels whatever the parents have turned.
    node.SetWorldRotation(Quat{1, 0, 0, 0});
}

std::string AmountText(u32 amount) {
    if (amount == 0)
        return StringTable::GetString("ohtertext277");
    // From Million upwards the text counts whole millions: the division drops the remainder, so
    // two and a half times Million is written with 2.
    return "X" + (amount < LuckyWheels::Million ? ToText(amount)
                                                : StringTable::Fill("ohtertext275", amount / LuckyWheels::Million));
}

}  // namespace

std::span<const WidgetField<IconSegment>> IconSegment::DeclaredWidgets() {
    static constexpr WidgetField<IconSegment> widgets[]{
        WidgetAt<&IconSegment::Selection>("select"),
        WidgetAt<&IconSegment::Icon>("Sprite"),
        WidgetAt<&IconSegment::Bankruptcy>("Bankruptcy"),
        WidgetAt<&IconSegment::Multiple>("Label"),
    };
    return widgets;
}

void IconSegment::Fill(const tagFallDownIcon& icon) const {
    Selection->SetActive(false);
    // Item 0 shows the bankruptcy mark and blanks both picture and multiple.
    Bankruptcy->SetActive(icon.itemID == 0);
    Icon->SetSprite(icon.itemID != 0 ? ToText(icon.itemID) : "");
    // Rates 0 and 1 multiply nothing and show no text; a rate of 2 shows "X2".
    Multiple->SetText(icon.itemID != 0 && icon.rate >= 2 ? Format("X{0}", icon.rate) : "");
}

void IconSegment::Select() const {
    Selection->SetActive(true);
}

// Selection is left out, so the highlight turns along with its segment.
void IconSegment::KeepUpright() const {
    StandUpright(Icon->GetNode());
    StandUpright(*Bankruptcy);
    StandUpright(Multiple->GetNode());
}

std::span<const WidgetField<AmountSegment>> AmountSegment::DeclaredWidgets() {
    static constexpr WidgetField<AmountSegment> widgets[]{
        WidgetAt<&AmountSegment::Selection>("Sprite"),
        WidgetAt<&AmountSegment::Amount>("label"),
    };
    return widgets;
}

void AmountSegment::Fill(u32 amount) const {
    Selection->SetActive(false);
    Amount->SetText(AmountText(amount));
}

void AmountSegment::Select() const {
    Selection->SetActive(true);
}

void AmountSegment::KeepUpright() const {
    StandUpright(Amount->GetNode());
}

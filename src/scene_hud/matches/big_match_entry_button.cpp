/*
 * Fills in the entry button for whichever window owns it. LayOut binds the parts under the given
 * node, then sets the caption, the diamond and the price from the big-match rules and the player's
 * own state. The binding has to come first, since the parts are null until then.
 */
#include "scene_hud/matches/big_match_entry_button.h"

#include "base/format.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "player/roles/role_me.h"
#include "ui/widgets/label.h"

std::span<const WidgetField<BigMatchEntryButton>> BigMatchEntryButton::DeclaredWidgets() {
    static constexpr WidgetField<BigMatchEntryButton> widgets[]{
        WidgetAt<&BigMatchEntryButton::m_Caption>("key"),
        WidgetAt<&BigMatchEntryButton::m_Diamond>("icon"),
        WidgetAt<&BigMatchEntryButton::m_Price>("icon/Label"),
    };
    return widgets;
}

void BigMatchEntryButton::LayOut(const Node& button, f32 keyX) {
    BindWidgets(*this, button);
    const tagBigMonthConfig& rules = FishConfig::Instance().m_BigMonthConfig;
    const bool free = Me().GetBigMatchSurplusFreeCount() < rules.FreeTimes;
    // Without the diamond the caption stands at x 0; with it, at the caller's keyX, such as -66 in
    // the result window.
    m_Caption->GetNode().SetPosition({free ? 0.f : keyX, 0, 0});
    m_Caption->SetText(StringTable::GetString(free ? "ohtertext250" : "ohtertext259"));
    m_Diamond->SetActive(!free);
    if (!free)
        m_Price->SetText(ToText(rules.JoinDiamonds));
}

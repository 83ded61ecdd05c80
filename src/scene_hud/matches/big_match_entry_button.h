// The big match's entry button, in the entry window and in the result window alike: "free" while free entries are
// left, else the diamonds that an entry costs, with the text moved aside for the diamond.
#pragma once

#include "core/windows/widget_table.h"

class Label;

class BigMatchEntryButton {
public:
    static std::span<const WidgetField<BigMatchEntryButton>> DeclaredWidgets();

    // Binds the button's parts under its node and shows the price. `keyX` is where the text stands beside the diamond.
    void LayOut(const Node& button, f32 keyX);

private:
    Ref<Label> m_Caption;
    Ref<Node> m_Diamond;
    Ref<Label> m_Price;
};

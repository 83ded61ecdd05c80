// One cell of the big match's prizes of the day: the first item of the prize's reward, and the places that it is for.
#pragma once

#include "core/windows/widget_table.h"

class Label;
class Sprite;
struct BigMonthRewards;

class BigMatchPrizeCell {
public:
    static std::span<const WidgetField<BigMatchPrizeCell>> DeclaredWidgets();

    // Fills the cell under that node. The champion's cell says whom it is for by itself. A reward without an item
    // leaves the cell as it was.
    static void Fill(const Node& cell, const BigMonthRewards& prize, bool champion);

private:
    Ref<Sprite> m_Icon;
    Ref<Label> m_Count;
    Ref<Label> m_Places;
};

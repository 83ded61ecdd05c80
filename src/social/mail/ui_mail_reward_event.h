// One attachment of the mailbox's details: its icon and count.
#pragma once

#include <span>
#include <string_view>

#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"

class Label;
class Sprite;

class UImailRewardEvent final : public BaseWnd {
public:
    static std::span<const WidgetField<UImailRewardEvent>> DeclaredWidgets();

    // Where the row names no icon or count, its own sprite and its first label serve.
    void Attach(Ref<Node> row);
    void Init(std::string_view icon, u32 count);

    Ref<Sprite> m_IconSprite;
    Ref<Label> m_NumLabel;
};

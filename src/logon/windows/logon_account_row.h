// A row of the first logon window's list of the accounts that the device knows.
#pragma once

#include "core/windows/widget_table.h"

class Label;
class Sprite;

struct LogonAccountRow {
    static std::span<const WidgetField<LogonAccountRow>> DeclaredWidgets();

    Ref<Sprite> m_Sprite;  // Tinted unless the row is the selected one.
    Ref<Label> m_AccountName;
    Ref<Label> m_Type;
    Ref<Node> m_Remove;
};

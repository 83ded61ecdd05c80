// A success or failure effect of the forge: it pops up, says how many stones came back, and goes by itself.
#pragma once

#include "core/windows/widget_table.h"
#include "engine/routine.h"
#include "engine/scene/node.h"

class Label;

class UIForgeEffect final : public Component {
public:
    void ShowEffect(f32 _time, u8 returnStoneNum);
    void HidenSelf();

    // Bound by the forge when it is made.
    static std::span<const WidgetField<UIForgeEffect>> DeclaredWidgets();

private:
    RoutineHandle m_Hiding;
    Ref<Label> m_ReturnedLabel;  // How many stones came back; only the failure's layout has it.
};

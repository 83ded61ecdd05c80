// Shows the player's place in the logon queue. It has no buttons: whatever ends the wait closes it.
#pragma once

#include "core/windows/view.h"
#include "core/windows/widget_table.h"

class Label;

class Logic_Write final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/UI_Write";
    static constexpr WindowLifetime WindowLife{LivesWith::Logon};
    static std::span<const WidgetField<Logic_Write>> DeclaredWidgets();

    // Also keeps it from appearing if it is still loading.
    static void Close();

private:
    void OnCreate() override;
    void SetWriteLabel(const std::string& text);

    Ref<Label> m_Write;  // The place in the queue.
};

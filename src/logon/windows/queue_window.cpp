#include "logon/windows/queue_window.h"

#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(Logic_Write);

std::span<const WidgetField<Logic_Write>> Logic_Write::DeclaredWidgets() {
    static constexpr WidgetField<Logic_Write> widgets[]{WidgetAt<&Logic_Write::m_Write>("Bg/Write")};
    return widgets;
}

void Logic_Write::Close() {
    WindowsManager::Instance().DiscardWindow(WindowPath);
}

void Logic_Write::OnCreate() {
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::SetWriteLabel, [this](const std::string& text) { SetWriteLabel(text); });
}

void Logic_Write::SetWriteLabel(const std::string& text) {
    m_Write->SetText(text);
}

#include "logon/windows/queue_window.h"

#include "core/game_tools.h"
#include "core/windows/windows_manager.h"
#include "engine/scene/bindings.h"

REGISTER_WINDOW(Logic_Write);

void Logic_Write::Close() {
    WindowsManager::Instance().DiscardWindow(WindowPath);
}

void Logic_Write::OnCreate() {
    UIRegistrationEvent(UIEvent::SetWriteLabel, [this](const std::string& text) { SetWriteLabel(text); });
}

void Logic_Write::SetWriteLabel(const std::string& text) {
    GameTools::SetLabelText(&GetNode(), "Bg/Write", text);
}

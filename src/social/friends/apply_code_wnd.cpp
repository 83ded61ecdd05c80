// The friend request's window: a greeting to send with the request.
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation_request.h"
#include "social/friends/view_wnd_ui.h"
#include "ui/controls/text_input.h"

REGISTER_WINDOW(ApplyCodeWnd);

// The id travels with the event, raised from the callback because the window listens for it only
// after OnCreate.
void ApplyCodeWnd::OpenFor(u32 userId) {
    WindowsManager::Instance().OpenWindow(
        WindowPath,
        {Forever(), [userId](Node&) { EventsManager::UINotificationEvents(UIEvent::ShowApplyCodeWnd, userId); }});
}

std::span<const WidgetField<ApplyCodeWnd>> ApplyCodeWnd::DeclaredWidgets() {
    static constexpr WidgetField<ApplyCodeWnd> widgets[]{
        WidgetAt<&ApplyCodeWnd::m_UIInput>("Input"),
        HeldAt<&ApplyCodeWnd::OnOK>("OK", "the window closes on the press"),
        ClickAt<&ApplyCodeWnd::CloseMsg>("CloseBtn"),
    };
    return widgets;
}

// The suggested greeting is kept because OnOK hands FriendGreeting the same text that was put
// before the player. The input is used without a check, so BindWidgets has to come first and the
// layout must have an "Input".
void ApplyCodeWnd::OnCreate() {
    UIRegistrationEvent(UIEvent::ShowApplyCodeWnd, [this](u32 userId) { m_UserID = userId; });
    BindWidgets(*this);
    m_SuggestedGreeting = StringTable::GetString("apply_hint");
    ShowSuggestedGreeting(*m_UIInput, m_SuggestedGreeting);
}

// The message is read from the input before CloseMsg destroys the window. The request goes to the
// user last given by ShowApplyCodeWnd.
void ApplyCodeWnd::OnOK() {
    const std::string message = FriendGreeting(*m_UIInput, m_SuggestedGreeting);
    PlayerRole::Instance().RoleRelationRequest().SendRelationRequest(m_UserID, FriendRelation, message);
    CloseMsg();
}

void ApplyCodeWnd::CloseMsg() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

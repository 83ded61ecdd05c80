/*
 * Offers to bind the account and shows what the first binding pays. As the offer opens it takes
 * the shared binding guard, binds its widgets and asks the web service for the binding state. The
 * reply sets the flag that StartBinding checks when a button is pressed. The second window is a
 * plain note that can be closed.
 */
#include "rewards/binding/bind_third_party_reward_wnds.h"

#include "core/windows/windows_manager.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "platform/web/web_parameters.h"
#include "rewards/binding/social_binding.h"
#include "rewards/pop_ups/get_reward_wnd.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(BindThirdPartyAccountRewardWnd);
REGISTER_WINDOW(BindThirdPartyGetRewardWnd);

std::span<const WidgetField<BindThirdPartyAccountRewardWnd>> BindThirdPartyAccountRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<BindThirdPartyAccountRewardWnd> widgets[]{
        WidgetAt<&BindThirdPartyAccountRewardWnd::m_NumLabel>("RewardObj/NumLabel"),
        ClickAt<&BindThirdPartyAccountRewardWnd::OnClose>("CloseBtn"),
        SendsAt<&BindThirdPartyAccountRewardWnd::BindFacebook, &BindThirdPartyAccountRewardWnd::m_Binding>(
            "FacebookButton", UntilReply()),
        SendsAt<&BindThirdPartyAccountRewardWnd::BindGoogle, &BindThirdPartyAccountRewardWnd::m_Binding>("GoogleButton",
                                                                                                         UntilReply()),
        // The host has no Apple login to start, so the press sends nothing.
        ClickAt<&BindThirdPartyAccountRewardWnd::BindApple>("AppleButton"),
    };
    return widgets;
}

// Both buttons of the note do the same: they close it.
std::span<const WidgetField<BindThirdPartyGetRewardWnd>> BindThirdPartyGetRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<BindThirdPartyGetRewardWnd> widgets[]{
        ClickAt<&BindThirdPartyGetRewardWnd::OnClose>("CloseBtn"),
        ClickAt<&BindThirdPartyGetRewardWnd::OnClose>("MoreInfoButton"),
    };
    return widgets;
}

void BindThirdPartyAccountRewardWnd::OnCreate() {
    // Taken before the widgets are bound, because the Facebook and Google buttons are declared
    // with m_Binding, which is null until now.
    m_Binding = &ApplictionCallback::GetInstance().BindingGuard();
    BindWidgets(*this);
    // Asked for last, as the reply writes to m_NumLabel.
    GetBindInfo();
}

void BindThirdPartyAccountRewardWnd::OnClose() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void BindThirdPartyAccountRewardWnd::BindFacebook() {
    // The login is handed over uncalled, so that StartBinding can first turn away an account that
    // is already bound.
    StartBinding(&GameAppliction::faceBookLogin);
}

void BindThirdPartyAccountRewardWnd::BindGoogle() {
    StartBinding(&GameAppliction::googleLogin);
}

// The host has no Apple login to start, so this only marks the next social login as a binding.
void BindThirdPartyAccountRewardWnd::BindApple() {
    StartBinding(nullptr);
}

// Without a "bandaward" object in the reply the label keeps the text it had.
void BindThirdPartyAccountRewardWnd::GetBindInfo() {
    WebService::Post(this, "V1_B_001A", GetBindInfoInputParameter(), [this](const Json& data) {
        // Called for the flag and the gold that it stores in ApplictionCallback; the bindings it
        // returns are not needed here.
        ApplyBindingState(data);
        if (data["bandaward"].IsObject())
            m_NumLabel->SetText(GetRewardWnd::CountText(data["bandaward"]["firstband"].Text()));
    });
}

void BindThirdPartyGetRewardWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
}

void BindThirdPartyGetRewardWnd::OnClose() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

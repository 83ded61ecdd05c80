#include "rewards/binding/bind_third_party_reward_wnds.h"

#include "core/windows/windows_manager.h"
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
    };
    return widgets;
}

void BindThirdPartyAccountRewardWnd::OnCreate() {
    OnClick("CloseBtn", [] { WindowsManager::Instance().DestroyWindow(WindowPath); });
    OnClick("FacebookButton", [] { StartBinding(&GameAppliction::faceBookLogin); });
    OnClick("GoogleButton", [] { StartBinding(&GameAppliction::googleLogin); });
    OnClick("AppleButton", [] { StartBinding(nullptr); });
    BindWidgets(*this);
    GetBindInfo();
}

void BindThirdPartyAccountRewardWnd::GetBindInfo() {
    WebService::Post(this, "V1_B_001A", GetBindInfoInputParameter(), [this](const Json& data) {
        ApplyBindingState(data);
        if (data["bandaward"].IsObject())
            m_NumLabel->SetText(GetRewardWnd::CountText(data["bandaward"]["firstband"].Text()));
    });
}

void BindThirdPartyGetRewardWnd::OnCreate() {
    Instance = this;
    const auto close = [] { WindowsManager::Instance().DestroyWindow(WindowPath); };
    OnClick("CloseBtn", close);
    OnClick("MoreInfoButton", close);
}

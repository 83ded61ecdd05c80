// What the first logon window offers on each channel of the build.
#include "config/channel/platfrom_channel.h"
#include "logon/windows/logon_init_wnd.h"
#include "platform/game_appliction.h"

namespace {

using Family = BuildChannel::Family;

// Where the channel's logon button stands when it has its row to itself.
constexpr Vec3 LoneButtonPosition{-7, -349, 0};

}  // namespace

void LogonInitWnd::FitToChannel() {
    bool social = false;
    switch (BuildChannel::ConstChannelType()) {
        case Family::YiJie_Channels:
            social = GameAppliction::ChannelType() == GamePlatformAppliction::PayChannelReport::YingYongBao;
            m_ChannelButton->SetActive(!social);
            m_HasLowerRow = false;
            m_LowerRow->SetActive(false);
            m_NicknameLogon->SetActive(false);
            break;
        case Family::Wayfinder:
            m_NicknameLogon->SetActive(false);
            break;
        default:
            social = PlatfromChannel::Is_ON_OFF(PlatfromSwitch_ON_OFF::QQWX);
    }
    m_QQButton->SetActive(social);
    m_WeChatButton->SetActive(social);
}

void LogonInitWnd::ChannelLogonButton() {
    switch (BuildChannel::ConstChannelType()) {
        case Family::YiJie_Channels:
            return LoginThree();
        case Family::Wayfinder:
            return Wayfinder();
        default:
            return Agreed<&LogonInitWnd::FastLogonButton>();
    }
}

// Only the operator's own builds have accounts of their own.
void LogonInitWnd::HideBtns() {
    if (BuildChannel::Is(Family::Official_Channels) || BuildChannel::Is(Family::IOS_AppStore_Channels))
        return;
    for (const Ref<Node>& button : {m_SwitchButton, m_Registration, m_AccountLogon})
        button->SetActive(false);
    m_ChannelButton->SetPosition(LoneButtonPosition);
}

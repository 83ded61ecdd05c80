// The bar's layouts: which of its groups each kind of page shows, and its menu.
#include "hall/bar/hall_login_ui_btns.h"

#include "base/format.h"
#include "base/log.h"
#include "core/windows/windows_manager.h"
#include "global_ui/global_windows.h"
#include "hall/hall_run_time_info.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(HallLoginUI_Btns);

void HallLoginUI_Btns::OnCreate() {
    // The offer events all lead to ShowOneTimeOffer, which reads the current state afresh, so the
    // value that the last of them carries is not needed.
    UIRegistrationEvent(UIEvent::UpdateBtnsGrid, [this] { refrsh(); });
    UIRegistrationEvent(UIEvent::UpdateFirstScour, [this] { ShowOneTimeOffer(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate, [this] { ShowOneTimeOffer(); });
    UIRegistrationEvent(UIEvent::UpdateActiviDate1, [this](u8) { ShowOneTimeOffer(); });
    Instance = this;
    // Has to come before the calls below, which use the widget fields that it fills.
    BindWidgets(*this);
    UpdateUserGold();
    ArrangeMenu();
    ShowOneTimeOffer();
    mGrid->AddChild(*m_MailButton);
    mGrid->AddChild(*m_RankingButton);
    RefreshAllWarningState();
    GetOnlineSec();
    UpdateBindThirdPartyAccountButton(false);
    // Runs as a routine, so the bar is usable before the web service answers. The trade button
    // joins the row later, through ApplyTradeSwitch.
    StartRoutine(AskTradeSwitch());
    HeaderManager::Instance().ForgetSeatPanels();
}

void HallLoginUI_Btns::SetBtnUIStatue(WindBtnStatue statue) {
    if (Instance)
        return Instance->SetBtnStateShow(statue);
    // With no bar yet, the layout is set from the callback, once there is a bar to set it on. The
    // layout is captured by value because the callback may run after this method has returned.
    WindowsManager::Instance().Open<HallLoginUI_Btns>(HallRunTimeInfo::Login_UI().Get(),
                                                      [statue](HallLoginUI_Btns& bar) { bar.SetBtnStateShow(statue); });
}

void HallLoginUI_Btns::SetBtnStateShow(WindBtnStatue statue) {
    // SetBtnState does not touch the back button for these two layouts, so calling it directly
    // would leave the button as the previous page had it.
    if (statue == HallBtn_SelectScene || statue == HallBtn_Information)
        m_BackButton->SetActive(true);
    SetBtnState(statue);
}

void HallLoginUI_Btns::SetBtnState(WindBtnStatue statue) {
    SetMaskState();
    switch (statue) {
        case HallBtn_Mian:
            LayOutMainPage();
            break;
        case HallBtn_SelectScene:
            LayOutRoomList();
            break;
        case HallBtn_Information:
            HideSurroundings();
            break;
        case HallBtn_Contest:
        case Hall_SmallGames:
            // These pages forget the recorded page below, so that back does not lead to an earlier
            // room list or match. Otherwise they use the same layout as the common pages and the
            // shop.
            LastHall_InformationState = Hall_State::None;
            MatchOrSelectRoom = PageBelow::None;
            [[fallthrough]];
        case HallBtn_Common:
        case HallBtn_Shop:
            HideSurroundings();
            m_TopGroup->SetActive(true);
            m_BackButton->SetActive(true);
            m_SettingsButton->SetActive(false);
            break;
        case HallBtn_FriendRankList:
            // Returns early: the friend ranking leaves the groups as they are, and the top bar
            // does not play its entrance again.
            return RefreshAllWarningState();
    }
    // Arranged after the layout has switched the buttons, since the mail button in this row comes
    // and goes with the page.
    mGrid->Arrange();
    PlayTweenTopPosition();
    RefreshAllWarningState();
}

void HallLoginUI_Btns::LayOutMainPage() {
    UpdateFirstRechargeState();
    for (const Ref<Node>& group : {m_RightGroup, m_LeftGroup, m_BottomGroup, m_TopGroup})
        group->SetActive(true);
    m_MailButton->SetActive(true);
    m_MenuButton->SetActive(true);
    m_SettingsButton->SetActive(true);
    m_BackButton->SetActive(false);
}

void HallLoginUI_Btns::LayOutRoomList() {
    LastHall_InformationState = Hall_State::None;
    HideSurroundings();
    // HideSurroundings has just switched this group off, so the order of the two matters.
    m_BottomGroup->SetActive(true);
    for (const Ref<Node>& button : {m_MenuDot, m_MenuButton, m_SettingsButton})
        button->SetActive(false);
}

// Leaves the top group alone. Layouts that need it switch it on themselves, and the information
// page keeps whatever was there.
void HallLoginUI_Btns::HideSurroundings() {
    for (const Ref<Node>& group : {m_RightGroup, m_LeftGroup, m_BottomGroup})
        group->SetActive(false);
    m_MailButton->SetActive(false);
    // Closes the menu too, or its shade would stay up over the new page.
    PlayMenu(false);
}

void HallLoginUI_Btns::SetMaskState() {
    m_Mask->SetActive(false);
}

void HallLoginUI_Btns::PlayTweenTopPosition() {
    GlobalWindows::Instance().Head.PlayHeadTween();
    m_TopTween->Restart();
}

void HallLoginUI_Btns::PlayMenu(bool open) {
    for (const Ref<Tween>& tween : {m_MenuButtonTween, m_MenuTween})
        open ? tween->PlayForward() : tween->PlayReverse();
    // Follows the flag directly and does not wait for the tweens to end.
    m_MenuShade->SetActive(open);
}

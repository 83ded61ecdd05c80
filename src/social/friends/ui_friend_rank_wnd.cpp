/*
 * Slides the ranking window in on creation, fills it, and offers several ways out. Closing it or
 * tapping the player's own head passes an action to SlideOut, which keeps it in m_AfterSlide until
 * the tween has run back to its start; OpenFriendPage destroys the window at once. Each way out
 * also updates the hall's button bar.
 */
#include "social/friends/ui_friend_rank_wnd.h"

#include "core/windows/widget_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(UIFriendRankWnd);

std::span<const WidgetField<UIFriendRankWnd>> UIFriendRankWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIFriendRankWnd> widgets[]{
        WidgetAt<&UIFriendRankWnd::m_ScoreLabel>("MyScore/Label"),
        WidgetAt<&UIFriendRankWnd::m_RankLabel>("MyRank/Label"),
        WidgetAt<&UIFriendRankWnd::m_Grid>("Scroll View/Grid"),
        WidgetAt<&UIFriendRankWnd::m_Item>("Scroll View/Item"),
        ClickAt<&UIFriendRankWnd::SlideOutAndClose>("CloseBtn"),
        ClickAt<&UIFriendRankWnd::SlideOutAndClose>("Mask"),
        ClickAt<&UIFriendRankWnd::OpenFriendPage>("BtnFriend"),
    };
    return widgets;
}

void UIFriendRankWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    mTranform = GetNode().Get<PositionTween>();
    if (mTranform) {
        GetNode().SetPosition(mTranform->From);
        mTranform->PlayForward();
        mTranform->Finished.Add(this, [this] {
            // The progress check lets the action run only when the window is back at its start,
            // not at the end of the slide in. The action is moved out of the member before the
            // call, because it destroys this window.
            if (mTranform->Progress() <= 0 && m_AfterSlide)
                std::exchange(m_AfterSlide, nullptr)();
        });
    }
    UpdateRankData();
}

void UIFriendRankWnd::SlideOutAndClose() {
    SlideOut([this] { DestroyWindow(); });
}

void UIFriendRankWnd::OpenFriendPage() {
    // Nothing below touches a member of this window, so it can be destroyed first.
    WindowsManager::Instance().DestroyWindow(WindowPath);
    HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Common);
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetLastState(Hall_State::Hall_Friend);
    if (const auto hall = HallRunTimeInfo::Login_UI())
        hall->ChangeHallWind(Hall_State::Hall_Friend);
}

void UIFriendRankWnd::SlideOutToProfile() {
    // Without the hall's login UI the tap does nothing and the window stays.
    if (!HallRunTimeInfo::Login_UI())
        return;
    SlideOut([] {
        if (const auto bar = HallLoginUI_Btns::Instance) {
            bar->SetBackState(Hall_State::Hall_FriendRank);
            bar->SetLastState(Hall_State::Hall_FriendRank);
        }
        WindowsManager::Instance().DestroyWindow(WindowPath);
    });
}

void UIFriendRankWnd::SlideOut(std::function<void()> then) {
    // Without a tween the action runs at once, so the window can still close.
    if (!mTranform)
        return then();
    m_AfterSlide = std::move(then);
    mTranform->PlayReverse();
}

void UIFriendRankWnd::DestroyWindow() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetBtnState(HallLoginUI_Btns::HallBtn_FriendRankList);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

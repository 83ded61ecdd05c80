#include "social/friends/ui_friend_rank_wnd.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "core/windows/widget_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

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
    WindowsManager::Instance().DestroyWindow(WindowPath);
    HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Common);
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetLastState(Hall_State::Hall_Friend);
    if (const auto hall = HallRunTimeInfo::Login_UI())
        hall->ChangeHallWind(Hall_State::Hall_Friend);
}

void UIFriendRankWnd::SlideOutToProfile() {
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

void UIFriendRankWnd::ClearFriendList() {
    for (const auto& row : FriendList) {
        if (row->m_BaseWndObject)
            row->m_BaseWndObject->Destroy();
    }
    FriendList.clear();
    FriendListUserID.clear();
}

std::shared_ptr<UIFriendRankItemElement> UIFriendRankWnd::MakeRow(const RoleBase& role, std::optional<u32> friendId) {
    const Ref<Node> copy = m_Item->Clone(m_Grid);
    copy->SetActive(true);
    copy->SetScale(1);
    auto row = std::make_shared<UIFriendRankItemElement>();
    row->Init(copy);
    const bool own = !friendId;
    row->ShowRole(role, own);
    const u32 userId = role.GetUserID();
    FriendListUserID[userId] = row;
    const Ref<Node> head = &row->m_HeadTexture->GetNode();
    if (own) {
        if (row->m_SendGoldBtn)
            row->m_SendGoldBtn->SetActive(false);
        if (row->m_SendButton)
            row->m_SendButton->SetActive(false);
        OnClick(head, [this] { SlideOutToProfile(); });
    } else {
        OnClick(head, [userId] {
            PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForInformation, true);
        });
        row->CheckGift(friendId);
    }
    return row;
}

void UIFriendRankWnd::UpdateRankData() {
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || !m_Item || !m_Grid)
        return;
    ClearFriendList();
    for (const auto& [userId, role] : *friends)
        FriendList.push_back(MakeRow(role, userId));
    FriendList.push_back(MakeRow(Me(), std::nullopt));
    std::stable_sort(FriendList.begin(), FriendList.end(),
                     [](const auto& one, const auto& other) { return *one < *other; });

    for (std::size_t i = 0; i < FriendList.size(); ++i) {
        UIFriendRankItemElement& row = *FriendList[i];
        if (!row.m_Role && m_RankLabel)
            m_RankLabel->SetText(ToText(i + 1));
        row.ShowRank(i);
        Node& node = *row.m_BaseWndObject;
        node.SetParent(m_Grid);
        node.SetSiblingIndex(static_cast<int>(i));
        node.SetScale(1);
        node.SetPosition({0, 0, 0});
        row.m_Rank = static_cast<u32>(i);
        row.m_RankLabel->SetText(Format("{0}", i + 1));
    }
    if (m_ScoreLabel)
        m_ScoreLabel->SetText(ToText(Me().GetWeekGlod(), "N0"));
    if (const Ref<Grid> grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void UIFriendRankWnd::RefreshGiftBtn(u32 userID) {
    for (const auto& row : FriendList) {
        if (row->m_Role == userID)
            row->ShowGiven();
    }
}

void UIFriendRankWnd::SetHeader(u32 userid, const Picture& tex) {
    if (const auto* row = Find(FriendListUserID, userid))
        (*row)->SetHead(tex);
}

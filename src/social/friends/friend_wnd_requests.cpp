// The friend page's friend requests received, a row each with accept and refuse.
#include "player/player_role.h"
#include "player_data/friends/role_relation_request.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/widget_setters.h"

void FriendWndUI::OnApplyMsg() {
    if (m_ApplyPanel && m_ApplyPanel->IsActive())
        return;
    ShowPanel(FriendListType::ApplyList);
    ShowPageControl(false);
    UpdateApplyListData();
}

// Makes all the rows again from the manager's requests rather than matching old rows to new ones.
// Null and empty both show the notice, but null returns before the rows are touched, while an
// empty map goes on to clear them.
void FriendWndUI::UpdateApplyListData() {
    if (m_ListType != FriendListType::ApplyList || !m_ApplyPanel || !m_ApplyPanel->IsActive())
        return;
    const RoleRelationRequest::Requests* requests = PlayerRole::Instance().RoleRelationRequest().GetAllInfo();
    if (!requests || requests->empty())
        ShowNotice("ohtertext179");
    else
        HideNotice();
    if (!requests || !m_ApplyItem || !m_ApplyGrid)
        return;
    // The rows are shut down before the list lets go of them, as the page's own ShutDown does.
    for (const auto& row : ApplyItemList)
        row->ShutDown();
    ApplyItemList.clear();
    for (const auto& [id, request] : *requests) {
        const Ref<Node> copy = m_ApplyItem->Clone(m_ApplyGrid);
        auto row = std::make_shared<UIApplyItemElement>();
        // The one m_Answer goes to every row and belongs to the page, so it outlasts the rows that
        // each update replaces.
        row->Init(copy, request, m_Answer);
        copy->SetScale(1);
        copy->SetActive(true);
        ApplyItemList.push_back(std::move(row));
    }
    SocialWidgets::ArrangeGrid(m_ApplyGrid);
}

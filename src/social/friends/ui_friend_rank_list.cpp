// The ranking's list: a row for each friend and one for the player, sorted by the week's gold, with medals for the
// first three places; the player's own row leads to the profile, a friend's to that friend's.
#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "social/friends/ui_friend_rank_wnd.h"
#include "social/info/player_cards.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

// The rows' nodes are clones living in the grid, so they are destroyed before the rows that refer
// to them are dropped. Both containers share the row objects and are emptied together.
void UIFriendRankWnd::ClearFriendList() {
    for (const auto& row : FriendList) {
        if (row->m_BaseWndObject)
            row->m_BaseWndObject->Destroy();
    }
    FriendList.clear();
    FriendListUserID.clear();
}

// Clones the template into the grid and fills the copy. An empty friendId stands for the player's
// own row, which shows no gift button and reacts differently to a tap on the head.
std::shared_ptr<UIFriendRankItemElement> UIFriendRankWnd::MakeRow(const RoleBase& role, std::optional<u32> friendId) {
    const Ref<Node> copy = m_Item->Clone(m_Grid);
    copy->SetActive(true);
    copy->SetScale(1);
    auto row = std::make_shared<UIFriendRankItemElement>();
    row->Init(copy);
    const bool own = !friendId;
    row->ShowRole(role, own);
    // The tap handler captures this copy of the id and not the role, whose record may be replaced
    // while the row lives.
    const u32 userId = role.GetUserID();
    // The index shares the row with FriendList, so SetHeader finds it by id whatever place the
    // sort gives it.
    FriendListUserID[userId] = row;
    const Ref<Node> head = &row->m_HeadTexture->GetNode();
    if (own) {
        if (row->m_SendGoldBtn)
            row->m_SendGoldBtn->SetActive(false);
        if (row->m_SendButton)
            row->m_SendButton->SetActive(false);
        OnClick(head, [this] { SlideOutToProfile(); });
    } else {
        ::OnClick(this, head, {}, PlayerCards::Press(), [userId] { PlayerCards::Open(userId); });
        row->CheckGift(friendId);
    }
    return row;
}

void UIFriendRankWnd::UpdateRankData() {
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    // Checked before clearing, so a missing friend map or widget leaves the old rows standing.
    if (!friends || !m_Item || !m_Grid)
        return;
    ClearFriendList();
    for (const auto& [userId, role] : *friends)
        FriendList.push_back(MakeRow(role, userId));
    FriendList.push_back(MakeRow(Me(), std::nullopt));
    // The highest gold comes first, and equal rows keep their order. The player was added last and
    // so ranks below friends with the same gold: with friends at 500 and 300 and the player at
    // 300, the player is third.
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
        m_ScoreLabel->SetText(ToText(Me().GetWeekGlod()));
    // Comes after the loop, when the sibling order is final, so that the grid arranges the rows by
    // rank.
    if (const Ref<Grid> grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void UIFriendRankWnd::RefreshGiftBtn(u32 userID) {
    for (const auto& row : FriendList) {
        // The player's own row has an empty m_Role, which equals no id.
        if (row->m_Role == userID)
            row->ShowGiven();
    }
}

void UIFriendRankWnd::SetHeader(u32 userid, const Picture& tex) {
    if (const auto* row = Find(FriendListUserID, userid))
        (*row)->SetHead(tex);
}

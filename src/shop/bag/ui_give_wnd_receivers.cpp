// Whom the give window can give to: the player's friends, one friend found by game id, or the one player whom the
// server finds by it.
#include "base/text.h"
#include "core/windows/windows_manager.h"
#include "player/player_role.h"
#include "player/roles/query_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "shop/bag/ui_give_wnd.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"

namespace {

// A game id has more digits than this.
constexpr std::size_t ShortestGameId = 6;

}  // namespace

// Copies the template into the grid and records the row in FriendList, through which SetHeader
// finds it and ClearGrid destroys it. The grid is not arranged here, so the caller does that once
// its rows are made.
Ref<UIGiveFriendElement> UIGiveWnd::MakeRow(u32 faceId, u32 userId, const std::string& name, u32 gameId) {
    const Ref<Node> node = m_Item->Clone(m_Grid);
    node->SetActive(true);
    node->SetScale(1);
    const Ref<UIGiveFriendElement> row = node->Get<UIGiveFriendElement>();
    row->SetHead(faceId, userId);
    row->SetName(name);
    row->GameID = gameId;
    FriendList.push_back(row);
    return row;
}

void UIGiveWnd::UpdateFriendData() {
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || friends->empty()) {
        m_NoneItem->SetActive(true);
        return;
    }
    m_NoneItem->SetActive(false);
    ClearGrid();
    for (const auto& [userId, role] : *friends) {
        const Ref<UIGiveFriendElement> row =
            MakeRow(role.GetFaceID(), role.GetUserID(), role.GetNickName(), role.GetGameID());
        // The handler keeps its row and reads the game id from it when pressed.
        OnClick(row->GiveBtn, [this, row] { ChooseReceiver(*row, true, true); });
    }
    m_Grid->Get<Grid>()->ArrangeLater();
}

void UIGiveWnd::ClearGrid() {
    // The nodes are destroyed before the list is emptied, since the list is how they are found.
    for (const Ref<UIGiveFriendElement>& row : FriendList) {
        if (row)
            row->GetNode().Destroy();
    }
    FriendList.clear();
}

void UIGiveWnd::OnSearch() {
    const std::string typed = NameInput->Text();
    if (Utf16Length(typed) < ShortestGameId)
        return ShowKeyTip("Treasurebowl_InputId", 1.5f);
    // Text that is not a number becomes 0 and is refused together with a typed 0.
    m_SearchedID = Parse<u32>(typed).value_or(0);
    if (m_SearchedID == 0)
        return ShowKeyTip("Treasurebowl_InputId2", 1.5f);
    OnSearchFriend(m_SearchedID);
}

void UIGiveWnd::OnSearchFriend(u32 id) {
    RoleQuery& query = PlayerRole::Instance().QueryManager();
    // Friends are searched first, and a match ends the search without asking the server.
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || friends->empty()) {
        query.QueryUserByGameID(id, RoleQuery::ForSearch, false);
        m_NoneItem->SetActive(true);
        return;
    }
    m_NoneItem->SetActive(false);
    // The old rows go before the search, so the grid holds just the match, or nothing while the
    // server is asked.
    ClearGrid();
    // The map is keyed by user id, so a game id can only be found by walking through it.
    for (const auto& [userId, role] : *friends) {
        if (role.GetGameID() != id)
            continue;
        const Ref<UIGiveFriendElement> row = MakeRow(role.GetFaceID(), role.GetUserID(), role.GetNickName(), id);
        m_Grid->Get<Grid>()->ArrangeLater();
        OnClick(row->GiveBtn, [this, row] { ChooseReceiver(*row, false, false); });
        return;
    }
    query.QueryUserByGameID(id, RoleQuery::ForSearch, false);
}

// Shows the player whom the server found in the one fixed row of the panel. Nobody becomes the
// receiver until its button is pressed, which copies the game id stored here.
void UIGiveWnd::YYPanel(const QueryRole& pRole) {
    yyPanel->SetActive(true);
    yyitem->SetHead(pRole.GetFaceID(), pRole.GetUserID());
    yyitem->SetName(pRole.GetNickName());
    yyitem->GameID = pRole.GetGameID();
    OnClick(yyitem->GiveBtn, [this] { ChooseReceiver(*yyitem, false, true); });
    // The search emptied the grid, so closing the result clears the query and fills the friend
    // list again.
    OnClick(yyColse, [this] {
        yyPanel->SetActive(false);
        NameInput->SetText("");
        UpdateFriendData();
    });
}

// The texture goes to the first row with this user id. If no row has it, for example because the
// list was rebuilt in the meantime, the texture is ignored.
void UIGiveWnd::SetHeader(const TexturePtr& texture, u32 userid) {
    for (const Ref<UIGiveFriendElement>& row : FriendList) {
        if (row && row->UserID == userid)
            return row->SetHeader(texture);
    }
}

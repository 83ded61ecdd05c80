// The friend page's players nearby: pages of six, asked of the server a page at a time as the player turns them.
#include <algorithm>

#include "base/format.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/friends/view_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"

using SocialWidgets::ArrangeGrid;

// The server page starts over at 0 even when the tab is already open. Players the manager already
// holds are shown without asking, except the first time in the run, when the server is asked in
// any case.
void FriendWndUI::OnNearFriendMsg() {
    count = 0;
    if (m_NearPanel && m_NearPanel->IsActive())
        return;
    ShowPanel(FriendListType::NearList);
    if (!PlayerRole::Instance().RelationManager().GetNearFriendMap().empty() && !isFirstInit)
        return UpdateNearListData(nullptr);
    isFirstInit = false;
    // One page is asked of the server: the empty page shown meanwhile does not ask for another.
    ShowNearPage(index, false);
    AskForNearPlayers();
}

// Asks for the server page in count and moves on, going round from 9 back to 0, so count names the
// page to ask for next.
void FriendWndUI::AskForNearPlayers() {
    PlayerRole::Instance().RelationManager().RequestFriendByIP(count);
    if (++count >= NearServerPages)
        count = 0;
}

// Adds players to AllRoleInfo: those of a reply when arrived is given, or all that the manager
// holds when it is null. A player whose id is already listed is skipped and keeps the details
// first stored. New ones go to the end, so pages already seen keep their players.
void FriendWndUI::UpdateNearListData(const std::vector<tagQueryRoleInfoClient>* arrived) {
    if (m_ListType != FriendListType::NearList || !m_NearPanel || !m_NearPanel->IsActive())
        return;
    const RoleRelation::NearPlayers& near = PlayerRole::Instance().RelationManager().GetNearFriendMap();
    if (near.empty()) {
        ShowNotice("ohtertext180");
        ShowPageControl(false);
    } else {
        HideNotice();
        ShowPageControl(true);
    }
    const auto known = [&](u32 id) {
        return std::ranges::any_of(AllRoleInfo, [id](const auto& player) { return player.dwUserID == id; });
    };
    if (arrived) {
        for (const tagQueryRoleInfoClient& player : *arrived) {
            if (!known(player.dwUserID))
                AllRoleInfo.push_back(player);
        }
    } else {
        for (const auto& [id, player] : near) {
            if (!known(id))
                AllRoleInfo.push_back(player);
        }
    }
    ShowNearPage(index);
}

// The page must be 1 or more, since page - 1 is turned into an unsigned place; OnBack and
// OnForward keep it from 1 to NearPages.
void FriendWndUI::ShowNearPage(u8 page, bool askForMore) {
    index = page;
    if (m_PageLabel)
        m_PageLabel->SetText(Format("{0}/{1}", page, NearPages));
    if (!m_NearItem || !m_NearGrid)
        return;
    for (u8 slot = 0; slot < PageRows; ++slot) {
        if (!tmpObj[slot]) {
            tmpObj[slot] = m_NearItem->Clone(m_NearGrid);
            tmpObj[slot]->SetName(ToText(slot));
        }
    }
    // Gives every slot an entry before the loop assigns by slot; slots without a player hold null.
    NearItemList.resize(PageRows);
    bool asked = false;
    for (u8 slot = 0; slot < PageRows; ++slot) {
        const std::size_t at = std::size_t(page - 1) * PageRows + slot;
        if (at >= AllRoleInfo.size()) {
            tmpObj[slot]->SetActive(false);
            NearItemList[slot].reset();
            // One request per drawing, however many slots are empty: with 8 players, page 2 fills
            // slots 0 and 1 and lacks four, yet asks once.
            if (askForMore && !asked) {
                asked = true;
                AskForNearPlayers();
            }
            continue;
        }
        tmpObj[slot]->SetActive(true);
        // The node in tmpObj is kept from page to page, while the row object over it is made anew
        // for the player now shown.
        auto row = std::make_shared<ViewWndUI>(ItemType::Search_Item, QueryRole(AllRoleInfo[at]), std::nullopt);
        row->Init(tmpObj[slot], false);
        tmpObj[slot]->SetParent(m_NearGrid);
        row->ResetLocalScale();
        NearItemList[slot] = std::move(row);
    }
    ArrangeGrid(m_NearGrid);
}

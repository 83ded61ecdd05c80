// The friend page's own list: the player's friends, six to a page, in the order first seen, with a delete mode.
#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "social/friends/friend_wnd_ui.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Vec3 ChatButtonWithFriends{-303, -421, 0};
constexpr Vec3 ChatButtonAlone{116, -421, 0};

// Rounds up, so a part-filled page counts: 13 rows give (13 + 5) / 6 = 3 pages and no rows give 0.
// The cap of 255 keeps the count within a u8.
u8 PagesOf(std::size_t rows) {
    return static_cast<u8>(std::min<std::size_t>((rows + FriendWndUI::PageRows - 1) / FriendWndUI::PageRows, 255));
}

}  // namespace

using SocialWidgets::ArrangeGrid;

// A tap on the tab already open does nothing. ShowPanel has to come before the update, because
// UpdateListData returns at once unless the list type and the active panel are those of the
// friends.
void FriendWndUI::OnMyFriendMsg() {
    if (m_FriendPanel && m_FriendPanel->IsActive())
        return;
    ShowPanel(FriendListType::MyFriendList);
    UpdateListData();
}

void FriendWndUI::SetDeleteMode(bool on) {
    isDeleteing = on;
    if (m_DeleteLabel)
        m_DeleteLabel->SetText(on ? Str_CancelDelBtn : Str_DelBtn);
    for (const auto& row : RelateionObj) {
        if (row)
            row->SetDeleteBtn(on);
    }
}

// Brings AllRelationInfo in line with the relation manager's map: ids no longer in the map go
// first, then new ones are added at the end, and the current page is drawn again. It can be called
// at any time, since it does nothing while another tab is open.
void FriendWndUI::UpdateListData() {
    if (m_ListType != FriendListType::MyFriendList || !m_FriendPanel || !m_FriendPanel->IsActive())
        return;
    // Stands in for a null map, so a list that is not there is handled as an empty one: the ids
    // are cleared and the notice is shown.
    static const RoleRelation::Roles none;
    const RoleRelation::Roles* loaded = PlayerRole::Instance().RelationManager().GetFriendMap();
    const RoleRelation::Roles& friends = loaded ? *loaded : none;
    // Friends are known by id; whoever left the list goes, and the rest keep the order they were first seen in.
    std::erase_if(AllRelationInfo, [&](u32 id) { return !friends.contains(id); });
    if (friends.empty()) {
        ShowNotice("ohtertext178");
        ShowPageControl(false);
        if (m_ChatBtn) {
            m_ChatBtn->SetPosition(ChatButtonAlone);
            m_ChatBtn->SetActive(false);
        }
        for (const auto& row : RelateionObj) {
            if (row && row->m_BaseWndObject)
                row->m_BaseWndObject->SetActive(false);
        }
        return;
    }
    HideNotice();
    ShowPageControl(true);
    if (m_ChatBtn) {
        m_ChatBtn->SetPosition(ChatButtonWithFriends);
        m_ChatBtn->SetActive(true);
    }
    // A refresh ends delete mode. This comes before the page is drawn because ShowFriendPage gives
    // the rows their delete buttons from isDeleteing.
    SetDeleteMode(false);
    for (const auto& [id, role] : friends) {
        if (std::ranges::find(AllRelationInfo, id) == AllRelationInfo.end())
            AllRelationInfo.push_back(id);
    }
    ShowFriendPage(MyIndex);
}

void FriendWndUI::ShowFriendPage(u8 page) {
    // A page that the list no longer reaches, after a delete, gives way to the last one.
    const u8 pages = PagesOf(AllRelationInfo.size());
    // With no friends the page is still 1, though the count is 0, so that MyIndex - 1 below cannot
    // drop under zero.
    MyIndex = std::clamp<u8>(page, 1, std::max<u8>(pages, 1));
    if (m_PageLabel)
        m_PageLabel->SetText(Format("{0}/{1}", MyIndex, pages));
    // UpdateListData shows the empty notice, or fills the ids again if the manager still has
    // friends. It comes back here only with ids in the list, so the two cannot call each other
    // endlessly.
    if (AllRelationInfo.empty())
        return UpdateListData();
    if (!m_FriendItem || !m_FriendGrid)
        return;
    RoleRelation& relations = PlayerRole::Instance().RelationManager();
    for (u8 slot = 0; slot < PageRows; ++slot) {
        std::shared_ptr<UIFriendItemElement>& row = RelateionObj[slot];
        // A slot's row is cloned the first time it is needed and then refilled for whatever friend
        // the page puts there.
        if (!row) {
            row = std::make_shared<UIFriendItemElement>();
            const Ref<Node> copy = m_FriendItem->Clone(m_FriendGrid);
            copy->SetName(ToText(slot));
            row->Bind(copy);
        }
        // Place of the slot in the whole list: page 2, slot 3 gives 1 * 6 + 3 = 9, the tenth
        // friend.
        const std::size_t at = std::size_t(MyIndex - 1) * PageRows + slot;
        const RelationRole* role =
            at < AllRelationInfo.size() ? relations.QueryRelationRole(AllRelationInfo[at]) : nullptr;
        // Null means either a slot past the end of the list or an id that the manager no longer
        // knows; both leave the slot hidden.
        if (!role) {
            row->m_BaseWndObject->SetActive(false);
            continue;
        }
        row->CheckGift(role->GetUserID());
        row->SetCoin(ToText(role->GetGlobel()));
        row->SetName(role->GetNickName());
        row->SetHead(role->GetUserID(), role->GetFaceID());
        row->SetAddBtn(false);
        row->SetDeleteBtn(isDeleteing);
        row->m_BaseWndObject->SetActive(true);
        if (row->m_VipSprite) {
            row->m_VipSprite->GetNode().SetActive(role->GetVipLevel() > 0);
            if (role->GetVipLevel() > 0)
                row->m_VipSprite->SetSprite(GlobalHallUIMgr::VipBadge(role->GetVipLevel()));
        }
        row->SetOnline(role->IsOnline());
        row->m_BaseWndObject->SetParent(m_FriendGrid);
        row->m_BaseWndObject->SetScale(1);
    }
    ArrangeGrid(m_FriendGrid);
}

// Switches delete mode on and off. With no friends it can only go off, and the player is told why.
void FriendWndUI::OnDeleteFriendMsg() {
    if (AllRelationInfo.empty()) {
        SetDeleteMode(false);
        GlobalHallUIMgr::Instance().ShowSystemTipsUI(StringTable::GetString("ohtertext178"), 3);
        ShowPageControl(false);
        return;
    }
    SetDeleteMode(!isDeleteing);
}

// Hidden rows are passed over because they are not refilled and may still carry the id of a friend
// shown earlier.
void FriendWndUI::RefreshGiftBtn(u32 userId) {
    for (const auto& row : RelateionObj) {
        if (row && row->Friend() == userId && row->IsShown())
            return row->ShowGiven();
    }
}

// The id goes even while another tab is open, but the rows are drawn again only on the friends'
// own tab. Delete mode stays on while friends remain, so several can be removed in a row. With 7
// friends and page 2 open, deleting one leaves 6, and ShowFriendPage falls back to page 1.
void FriendWndUI::DeleteFriend(u32 userId) {
    if (const auto it = std::ranges::find(AllRelationInfo, userId); it != AllRelationInfo.end())
        AllRelationInfo.erase(it);
    if (m_ListType == FriendListType::MyFriendList)
        ShowFriendPage(MyIndex);
}

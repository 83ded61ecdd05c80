/*
 * Shows one of the rank manager's lists, chosen by m_RankType, in a looping list.
 * UpdateRankContent copies the chosen list into m_RankMap, and the loop calls SetRankItemInfo to
 * fill each row from that copy. SetRankItemInfo also records in mRankInfo which row shows which
 * player, so that SetHeader can find the row when a head picture arrives by event.
 */
#include "rewards/ranks/hall_login_ui_rank.h"

#include "base/containers.h"
#include "core/lists/x_loop_scroll_view.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/ranks/role_rank.h"
#include "ui/scrolling/scroll_view.h"

REGISTER_WINDOW(HallLoginUI_Rank);

namespace {

// Only the length given to Init; UpdateRankContent replaces it with the size of the list shown.
constexpr int ListLength = 50;

}  // namespace

std::span<const WidgetField<HallLoginUI_Rank>> HallLoginUI_Rank::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Rank> widgets[]{
        WidgetAt<&HallLoginUI_Rank::m_UIScrollView>("Panel/Scroll View"),
        WidgetAt<&HallLoginUI_Rank::m_NoneRank>("Panel/NoneRank"),
        WidgetAt<&HallLoginUI_Rank::m_XLoop>("Panel/Scroll View/Grid"),
        ClickAt<&HallLoginUI_Rank::RichList>("ButtonType/YingQianToggle"),
        ClickAt<&HallLoginUI_Rank::WarheadlList>("ButtonType/FuHaoToggle"),
        ClickAt<&HallLoginUI_Rank::CloseCurrentWindow>("Close"),
    };
    return widgets;
}

void HallLoginUI_Rank::OnCreate() {
    Instance = this;
    mRankInfo.clear();
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::DestroyRank, [] { WindowsManager::Instance().DiscardWindow(WindowPath); });
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) {
        // A picture whose extra holds no user id cannot be matched to a row and is ignored.
        if (const u32* userId = std::get_if<u32>(&header.extra))
            SetHeader(*userId, header.tex);
    });
    // Until a list has been shown the window reads as an empty board, not as rows of nobody.
    m_UIScrollView->SetActive(false);
    m_NoneRank->SetActive(true);
    m_XLoop->SetDelegate({this, [this](Node& item) { SetRankItemInfo(item); }});
    // Should a row be asked for during Init, m_RankMap is still empty and SetRankItemInfo returns
    // at once.
    m_XLoop->Init(ListLength);
    UpdateRankContent();
}

void HallLoginUI_Rank::UpdateRankContent() {
    PlayerRole& role = PlayerRole::Instance();
    // Without a friend map, or without lists further down, the page stays as it is. Only a list
    // that is missing or empty among those downloaded brings up the NoneRank node.
    if (!role.RelationManager().GetFriendMap())
        return;
    // A newly chosen board starts from its top, not from where the last one was scrolled to.
    if (const auto scroll = m_UIScrollView->Get<ScrollView>())
        scroll->ResetPosition();
    const RoleRank::Lists* lists = role.RankManager().GetRankInfo();
    if (!lists)
        return;
    const RankInfo* shown = Find(*lists, static_cast<u8>(m_RankType));
    if (shown && !shown->RankMap.empty()) {
        // Both maps are set before the loop is updated, because its row callback reads m_RankMap
        // and fills mRankInfo. Clearing mRankInfo afterwards would lose the rows just recorded.
        m_RankMap = shown->RankMap;
        mRankInfo.clear();
        m_XLoop->UpdateListItem(static_cast<int>(m_RankMap->size()));
        m_XLoop->UpdateVisibleItem();
        m_NoneRank->SetActive(false);
        m_UIScrollView->SetActive(true);
    } else {
        m_RankMap.reset();
        m_UIScrollView->SetActive(false);
        m_NoneRank->SetActive(true);
    }
}

void HallLoginUI_Rank::SetRankItemInfo(Node& item) {
    if (!m_RankMap)
        return;
    // The row's name is an index from 0, while the map is keyed by place from 1: row "0" shows
    // place 1 and row "49" place 50. A name that is no u8 is skipped, and so is 255, which leaves
    // 255 as the highest place.
    const std::optional<u8> index = Parse<u8>(item.Name());
    if (!index || *index >= 255)
        return;
    const tagRankInfo* info = Find(*m_RankMap, u32{*index} + 1);
    const Ref<UIRankItemElement> row = item.Get<UIRankItemElement>();
    if (!info || !row)
        return;
    // Filled before the check below, which compares the players that rows show now. If player A's
    // recorded row has moved on to B and A reappears on another row, A's entry moves to that row.
    row->SetRankInfo(m_RankType, *info);
    // A row that has scrolled on to another player no longer counts as this player's.
    const auto [kept, added] = mRankInfo.try_emplace(info->dwUserID, row);
    if (!added && (!kept->second || kept->second->RankInfo().dwUserID != info->dwUserID))
        kept->second = row;
}

void HallLoginUI_Rank::ShowList(RankType type) {
    if (m_RankType == type)
        return;
    // Set first, since UpdateRankContent picks the list by it and the rows choose their layout
    // from it.
    m_RankType = type;
    UpdateRankContent();
}

// A picture for a player without a recorded row is dropped here; ShowRankInfo asks the header
// manager again when that player's row is next filled.
void HallLoginUI_Rank::SetHeader(u32 userId, const TexturePtr& texture) {
    const auto found = mRankInfo.find(userId);
    // A recycled row may show someone else by now.
    if (found != mRankInfo.end() && found->second && found->second->RankInfo().dwUserID == userId)
        found->second->SetHeader(texture);
}

// As the hall's back button: the page goes with its window, rather than leaving an empty hall behind.
void HallLoginUI_Rank::CloseCurrentWindow() {
    HallLoginUI_Btns::CloseLikeBack(WindowPath);
}

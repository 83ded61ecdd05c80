/*
 * Shows one player, found by a query or taken from the blacklist, in a list row and acts on the
 * row's buttons. The item type given to the constructor decides which record Init prefers, which
 * kind of head is requested and what the add button does. ShowPlayer stores m_PlayerID, which the
 * clicks use later, so Init has to come before them. Two free functions handle the suggested
 * greeting of a text input.
 */
#include "social/friends/view_wnd_ui.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/widget_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "ui/controls/text_input.h"
#include "ui/scrolling/grid.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

void ShowSuggestedGreeting(const TextInput& input, std::string_view suggestion) {
    if (const Ref<Label> hint = input.Hint ? input.Hint->Get<Label>() : Ref<Label>())
        hint->SetText(suggestion);
}

// Blanks alone count as nothing typed: three spaces give the suggestion, while Hi gives Hi.
std::string FriendGreeting(const TextInput& input, std::string_view suggestion) {
    std::string typed = input.Text();
    return Trim(typed).empty() ? std::string(suggestion) : typed;
}

ViewWndUI::ViewWndUI(ItemType type, std::optional<QueryRole> query, std::optional<RelationRole> blacklisted)
    : m_ItemType(type), m_QueryInfo(std::move(query)), m_BlacklistInfo(std::move(blacklisted)) {}

std::span<const WidgetField<ViewWndUI>> ViewWndUI::DeclaredWidgets() {
    static constexpr WidgetField<ViewWndUI> widgets[]{
        InheritedWidgetAt<ViewWndUI, &PlayerRow::m_FaceTexture>("Avatar"),
        WidgetAt<&ViewWndUI::m_LevelLabel>("level"),
        WidgetAt<&ViewWndUI::m_NickName>("NickName"),
        WidgetAt<&ViewWndUI::m_Address>("address"),
        WidgetAt<&ViewWndUI::m_Gender>("gender"),
        ClickAt<&ViewWndUI::OnAddFriend>("AddFriendBtn"),
        SendsAt<&ViewWndUI::OpenProfile, &ViewWndUI::m_Cards>("Avatar", PlayerCards::Wait),
    };
    return widgets;
}

void ViewWndUI::Init(Ref<Node> row, bool copy) {
    if (!row)
        return;
    // A copy goes under the same parent as the given node; otherwise that node itself becomes the
    // row.
    m_BaseWndObject = copy ? row->Clone(Ref<Node>(row->Parent())) : row;
    m_BaseWndObject->SetActive(true);
    BindWidgets(*this, *m_BaseWndObject);
    // A blacklist row without its record falls back to the query; with neither, the widgets are
    // bound but no player is shown.
    if (m_ItemType == ItemType::Blacklist_Item && m_BlacklistInfo)
        ShowPlayer(*m_BlacklistInfo, m_BlacklistInfo->IsOnline());
    else if (m_QueryInfo)
        ShowPlayer(*m_QueryInfo, m_QueryInfo->IsOnline());
}

void ViewWndUI::ShowPlayer(const RoleBase& role, bool online) {
    m_PlayerID = role.GetUserID();
    if (m_NickName)
        m_NickName->SetText(role.GetNickName());
    if (m_LevelLabel)
        m_LevelLabel->SetText(Format("Lv.{0}", role.GetLevel()));
    if (m_Address)
        m_Address->SetText(role.GetIPAddress());
    // Offline wins over gender, so the sprite tells the gender only of players who are online.
    if (m_Gender)
        m_Gender->SetSprite(!online ? "offline" : role.GetGender() ? "female" : "male");
    // The blacklist type is tested first, so IsPlayerSearch chooses the target only for the other
    // rows.
    const HeaderOptType target = m_ItemType == ItemType::Blacklist_Item ? HeaderOptType::HEADER_BLACK
                                 : IsPlayerSearch                       ? HeaderOptType::HEADER_FIND
                                                                        : HeaderOptType::HEADER_FRIEND;
    const HeaderExtra extra = IsPlayerSearch ? HeaderExtra{} : HeaderExtra{u32{0}};
    ShowHead(m_PlayerID, role.GetFaceID(), target, extra);
}

// The profile of whoever the row shows, found or black-listed.
void ViewWndUI::OpenProfile() {
    PlayerCards::Open(m_PlayerID);
}

// On a blacklist row the same button removes the relation with the player instead of asking for a
// friendship.
void ViewWndUI::OnAddFriend() {
    if (m_ItemType == ItemType::Blacklist_Item) {
        PlayerRole::Instance().RelationManager().DelRelation(m_PlayerID);
        return;
    }
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    // Without a friend map nobody counts as a friend, and the request window opens.
    if (friends && friends->contains(m_PlayerID))
        return ShowTip(StringTable::GetString("tipstext4"), 1);
    ApplyCodeWnd::OpenFor(m_PlayerID);
}

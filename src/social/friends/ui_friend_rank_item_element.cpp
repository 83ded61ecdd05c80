/*
 * Fills one ranking row from a RoleBase and keeps the week's gold by which the list sorts it. Init
 * has to bind the widgets first, since ShowRole and ShowRank use them unchecked. ShowRole then
 * paints the player's data and hides the medal, and ShowRank brings the medal or the number once
 * the sorted place is known. SetHead can replace the head afterwards.
 */
#include "social/friends/ui_friend_rank_item_element.h"

#include <array>
#include <string>
#include <utility>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "player/avatars/header_manager.h"
#include "player/roles/role_base.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr std::string_view FriendColor = "00556B";
constexpr std::string_view OwnColor = "0E4F74";

// The medals of the first three places: the glow behind and the medal.
constexpr std::array<std::pair<const char*, const char*>, 3> Medals{
    {{"FriendRes/Rank/atlas_6", "J1"}, {"FriendRes/Rank/atlas_5", "J2"}, {"FriendRes/Rank/atlas_4", "J3"}}};
constexpr std::string_view OwnPlate = "FriendRes/Rank/atlas_10";
constexpr std::string_view FriendPlate = "FriendRes/Rank/atlas_11";

// An id outside the built-in heads falls back to head 0, so the lookup is not asked for one out of
// range.
Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

// Text that does not parse as a colour leaves the label's colour as it was.
void Paint(Label& label, std::string_view hex) {
    if (const auto color = Color::FromHex(hex))
        label.SetColor(*color);
}

}  // namespace

std::span<const WidgetField<UIFriendRankItemElement>> UIFriendRankItemElement::DeclaredWidgets() {
    // Static, because the returned span only points at the array and would dangle if the array
    // were an ordinary local.
    static constexpr WidgetField<UIFriendRankItemElement> widgets[]{
        WidgetAt<&UIFriendRankItemElement::m_CoinLabel>("Coin"),
        WidgetAt<&UIFriendRankItemElement::m_NameLabel>("Name"),
        InheritedWidgetAt<UIFriendRankItemElement, &GiftRow::m_SendButton>("GiveGoldBtn"),
        InheritedWidgetAt<UIFriendRankItemElement, &GiftRow::m_SendGoldBtn>("GiveGoldBtn/Given"),
        InheritedWidgetAt<UIFriendRankItemElement, &GiftRow::m_SendNoGoldBtn>("GiveGoldBtn/Give"),
        WidgetAt<&UIFriendRankItemElement::m_HeadTexture>("Head"),
        WidgetAt<&UIFriendRankItemElement::m_GunSprite>("Gun"),
        WidgetAt<&UIFriendRankItemElement::m_VipSprite>("Vip"),
        WidgetAt<&UIFriendRankItemElement::m_Bg>("Bg"),
        WidgetAt<&UIFriendRankItemElement::m_RankBg>("RankBg"),
        WidgetAt<&UIFriendRankItemElement::m_RankSprite>("RankBg/Medal"),
        WidgetAt<&UIFriendRankItemElement::m_RankLabel>("RankLabel"),
    };
    return widgets;
}

void UIFriendRankItemElement::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void UIFriendRankItemElement::ShowRole(const RoleBase& role, bool own) {
    // Kept as a number for operator<, which the list's sort uses.
    m_Gold = role.GetWeekGlod();
    m_CoinLabel->SetText(ToText(role.GetWeekGlod()));
    m_NameLabel->SetText(role.GetNickName());
    Paint(*m_CoinLabel, own ? OwnColor : FriendColor);
    Paint(*m_NameLabel, own ? OwnColor : FriendColor);
    // Hidden until ShowRank, as the place depends on the other rows and is not known yet.
    m_RankBg->GetNode().SetActive(false);
    m_Bg->SetSprite(own ? OwnPlate : FriendPlate);
    // A launcher type without an entry leaves the gun sprite as it was.
    if (const LauncherData* cannon = At(LauncherSetting::LauncherDataList, role.GetLauncherType())) {
        // A cannon that no item grants has no item picture; its own icon stands in.
        const std::string item = ToText(cannon->nItemid);
        m_GunSprite->SetSprite(Pictures::TryFind(item) ? item : Format("cannon_{0}", cannon->ID));
    }
    m_VipSprite->GetNode().SetActive(role.GetVipLevel() > 0);
    if (role.GetVipLevel() > 0)
        m_VipSprite->SetSprite(GlobalHallUIMgr::VipBadge(role.GetVipLevel()));
    ShowHead(role, own);
}

// A built-in face needs no lookup by player. Otherwise the header manager is asked for the avatar;
// when it returns none, a friend gets head 0, while the player's own row keeps the picture it has.
void UIFriendRankItemElement::ShowHead(const RoleBase& role, bool own) {
    const u32 userId = role.GetUserID();
    if (role.GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
        return m_HeadTexture->SetPicture(BuiltInHead(role.GetFaceID()));
    const TexturePtr held =
        HeaderManager::Instance().GetPlayerHeader(userId, role.GetFaceID(), HeaderOptType::HEADER_HALLFRIEND, userId);
    if (held)
        m_HeadTexture->SetPicture(Picture(held));
    else if (!own)
        m_HeadTexture->SetPicture(BuiltInHead(0));
}

// Place 2 still takes the last medal, J3, and hides the number; place 3 shows the number and hides
// the medal. Both nodes are set on each call, so a row can change either way when it is ranked
// again.
void UIFriendRankItemElement::ShowRank(std::size_t place) {
    const bool medal = place < Medals.size();
    m_RankBg->GetNode().SetActive(medal);
    m_RankLabel->GetNode().SetActive(!medal);
    if (medal) {
        m_RankBg->SetSprite(Medals[place].first);
        m_RankSprite->SetSprite(Medals[place].second);
    }
}

void UIFriendRankItemElement::SetHead(const Picture& tex) {
    if (m_HeadTexture)
        m_HeadTexture->SetPicture(tex ? tex : BuiltInHead(0));
}

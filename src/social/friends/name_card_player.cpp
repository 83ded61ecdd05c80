// What the name card shows of its player: the purses, game id, name, level, charm, address, VIP level, gender, head,
// signature, the cannon and its bet, from the player's own records, a table's or the server's detailed query.
#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "engine/resources/prefab.h"
#include "engine/resources/resources.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/role_table.h"
#include "player/roles/role_me.h"
#include "player/roles/table_role.h"
#include "player_data/friends/role_relation.h"
#include "player_data/gifts/role_charm.h"
#include "social/friends/name_card.h"
#include "social/widget_setters.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

using SocialWidgets::Activate;
using SocialWidgets::SetSprite;
using SocialWidgets::SetText;

namespace {

// Length given to SetText with the player's own name; other players' names get 11.
constexpr std::size_t OwnNameLength = 9;
constexpr std::size_t OtherNameLength = 11;

}  // namespace

// Ids from BuiltInHeads upwards stand for players' own pictures and get head 0 here, which also
// serves as their placeholder.
Picture NameCard::BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

std::string NameCard::SignatureOr(std::string_view signature) {
    return signature.empty() ? StringTable::GetString("kzv_qm04") : std::string(signature);
}

// For a face id beyond the built-in ones the first call already puts up head 0, so the card has a
// picture while the player's own is asked for. If the header manager doesn't hold it yet, the
// placeholder stays until SetHeader brings a picture for this player.
void NameCard::ShowHead(u32 faceId) {
    if (!mHeadTexture)
        return;
    mHeadTexture->SetPicture(BuiltInHead(faceId));
    if (faceId < GlobalHallUIMgr::BuiltInHeads)
        return;
    if (const TexturePtr held =
            HeaderManager::Instance().GetPlayerHeader(m_PlayerID, faceId, HeaderOptType::HEADER_CARDS, m_PlayerID))
        mHeadTexture->SetPicture(Picture(held));
}

// Gold, diamonds and medals, each as it stands.
void NameCard::ShowPurses(i64 gold, i64 diamonds, i64 medals) {
    SetText(m_GoldLabel, ToText(gold));
    SetText(m_DiamondLabel, ToText(diamonds));
    SetText(m_MedalLabel, ToText(medals));
}

void NameCard::ShowVip(u8 level) {
    // Level 0 hides the badge.
    Activate(m_VipBadge, level > 0);
    SetSprite(m_VipBadge, GlobalHallUIMgr::VipBadge(level));
}

// Fills the card from the logged-in player's record. The bet and the gifts are not set here but in
// UpdateCards, which ShowNameCardsUI calls afterwards.
void NameCard::UpdateMySelfInfo() {
    const RoleMe& me = Me();
    ShowPurses(me.GetGlobel(), me.GetCurrency(), me.GetMedal());
    SetText(m_GameIdLabel, StringTable::Fill("NameCardText3", me.GetGameID()));
    SetText(m_NickNameLabel, me.GetNickName(), OwnNameLength);
    SetText(m_LevelLabel, StringTable::Fill("NameCardText4", me.GetLevel()));
    SetText(m_CharmLabel, StringTable::Fill("NameCardText5", PlayerRole::Instance().CharmManager().GetCharmValue()));
    SetText(m_AddressLabel, StringTable::Fill("NameCardText6", me.GetIPAddress()));
    ShowVip(me.GetVipLevel());
    SetSprite(m_GenderSprite, me.GetGender() ? "atlas_girl2" : "atlas_boy2");
    Activate(m_AddFriendsButton, false);
    SetSprite(m_Title, "atlas_wzwsddlw");
    if (mSing)
        mSing->SetText(SignatureOr(me.GetSignature()));
    ShowHead(me.GetFaceID());
}

// Fills the card from the table's record of the player. A card marked as own is redirected, so
// callers such as UpdateCardsInfoDate needn't tell the two apart.
void NameCard::UpdateOhterInfo() {
    if (m_bMysSelf)
        return UpdateMySelfInfo();
    const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID);
    // A player who isn't at the table, or has left it, keeps the texts already on the card.
    if (!role)
        return;
    ShowPurses(role->GetGlobel(), role->GetCurrency(), role->GetMedal());
    SetText(m_GameIdLabel, StringTable::Fill("NameCardText3", role->GetGameID()));
    SetText(m_NickNameLabel, role->GetNickName(), OtherNameLength);
    SetText(m_LevelLabel, StringTable::Fill("NameCardText4", role->GetLevel()));
    SetText(m_CharmLabel,
            StringTable::Fill("NameCardText5", PlayerRole::Instance().CharmManager().GetCharmValue(m_PlayerID)));
    SetText(m_AddressLabel, StringTable::Fill("NameCardText6", role->GetIPAddress()));
    ShowVip(role->GetVipLevel());
    SetSprite(m_GenderSprite, role->GetGender() ? "atlas_xinbienv" : "atlas_xinbienan");
    SetSprite(m_Title, "atlas_wzxtsydj");
    if (mSing)
        mSing->SetText(SignatureOr(role->GetSignature()));
    ShowHead(role->GetFaceID());
}

// Fills the card from the server's detailed answer, so it also works for players who aren't at the
// table. The id is stored before Prepare and ShowHead, which both use it. Prepare may show a table
// record's head and signature first; the values from info then replace them.
void NameCard::ShowNameCardsUI(const tagQueryDetailRoleInfo& info) {
    m_bMysSelf = false;
    m_PlayerID = info.dwUserID;
    m_ParentType = CardsParentUIType::Other_Head;
    Prepare();
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    // Unlike UpateCardsFriendBtnStatus, this sets the button both ways. Without a friend map the
    // player counts as no friend and the button is shown.
    Activate(m_AddFriendsButton, !(friends && friends->contains(info.dwUserID)));
    ShowPurses(info.dwGlobeNum, info.dwCurrencyNum, info.dwCashpoint);
    SetText(m_GameIdLabel, StringTable::Fill("NameCardText3", info.GameID));
    SetText(m_NickNameLabel, std::string(info.NickName), OtherNameLength);
    SetText(m_LevelLabel, StringTable::Fill("NameCardText4", info.VipLevel));
    // The charm total is worked out here from the gift counts in the answer, while the other two
    // sources ask the charm manager for it.
    SetText(m_CharmLabel, StringTable::Fill("NameCardText5", GetCharmValue(info.CharmArray)));
    SetText(m_AddressLabel, StringTable::Fill("NameCardText6", std::string(info.IPAddress)));
    // An index outside the list gives null, and the card then shows 10000.
    const u16* rate = At(BulletSetting::BulletRate, info.MaxRateIndex);
    ShowRate(rate ? *rate : RateBeyondTheList);
    SetSprite(m_Title, "atlas_wzxtsydj");
    if (mSing)
        mSing->SetText(SignatureOr(std::string(info.Signature)));
    LoadCannon(info.byUsingLauncher);
    ShowHead(info.dwFaceID);
    ShowVip(info.VipLevel);
    SetSprite(m_GenderSprite, info.bGender ? "atlas_xinbienv" : "atlas_xinbienan");
    // Calls ShowGifts directly rather than UpdateCards, as the bet has already been taken from
    // info.
    ShowGifts();
}

// The prefab's path is mNowGunPath with the launcher's number appended. Loading comes before the
// old cannon is removed, so if the prefab or the holder is missing, the cannon already shown
// stays.
void NameCard::LoadCannon(u8 launcher) {
    mNowGunFullPath = Format("{0}{1}", mNowGunPath, launcher);
    const Ref<Node>& holder = m_Launcher;
    const std::shared_ptr<Prefab> picture = Resources::TryLoad<Prefab>(mNowGunFullPath);
    if (!holder || !picture)
        return;
    // A card can be filled more than once; without this the cannons would pile up in the holder.
    if (gunObj)
        gunObj->Destroy();
    gunObj = picture->Instantiate(holder);
    gunObj->SetPosition({0, 0, 0});
    gunObj->SetScale(1);
}

void NameCard::ShowRate(u32 rate) {
    SetText(m_RateLabel, ToText(rate));
}

// Refreshes bet and gifts. The bet comes from the unlocked rate on the own card and from the table
// record on a card opened from the scene; for other parents the label is left alone.
void NameCard::UpdateCards() {
    if (m_bMysSelf) {
        const u8 unlocked = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
        // The unlocked index counts from 1: a value of 3 shows entry 2 of the list. At 0 there is
        // no entry to show, and subtracting 1 would go below the list.
        if (unlocked > 0) {
            if (const u16* rate = At(BulletSetting::BulletRate, unlocked - 1))
                ShowRate(*rate);
        }
    } else if (m_ParentType == CardsParentUIType::Scene_Head) {
        if (const TableRole* role = PlayerRole::Instance().TableManager().GetTableRole(m_PlayerID);
            role && !BulletSetting::BulletRate.empty()) {
            // The index is clamped to the last entry: with 10 rates, index 12 shows entry 9. The
            // check for an empty list above is needed because size() - 1 would wrap around at 0.
            const std::size_t at = std::min<std::size_t>(role->GetRateIndex(), BulletSetting::BulletRate.size() - 1);
            ShowRate(BulletSetting::BulletRate[at]);
        }
    }
    ShowGifts();
}

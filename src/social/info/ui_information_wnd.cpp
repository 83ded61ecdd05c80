/*
 * Fills a profile window from one detailed role record and sends a friend request to the player
 * shown. SetInfo copies the record into role, then has Init bind the widgets before it writes to
 * them. The button handlers read role when pressed, so they act on the player last passed to
 * SetInfo. The add button only opens an inner panel, and that panel's OK button sends the request.
 * A head that is not at hand when the window fills can be set later through SetHeader.
 */
#include "social/info/ui_information_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/managers/requests.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_relation.h"
#include "player_data/friends/role_relation_request.h"
#include "social/friends/view_wnd_ui.h"
#include "social/info/profile_text.h"
#include "social/widget_setters.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIInformationWnd);

using SocialWidgets::SetText;

namespace {

constexpr u8 FriendRelation = RoleRelation::Friend;
constexpr std::string_view HiddenPhone = "***********";

}  // namespace

std::span<const WidgetField<UIInformationWnd>> UIInformationWnd::DeclaredWidgets() {
    // The AddFriend node is listed twice: as a field, so that Init can hide it, and as a click
    // target.
    static constexpr WidgetField<UIInformationWnd> widgets[]{
        WidgetAt<&UIInformationWnd::m_HeadTex>("Info/HeadInfo/Icon/Texture"),
        WidgetAt<&UIInformationWnd::m_VipSprite>("Info/HeadInfo/Icon/Texture/viplevel"),
        WidgetAt<&UIInformationWnd::m_labelgameid>("Info/HeadInfo/SexInfo/Label"),
        WidgetAt<&UIInformationWnd::m_Gender>("Info/HeadInfo/SexInfo/sexIcon"),
        WidgetAt<&UIInformationWnd::m_NickNameLabel>("Info/HeadInfo/SexInfo/nickName"),
        WidgetAt<&UIInformationWnd::m_AddressLabel>("Info/HeadInfo/OhterInfo/Label"),
        WidgetAt<&UIInformationWnd::m_AddFriendBtn>("Info/HeadInfo/OhterInfo/Button/AddFriend"),
        WidgetAt<&UIInformationWnd::m_PhoneLabel>("Info/HeadInfo/PhoneNumber/Label"),
        WidgetAt<&UIInformationWnd::m_MonthCardLabel>("Info/HeadInfo/CardInfo/MonthCardTimeLabel"),
        WidgetAt<&UIInformationWnd::m_Lv>("Info/MyLevel/level"),
        WidgetAt<&UIInformationWnd::m_SignatureLabel>("Info/Sing"),
        WidgetAt<&UIInformationWnd::m_GoldLabel>("Info/Gold/Label"),
        WidgetAt<&UIInformationWnd::m_DiamondLabel>("Info/Diamond/Label"),
        WidgetAt<&UIInformationWnd::m_MedalLabel>("Info/FishGold/Label"),
        WidgetAt<&UIInformationWnd::m_GunRateLabel>("Info/Conntext/GunRateLabel"),
        WidgetAt<&UIInformationWnd::UIApplyFriendPanel>("UIApplyFriendPanel"),
        WidgetAt<&UIInformationWnd::m_ApplyInput>("UIApplyFriendPanel/Input"),
        ClickAt<&UIInformationWnd::Close>("CloseBtn"),
        ClickAt<&UIInformationWnd::HideApplyPanel>("UIApplyFriendPanel/CloseBtn"),
        HeldAt<&UIInformationWnd::SendFriendRequest>("UIApplyFriendPanel/OK", "the panel closes on the press"),
        ClickAt<&UIInformationWnd::OnAddFriend>("Info/HeadInfo/OhterInfo/Button/AddFriend"),
    };
    return widgets;
}

void UIInformationWnd::OnCreate() {
    Instance = this;
}

std::string UIInformationWnd::GetUserSEX(const tagQueryDetailRoleInfo& Role) {
    return Role.bGender ? "atlas_girl2" : "atlas_boy2";
}

// The buttons answer for the player that SetInfo keeps.
void UIInformationWnd::Init(const tagQueryDetailRoleInfo& shown) {
    // Binding comes first: the lines below, and the rest of SetInfo after this call, dereference
    // the widget fields.
    BindWidgets(*this);
    // The same string is the hint now and the fallback in SendFriendRequest, so what the player
    // sees and what a blank box sends stay in step.
    m_SuggestedGreeting = StringTable::GetString("info_apply_hint");
    ShowSuggestedGreeting(*m_ApplyInput, m_SuggestedGreeting);
    // The map may be null; the player then counts as no friend, and the add button is hidden only
    // on the player's own profile.
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    const bool isFriend = friends && friends->contains(shown.dwUserID);
    m_AddFriendBtn->SetActive(!isFriend && !ProfileText::IsMe(shown));
    // MaxRateIndex is a position in the rate table, not a rate. When the table has no such entry,
    // the label keeps the text it had.
    if (const u16* rate = At(BulletSetting::BulletRate, shown.MaxRateIndex))
        m_GunRateLabel->SetText(ToText(*rate));
}

void UIInformationWnd::Close() {
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void UIInformationWnd::HideApplyPanel() {
    UIApplyFriendPanel->SetActive(false);
}

void UIInformationWnd::SendFriendRequest() {
    // The receiver is read from role at the press, not when the panel was opened, so a SetInfo in
    // between changes who is asked.
    PlayerRole::Instance().RoleRelationRequest().SendRelationRequest(
        role.dwUserID, FriendRelation, FriendGreeting(*m_ApplyInput, m_SuggestedGreeting));
    UIApplyFriendPanel->SetActive(false);
}

void UIInformationWnd::OnAddFriend() {
    // Init already hides the button on the player's own profile; this check keeps the panel shut
    // if a press still arrives.
    if (ProfileText::IsMe(role))
        return ShowKeyTip("EC_RoleRelation_Add_NotMe", 3);
    UIApplyFriendPanel->SetActive(true);
}

void UIInformationWnd::SetInfo(const tagQueryDetailRoleInfo& shown) {
    // The window keeps its own copy because the buttons need the record long after this call, when
    // the caller's reference may be gone.
    role = shown;
    Init(role);

    m_VipSprite->GetNode().SetActive(role.VipLevel != 0);
    if (role.VipLevel != 0) {
        // The sprite is named after the capped level: with a maximum of 9, level 12 shows "vip9".
        // Level 0 never gets here, as its badge is hidden above.
        const u8 level = std::min(role.VipLevel, FishConfig::Instance().m_VipConfig.MaxVipLevel);
        m_VipSprite->SetSprite(Format("vip{0}", level));
    }
    m_labelgameid->SetText(ToText(role.GameID));
    m_Gender->SetSprite(GetUserSEX(role));
    // The size is taken from the current sprite, so this has to follow SetSprite.
    m_Gender->UseNaturalSize();

    // Face ids below BuiltInHeads are pictures the client has itself. Any other id is asked of
    // HeaderManager, and when that returns null the head keeps its present picture until SetHeader
    // brings one.
    if (role.dwFaceID < GlobalHallUIMgr::BuiltInHeads) {
        m_HeadTex->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(role.dwFaceID, 0));
    } else if (const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(role.dwUserID, role.dwFaceID,
                                                                                 HeaderOptType::HEADER_OHTERHEAD)) {
        m_HeadTex->SetPicture(Picture(held));
    }
    m_Lv->SetText(ToText(role.wLevel));
    SetText(m_SignatureLabel, ProfileText::Signature(role));
    SetText(m_MonthCardLabel, ProfileText::MonthCard(role));
    m_AddressLabel->SetText(ProfileText::Address(role));
    SetText(m_GoldLabel, ToText(role.dwGlobeNum));
    SetText(m_DiamondLabel, ToText(role.dwCurrencyNum));
    SetText(m_MedalLabel, ToText(role.MedalNum));
    SetText(m_NickNameLabel, std::string(role.NickName));
    // The label gets the mask whatever the record holds, so no digit of a number is shown.
    m_PhoneLabel->SetText(HiddenPhone);
}

void UIInformationWnd::SetHeader(const Picture& tex) {
    // A picture that comes before the widgets are bound is dropped. A null picture becomes
    // built-in face 0, so that a head that could not be had does not leave an earlier one
    // standing.
    if (m_HeadTex)
        m_HeadTex->SetPicture(tex ? tex : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

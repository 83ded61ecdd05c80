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
#include "social/widget_setters.h"
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIInformationWnd);

using SocialWidgets::SetText;

namespace {

constexpr u8 FriendRelation = RoleRelation::Friend;
constexpr std::string_view HiddenPhone = "***********";

bool IsMe(const tagQueryDetailRoleInfo& role) {
    return role.dwUserID == Me().GetUserID();
}

std::string MonthCardText(const tagQueryDetailRoleInfo& role) {
    if (!role.IsInMonthCard)
        return StringTable::GetString("ohtertext65");
    // The reply carries no end date: only the player's own is known.
    if (!IsMe(role))
        return StringTable::GetString("info_month_card");
    const DateTime end = Me().GetMonthCardEndTime();
    return Format("{0}-{1}-{2}", end.Year(), end.Month(), end.Day());
}

}  // namespace

std::span<const WidgetField<UIInformationWnd>> UIInformationWnd::DeclaredWidgets() {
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
    };
    return widgets;
}

void UIInformationWnd::OnCreate() {
    Instance = this;
}

std::string UIInformationWnd::GetUserSEX(const tagQueryDetailRoleInfo& Role) {
    return Role.bGender ? "atlas_girl2" : "atlas_boy2";
}

void UIInformationWnd::Init(const tagQueryDetailRoleInfo& shown) {
    const Ref<Node> root = &GetNode();
    OnClick(this, root, "CloseBtn", [] { WindowsManager::Instance().DestroyWindow(WindowPath); });
    BindWidgets(*this);

    const u32 userId = shown.dwUserID;
    OnClick(this, root, "UIApplyFriendPanel/CloseBtn", [this] { UIApplyFriendPanel->SetActive(false); });
    OnClick(this, root, "UIApplyFriendPanel/OK", [this, userId] {
        PlayerRole::Instance().RoleRelationRequest().SendRelationRequest(userId, FriendRelation,
                                                                         FriendGreeting(*m_ApplyInput));
        UIApplyFriendPanel->SetActive(false);
    });

    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    const bool isFriend = friends && friends->contains(userId);
    const bool me = IsMe(shown);
    m_AddFriendBtn->SetActive(!isFriend && !me);
    OnClick(this, m_AddFriendBtn, {}, [this, me] {
        if (me)
            return ShowKeyTip("EC_RoleRelation_Add_NotMe", 3);
        UIApplyFriendPanel->SetActive(true);
    });

    if (const u16* rate = At(BulletSetting::BulletRate, shown.MaxRateIndex))
        m_GunRateLabel->SetText(ToText(*rate));
}

void UIInformationWnd::SetInfo(const tagQueryDetailRoleInfo& shown) {
    role = shown;
    Init(role);

    m_VipSprite->GetNode().SetActive(role.VipLevel != 0);
    if (role.VipLevel != 0) {
        const u8 level = std::min(role.VipLevel, FishConfig::Instance().m_VipConfig.MaxVipLevel);
        m_VipSprite->SetSprite(Format("vip{0}", level));
    }
    m_labelgameid->SetText(ToText(role.GameID));
    m_Gender->SetSprite(GetUserSEX(role));
    m_Gender->UseNaturalSize();

    if (role.dwFaceID < GlobalHallUIMgr::BuiltInHeads) {
        m_HeadTex->SetPicture(GlobalHallUIMgr::Instance().GetFaceTexture(role.dwFaceID, 0));
    } else if (const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(role.dwUserID, role.dwFaceID,
                                                                                 HeaderOptType::HEADER_OHTERHEAD)) {
        m_HeadTex->SetPicture(Picture(held));
    }
    m_Lv->SetText(ToText(role.wLevel));
    const std::string signature = role.Signature;
    SetText(m_SignatureLabel, signature.empty() ? StringTable::GetString("kzvInfo14") : signature);
    SetText(m_MonthCardLabel, MonthCardText(role));
    m_AddressLabel->SetText(role.IsShowIpAddress ? std::string(role.IPAddress) : StringTable::GetString("ohtertext66"));
    SetText(m_GoldLabel, ToText(role.dwGlobeNum, "N0"));
    SetText(m_DiamondLabel, ToText(role.dwCurrencyNum, "N0"));
    SetText(m_MedalLabel, ToText(role.MedalNum, "N0"));
    SetText(m_NickNameLabel, std::string(role.NickName));
    m_PhoneLabel->SetText(HiddenPhone);
}

void UIInformationWnd::SetHeader(const Picture& tex) {
    if (m_HeadTex)
        m_HeadTex->SetPicture(tex ? tex : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

#include "social/info/ui_information_wnd.h"

#include "base/containers.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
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
#include "ui/controls/text_input.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIInformationWnd);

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

void UIInformationWnd::OnCreate() {
    Instance = this;
}

std::string UIInformationWnd::GetUserSEX(const tagQueryDetailRoleInfo& Role) {
    return Role.bGender ? "atlas_girl2" : "atlas_boy2";
}

void UIInformationWnd::Init(const tagQueryDetailRoleInfo& shown) {
    const Ref<Node> root = &GetNode();
    OnClick(this, root, "CloseBtn", [] { WindowsManager::Instance().DestroyWindow(WindowPath); });
    m_HeadTex = root->Find<Sprite>("Info/HeadInfo/Icon/Texture");
    m_labelgameid = root->Find<Label>("Info/HeadInfo/SexInfo/Label");
    m_Gender = root->Find<Sprite>("Info/HeadInfo/SexInfo/sexIcon");
    m_AddressLabel = root->Find<Label>("Info/HeadInfo/OhterInfo/Label");
    m_Lv = root->Find<Label>("Info/MyLevel/level");
    m_PhoneLabel = root->Find<Label>("Info/HeadInfo/PhoneNumber/Label");
    m_AddFriendBtn = root->Find("Info/HeadInfo/OhterInfo/Button/AddFriend");
    UIApplyFriendPanel = root->Find("UIApplyFriendPanel");
    m_ApplyInput = root->Find<TextInput>("UIApplyFriendPanel/Input");
    m_GunRateLabel = root->Find<Label>("Info/Conntext/GunRateLabel");
    m_VipSprite = root->Find<Sprite>("Info/HeadInfo/Icon/Texture/viplevel");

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
    OnClick(this, root, "Info/HeadInfo/OhterInfo/Button/AddFriend", [this, me] {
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
    const Ref<Node> root = &GetNode();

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
    GameTools::SetLabelText(root, "Info/Sing", signature.empty() ? StringTable::GetString("kzvInfo14") : signature);
    GameTools::SetLabelText(root, "Info/HeadInfo/CardInfo/MonthCardTimeLabel", MonthCardText(role));
    m_AddressLabel->SetText(role.IsShowIpAddress ? std::string(role.IPAddress) : StringTable::GetString("ohtertext66"));
    GameTools::SetLabelText(root, "Info/Gold/Label", ToText(role.dwGlobeNum, "N0"));
    GameTools::SetLabelText(root, "Info/Diamond/Label", ToText(role.dwCurrencyNum, "N0"));
    GameTools::SetLabelText(root, "Info/FishGold/Label", ToText(role.MedalNum, "N0"));
    GameTools::SetLabelText(root, "Info/HeadInfo/SexInfo/nickName", std::string(role.NickName));
    m_PhoneLabel->SetText(HiddenPhone);
}

void UIInformationWnd::SetHeader(const Picture& tex) {
    if (m_HeadTex)
        m_HeadTex->SetPicture(tex ? tex : GlobalHallUIMgr::Instance().GetFaceTexture(0, 0));
}

#include "social/friends/ui_friend_rank_wnd.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/settings/battle_settings.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/windows/widget_table.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "hall/hall_logic_ui.h"
#include "hall/hall_run_time_info.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(UIFriendRankWnd);

namespace {

constexpr std::string_view FriendColor = "00556B";
constexpr std::string_view OwnColor = "0E4F74";

// The medals of the first three places: the glow behind and the medal.
constexpr std::array<std::pair<const char*, const char*>, 3> Medals{
    {{"FriendRes/Rank/atlas_6", "J1"}, {"FriendRes/Rank/atlas_5", "J2"}, {"FriendRes/Rank/atlas_4", "J3"}}};
constexpr std::string_view OwnPlate = "FriendRes/Rank/atlas_10";
constexpr std::string_view FriendPlate = "FriendRes/Rank/atlas_11";

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

void Paint(Label& label, std::string_view hex) {
    if (const auto color = Color::FromHex(hex))
        label.SetColor(*color);
}

}  // namespace

std::span<const WidgetField<UIFriendRankItemElement>> UIFriendRankItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIFriendRankItemElement> widgets[]{
        WidgetAt<&UIFriendRankItemElement::m_CoinLabel>("Coin"),
        WidgetAt<&UIFriendRankItemElement::m_NameLabel>("Name"),
        WidgetAt<&UIFriendRankItemElement::m_GiftButton>("GiveGoldBtn"),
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

std::span<const WidgetField<UIFriendRankWnd>> UIFriendRankWnd::DeclaredWidgets() {
    static constexpr WidgetField<UIFriendRankWnd> widgets[]{
        WidgetAt<&UIFriendRankWnd::CloseBtn>("CloseBtn"),
        WidgetAt<&UIFriendRankWnd::FriendBtn>("BtnFriend"),
        WidgetAt<&UIFriendRankWnd::m_ScoreLabel>("MyScore/Label"),
        WidgetAt<&UIFriendRankWnd::m_RankLabel>("MyRank/Label"),
        WidgetAt<&UIFriendRankWnd::m_Grid>("Scroll View/Grid"),
        WidgetAt<&UIFriendRankWnd::m_Item>("Scroll View/Item"),
    };
    return widgets;
}

void UIFriendRankWnd::OnCreate() {
    Instance = this;
    BindWidgets(*this);
    mTranform = GetNode().Get<PositionTween>();
    if (mTranform) {
        GetNode().SetPosition(mTranform->From);
        mTranform->PlayForward();
        mTranform->Finished.Add(this, [this] {
            if (mTranform->Progress() <= 0 && m_AfterSlide)
                std::exchange(m_AfterSlide, nullptr)();
        });
    }
    const auto close = [this] { SlideOut([this] { DestroyWindow(); }); };
    OnClick("CloseBtn", close);
    OnClick("Mask", close);
    OnClick("BtnFriend", [] {
        WindowsManager::Instance().DestroyWindow(WindowPath);
        HallLoginUI_Btns::SetBtnUIStatue(HallLoginUI_Btns::HallBtn_Common);
        if (const auto bar = HallLoginUI_Btns::Instance)
            bar->SetLastState(Hall_State::Hall_Friend);
        if (const auto hall = HallRunTimeInfo::Login_UI())
            hall->ChangeHallWind(Hall_State::Hall_Friend);
    });
    UpdateRankData();
}

void UIFriendRankWnd::SlideOut(std::function<void()> then) {
    if (!mTranform)
        return then();
    m_AfterSlide = std::move(then);
    mTranform->PlayReverse();
}

void UIFriendRankWnd::DestroyWindow() {
    if (const auto bar = HallLoginUI_Btns::Instance)
        bar->SetBtnState(HallLoginUI_Btns::HallBtn_FriendRankList);
    WindowsManager::Instance().DestroyWindow(WindowPath);
}

void UIFriendRankWnd::ClearFriendList() {
    for (const auto& row : FriendList) {
        if (row->m_BaseWndObject)
            row->m_BaseWndObject->Destroy();
    }
    FriendList.clear();
    FriendListUserID.clear();
}

std::shared_ptr<UIFriendRankItemElement> UIFriendRankWnd::MakeRow(const RoleBase& role, std::optional<u32> friendId) {
    const Ref<Node> copy = m_Item->Clone(m_Grid);
    copy->SetActive(true);
    copy->SetScale(1);
    auto row = std::make_shared<UIFriendRankItemElement>();
    row->Init(copy);
    const bool own = !friendId;
    row->m_Gold = role.GetWeekGlod();
    row->m_CoinLabel->SetText(ToText(role.GetWeekGlod(), "N0"));
    row->m_NameLabel->SetText(role.GetNickName());
    Paint(*row->m_CoinLabel, own ? OwnColor : FriendColor);
    Paint(*row->m_NameLabel, own ? OwnColor : FriendColor);
    row->m_RankBg->GetNode().SetActive(false);
    row->m_Bg->SetSprite(own ? OwnPlate : FriendPlate);
    if (const LauncherData* cannon = At(LauncherSetting::LauncherDataList, role.GetLauncherType())) {
        // A cannon that no item grants has no item picture; its own icon stands in.
        const std::string item = ToText(cannon->nItemid);
        row->m_GunSprite->SetSprite(Pictures::TryFind(item) ? item : Format("cannon_{0}", cannon->ID));
    }
    row->m_VipSprite->GetNode().SetActive(role.GetVipLevel() > 0);
    if (role.GetVipLevel() > 0)
        row->m_VipSprite->SetSprite(GlobalHallUIMgr::VipBadge(role.GetVipLevel()));

    const u32 userId = role.GetUserID();
    if (role.GetFaceID() < GlobalHallUIMgr::BuiltInHeads) {
        row->m_HeadTexture->SetPicture(BuiltInHead(role.GetFaceID()));
    } else {
        const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(userId, role.GetFaceID(),
                                                                          HeaderOptType::HEADER_HALLFRIEND, userId);
        if (held)
            row->m_HeadTexture->SetPicture(Picture(held));
        else if (!own)
            row->m_HeadTexture->SetPicture(BuiltInHead(0));
    }
    FriendListUserID[userId] = row;
    if (own) {
        if (row->m_SendGoldBtn)
            row->m_SendGoldBtn->SetActive(false);
        if (row->m_GiftButton)
            row->m_GiftButton->SetActive(false);
        OnClick(copy, "Head", [this] {
            if (!HallRunTimeInfo::Login_UI())
                return;
            SlideOut([] {
                if (const auto bar = HallLoginUI_Btns::Instance) {
                    bar->SetBackState(Hall_State::Hall_FriendRank);
                    bar->SetLastState(Hall_State::Hall_FriendRank);
                }
                WindowsManager::Instance().DestroyWindow(WindowPath);
            });
        });
    } else {
        OnClick(copy, "Head", [userId] {
            PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForInformation, true);
        });
        row->CheckGift(friendId);
    }
    return row;
}

void UIFriendRankWnd::UpdateRankData() {
    const RoleRelation::Roles* friends = PlayerRole::Instance().RelationManager().GetFriendMap();
    if (!friends || !m_Item || !m_Grid)
        return;
    ClearFriendList();
    for (const auto& [userId, role] : *friends)
        FriendList.push_back(MakeRow(role, userId));
    FriendList.push_back(MakeRow(Me(), std::nullopt));
    std::stable_sort(FriendList.begin(), FriendList.end(),
                     [](const auto& one, const auto& other) { return *one < *other; });

    for (std::size_t i = 0; i < FriendList.size(); ++i) {
        UIFriendRankItemElement& row = *FriendList[i];
        if (!row.m_Role && m_RankLabel)
            m_RankLabel->SetText(ToText(i + 1));
        const bool medal = i < Medals.size();
        row.m_RankBg->GetNode().SetActive(medal);
        row.m_RankLabel->GetNode().SetActive(!medal);
        if (medal) {
            row.m_RankBg->SetSprite(Medals[i].first);
            row.m_RankSprite->SetSprite(Medals[i].second);
        }
        Node& node = *row.m_BaseWndObject;
        node.SetParent(m_Grid);
        node.SetSiblingIndex(static_cast<int>(i));
        node.SetScale(1);
        node.SetPosition({0, 0, 0});
        row.m_Rank = static_cast<u32>(i);
        row.m_RankLabel->SetText(Format("{0}", i + 1));
    }
    if (m_ScoreLabel)
        m_ScoreLabel->SetText(ToText(Me().GetWeekGlod(), "N0"));
    if (const Ref<Grid> grid = m_Grid->Get<Grid>())
        grid->Arrange();
}

void UIFriendRankWnd::RefreshGiftBtn(u32 userID) {
    for (const auto& row : FriendList) {
        if (row->m_Role == userID)
            row->ShowGiven();
    }
}

void UIFriendRankWnd::SetHeader(u32 userid, const Picture& tex) {
    const auto* row = Find(FriendListUserID, userid);
    if (row && (*row)->m_HeadTexture)
        (*row)->m_HeadTexture->SetPicture(tex ? tex : BuiltInHead(0));
}

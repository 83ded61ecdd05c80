#include "rewards/ranks/hall_login_ui_rank.h"

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "core/lists/x_loop_scroll_view.h"
#include "core/windows/windows_manager.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player_data/friends/role_query.h"
#include "player_data/friends/role_relation.h"
#include "player_data/ranks/role_rank.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_SCRIPT(UIRankItemElement);
REGISTER_WINDOW(HallLoginUI_Rank);

namespace {

constexpr int ListLength = 50;
constexpr u32 WarheadMax = 999;
constexpr const char* Crowns[]{"rank_item_1", "rank_item_2", "rank_item_3"};

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

const char* ScoreSprite(RankType type) {
    switch (type) {
        case RankType::Level_Rank:
            return "atlas_LVicon";
        case RankType::Achievement_Rank:
            return "atlas_cjicon";
        case RankType::RedPackage_Rank:
            return "atlas_hbicon";
        case RankType::Enchantment_Rank:
            return "atlas_mlicon";
        case RankType::Diamond_Rank:
            return "atlas_zsicon";
        default:
            return nullptr;
    }
}

}  // namespace

WarheadFigure WarheadFigureOf(i64 value) {
    if (value > WarheadMax)
        return {std::to_string(WarheadMax), true};
    return {std::to_string(std::max<i64>(value, 0)), false};
}

// The two warhead marks are elements of one field, so their rows are written out here.
template <std::size_t Index>
constexpr WidgetField<UIRankItemElement> WarheadMaxAt(std::string_view path) {
    return {path, [](UIRankItemElement& row, const Node& root, std::string_view at) { row.mMax[Index] = root.Find(at); },
            [](const Node& root, std::string_view at) { return static_cast<bool>(root.TryFind(at)); }};
}

std::span<const WidgetField<UIRankItemElement>> UIRankItemElement::DeclaredWidgets() {
    static constexpr WidgetField<UIRankItemElement> widgets[]{
        WidgetAt<&UIRankItemElement::m_RankLabel>("RankLabel"),
        WidgetAt<&UIRankItemElement::m_Crown>("Crown"),
        WidgetAt<&UIRankItemElement::m_NameLabel>("NameLabel"),
        WidgetAt<&UIRankItemElement::m_Score>("Score"),
        WidgetAt<&UIRankItemElement::m_VipLabel>("VipLabel"),
        WidgetAt<&UIRankItemElement::m_HeadImage>("Head/HeadImage"),
        WidgetAt<&UIRankItemElement::m_Platinum>("Score/bjdt"),
        WidgetAt<&UIRankItemElement::m_Gold>("Score/hjdt"),
        WidgetAt<&UIRankItemElement::m_Coins>("Score/jbb"),
        WidgetAt<&UIRankItemElement::m_PlatinumLabel>("Score/bjdt/Label"),
        WidgetAt<&UIRankItemElement::m_GoldLabel>("Score/hjdt/Label"),
        WidgetAt<&UIRankItemElement::m_CoinsLabel>("Score/jbb/Label"),
        WarheadMaxAt<0>("Score/bjdt/Max"),
        WarheadMaxAt<1>("Score/hjdt/Max"),
    };
    return widgets;
}

void UIRankItemElement::FindWidgets() {
    BindWidgets(*this, GetNode());
    OnClick(this, GetNode(), "chazhao", [this] { OnClickHead(); });
    OnClick(this, GetNode(), "", [this] { OnClickHead(); });
    isinit = true;
}

void UIRankItemElement::SetRankInfo(RankType type, const tagRankInfo& info) {
    GetNode().SetActive(true);
    m_bFriends = false;
    m_RankType = type;
    m_RankInfo = info;
    ShowRankInfo();
}

void UIRankItemElement::ShowRankInfo() {
    if (!isinit)
        FindWidgets();
    const u8 place = m_RankInfo.bIndex;
    m_RankLabel->SetText(std::to_string(place));
    const bool crowned = place >= 1 && place <= 3;
    m_Crown->GetNode().SetActive(crowned);
    m_RankLabel->GetNode().SetActive(!crowned);
    if (crowned)
        m_Crown->SetSprite(Crowns[place - 1]);

    const u32 face = m_RankInfo.dwFaceID;
    if (face < GlobalHallUIMgr::BuiltInHeads) {
        m_HeadImage->SetPicture(BuiltInHead(face));
    } else {
        // Until the picture comes the row shows the first built-in head, not the last player's.
        const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(
            m_RankInfo.dwUserID, face, HeaderOptType::HEADER_RANK, m_RankInfo.dwUserID);
        m_HeadImage->SetPicture(held ? Picture(held) : BuiltInHead(0));
    }
    m_NameLabel->SetText(m_RankInfo.NickName);
    m_VipLabel->SetText(std::to_string(m_RankInfo.VipLevel));

    if (const char* sprite = ScoreSprite(m_RankType)) {
        m_Score->SetSprite(sprite);
    } else if (m_RankType == RankType::Gold_Rank) {
        m_Coins->SetActive(true);
        m_Platinum->SetActive(false);
        m_Gold->SetActive(false);
        m_CoinsLabel->SetText(ToText(std::max<i64>(m_RankInfo.Param, 0), "N0"));
    } else if (m_RankType == RankType::Warhead_Rank) {
        m_Coins->SetActive(false);
        const i64 values[]{m_RankInfo.Param, m_RankInfo.SecParam};
        const Ref<Node> groups[]{m_Platinum, m_Gold};
        const Ref<Label> labels[]{m_PlatinumLabel, m_GoldLabel};
        for (int k = 0; k < 2; ++k) {
            const WarheadFigure figure = WarheadFigureOf(values[k]);
            groups[k]->SetActive(true);
            labels[k]->SetText(figure.Text);
            mMax[k]->SetActive(figure.Max);
        }
    }
}

void UIRankItemElement::SetHeader(const TexturePtr& texture) {
    if (!isinit)
        FindWidgets();
    m_HeadImage->SetPicture(texture ? Picture(texture) : BuiltInHead(0));
}

void UIRankItemElement::OnClickHead() {
    PlayerRole::Instance().QueryManager().QueryUserByGameID(m_RankInfo.dwUserID, RoleQuery::ForInformation, true);
}

void UIRankItemElement::OnClickAddFriend() {
    EventsManager::UINotificationEvents(UIEvent::ShowApplyCodeWnd, m_RankInfo.dwUserID);
}

std::span<const WidgetField<HallLoginUI_Rank>> HallLoginUI_Rank::DeclaredWidgets() {
    static constexpr WidgetField<HallLoginUI_Rank> widgets[]{
        WidgetAt<&HallLoginUI_Rank::m_UIScrollView>("Panel/Scroll View"),
        WidgetAt<&HallLoginUI_Rank::m_NoneRank>("Panel/NoneRank"),
        WidgetAt<&HallLoginUI_Rank::m_XLoop>("Panel/Scroll View/Grid"),
    };
    return widgets;
}

void HallLoginUI_Rank::OnCreate() {
    Instance = this;
    mRankInfo.clear();
    BindWidgets(*this);
    UIRegistrationEvent(UIEvent::DestroyRank, [] { WindowsManager::Instance().DiscardWindow(WindowPath); });
    UIRegistrationEvent(UIEvent::UpdateInformationHead, [this](const RankHeader& header) {
        if (const u32* userId = std::get_if<u32>(&header.extra))
            SetHeader(*userId, header.tex);
    });
    OnClick("ButtonType/YingQianToggle", [this] { RichList(); });
    OnClick("ButtonType/FuHaoToggle", [this] { WarheadlList(); });
    OnClick("Close", [this] { CloseCurrentWindow(); });
    // Until a list has been shown the window reads as an empty board, not as rows of nobody.
    m_UIScrollView->SetActive(false);
    m_NoneRank->SetActive(true);
    m_XLoop->SetDelegate({this, [this](Node& item) { SetRankItemInfo(item); }});
    m_XLoop->Init(ListLength);
    UpdateRankContent();
}

void HallLoginUI_Rank::UpdateRankContent() {
    PlayerRole& role = PlayerRole::Instance();
    if (!role.RelationManager().GetFriendMap())
        return;
    if (const auto scroll = m_UIScrollView->Get<ScrollView>())
        scroll->ResetPosition();
    const RoleRank::Lists* lists = role.RankManager().GetRankInfo();
    if (!lists)
        return;
    const RankInfo* shown = Find(*lists, static_cast<u8>(m_RankType));
    if (shown && !shown->RankMap.empty()) {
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
    const std::optional<u8> index = Parse<u8>(item.Name());
    if (!index || *index >= 255)
        return;
    const tagRankInfo* info = Find(*m_RankMap, u32{*index} + 1);
    const Ref<UIRankItemElement> row = item.Get<UIRankItemElement>();
    if (!info || !row)
        return;
    row->SetRankInfo(m_RankType, *info);
    // A row that has scrolled on to another player no longer counts as this player's.
    const auto [kept, added] = mRankInfo.try_emplace(info->dwUserID, row);
    if (!added && (!kept->second || kept->second->RankInfo().dwUserID != info->dwUserID))
        kept->second = row;
}

void HallLoginUI_Rank::ShowList(RankType type) {
    if (m_RankType == type)
        return;
    m_RankType = type;
    UpdateRankContent();
}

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

#include "scene_hud/matches/scene_match_rank.h"

#include "config/fish_config.h"
#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/matches/role_month.h"
#include "social/friends/name_card.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

REGISTER_WINDOW(SceneMatchRank);

namespace {

// Where the place is written, over the crown or in its stead.
constexpr Vec3 PlacePosition{-193, 40, 0};
constexpr f32 PlaceFontSize = 30;

Picture BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId, 0);
}

}  // namespace

std::span<const WidgetField<SceneMatchRankItem>> SceneMatchRankItem::DeclaredWidgets() {
    static constexpr WidgetField<SceneMatchRankItem> widgets[]{
        WidgetAt<&SceneMatchRankItem::m_RankLabel>("RankLabel"), WidgetAt<&SceneMatchRankItem::m_NameLabel>("Name"),
        WidgetAt<&SceneMatchRankItem::m_ScoreLabel>("Score"),    WidgetAt<&SceneMatchRankItem::m_Crow>("crow"),
        WidgetAt<&SceneMatchRankItem::m_HeadTexture>("Head"),
    };
    return widgets;
}

void SceneMatchRankItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
    OnClick("Search_Btn", [this] { OnClickNameCards(); });
}

void SceneMatchRankItem::ShowPlace(u32 index, const std::string& name, u32 score) {
    static constexpr const char* Crowns[] = {one, two, three};
    m_Crow->GetNode().SetActive(true);
    m_RankLabel->GetNode().SetPosition(PlacePosition);
    m_RankLabel->SetFontSize(PlaceFontSize);
    if (index < std::size(Crowns)) {
        m_Crow->SetSprite(Crowns[index]);
    } else {
        m_RankLabel->GetNode().SetActive(true);
        m_Crow->GetNode().SetActive(false);
    }
    m_RankLabel->SetText(ToText(u64{index} + 1));
    m_NameLabel->SetText(name);
    m_ScoreLabel->SetText(StringTable::Fill("ohtertext6", score));
}

void SceneMatchRankItem::SetInfo(const tagMonthRoleInfo& info) {
    Show(true);
    m_bMySelf = info.dwUserID == Me().GetUserID();
    ShowPlace(info.Index, info.NickName, info.Score);
    m_UserID = info.dwUserID;
    if (info.FaceID < GlobalHallUIMgr::BuiltInHeads)
        return m_HeadTexture->SetPicture(BuiltInHead(info.FaceID));
    const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(info.dwUserID, info.FaceID,
                                                                      HeaderOptType::HEADER_MATCHRANK, info.dwUserID);
    if (held)
        SetHeader(held);
}

void SceneMatchRankItem::SetMyInfo() {
    m_bMySelf = true;
    ShowPlace(Me().GetMonthIndex(), Me().GetNickName(), Me().GetMonthScore());
    if (Me().GetFaceID() < GlobalHallUIMgr::BuiltInHeads)
        return m_HeadTexture->SetPicture(BuiltInHead(Me().GetFaceID()));
    if (const TexturePtr held =
            HeaderManager::Instance().GetPlayerHeader(Me().GetUserID(), Me().GetFaceID(), HeaderOptType::HEADER_ME))
        SetHeader(held);
}

void SceneMatchRankItem::SetHeader(const TexturePtr& texture) {
    m_HeadTexture->SetPicture(texture ? Picture(texture) : BuiltInHead(0));
}

void SceneMatchRankItem::OnClickNameCards() {
    if (m_bMySelf)
        return NameCard::OpenFor(CardsParentUIType::Scene_Head, Me().GetUserID(), true);
    PlayerRole::Instance().QueryManager().QueryUserByGameID(m_UserID, RoleQuery::ForInformation, true);
}

void SceneMatchRank::OnCreate() {
    namespace Event = UIEvent;
    UIRegistrationEvent(Event::OpenMatchRank, [this] { ShowMatchRankWnd(); });
    UIRegistrationEvent(Event::UpdateMatchTex, [this](const TexturePtr& texture) { SetMySelfHeader(texture); });
    UIRegistrationEvent(Event::UpdateCurMatchRank, [this] { UpdateCurMatchRank(); });
    UIRegistrationEvent(Event::SetSceneMatchRankHeader,
                        [this](const FriendHeader& header) { SetSceneMatchRankHeader(header); });
    WindowsManager::Instance().SetCommonWindow(WindowPath);
    Instance = this;
    Init();
}

std::span<const WidgetField<SceneMatchRank>> SceneMatchRank::DeclaredWidgets() {
    static constexpr WidgetField<SceneMatchRank> widgets[]{
        WidgetAt<&SceneMatchRank::m_TitleLabel>("TitleLabel"),
        WidgetAt<&SceneMatchRank::m_TipsLabel>("Label"),
        WidgetAt<&SceneMatchRank::m_MyRanking>("Scroll View/Grid/MyRanking"),
    };
    return widgets;
}

void SceneMatchRank::Init() {
    BindWidgets(*this);
    OnClick("Close_Btn", [] { WindowsManager::Instance().Close<SceneMatchRank>(); });
    m_RankItem[0].Init(m_MyRanking);
    for (std::size_t i = 1; i < m_RankItem.size(); ++i)
        m_RankItem[i].Init(GetNode().Find(Format("Scroll View/Grid/Ranking{0}", i)));
}

void SceneMatchRank::ShowMatchRankWnd() {
    UpdateCurMatchRank();
    if (const tagMonthStr* match = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, Me().GetMonthID()))
        m_TitleLabel->SetText(StringTable::Fill("ohtertext7", match->MonthName));
    m_TipsLabel->SetText(StringTable::GetString("Match_Scene_Rank_Tips"));
}

void SceneMatchRank::UpdateCurMatchRank() {
    m_RankItem[0].SetMyInfo();
    const RoleMonth::Leaders* leaders = PlayerRole::Instance().MonthManager().GetMonthList();
    if (!leaders)
        return;
    for (std::size_t k = 0; k < std::min(leaders->size(), ListRows); ++k) {
        if ((*leaders)[k].dwUserID == 0)
            break;
        m_RankItem[k + 1].SetInfo((*leaders)[k]);
    }
}

void SceneMatchRank::SetMySelfHeader(const TexturePtr& texture) {
    m_RankItem[0].SetHeader(texture);
}

void SceneMatchRank::SetSceneMatchRankHeader(const FriendHeader& header) {
    for (std::size_t i = 1; i < m_RankItem.size(); ++i) {
        if (m_RankItem[i].m_UserID == header.userID)
            m_RankItem[i].SetHeader(header.tex);
    }
}

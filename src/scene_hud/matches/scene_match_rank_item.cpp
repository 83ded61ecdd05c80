/*
 * Fills and serves one row of the standings. SetInfo takes a player from the list and SetMyInfo
 * the player himself; both write the place, name and score through ShowPlace and then choose a
 * picture. Built-in heads are set directly, while others are asked of HeaderManager and, if not
 * yet held, come later through SetHeader. The stored user id and m_bMySelf decide which card a tap
 * opens.
 */
#include "scene_hud/matches/scene_match_rank_item.h"

#include "core/global_hall_ui_mgr.h"
#include "core/string_table.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/friends/role_query.h"
#include "player_data/matches/role_month.h"
#include "social/friends/name_card.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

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
        WidgetAt<&SceneMatchRankItem::m_RankLabel>("RankLabel"),
        WidgetAt<&SceneMatchRankItem::m_NameLabel>("Name"),
        WidgetAt<&SceneMatchRankItem::m_ScoreLabel>("Score"),
        WidgetAt<&SceneMatchRankItem::m_Crow>("crow"),
        WidgetAt<&SceneMatchRankItem::m_HeadTexture>("Head"),
        SendsAt<&SceneMatchRankItem::OnClickNameCards, &SceneMatchRankItem::m_Cards>("Search_Btn", PlayerCards::Wait),
    };
    return widgets;
}

void SceneMatchRankItem::Init(Ref<Node> row) {
    m_BaseWndObject = row;
    BindWidgets(*this, *row);
}

void SceneMatchRankItem::ShowPlace(u32 index, const std::string& name, u32 score) {
    static constexpr const char* Crowns[] = {one, two, three};
    // Rows are reused, so the crown is switched on again in case an earlier place had hidden it.
    m_Crow->GetNode().SetActive(true);
    m_RankLabel->GetNode().SetPosition(PlacePosition);
    m_RankLabel->SetFontSize(PlaceFontSize);
    // Index 0 to 2 gets a crown, with the number written over it; from index 3, fourth place, the
    // number stands alone.
    if (index < std::size(Crowns)) {
        m_Crow->SetSprite(Crowns[index]);
    } else {
        m_RankLabel->GetNode().SetActive(true);
        m_Crow->GetNode().SetActive(false);
    }
    // Widened before adding, so the largest u32 index gives 4294967296 instead of wrapping to 0.
    m_RankLabel->SetText(ToText(u64{index} + 1));
    m_NameLabel->SetText(name);
    m_ScoreLabel->SetText(StringTable::Fill("ohtertext6", score));
}

void SceneMatchRankItem::SetInfo(const tagMonthRoleInfo& info) {
    Show(true);
    // Set anew each time, because the player may be among the leaders too, and a tap on that row
    // must then open the own card.
    m_bMySelf = info.dwUserID == Me().GetUserID();
    ShowPlace(info.Index, info.NickName, info.Score);
    // Stored before the picture is asked for, since SceneMatchRank matches pictures that arrive
    // later by this id.
    m_UserID = info.dwUserID;
    if (info.FaceID < GlobalHallUIMgr::BuiltInHeads)
        return m_HeadTexture->SetPicture(BuiltInHead(info.FaceID));
    const TexturePtr held = HeaderManager::Instance().GetPlayerHeader(info.dwUserID, info.FaceID,
                                                                      HeaderOptType::HEADER_MATCHRANK, info.dwUserID);
    // Null means that the picture isn't at hand. SetHeader isn't called then, as it would put
    // built-in head 0 in place of the present picture.
    if (held)
        SetHeader(held);
}

void SceneMatchRankItem::SetMyInfo() {
    // m_UserID is left alone here, so the tap relies on this flag and takes the id from Me().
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
    PlayerCards::Open(m_UserID);
}

/*
 * Keeps the table's match standings up to date through events. Opening the window and a change of
 * ranking both lead to UpdateCurMatchRank, which fills row 0 from the player's own data and the
 * rows below from RoleMonth's list. Pictures may arrive later by events of their own: the player's
 * goes to row 0, another player's to the rows that hold that user id. The window stays alive while
 * hidden, so the rows keep their content between showings.
 */
#include "scene_hud/matches/scene_match_rank.h"

#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/avatars/header_manager.h"
#include "player/player_role.h"
#include "player/roles/role_me.h"
#include "player_data/matches/role_month.h"
#include "ui/widgets/label.h"

REGISTER_WINDOW(SceneMatchRank);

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
        ClickAt<&CloseWindowOf<SceneMatchRank>>("Close_Btn"),
    };
    return widgets;
}

void SceneMatchRank::Init() {
    BindWidgets(*this);
    // Row 0 is the player's own and takes its node from the binding above, so BindWidgets has to
    // run first. Rows 1 to 4 are found by name, Ranking1 to Ranking4.
    m_RankItem[0].Init(m_MyRanking);
    for (std::size_t i = 1; i < m_RankItem.size(); ++i)
        m_RankItem[i].Init(GetNode().Find(Format("Scroll View/Grid/Ranking{0}", i)));
}

void SceneMatchRank::ShowMatchRankWnd() {
    UpdateCurMatchRank();
    // If the configuration has no match with the player's month id, the title stays as it was.
    if (const tagMonthStr* match = Find(FishConfig::Instance().m_MatchInfo.m_MonthStr, Me().GetMonthID()))
        m_TitleLabel->SetText(StringTable::Fill("ohtertext7", match->MonthName));
    m_TipsLabel->SetText(StringTable::GetString("Match_Scene_Rank_Tips"));
}

void SceneMatchRank::UpdateCurMatchRank() {
    // Done before the list is looked at, so the player's own row is refreshed even when there is
    // no list yet.
    m_RankItem[0].SetMyInfo();
    const RoleMonth::Leaders* leaders = PlayerRole::Instance().MonthManager().GetMonthList();
    if (!leaders)
        return;
    for (std::size_t k = 0; k < std::min(leaders->size(), ListRows); ++k) {
        // A user id of 0 ends the list, even if entries follow it.
        if ((*leaders)[k].dwUserID == 0)
            break;
        // Shifted by one past the player's own row: leader 0 goes to row 1, leader 3 to row 4.
        m_RankItem[k + 1].SetInfo((*leaders)[k]);
    }
}

void SceneMatchRank::SetMySelfHeader(const TexturePtr& texture) {
    m_RankItem[0].SetHeader(texture);
}

void SceneMatchRank::SetSceneMatchRankHeader(const FriendHeader& header) {
    // Starts at 1 because row 0 never gets an m_UserID; its picture comes through SetMySelfHeader.
    // No early exit, so every row with that id gets the picture.
    for (std::size_t i = 1; i < m_RankItem.size(); ++i) {
        if (m_RankItem[i].m_UserID == header.userID)
            m_RankItem[i].SetHeader(header.tex);
    }
}

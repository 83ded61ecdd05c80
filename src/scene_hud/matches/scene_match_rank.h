// The standings of the match being played at this table: the player's own place, score and picture on top, and the
// first four of the match below. Opened from the skill bar; it is kept, hidden, until the table ends.
#pragma once

#include <array>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/texture.h"
#include "scene_hud/matches/scene_match_rank_item.h"

struct FriendHeader;
class Label;

class SceneMatchRank final : public View {
public:
    static constexpr std::string_view WindowPath = "SceneRes/Prefab/UI/MatchRank/Scene_Match_Rank";
    static constexpr WindowLifetime WindowLife{LivesWith::Table, WhenClosed::Hidden};
    static constexpr std::size_t ListRows = 4;
    static inline Ref<SceneMatchRank> Instance;
    static std::span<const WidgetField<SceneMatchRank>> DeclaredWidgets();

    void ShowMatchRankWnd();
    // The player's own row, then the leaders as far as the list goes. Rows that it does not reach stay as they were.
    void UpdateCurMatchRank();
    void SetMySelfHeader(const TexturePtr& texture);
    void SetSceneMatchRankHeader(const FriendHeader& header);

    const SceneMatchRankItem& Row(std::size_t index) const { return m_RankItem.at(index); }

private:
    // The layout replays the entrance at every showing, hidden or not in between.
    void OnCreate() override;
    void Init();

    Ref<Label> m_TitleLabel;
    Ref<Label> m_TipsLabel;
    Ref<Node> m_MyRanking;
    std::array<SceneMatchRankItem, 1 + ListRows> m_RankItem;
};

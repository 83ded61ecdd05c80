// The hall's rank page: the leader boards that the rank manager downloads, the warheads and the gold, on a few rows
// that are filled again as the list scrolls. A row's head shows that player's information.
#pragma once

#include <map>
#include <optional>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "engine/render/texture.h"
#include "rewards/ranks/rank_item_element.h"

class XLoopScrollView;

class HallLoginUI_Rank final : public View {
public:
    static constexpr std::string_view WindowPath = "HallRes/Prefab/UI/PanelRanking";
    static constexpr WindowLifetime WindowLife{LivesWith::HallPage, WhenClosed::Hidden};
    static inline Ref<HallLoginUI_Rank> Instance;

    void UpdateRankContent();
    void SetRankItemInfo(Node& item);
    void WarheadlList() { ShowList(RankType::Warhead_Rank); }
    void RichList() { ShowList(RankType::Gold_Rank); }
    void SetHeader(u32 userId, const TexturePtr& texture);
    void CloseCurrentWindow();

    RankType ShownType() const { return m_RankType; }
    // The rows shown, by place; none while no list is shown.
    const OrderedMap<u32, tagRankInfo>* ShownList() const { return m_RankMap ? &*m_RankMap : nullptr; }
    static std::span<const WidgetField<HallLoginUI_Rank>> DeclaredWidgets();

private:
    void OnCreate() override;
    void ShowList(RankType type);

    RankType m_RankType = RankType::Warhead_Rank;
    // A copy, since the rank manager replaces its lists when it downloads them again.
    std::optional<OrderedMap<u32, tagRankInfo>> m_RankMap;
    std::map<u32, Ref<UIRankItemElement>> mRankInfo;
    Ref<XLoopScrollView> m_XLoop;
    Ref<Node> m_UIScrollView;
    Ref<Node> m_NoneRank;
};

// The hall's rank page: the leader boards that the rank manager downloads, the warheads and the gold, on a few rows
// that are filled again as the list scrolls. A row's head shows that player's information.
#pragma once

#include <map>
#include <optional>

#include "config/tables/ranks.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "core/windows/window_lifetime.h"
#include "engine/render/texture.h"

class Label;
class Sprite;
class XLoopScrollView;

enum class RankType : u8 {
    Level_Rank = 1,
    Gold_Rank,
    Achievement_Rank,
    RedPackage_Rank,
    Enchantment_Rank,
    Diamond_Rank,
    Warhead_Rank,
    Rand_Max,
};

// A warhead count as a row shows it: above 999 it reads "999" with a mark beside it.
struct WarheadFigure {
    std::string Text;
    bool Max = false;
};
WarheadFigure WarheadFigureOf(i64 value);

class UIRankItemElement final : public Component {
public:
    void SetRankInfo(RankType type, const tagRankInfo& info);
    void ShowRankInfo();
    // A missing picture shows the first built-in head.
    void SetHeader(const TexturePtr& texture);
    void OnClickHead();
    void OnClickAddFriend();
    void ResetScale() { GetNode().SetScale(1); }
    const tagRankInfo& RankInfo() const { return m_RankInfo; }
    static std::span<const WidgetField<UIRankItemElement>> DeclaredWidgets();

private:
    template <std::size_t Index>
    friend constexpr WidgetField<UIRankItemElement> WarheadMaxAt(std::string_view path);
    void FindWidgets();

    tagRankInfo m_RankInfo;
    RankType m_RankType = RankType::Warhead_Rank;
    bool m_bFriends = false;
    bool isinit = false;
    Ref<Label> m_RankLabel;
    Ref<Sprite> m_Crown;
    Ref<Label> m_NameLabel;
    Ref<Sprite> m_Score;
    Ref<Label> m_VipLabel;
    Ref<Sprite> m_HeadImage;
    Ref<Node> m_Platinum, m_Gold, m_Coins;
    Ref<Label> m_PlatinumLabel, m_GoldLabel, m_CoinsLabel;
    Ref<Node> mMax[2];
};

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

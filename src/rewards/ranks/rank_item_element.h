// A row of the hall's rank page: the place, or a crown for the first three, the player's head, name and VIP level, and
// the score that the board ranks by. Tapping it asks for that player's information.
#pragma once

#include "config/tables/ranks.h"
#include "core/windows/widget_table.h"
#include "engine/render/texture.h"
#include "social/info/player_cards.h"

class Label;
class Sprite;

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
    SpendGuard* m_Cards = &PlayerCards::Guard();
};

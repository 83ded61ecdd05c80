// The hall's ranking of the player and the player's friends by the gold won this week: rank, head, name, VIP badge,
// cannon and week gold on each row, the daily gift button on a friend's, and the player's own rank and gold on top.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/ordered_map.h"
#include "core/windows/base_wnd.h"
#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "social/friends/gift_row.h"

class Label;
class PositionTween;
class RoleBase;
class Sprite;

// One row. It keeps its friend by id, since the relation manager replaces its records.
class UIFriendRankItemElement final : public GiftRow {
public:
    UIFriendRankItemElement() : GiftRow("GiveGoldBtn") {}
    static std::span<const WidgetField<UIFriendRankItemElement>> DeclaredWidgets();

    void Init(Ref<Node> row);
    // Rows with more gold come first.
    bool operator<(const UIFriendRankItemElement& other) const { return m_Gold > other.m_Gold; }

    Ref<Label> m_CoinLabel;
    Ref<Label> m_NameLabel;
    Ref<Sprite> m_HeadTexture;
    Ref<Sprite> m_GunSprite;
    Ref<Sprite> m_VipSprite;
    Ref<Sprite> m_Bg;
    Ref<Sprite> m_RankBg;
    Ref<Sprite> m_RankSprite;
    Ref<Label> m_RankLabel;
    i64 m_Gold = 0;
    u32 m_Rank = 0;
    Ref<Node> m_GiftButton;
};

class UIFriendRankWnd final : public View {
public:
    static constexpr std::string_view WindowPath = "FriendRes/UIFriendRankWnd";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall};
    static inline Ref<UIFriendRankWnd> Instance;
    static std::span<const WidgetField<UIFriendRankWnd>> DeclaredWidgets();

    void UpdateRankData();
    void RefreshGiftBtn(u32 userID);
    // Null stands for an avatar that could not be had.
    void SetHeader(u32 userid, const Picture& tex);
    void ClearFriendList();
    void DestroyWindow();

    const std::vector<std::shared_ptr<UIFriendRankItemElement>>& Rows() const { return FriendList; }

private:
    void OnCreate() override;
    // Slides the window out, then does that; a second call while it slides replaces the first.
    void SlideOut(std::function<void()> then);
    std::shared_ptr<UIFriendRankItemElement> MakeRow(const RoleBase& role, std::optional<u32> friendId);

    std::vector<std::shared_ptr<UIFriendRankItemElement>> FriendList;
    OrderedMap<u32, std::shared_ptr<UIFriendRankItemElement>> FriendListUserID;
    Ref<Node> CloseBtn;
    Ref<Node> FriendBtn;
    Ref<Label> m_ScoreLabel;
    Ref<Label> m_RankLabel;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<PositionTween> mTranform;
    std::function<void()> m_AfterSlide;
};

// A row of the friends' ranking: rank or medal, head, name, VIP badge, cannon and week gold, and on a friend's row the
// daily gift button.
#pragma once

#include <span>

#include "core/windows/widget_table.h"
#include "engine/render/picture.h"
#include "social/friends/gift_row.h"

class Label;
class RoleBase;
class Sprite;

// It keeps its friend by id, since the relation manager replaces its records.
class UIFriendRankItemElement final : public GiftRow {
public:
    static std::span<const WidgetField<UIFriendRankItemElement>> DeclaredWidgets();

    void Init(Ref<Node> row);
    // The player's own row is painted apart from the friends'.
    void ShowRole(const RoleBase& role, bool own);
    // The place, counted from 0: the first three have medals.
    void ShowRank(std::size_t place);
    // Null, an avatar that could not be had, shows the first built-in head.
    void SetHead(const Picture& tex);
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

private:
    void ShowHead(const RoleBase& role, bool own);
};

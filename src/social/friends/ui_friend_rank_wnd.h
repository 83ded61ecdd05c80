// The hall's ranking of the player and the player's friends by the gold won this week: rank, head, name, VIP badge,
// cannon and week gold on each row, the daily gift button on a friend's, and the player's own rank and gold on top.
// The window slides in and out; ui_friend_rank_list.cpp makes and sorts its rows.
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
#include "social/friends/ui_friend_rank_item_element.h"

class Label;
class PositionTween;
class RoleBase;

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
    void SlideOutAndClose();
    void OpenFriendPage();
    // The player's own head leads to the profile, once the window has slid out.
    void SlideOutToProfile();
    // Slides the window out, then does that; a second call while it slides replaces the first.
    void SlideOut(std::function<void()> then);
    std::shared_ptr<UIFriendRankItemElement> MakeRow(const RoleBase& role, std::optional<u32> friendId);

    std::vector<std::shared_ptr<UIFriendRankItemElement>> FriendList;
    OrderedMap<u32, std::shared_ptr<UIFriendRankItemElement>> FriendListUserID;
    Ref<Label> m_ScoreLabel;
    Ref<Label> m_RankLabel;
    Ref<Node> m_Grid;
    Ref<Node> m_Item;
    Ref<PositionTween> mTranform;
    std::function<void()> m_AfterSlide;
};

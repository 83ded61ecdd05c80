// Celebrates what the player has just received: a ribbon, and a cell for each item that pops in after the one before.
// It shrinks away by itself, or closes at once with its button. Its heading says what the cells are: what was received,
// or the rewards of a VIP level reached. A showing under the other heading waits until this one has gone.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "config/tables/items.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"

class Grid;
class Label;
class ScaleTween;

class ActivityRewardWnd : public BaseWnd {
public:
    static std::span<const WidgetField<ActivityRewardWnd>> DeclaredWidgets();
    void InitObj();
    // Takes what MergeRewardItemVec gives. While the pop-up is up, the new cells join the old and the time starts anew.
    void ShowRewardWnd(const std::vector<tagItemOnce>& items);
    // The rewards of a VIP level reached, under a heading that names the level. The levels that one purchase passes
    // come one after another, and show once: each joins the showing of the level before it, its rewards merged with
    // those, under the name of the higher level.
    void ShowLevelRewards(u8 level, const std::vector<u16>& rewardIds);
    // Adds the known items of one reward to the pop-up that is up, unmerged.
    void ShowItem(u16 rewardId);
    void Upate(f32 delta);
    void OnClickCloseWnd();
    void ShutDown();

private:
    // What one showing holds: plain items that join as they come, or the rewards of levels, merged.
    struct Showing {
        std::optional<u8> Level;
        std::vector<tagItemOnce> Items;
        std::vector<u16> LevelRewards;
    };

    void Init();
    void Enqueue(Showing showing);
    // Adds what a showing of the same heading brings to `into`; the pop-up's cells too when `into` is up.
    void Join(Showing& into, Showing&& more);
    void PresentShown();
    // Adds cells for the items to those in use, and starts the time anew.
    void Present(const std::vector<tagItemOnce>& items);
    void SetHeading();
    void PutCellsAway();
    // How a cell writes its count: in tens of thousands (GameTools::GetUnitWNumber), or as "12k" from ten thousand on.
    enum class CountStyle : u8 { TenThousands, Thousands };
    static std::string CountText(u32 count, CountStyle style);
    // Answers the delay with which the cell appears.
    f32 AddCell(u32 itemId, u32 count, CountStyle style, size_t index);
    Ref<Node> TakeCell();
    void ArrangeCells();
    void PlayAll(bool forward);

    std::shared_ptr<Prefab> m_Layout;
    Ref<Grid> m_RewardGrid;
    Ref<Node> m_RewardObj;
    Ref<ScaleTween> m_TitleTween;
    Ref<ScaleTween> m_BackgroundTween;
    std::vector<Ref<ScaleTween>> m_FrameTweens;  // Of the title and the background.
    std::vector<Ref<ScaleTween>> mToUseGameObject;
    std::vector<Ref<Node>> mCachedGameObject;
    Showing m_Shown;
    std::deque<Showing> m_Waiting;
    Ref<Label> m_Heading;
    f32 m_TimeLeft = 0;  // Of the showing, or of the closing.
    f32 m_LastDelay = 0;
    bool m_Closing = false;
};

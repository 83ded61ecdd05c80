// Celebrates what the player has just received: a ribbon, and a cell for each item that pops in after the one before.
// It shrinks away by itself, or closes at once with its button.
#pragma once

#include <vector>

#include "config/tables/items.h"
#include "core/windows/base_wnd.h"
#include "core/windows/widget_table.h"
#include "engine/resources/prefab.h"

class Grid;
class ScaleTween;

class ActivityRewardWnd : public BaseWnd {
public:
    static std::span<const WidgetField<ActivityRewardWnd>> DeclaredWidgets();
    void InitObj();
    // Takes what MergeRewardItemVec gives. While the pop-up is up, the new cells join the old and the time starts anew.
    void ShowRewardWnd(const std::vector<tagItemOnce>& items);
    // Adds the known items of one reward to the pop-up that is up, unmerged.
    void ShowItem(u16 rewardId);
    void Upate(f32 delta);
    void OnClickCloseWnd();
    void ShutDown();

private:
    void Init();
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
    f32 m_TimeLeft = 0;  // Of the showing, or of the closing.
    f32 m_LastDelay = 0;
    bool m_Closing = false;
};

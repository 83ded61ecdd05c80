// The VIP privileges, one level per page: what the level grants, its cannon and rewards, and how far the player's
// purchases are from the next level. Its pay button leads to the shop.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/windows/view.h"
#include "core/windows/widget_table.h"
#include "shop/vip/vip_progress.h"

class Label;
class Slider;
class Sprite;
class UIRewardObjElement;
struct tagRewardOnce;

// A page is built by SetShowVIPInfo from pooled parts: lines and cells made for one page are
// hidden and used again for the next, so turning pages makes new ones just when a page needs more
// than were made before.
class VIPLogicUI final : public View {
public:
    static constexpr std::string_view WindowPath = "ExtraRes/UI/Predab/Vip/VipPrivilege1";
    static constexpr WindowLifetime WindowLife{LivesWith::Hall | LivesWith::Table};
    static inline Ref<VIPLogicUI> Instance;
    static std::span<const WidgetField<VIPLogicUI>> DeclaredWidgets();

    void Init();
    void InitVipPrivilege();
    void UpdateVipPayProgressInfo();
    void SetShowVIPInfo(int level);
    // The arrows pass the neighbouring level on unchecked. The range is kept by SetShowVIPInfo,
    // which hides the arrow that would lead past an end.
    void LeftArrowBtn() { SetShowVIPInfo(vipCount - 1); }
    void RightArrowBtn() { SetShowVIPInfo(vipCount + 1); }
    void OnClickPay();
    void OnCloseVipPrivilege();
    void AddRewardLine(const std::string& text);
    void ClearRewardGrid();

    int ShownLevel() const { return vipCount; }
    // Labels move between the two lists and are never dropped from both, so the sum is the number
    // ever cloned.
    std::size_t MadeLabels() const { return mNowUseLabel.size() + mCachedLabel.size(); }
    std::size_t MadeCells() const { return allReawrd.size(); }

private:
    void OnCreate() override;
    void OnShow() override;
    void ShowRewardCells(const tagRewardOnce& reward);

    Ref<Node> mTranform;
    Ref<Label> m_VipLevel, m_VipPayProgressLabel, m_VipTips, m_VipDecLabel;
    Ref<Slider> m_VipPayProgressBar;
    Ref<Sprite> m_VIPIconSprite, GunPos;
    Ref<Node> m_RewardLabelItem, m_RewardGrid, mGrid, mItem;
    Ref<Node> m_PrivilegePanel, m_LeftArrow, m_RightArrow, m_Effect;
    // A label is in one of these lists at a time: in use on the page, or hidden and waiting to be
    // used again.
    std::vector<Ref<Label>> mNowUseLabel, mCachedLabel;
    // The cell at an index shows the reward's item at that index. The list grows and never
    // shrinks; cells left over are hidden.
    std::vector<Ref<UIRewardObjElement>> allReawrd;
    // The level of the page on show, not a number of levels.
    int vipCount = 0;
};

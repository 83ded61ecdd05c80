/*
 * Runs the reward pop-up as a queue of showings. Both public Show calls go through Enqueue, which
 * presents at once, joins the newest showing of the same heading, or waits behind it. Present
 * turns a showing into cells, taken from a pool where it can, and Upate counts the time down
 * twice: once while the cells stand, once while they shrink. OnClickCloseWnd ends both the timed
 * and the clicked showing, returns the cells to the pool and presents the next in line. InitObj
 * has to load the layout first, as requests without it are dropped.
 */
#include "global_ui/rewards/activity_reward_wnd.h"

#include <limits>

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
#include "core/resources/res_manager.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "global_ui/rewards/reward_merge.h"
#include "global_ui/rewards/ui_reward_obj_element.h"
#include "ui/scrolling/grid.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

namespace {

// Both times are counted on top of the delay of the last cell, so a long row stands longer than a
// short one.
constexpr f32 ShowingSeconds = 2;
constexpr f32 ClosingSeconds = 0.5f;
constexpr size_t MostCellsAtFullSize = 7;
// Two rows fit on the band between its title and its button, the names under the lower row whole, at this size.
constexpr f32 TwoRowsScale = 0.6f;

}  // namespace

void ActivityRewardWnd::InitObj() {
    m_Layout = ResManager::Instance().LoadObject("Show_RewardWnd", "ExtraRes/UI/Predab/");
}

std::span<const WidgetField<ActivityRewardWnd>> ActivityRewardWnd::DeclaredWidgets() {
    static constexpr WidgetField<ActivityRewardWnd> widgets[]{
        WidgetAt<&ActivityRewardWnd::m_RewardGrid>("propetybg"),
        WidgetAt<&ActivityRewardWnd::m_RewardObj>("RewardObj"),
        WidgetAt<&ActivityRewardWnd::m_TitleTween>("caidai/gettitle"),
        WidgetAt<&ActivityRewardWnd::m_Heading>("caidai/gettitle/TitleLabel"),
        WidgetAt<&ActivityRewardWnd::m_BackgroundTween>("mask/Sprite"),
        ClickAt<&ActivityRewardWnd::OnClickCloseWnd>("OnOKBtn"),
    };
    return widgets;
}

// Runs at the first Present, so the window's object costs nothing until a reward is shown.
void ActivityRewardWnd::Init() {
    m_BaseWndObject = m_Layout->Instantiate(SceneObjMgr::Instance().UIPanelTransform());
    BindWidgets(*this, *m_BaseWndObject);
    // The title has to come first, because Present rewinds only the front tween.
    m_FrameTweens = {m_TitleTween, m_BackgroundTween};
}

void ActivityRewardWnd::ShowRewardWnd(const std::vector<tagItemOnce>& items) {
    Enqueue({.Items = items});
}

void ActivityRewardWnd::ShowLevelRewards(u8 level, const std::vector<u16>& rewardIds) {
    Enqueue({.Level = level, .LevelRewards = rewardIds});
}

void ActivityRewardWnd::Enqueue(Showing showing) {
    if (!m_Layout)
        return;
    const bool up = IsShown();
    // Only the newest showing may take more, which keeps the order of arrival. With plain items up
    // and a level waiting, further plain items queue third instead of joining the first.
    Showing* last = !up ? nullptr : m_Waiting.empty() ? &m_Shown : &m_Waiting.back();
    if (last && last->Level.has_value() == showing.Level.has_value())
        return Join(*last, std::move(showing));
    if (up)
        return m_Waiting.push_back(std::move(showing));
    m_Shown = std::move(showing);
    PresentShown();
}

void ActivityRewardWnd::Join(Showing& into, Showing&& more) {
    // Compared by address: a showing that still waits only gathers data, while the one on screen
    // needs its cells changed too.
    const bool shown = &into == &m_Shown;
    if (!into.Level || !more.Level) {  // Both plain: only showings of one heading join.
        into.Items.insert(into.Items.end(), more.Items.begin(), more.Items.end());
        // Only the new items get cells; those already in use stay where they are until
        // ArrangeCells lays all of them out together.
        if (shown)
            Present(more.Items);
        return;
    }
    into.Level = std::max(*into.Level, *more.Level);
    into.LevelRewards.insert(into.LevelRewards.end(), more.LevelRewards.begin(), more.LevelRewards.end());
    if (shown) {
        // The same item of two levels is one cell, with both counts.
        PutCellsAway();
        PresentShown();
    }
}

void ActivityRewardWnd::SetHeading() {
    m_Heading->SetText(m_Shown.Level ? StringTable::Fill("reward_pop_level", *m_Shown.Level)
                                     : StringTable::GetString("reward_pop_title"));
}

void ActivityRewardWnd::PresentShown() {
    // Levels are kept as reward ids until here, so that the merge sees the rewards of all joined
    // levels at once.
    Present(m_Shown.Level ? MergeRewardItemVec(m_Shown.LevelRewards) : m_Shown.Items);
}

void ActivityRewardWnd::Present(const std::vector<tagItemOnce>& items) {
    if (!m_BaseWndObject)
        Init();
    Show(true);
    SetHeading();
    // In front of every window that stands, one opened since it was last shown too.
    m_BaseWndObject->SetSiblingIndex(std::numeric_limits<int>::max());
    PlaySound(Audio::OrdianryMusic::m_GoldJump);

    // Stays 0 for an empty list, which then stands for ShowingSeconds alone.
    m_LastDelay = 0;
    for (size_t index = 0; const tagItemOnce& item : items)
        m_LastDelay = AddCell(item.ItemID, item.ItemSum, CountStyle::TenThousands, index++);
    ArrangeCells();
    m_FrameTweens.front()->Rewind();
    PlayAll(true);
    // Cells that join while the pop-up shrinks turn it round: the tweens play forward again and
    // the closing is called off.
    m_Closing = false;
    // With tweens of 0.3 seconds, four cells start at 0, 0.1, 0.2 and 0.3, so the time left is 2.3
    // seconds.
    m_TimeLeft = m_LastDelay + ShowingSeconds;
}

void ActivityRewardWnd::ShowItem(u16 rewardId) {
    const auto reward = FishConfig::Instance().GetRewardOnceByID(rewardId);
    if (!reward || !m_BaseWndObject)
        return;
    // The index moves on only for known items, so an unknown one leaves no pause between the
    // cells. The time left is not touched here.
    for (size_t index = 0; const tagItemOnce& item : reward->RewardItemVec) {
        if (FishConfig::Instance().FindItem(item.ItemID))
            AddCell(item.ItemID, item.ItemSum, CountStyle::Thousands, index++);
    }
    ArrangeCells();
}

std::string ActivityRewardWnd::CountText(u32 count, CountStyle style) {
    if (style == CountStyle::TenThousands)
        return GameTools::GetUnitWNumber(count);
    // Whole division drops the rest: 9999 stays "9999", and 12999 becomes "12k".
    return count < 10000 ? ToText(count) : Format("{0}k", count / 1000);
}

f32 ActivityRewardWnd::AddCell(u32 itemId, u32 count, CountStyle style, size_t index) {
    const Ref<Node> cell = TakeCell();
    cell->SetParent(m_RewardGrid->GetNode());
    cell->SetActive(true);

    const tagItemConfig* item = FishConfig::Instance().FindItem(itemId);
    UIRewardObjElement& element = cell->GetOrAdd<UIRewardObjElement>();
    // An unknown item still gets its cell and its count, with an empty icon and name.
    element.SetSprite(item ? item->ItemIcon : "");
    element.SetName(item ? item->ItemName : "");
    element.SetNumText(CountText(count, style));
    element.PlayEffect();

    // The tween stands for its cell in the list: ArrangeCells and PutCellsAway reach the node
    // through it, so the cell's layout must carry a ScaleTween.
    const Ref<ScaleTween> tween = mToUseGameObject.emplace_back(cell->Get<ScaleTween>());
    tween->Delay = static_cast<f32>(index) * tween->Duration / 3;
    tween->Restart();
    return tween->Delay;
}

Ref<Node> ActivityRewardWnd::TakeCell() {
    if (mCachedGameObject.empty())
        return m_RewardObj->Clone(m_BaseWndObject);
    const Ref<Node> cell = mCachedGameObject.back();
    mCachedGameObject.pop_back();
    return cell;
}

// Many cells go into two rows of smaller ones, so that all stay on the band.
void ActivityRewardWnd::ArrangeCells() {
    const size_t count = mToUseGameObject.size();
    // Rounds up, so the first row is the longer one: 9 cells give 5 and 4. The value 0 stands for
    // a single row at full size.
    const size_t perLine = count > MostCellsAtFullSize ? (count + 1) / 2 : 0;
    m_RewardGrid->PerLine = static_cast<int>(perLine);
    // Up to 11 cells in a row the fixed scale is the smaller one. From 12 on, 7 / 12 = 0.58 takes
    // over, which keeps the row as wide as seven full cells.
    m_RewardGrid->GetNode().SetScale(perLine ? std::min(TwoRowsScale, MostCellsAtFullSize / static_cast<f32>(perLine))
                                             : 1);
    m_RewardGrid->Arrange();

    // A shorter second row sits centred under the first.
    const size_t inLastRow = perLine ? count % perLine : 0;
    // Nine cells leave 4 in the second row, so it moves by (5 - 4) / 2, half a cell. An even count
    // leaves no remainder, and the loop below does not run.
    const Vec3 shift(m_RewardGrid->Cell.x * static_cast<f32>(perLine - inLastRow) / 2, 0, 0);
    for (size_t index = count - inLastRow; index < count; ++index) {
        Node& cell = mToUseGameObject[index]->GetNode();
        cell.SetPosition(cell.Position() + shift);
    }
}

void ActivityRewardWnd::PlayAll(bool forward) {
    for (const auto* tweens : {&m_FrameTweens, &mToUseGameObject}) {
        for (const Ref<ScaleTween>& tween : *tweens)
            forward ? tween->PlayForward() : tween->PlayReverse();
    }
}

void ActivityRewardWnd::Upate(f32 delta) {
    if (!IsShown())
        return;
    m_TimeLeft -= delta;
    if (m_TimeLeft > 0)
        return;
    // The first time the clock runs out starts the shrinking, the second closes the window in the
    // same way as the button.
    if (m_Closing)
        return OnClickCloseWnd();
    m_Closing = true;
    m_TimeLeft = m_LastDelay + ClosingSeconds;
    PlayAll(false);
}

void ActivityRewardWnd::PutCellsAway() {
    // The list is emptied as it is walked, so the next showing starts with no cells in use.
    for (const Ref<ScaleTween>& tween : std::exchange(mToUseGameObject, {})) {
        Node& cell = tween->GetNode();
        cell.SetActive(false);
        // Out of the grid while it is spare; AddCell puts it back when the cell is used again.
        cell.SetParent(m_BaseWndObject);
        mCachedGameObject.emplace_back(cell);
    }
}

void ActivityRewardWnd::OnClickCloseWnd() {
    PutCellsAway();
    for (const Ref<ScaleTween>& tween : m_FrameTweens)
        tween->Rewind();
    Show(false);
    m_Shown = {};
    if (m_Waiting.empty())
        return;
    // Moved out before the queue is popped, and presented last, when the old cells are back in the
    // pool for it to use.
    m_Shown = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    PresentShown();
}

void ActivityRewardWnd::ShutDown() {
    // The shown and the waiting entries go first, then the window, then the references to its
    // tweens and cells. The loaded layout is kept.
    m_Shown = {};
    m_Waiting.clear();
    CloseWindow();
    m_FrameTweens.clear();
    mToUseGameObject.clear();
    mCachedGameObject.clear();
}

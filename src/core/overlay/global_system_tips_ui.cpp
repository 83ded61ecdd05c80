#include "core/overlay/global_system_tips_ui.h"

#include "base/countdown.h"
#include "core/overlay/tip_place.h"
#include "core/scene_obj_mgr.h"
#include "core/string_table.h"
#include "engine/frame_time.h"
#include "ui/tweens/tween.h"
#include "ui/ui_root.h"
#include "ui/widgets/label.h"
#include "ui/widgets/widget.h"

namespace {

constexpr f32 TipPadding = 40;
// Where a tip stands unless that would cover something in play: high on the screen, under the top bar, since a
// claim's tip comes with its reward pop-up, whose prizes sit in the middle.
constexpr Vec2 TipHome{0, 245};
// The least room between a tip and what it keeps clear of, and the screen's edges.
constexpr f32 TipMargin = 6;
// An answer that comes sooner than this never shows the wait box at all.
constexpr f32 WaitBoxDelay = 0.2f;

}  // namespace

std::span<const WidgetField<GlobalSystemTipsUI>> GlobalSystemTipsUI::DeclaredWidgets() {
    static constexpr WidgetField<GlobalSystemTipsUI> widgets[]{
        WidgetAt<&GlobalSystemTipsUI::m_Tip>("SystemTips_Dlg"),
        WidgetAt<&GlobalSystemTipsUI::m_TipLabel>("SystemTips_Dlg/Label"),
        WidgetAt<&GlobalSystemTipsUI::m_TipBackground>("SystemTips_Dlg/Bg"),
        WidgetAt<&GlobalSystemTipsUI::m_WaitBox>("Load"),
        WidgetAt<&GlobalSystemTipsUI::m_WaitLabel>("Load/Wait/Label"),
        WidgetAt<&GlobalSystemTipsUI::m_BrokenLine>("BrokenLine"),
        WidgetAt<&GlobalSystemTipsUI::m_UpgradePanel>("ToUpgrade"),
    };
    return widgets;
}

void GlobalSystemTipsUI::InitObj() {
    CloseWindow();
    m_BaseWndObject = Instantiate("ExtraRes/UI/Predab/SystemTips_Dlg", SceneObjMgr::Instance().UIPanelTransform());
    if (m_BaseWndObject) {
        BindWidgets(*this, *m_BaseWndObject);
        m_ToUpgrade.Init(m_UpgradePanel);
    }
}

void GlobalSystemTipsUI::ShowSystemTips(std::string_view text, f32 lifetime) {
    if (!m_BaseWndObject)
        return;
    m_TipsType = TipsType::SystTemTips;
    m_TimeLeft = lifetime;

    const Ref<Node> tip = m_Tip;
    tip->SetActive(true);
    m_TipLabel->SetText(text);
    m_TipBackground->SetSize(m_TipLabel->TextSize() + TipPadding);
    m_TipObstacles.clear();
    tip->SetPosition(Vec3(TipHome, 0));
    PlaceTip();
    const Ref<AlphaTween> fade = tip->Get<AlphaTween>();
    fade->Duration = lifetime;
    fade->Restart();
}

void GlobalSystemTipsUI::CloseSystemTips() {
    if (m_TipsType == TipsType::SystTemTips)
        m_TipsType = TipsType::None;
    if (m_Tip)
        m_Tip->SetActive(false);
}

std::string GlobalSystemTipsUI::ShownTip() const {
    const Ref<Node> tip = m_BaseWndObject ? m_Tip : nullptr;
    return tip && tip->IsActive() ? m_TipLabel->Text() : "";
}

void GlobalSystemTipsUI::ShowToUpgrade(u8 level, f32 lifetime, u32 rewardId) {
    CloseSystemTips();
    m_TipsType = TipsType::ToUpgradeTips;
    m_TimeLeft = lifetime;
    m_ToUpgrade.Open(level, rewardId);
    m_ToUpgrade.ShowTimeLeft(lifetime);
}

void GlobalSystemTipsUI::ShowWaitLoad(std::string_view label, f32 timeout, std::string_view failLabel, bool isNowShow) {
    if (m_WaitLabel)
        m_WaitLabel->SetText(label);
    mWaitLoadTimeOut = timeout;
    m_WaitMs = FrameTime::Milliseconds(timeout);
    m_WaitArmedAtMs = FrameTime::RealNowMs();
    mWaitShowLoadDelayTime = isNowShow ? 0.001f : WaitBoxDelay;
    mLoadFailLabel = failLabel;
}

void GlobalSystemTipsUI::CloseWaitLoad() {
    mWaitLoadTimeOut = mWaitShowLoadDelayTime = 0;
    if (m_WaitBox)
        m_WaitBox->SetActive(false);
}

bool GlobalSystemTipsUI::IsWaiting() const {
    return mWaitShowLoadDelayTime > 0 || (m_BaseWndObject && m_WaitBox->IsActive());
}

std::optional<GlobalSystemTipsUI::TimeOut> GlobalSystemTipsUI::CountingTimeOut() const {
    if (mWaitLoadTimeOut <= 0)
        return std::nullopt;
    return TimeOut{m_WaitArmedAtMs, m_WaitMs, TimeOutWord()};
}

std::string GlobalSystemTipsUI::TimeOutWord() const {
    return mLoadFailLabel.empty() ? StringTable::GetString("LoadTimeout") : mLoadFailLabel;
}

void GlobalSystemTipsUI::ShowSystemBrokenLine(bool state) {
    if (m_BrokenLine)
        m_BrokenLine->SetActive(state);
}

void GlobalSystemTipsUI::Update(f32 delta) {
    if (!IsShown())
        return;
    if (m_TipsType != TipsType::None)
        m_TimeLeft -= delta;
    if (m_TipsType == TipsType::ToUpgradeTips && m_TimeLeft > 0) {
        m_ToUpgrade.ShowTimeLeft(m_TimeLeft);
    } else if (m_TipsType == TipsType::ToUpgradeTips) {
        m_ToUpgrade.Show(false);
        m_TipsType = TipsType::None;
    } else if (m_TipsType == TipsType::SystTemTips && m_TimeLeft <= 0) {
        CloseSystemTips();
    } else if (m_TipsType == TipsType::SystTemTips) {
        // A window may open, grow or close under the tip while it shows.
        PlaceTip();
    }
    UpdateWaitBox(delta);
}

void GlobalSystemTipsUI::PlaceTip() {
    const Ref<Node> tip = m_Tip;
    const Node* space = tip->Parent();
    std::vector<Rect> obstacles = TipPlace::Obstacles(*space, *tip);
    if (obstacles == m_TipObstacles)
        return;
    m_TipObstacles = std::move(obstacles);
    const Vec2 size = m_TipBackground->Size();
    const Vec2 now(tip->Position());
    if (now != TipHome && TipPlace::IsClear(size, now, m_TipObstacles, TipMargin))
        return;  // It stays put while it can, rather than jump about.
    // Never higher than its home: the top bar shows the balances that a tip about a claim or a payment speaks of, and
    // a window's dim over them does not put them out of sight.
    const Rect below = Rect::FromCorners({-UiRoot::Width / 2, -UiRoot::Height / 2},
                                         {UiRoot::Width / 2, TipHome.y + size.y / 2 + TipMargin});
    tip->SetPosition(Vec3(TipPlace::Find(size, TipHome, m_TipObstacles, below, TipMargin), 0));
}

void GlobalSystemTipsUI::UpdateWaitBox(f32 delta) {
    if (RunsOut(mWaitShowLoadDelayTime, delta) && m_WaitBox)
        m_WaitBox->SetActive(true);
    // By the real clock, as the guards that wait with the box count it (spend_guard.h): a stall ends both in one frame.
    if (mWaitLoadTimeOut > 0 && FrameTime::RealNowMs() - m_WaitArmedAtMs >= m_WaitMs) {
        ShowSystemTips(TimeOutWord(), 2);
        CloseWaitLoad();
    }
}

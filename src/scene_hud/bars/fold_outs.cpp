/*
 * Opens and folds groups of buttons and side panels by playing tweens forward and in reverse. In
 * both kinds m_TimeCount holds the seconds left: Update runs it down and folds at the end, while 0
 * means that no countdown is running. FoldOutGroup sets the count itself when it unfolds, but
 * LeftBtnUnfoldInfo leaves that to UnlockPanel and LuckDrawPanel, which also feed its progress bar
 * and hint. UnlockPanel's refresh decides whether the next rate can be paid for, and its press
 * handlers act on that stored result.
 */
#include "scene_hud/bars/fold_outs.h"

#include "base/countdown.h"
#include "base/format.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "net/protocol/commands/role.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/scene_logic_ui.h"
#include "scene_skills/scene_effect_mgr.h"
#include "ui/controls/slider.h"
#include "ui/pointer/pointer.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"

void FoldOutGroup::Init(Ref<Node> group, f32 secondsOpen) {
    m_Fade = group->Get<AlphaTween>();
    m_SecondsOpen = secondsOpen;
    group->SetActive(false);
    // Buttons that have faded away must not take presses meant for the sea.
    m_Fade->Finished.Add(group, [group, fade = m_Fade] { group->SetActive(fade->IsAtEnd()); });
    // While it fades away it is still seen, so a press on it lands on it: it unfolds again, and what the finger pressed
    // is still there when it lets go.
    Pointer::AnyPress.Add(group, [this, group](Node& pressed, bool down) {
        // An active group with no time left is one that is fading out. While the group is open the
        // count is above 0, so presses inside it do not restart the countdown here.
        if (down && m_TimeCount <= 0 && group->IsActive() && pressed.IsInside(*group))
            Unfold();
    });
}

void FoldOutGroup::Toggle() {
    // The count, not the node's active state, tells open from closed: a group still fading away
    // counts as closed, so a toggle opens it again.
    if (m_TimeCount > 0)
        return Fold();
    Unfold();
}

void FoldOutGroup::Unfold() {
    KeepOpen();
    // The end of the last fade switched the node off, so it must be switched on again before the
    // tween can be seen.
    m_Fade->GetNode().SetActive(true);
    m_Fade->PlayForward();
}

void FoldOutGroup::Fold() {
    // Cleared at once, not at the end of the fade, so that Toggle and the press handler already
    // treat the group as closed and Update does not fold it a second time.
    m_TimeCount = 0;
    m_Fade->PlayReverse();
}

void FoldOutGroup::Update(f32 delta) {
    if (RunsOut(m_TimeCount, delta))
        Fold();
}

void LeftBtnUnfoldInfo::Update(f32 delta) {
    if (RunsOut(m_TimeCount, delta))
        Fold();
}

// Starts the tweens only. The caller must set m_TimeCount, or the panel stays open.
void LeftBtnUnfoldInfo::Unfold() {
    m_Button->Get<ScaleTween>()->PlayForward();
    m_Panel->Get<PositionTween>()->PlayForward();
}

// Leaves m_TimeCount alone: Update gets here when it has run out, and LuckDrawPanel::Toggle sets
// it to 0 first.
void LeftBtnUnfoldInfo::Fold() {
    m_Button->Get<ScaleTween>()->PlayReverse();
    m_Panel->Get<PositionTween>()->PlayReverse();
    ShowHint(false);
}

void LeftBtnUnfoldInfo::ShowProgress(u32 value, u32 goal) {
    // Testing value >= goal first also keeps a goal of 0 from being a divisor. 30 of 120 fills
    // 0.25 of the bar and reads "30/120"; 150 of 120 fills it and reads "120/120".
    m_Bar->SetValue(value >= goal ? 1 : static_cast<f32>(value) / static_cast<f32>(goal));
    m_BarLabel->SetText(Format("{0}/{1}", std::min(value, goal), goal));
}

void LeftBtnUnfoldInfo::ShowHint(bool shown) {
    m_Highlight->SetActive(shown);
    m_Finger->SetActive(shown);
}

std::span<const WidgetField<UnlockPanel>> UnlockPanel::DeclaredWidgets() {
    static constexpr WidgetField<UnlockPanel> widgets[]{
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_Button>("ButtonUnLock"),
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_Panel>("UnlockCannon"),
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_Bar>("UnlockCannon/Progress/Progress"),
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_BarLabel>("UnlockCannon/Progress/Progress/Label"),
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_Highlight>("UnlockCannon/tongyong_yuekalingqu"),
        InheritedWidgetAt<UnlockPanel, &UnlockPanel::m_Finger>("UnlockCannon/ShouZhi"),
        WidgetAt<&UnlockPanel::m_Rate>("UnlockCannon/number"),
        WidgetAt<&UnlockPanel::m_Progress>("UnlockCannon/Progress"),
        WidgetAt<&UnlockPanel::m_Reward>("UnlockCannon/Reward"),
        WidgetAt<&UnlockPanel::m_MatchButton>("ButtonMatch"),
        ClickAt<&UnlockPanel::Open>("ButtonUnLock"),
        SendsAt<&UnlockPanel::Unlock, &UnlockPanel::m_Unlocking>("UnlockCannon",
                                                                 UntilAnswer<LC_Cmd_ChangeRoleRateValue>()),
    };
    return widgets;
}

void UnlockPanel::Init(Node& container) {
    BindWidgets(*this, container);
}

void UnlockPanel::UpdateUnLockDataInfo() {
    constexpr u8 RateLimit = 46;
    // Hidden on every refresh, and Open below only plays tweens, so the values are kept current on
    // a panel that stays out of sight.
    m_Button->SetActive(false);
    m_Panel->SetActive(false);

    const u8 index = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    const u16* rate = At(BulletSetting::BulletRate, index);
    const u16* cost = At(BulletSetting::RateUnlock, index);
    // Index 0, an index of 46 or more, or one that either table lacks means there is nothing to
    // unlock; 45 is the highest that can pass. The labels then keep their old values.
    if (index == 0 || index >= RateLimit || !rate || !cost) {
        ShowHint(false);
        m_MatchButton->SetPosition({-168, 143, 0});
        return;
    }

    // Stored because Open and Unlock read it later; it must be set before the call to Open below.
    m_bFish = Me().GetCurrency() >= *cost;
    m_Rate->SetText(ToText(*rate));
    m_Progress->SetActive(!m_bFish);
    m_Reward->GetNode().SetActive(m_bFish);
    ShowProgress(Me().GetCurrency(), *cost);
    ShowHint(m_bFish);
    if (m_bFish) {
        ShowUnlockReward(index);
        Open();
    } else if (std::exchange(m_ChickLock, false)) {
        // Reached on the first refresh after an unlock that leaves the next rate too dear. Unlock
        // had stopped the countdown, so it is started here to let the panel fold. The exchange
        // clears the flag, so later refreshes do not restart the time.
        m_TimeCount = FoldOutGroup::mDelayTime;
    }
}

void UnlockPanel::ShowUnlockReward(u8 rateIndex) {
    const FishConfig& config = FishConfig::Instance();
    // The reward id has the same index as the rate. If a reward holds several items, the label
    // ends up with the amount of the last one that the item table knows.
    const u16 rewardId = AtOr(BulletSetting::RateReward, rateIndex);
    // Looked up in place, since this runs whenever a coin lands.
    if (const tagRewardOnce* reward = Find(config.m_RewardConfig.RewardMap, rewardId))
        for (const tagItemOnce& item : reward->RewardItemVec)
            if (config.m_ItemInfo.m_ItemMap.contains(item.ItemID))
                m_Reward->SetText(ToText(item.ItemSum));
}

void UnlockPanel::Open() {
    Unfold();
    ShowHint(m_bFish);
    // A rate that can be paid for keeps the panel open with no time limit; otherwise it folds
    // after 5 seconds.
    m_TimeCount = m_bFish ? 0 : FoldOutGroup::mDelayTime;
}

// A press asks for the first rate still locked: once the answer has come, a second press, as of a double click, would
// buy the one after it.
void UnlockPanel::Unlock() {
    // When the rate is too dear, a press does no more than give the panel another 5 seconds. When
    // it can be paid for, the countdown stops while the answer is awaited.
    m_TimeCount = m_bFish ? 0 : FoldOutGroup::mDelayTime;
    if (!m_bFish)
        return;
    PlaySound(Audio::OrdianryMusic::SkillGunUnLock);
    RoleInfo& info = PlayerRole::Instance().RoleInfo();
    info.ChangeRoleRateValue(info.GetRoleUnLockRateIndex());
    // Remembered for the next refresh, which may have to start the countdown again.
    m_ChickLock = true;
}

void UnlockPanel::UpdateUnLockRateReward() {
    if (SceneRuntime::SceneLogic())
        SceneRuntime::EffectMgr().ShowUnLockRateReward(m_Button->WorldPosition(), 10, 0.5f);
}

std::span<const WidgetField<LuckDrawPanel>> LuckDrawPanel::DeclaredWidgets() {
    static constexpr WidgetField<LuckDrawPanel> widgets[]{
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_Button>("ButtonLuckDraw"),
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_Panel>("LuckDraw"),
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_Bar>("LuckDraw/Sprite/Progress"),
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_BarLabel>("LuckDraw/Sprite/Progress/Label"),
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_Highlight>("LuckDraw/tongyong_yuekalingqu"),
        InheritedWidgetAt<LuckDrawPanel, &LuckDrawPanel::m_Finger>("LuckDraw/ShouZhi"),
        WidgetAt<&LuckDrawPanel::m_Score>("LuckDraw/Sprite/number"),
        ClickAt<&LuckDrawPanel::Toggle>("ButtonLuckDraw"),
        ClickAt<&LuckDrawPanel::ShowLotteryDraw>("LuckDraw"),
    };
    return widgets;
}

void LuckDrawPanel::Init(Node& container) {
    BindWidgets(*this, container);
}

void LuckDrawPanel::UpdateLotteryInfo() {
    m_Score->SetText(ToText(Me().GetLotteryScore()));
    ShowProgress(Me().GetLotteryFishSum(), FishConfig::Instance().m_LotteryConfig.MaxLotteryFishSum);
}

void LuckDrawPanel::Toggle() {
    // Read before the count is overwritten on the next line. With 3.2 seconds left the count
    // becomes 0 and the panel folds; from 0 it becomes 5 and the panel unfolds.
    const bool wasOpen = m_TimeCount > 0;
    m_TimeCount = wasOpen ? 0 : FoldOutGroup::mDelayTime;
    wasOpen ? Fold() : Unfold();
    UpdateLotteryInfo();
}

void LuckDrawPanel::ShowLotteryDraw() {
    SceneLogicUI::Instance->ShowLotteryDraw();
}

#include "scene_hud/bars/fold_outs.h"

#include "base/countdown.h"
#include "config/fish_config.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/game_tools.h"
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

void FoldOutGroup::Init(Ref<Node> group, f32 secondsOpen) {
    m_Fade = group->Get<AlphaTween>();
    m_SecondsOpen = secondsOpen;
    group->SetActive(false);
    // Buttons that have faded away must not take presses meant for the sea.
    m_Fade->Finished.Add(group, [group, fade = m_Fade] { group->SetActive(fade->IsAtEnd()); });
    // While it fades away it is still seen, so a press on it lands on it: it unfolds again, and what the finger pressed
    // is still there when it lets go.
    Pointer::AnyPress.Add(group, [this, group](Node& pressed, bool down) {
        if (down && m_TimeCount <= 0 && group->IsActive() && pressed.IsInside(*group))
            Unfold();
    });
}

void FoldOutGroup::Toggle() {
    if (m_TimeCount > 0)
        return Fold();
    Unfold();
}

void FoldOutGroup::Unfold() {
    KeepOpen();
    m_Fade->GetNode().SetActive(true);
    m_Fade->PlayForward();
}

void FoldOutGroup::Fold() {
    m_TimeCount = 0;
    m_Fade->PlayReverse();
}

void FoldOutGroup::Update(f32 delta) {
    if (RunsOut(m_TimeCount, delta))
        Fold();
}

void LeftBtnUnfoldInfo::Attach(Node& container, std::string_view button, std::string_view panel) {
    m_Button = container.Find(button);
    m_Panel = container.Find(panel);
}

void LeftBtnUnfoldInfo::Update(f32 delta) {
    if (RunsOut(m_TimeCount, delta))
        Fold();
}

void LeftBtnUnfoldInfo::Unfold() {
    m_Button->Get<ScaleTween>()->PlayForward();
    m_Panel->Get<PositionTween>()->PlayForward();
}

void LeftBtnUnfoldInfo::Fold() {
    m_Button->Get<ScaleTween>()->PlayReverse();
    m_Panel->Get<PositionTween>()->PlayReverse();
    ShowHint(false);
}

void LeftBtnUnfoldInfo::ShowProgress(std::string_view bar, u32 value, u32 goal) {
    const Ref<Slider> slider = m_Panel->Find<Slider>(bar);
    slider->SetValue(value >= goal ? 1 : static_cast<f32>(value) / static_cast<f32>(goal));
    GameTools::SetLabelText(&slider->GetNode(), "Label", Format("{0}/{1}", std::min(value, goal), goal));
}

void LeftBtnUnfoldInfo::ShowHint(bool shown) {
    GameTools::SetActive(m_Panel, "tongyong_yuekalingqu", shown);
    GameTools::SetActive(m_Panel, "ShouZhi", shown);
}

void UnlockPanel::Init(Node& container) {
    Attach(container, "ButtonUnLock", "UnlockCannon");
    OnClick(this, m_Button, "", [this] { Open(); });
    OnClick(this, m_Panel, "", [this] { Unlock(); });
}

void UnlockPanel::UpdateUnLockDataInfo() {
    constexpr u8 RateLimit = 46;
    m_Button->SetActive(false);
    m_Panel->SetActive(false);

    const u8 index = PlayerRole::Instance().RoleInfo().GetRoleUnLockRateIndex();
    const u16* rate = At(BulletSetting::BulletRate, index);
    const u16* cost = At(BulletSetting::RateUnlock, index);
    if (index == 0 || index >= RateLimit || !rate || !cost) {
        ShowHint(false);
        GameTools::SetGameObjectPosition(m_Panel->Parent(), "ButtonMatch", {-168, 143, 0});
        return;
    }

    m_bFish = Me().GetCurrency() >= *cost;
    GameTools::SetLabelText(m_Panel, "number", *rate);
    GameTools::SetActive(m_Panel, "Progress", !m_bFish);
    GameTools::SetActive(m_Panel, "Reward", m_bFish);
    ShowProgress("Progress/Progress", Me().GetCurrency(), *cost);
    ShowHint(m_bFish);
    if (m_bFish) {
        ShowUnlockReward(index);
        Open();
    } else if (std::exchange(m_ChickLock, false)) {
        m_TimeCount = FoldOutGroup::mDelayTime;
    }
}

void UnlockPanel::ShowUnlockReward(u8 rateIndex) {
    const FishConfig& config = FishConfig::Instance();
    const u16 rewardId = AtOr(BulletSetting::RateReward, rateIndex);
    // Looked up in place, since this runs whenever a coin lands.
    if (const tagRewardOnce* reward = Find(config.m_RewardConfig.RewardMap, rewardId))
        for (const tagItemOnce& item : reward->RewardItemVec)
            if (config.m_ItemInfo.m_ItemMap.contains(item.ItemID))
                GameTools::SetLabelText(m_Panel, "Reward", item.ItemSum);
}

void UnlockPanel::Open() {
    Unfold();
    ShowHint(m_bFish);
    m_TimeCount = m_bFish ? 0 : FoldOutGroup::mDelayTime;
}

void UnlockPanel::Unlock() {
    m_TimeCount = m_bFish ? 0 : FoldOutGroup::mDelayTime;
    if (!m_bFish)
        return;
    PlaySound(Audio::OrdianryMusic::SkillGunUnLock);
    RoleInfo& info = PlayerRole::Instance().RoleInfo();
    info.ChangeRoleRateValue(info.GetRoleUnLockRateIndex());
    m_ChickLock = true;
}

void UnlockPanel::UpdateUnLockRateReward() {
    if (SceneRuntime::SceneLogic())
        SceneRuntime::EffectMgr().ShowUnLockRateReward(m_Button->WorldPosition(), 10, 0.5f);
}

void LuckDrawPanel::Init(Node& container) {
    Attach(container, "ButtonLuckDraw", "LuckDraw");
    OnClick(this, m_Button, "", [this] { Toggle(); });
    OnClick(this, m_Panel, "", [] { SceneLogicUI::Instance->ShowLotteryDraw(); });
}

void LuckDrawPanel::UpdateLotteryInfo() {
    GameTools::SetLabelText(m_Panel, "Sprite/number", Me().GetLotteryScore());
    ShowProgress("Sprite/Progress", Me().GetLotteryFishSum(), FishConfig::Instance().m_LotteryConfig.MaxLotteryFishSum);
}

void LuckDrawPanel::Toggle() {
    const bool wasOpen = m_TimeCount > 0;
    m_TimeCount = wasOpen ? 0 : FoldOutGroup::mDelayTime;
    wasOpen ? Fold() : Unfold();
    UpdateLotteryInfo();
}

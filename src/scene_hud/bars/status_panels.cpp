/*
 * Runs the boss panel and the gold table's timer. The boss panel draws what it is told and times
 * only its effect. GoldWaitStart has to come first for the timer: it decides whether one is
 * needed, binds the label and slides the panel in. UpdateGoldWait then counts the used seconds in
 * toTime and in the player's role, while FollowTask and Move make room for the task.
 */
#include "scene_hud/bars/status_panels.h"

#include "base/countdown.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "core/system_time.h"
#include "player/roles/role_me.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

std::span<const WidgetField<BossPanel>> BossPanel::DeclaredWidgets() {
    static constexpr WidgetField<BossPanel> widgets[]{
        WidgetAt<&BossPanel::m_Panel>("FishingPattern/Panel/bg"),
        WidgetAt<&BossPanel::m_TimeLeft>("FishingPattern/Panel/bg/value"),
        WidgetAt<&BossPanel::mBossEffect>("BossEffect"),
        WidgetAt<&BossPanel::m_Name>("FishingPattern/Panel/bg/name"),
    };
    return widgets;
}

std::span<const WidgetField<GoldTimePanel>> GoldTimePanel::DeclaredWidgets() {
    static constexpr WidgetField<GoldTimePanel> widgets[]{
        WidgetAt<&GoldTimePanel::m_TimeLeft>("Label"),
    };
    return widgets;
}

void BossPanel::Init(Node& bar) {
    BindWidgets(*this, bar);
}

void BossPanel::Update(f32 delta) {
    if (RunsOut(mBossEffectTime, delta))
        mBossEffect->SetActive(false);
}

void BossPanel::ShowBossEffect() {
    mBossEffect->SetActive(true);
    // Update hides the effect when this time has run out, so a repeated call gives it 3 seconds
    // anew.
    mBossEffectTime = 3;
}

void BossPanel::SetBossName(std::string_view name) {
    m_Name->SetText(name);
}

void BossPanel::SetBossTime(f32 fill) {
    m_TimeLeft->FillAmount = Clamp01(fill);
}

void BossPanel::Play(bool shown) {
    m_Panel->SetActive(shown);
    for (const Ref<Tween>& tween : m_Panel->GetAllInChildren<Tween>())
        shown ? tween->Restart() : tween->PlayReverse();
}

void GoldTimePanel::GoldWaitStart(Ref<Node> panel, bool belowTask) {
    const Ref<SceneLogic> scene = SceneRuntime::SceneLogic();
    const tagVipOnce* vip = Find(FishConfig::Instance().m_VipConfig.VipMap, Me().GetVipLevel());
    // True means that there is no timer here: it needs a scene, a table of the VIP group and
    // settings for the player's level.
    GoldState = !scene || scene->GetGroupRoomType() != GroupRoomType::EG_VIP_TABLE_GROUP || !vip;
    panel->SetActive(!GoldState);
    if (GoldState)
        return;

    mGoldPos = panel->Get<PositionTween>();
    BindWidgets(*this, *panel);
    // Minutes a day into seconds, so 30 become 1800. toTime then starts from what the role has
    // already used.
    m_Allowance = i64{vip->GoldTableDayMin} * 60;
    toTime = Me().GetGoldFishTime();
    Move(Away, belowTask ? Low : High);
}

void GoldTimePanel::UpdateGoldWait(f32 delta) {
    if (GoldState)
        return;
    // Seconds 0 and 1 of the day clear the used time, so the allowance begins anew at midnight.
    if (SystemTime::Instance().GetSystemDateTime().TimeOfDay().WholeSeconds() <= 1) {
        GoldWaitTime = 1;
        toTime = 0;
        Me().SetGoldFishTime(0);
        return;
    }
    const i64 left = m_Allowance - toTime;
    if (left < 0)
        return;

    // Whole minutes until the last one, which is counted in seconds.
    const i64 step = left > 60 ? 60 : 1;
    const std::string& unit = StringTable::GetString(left > 60 ? "kzv_Wait" : "kzv_Wait01");
    // With 150 seconds left it shows 2 and later takes 60 off, with 90 it shows 1, and from 30 it
    // goes on in single seconds.
    m_TimeLeft->SetText(StringTable::Fill("kzv_Wait02", Format("[FFC300FF]{0}[-]{1}", left / step, unit)));

    GoldWaitTime += delta;
    // Time is booked in whole steps and in both places, because the role's figure is the one from
    // which GoldWaitStart begins.
    if (GoldWaitTime >= static_cast<f32>(step)) {
        GoldWaitTime = 0;
        toTime += step;
        Me().SetGoldFishTime(Me().GetGoldFishTime() + step);
    }
}

void GoldTimePanel::Move(f32 fromHeight, f32 toHeight) {
    constexpr f32 Left = -89;
    if (mGoldPos)
        mGoldPos->Start({Left, fromHeight, 0}, {Left, toHeight, 0}, mGoldPos->Duration);
}

// Judges by where the tween is heading and not by where the panel is, so a call in mid-slide does
// not start it again.
void GoldTimePanel::FollowTask(bool taskShown) {
    if (!mGoldPos)
        return;
    // Every catch refreshes the task, and must not replay the slide.
    if (taskShown && mGoldPos->To.y != Low)
        Move(High, Low);
    else if (!taskShown && mGoldPos->To.y == Low)
        Move(Low, High);
}

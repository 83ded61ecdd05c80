/*
 * Carries out what a skill does when its state starts and when it ends. Each SkillCallback is run
 * with State true and later false, and most effects simply follow that flag, so the end undoes the
 * start. Effects on the player's own bars, lock and use count are mostly kept behind IsMine, while
 * marks on a seat are shown for others too. The lock and the frenzy share the cannon lock and are
 * tied together by the static IsToUseAccelerateSkill.
 */
#include "scene_skills/skills/skill_states.h"

#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "core/render/moving_pictures.h"
#include "core/scene_obj_mgr.h"
#include "player/player_role.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "scene_hud/bars/big_match_bullet.h"
#include "scene_hud/bars/bullet_fish_ui.h"
#include "scene_hud/bars/skill_bar.h"
#include "scene_hud/kb_ui.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

using Sound = Audio::OrdianryMusic;

bool IsMine(SkillSeat seat) {
    return seat == SceneRuntime::MyClientSeat();
}

// Null for a skill without a seat as well as for a seat without a player, so one check covers
// both.
Launcher* CannonAt(SkillSeat seat) {
    ScenePlayer* player = seat ? SceneRuntime::PlayerMgr().GetPlayer(*seat) : nullptr;
    return player ? &player->Launcher : nullptr;
}

// Counts at the start only; the end arrives through the same callbacks and would count the use
// twice.
void CountUse(const SkillBaseData& data, SkillSeat seat) {
    if (data.State && IsMine(seat))
        PlayerRole::Instance().HandleEvent(EventTargetType::ET_UseSkill, static_cast<u8>(data.SkillType), 1);
}

// Only one of the two bars is ever open.
template <class Action>
void OnOpenBar(Action action) {
    if (const auto bar = BigMatchBullet::Instance)
        action(*bar);
    if (const auto bar = SkillBar::Instance)
        action(*bar);
}

void CoolDown(const SkillBaseData& data) {
    OnOpenBar([&](auto& bar) { bar.SetSkillState(data.CDTime, data.SkillType, data.State, data.SkillNoUse); });
}

void MarkSeat(SkillSeat seat, bool state, SkillType type) {
    if (seat)
        SceneRuntime::PlayerMgr().ShowOtherUserSkill(*seat, state, static_cast<u8>(type));
}

// The lock and its mark are separate because the frenzy locks without showing the mark.
void SetLock(bool locked, bool marked) {
    SceneRuntime::PlayerMgr().SetLocked(locked);
    SceneLogicUI::Instance->LockedFishUI().SetActive(marked);
}

void StopScenery(bool stopped) {
    if (const Ref<Node> background = SceneObjMgr::Instance().SceneBackground())
        for (const Ref<MoveTexture>& layer : background->GetAllInChildren<MoveTexture>())
            layer->IsStop = stopped;
}

// The bullets have no case of their own and take the default.
Sound SoundOf(SkillType type) {
    switch (type) {
        case SkillType::SKILL_LIGHTING:
            return Sound::SkillLight;
        case SkillType::SKILL_FREEZE:
            return Sound::SkillFreezen;
        case SkillType::SKILL_TORNADO:
            return Sound::SkillStrom;
        case SkillType::SKILL_DISASTER:
            return Sound::SkillStone;
        case SkillType::SKIIL_CALL:
            return Sound::SkillCall;
        default:
            return Sound::SkillBullet;
    }
}

// The skill buttons and the frenzy panel take turns: showing one puts the other away.
void SwapButtonsForPanel(bool panelShown) {
    OnOpenBar([panelShown](auto& bar) { panelShown ? bar.CloseSkillButton() : bar.ShowSkillButton(); });
    if (const auto panel = KB_UI::Instance)
        panelShown ? panel->ShowKB_UI() : panel->FinishKB_UI();
}

}  // namespace

void StrikeSkill::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    CountUse(data, seat);
    if (data.State)
        PlaySound(SoundOf(data.SkillType));
    // The torpedo table has a bar of its own for them.
    const bool torpedoTable = SceneRuntime::SceneLogic()->GetGroupRoomType() == GroupRoomType::EG_BULLET_TABLE_GROUP;
    // The torpedo bar shows the cool-down here, so the usual bars are left alone.
    if (data.State && torpedoTable && SkillUse::IsBullet(data.SkillType)) {
        if (const auto torpedoBar = BulletFishUI::Instance)
            torpedoBar->PlayCD();
        return;
    }
    CoolDown(data);
}

void CannonSkill::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    MarkSeat(seat, data.State, data.SkillType);
    if (!IsMine(seat))
        return;
    // Emptying the value at the end gives the cannon its ordinary shot back.
    if (Launcher* cannon = CannonAt(seat))
        cannon->SkillDataInfo = data.State ? std::optional(data.SkillType) : std::nullopt;
    CoolDown(data);
    CountUse(data, seat);
}

void SKILL_LOCK::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    if (IsMine(seat)) {
        CountUse(data, seat);
        // A running frenzy holds the lock itself. Without this check, a lock skill that ends
        // during the frenzy would release it too early.
        if (!SKILL_ACCELERATE::IsToUseAccelerateSkill)
            SetLock(data.State, data.State);
        CoolDown(data);
    }
    PlaySound(Sound::SkillLock);
    MarkSeat(seat, data.State, data.SkillType);
    IsToUseSkill = data.State;
}

// Shows the share of the life that is left, taken before this step is subtracted: 5 s left of 10
// give 0.5. A skill without a cool-down shows 0 instead of dividing by zero.
bool SKILL_ACCELERATE::Update(f32 delta) {
    const f32 whole = GetSkillData().CDTime;
    if (const auto panel = KB_UI::Instance; panel && IsMine(s_SceneSeat))
        panel->UpdateKBTime(whole > 0 ? GetSkillLife() / whole : 0);
    return SkillBase::Update(delta);
}

// For another player's frenzy only the mark at the seat changes; the static flags, the lock and
// the panel belong to the player's own.
void SKILL_ACCELERATE::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    if (!IsMine(seat))
        return MarkSeat(seat, data.State, data.SkillType);
    CountUse(data, seat);
    SwapButtonsForPanel(data.State);
    // Set before the lock is touched, so that from here on SKILL_LOCK leaves the lock to the
    // frenzy.
    IsToUseAccelerateSkill = data.State;
    SetLock(data.State, false);
    // The frenzy replaces a lock at this seat, so the lock's mark goes before the frenzy's own is
    // set.
    MarkSeat(seat, false, SkillType::SKILL_LOCK);
    MarkSeat(seat, data.State, data.SkillType);
    CoolDown(data);
    if (Launcher* cannon = CannonAt(seat))
        cannon->SetAccelerate(GetSkillData().launcherinterval, data.State);
    if (const auto panel = KB_UI::Instance)
        panel->RestKBUI();
}

void SKILL_ACCELERATE::SetRate(u8 rate) {
    AcceleteRate = rate;
    if (const auto panel = KB_UI::Instance)
        panel->SetKBUIState(rate);
}

// Does nothing without a running frenzy, so a late call cannot bring up the panel's state. The
// rate is set again to its own value just to show it.
void SKILL_ACCELERATE::Resume() {
    if (!IsToUseAccelerateSkill)
        return;
    IsPauseState = false;
    SetRate(AcceleteRate);
    if (const auto panel = KB_UI::Instance)
        panel->RestKBUI();
}

// No end is reported when the table is left, so the scenery has to be set moving again here.
void SKILL_FROZEN::Destroy() {
    StopScenery(false);
}

// The scenery stops and moves on whoever froze the sea. All the rest belongs to the start, and the
// cool-down and the count to the player's own use.
void SKILL_FROZEN::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    StopScenery(data.State);
    if (!data.State)
        return;
    if (IsMine(seat)) {
        CountUse(data, seat);
        SceneRuntime::PlayerMgr().PlayCD(data.CDTime);
        CoolDown(data);
    }
    PlaySound(Sound::SkillFrozen);
}

// The cannon's effect plays for the caster at any seat; only the count and the cool-down are the
// player's own.
void SKILL_BOSS_CALL::SkillCallback(const SkillBaseData& data, SkillSeat seat) {
    if (IsMine(seat)) {
        CountUse(data, seat);
        CoolDown(data);
    }
    if (Launcher* cannon = CannonAt(seat))
        cannon->PlaySuperBossEffect();
}

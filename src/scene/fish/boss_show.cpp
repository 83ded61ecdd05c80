/*
 * Stages a boss's stay in three steps: Begin resets the state and starts alarm, tune and panel,
 * Update runs every frame, and End brings back the ordinary music. For a random-rate boss, Update
 * first watches the path and then fades the body. LastShow switches between these phases and also
 * tells End that the panel has already been closed.
 */
#include "scene/fish/boss_show.h"

#include "base/containers.h"
#include "config/settings/battle_settings.h"
#include "core/audio/global_audio_mgr.h"
#include "scene/fish/fish.h"
#include "scene_hud/bars/skill_bar.h"

namespace {

using enum Audio::EffectBGType;

constexpr f32 AlarmTime = 2;       // Before the boss tune.
constexpr f32 LeavesAt = 0.99f;    // Of its path.
constexpr f32 FadeStep = 0.0125f;  // For each frame.

// The Boulder Crab leaves its rock behind at once when it fades away.
constexpr u8 BoulderCrab = 97;
constexpr std::string_view BoulderCrabRock = "GameObject/Bip01/Bip01 Pelvis/Bip01 Spine/shitou";

struct Tune {
    u8 FishType;
    Audio::EffectBGType Music;
};

constexpr Tune OwnTunes[] = {
    {96, Fish96_start15}, {102, Fish96_start15}, {97, Fish97_start16},   {98, Fish98_start17},
    {99, Fish98_start17}, {81, Fish98_start17},  {101, Fish101_start22},
};

}  // namespace

// Clears what an earlier fish left behind. The crab's rock is shown again because Fade hides it.
void BossShow::Begin(Fish& fish) {
    *this = {};
    if (fish.FishType() == BoulderCrab)
        fish.Body().ShowEffect(BoulderCrabRock);
    if (fish.IsBossFish()) {
        if (SkillBar::Instance)
            SkillBar::Instance->ShowBossEffect();
        m_bgsoundDelay = AlarmTime;
        GlobalAudioMgr::Instance().StopBgMusic();
        PlaySound(Audio::OrdianryMusic::m_bosscoming);
    }
    PlayBossAudio(fish.FishType());
    if (fish.IsRandomFishBoss() && SkillBar::Instance && fish.Settings()) {
        SkillBar::Instance->SetBossName(fish.Settings()->Name);
        SkillBar::Instance->PlayShowBossPanle(true);
    }
}

void BossShow::PlayBossAudio(u8 fishType) {
    const Tune* tune = FindIf(OwnTunes, [&](const Tune& own) { return own.FishType == fishType; });
    // Lets End restore the music even for a fish that has its own tune but is not a boss fish.
    m_ISBoss = tune != nullptr;
    if (tune)
        GlobalAudioMgr::Instance().PlayerBGMusic(tune->Music);
}

void BossShow::Update(f32 delta, Fish& fish) {
    if (m_bgsoundDelay > 0) {
        m_bgsoundDelay -= delta;
        // The fish's number picks the tune: 12 gets EffectBGSound3, 13 gets EffectBGSound4.
        if (m_bgsoundDelay <= 0)
            GlobalAudioMgr::Instance().PlayerBGMusic(fish.FishID() % 2 == 0 ? EffectBGSound3 : EffectBGSound4);
    }
    if (!fish.IsRandomFishBoss())
        return;
    if (!LastShow)
        WatchTime(fish);
    // Not an else: fading begins in the same frame in which WatchTime sets LastShow.
    if (LastShow)
        Fade(fish);
}

void BossShow::WatchTime(Fish& fish) {
    // The bar shows the share of the path still ahead: 0.25 at a FishTime of 0.75.
    if (SkillBar::Instance)
        SkillBar::Instance->SetBossTime(1 - fish.FishTime());
    if (fish.FishTime() < LeavesAt)
        return;
    if (SkillBar::Instance)
        SkillBar::Instance->PlayShowBossPanle(false);
    LastShow = true;
    // The leaving effect is withheld while the death effect is playing.
    if (const Ref<Node> dying = fish.Body().Model()->TryFind("Effects/Dead"); dying && !dying->IsActive())
        fish.Body().ShowEffect("Effects/Destroy");
}

// It stops one step short of nothing.
void BossShow::Fade(Fish& fish) {
    // From 1, 79 steps lead to 0.0125, which is below the limit of 0.01875. The half step of
    // margin absorbs rounding.
    if (m_TransVal < 1.5f * FadeStep)
        return;
    m_TransVal -= FadeStep;
    fish.Body().HideEffect("Effects");
    if (fish.FishType() == BoulderCrab)
        fish.Body().HideEffect(BoulderCrabRock);
    fish.Body().SetOpacity(m_TransVal);
}

void BossShow::End(const Fish& fish) {
    if (fish.IsBossFish() || m_ISBoss)
        GlobalAudioMgr::Instance().PlayerBGMusic();
    if (fish.IsRandomFishBoss() && SkillBar::Instance) {
        SkillBar::Instance->SetBossTime(0);
        if (!LastShow)
            SkillBar::Instance->PlayShowBossPanle(false);
    }
}

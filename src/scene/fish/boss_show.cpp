#include "scene/fish/boss_show.h"

#include "base/containers.h"
#include "base/not_built_yet.h"
#include "core/audio/global_audio_mgr.h"
#include "scene/fish/fish.h"

namespace {

using enum Audio::EffectBGType;

constexpr f32 AlarmTime = 2;       // Before the boss tune.
constexpr f32 LeavesAt = 0.99f;    // Of its path.
constexpr f32 FadeStep = 0.0125f;  // For each frame.

struct Tune {
    u8 FishType;
    Audio::EffectBGType Music;
};

constexpr Tune OwnTunes[] = {
    {96, Fish96_start15}, {102, Fish96_start15}, {97, Fish97_start16},   {98, Fish98_start17},
    {99, Fish98_start17}, {81, Fish98_start17},  {101, Fish101_start22},
};

}  // namespace

void BossShow::Begin(const Fish& fish) {
    *this = {};
    if (fish.IsBossFish()) {
        NotBuiltYet("SkillBar::ShowBossEffect");  // If it is open.
        m_bgsoundDelay = AlarmTime;
        GlobalAudioMgr::Instance().StopBgMusic();
        PlaySound(Audio::OrdianryMusic::m_bosscoming);
    }
    PlayBossAudio(fish.FishType());
    if (fish.IsRandomFishBoss())
        NotBuiltYet("SkillBar::SetBossName");  // If it is open: fish.Settings()->Name, then PlayShowBossPanle(true).
}

void BossShow::PlayBossAudio(u8 fishType) {
    const Tune* tune = FindIf(OwnTunes, [&](const Tune& own) { return own.FishType == fishType; });
    m_ISBoss = tune != nullptr;
    if (tune)
        GlobalAudioMgr::Instance().PlayerBGMusic(tune->Music);
}

void BossShow::Update(f32 delta, Fish& fish) {
    if (m_bgsoundDelay > 0) {
        m_bgsoundDelay -= delta;
        if (m_bgsoundDelay <= 0)
            GlobalAudioMgr::Instance().PlayerBGMusic(fish.FishID() % 2 == 0 ? EffectBGSound3 : EffectBGSound4);
    }
    if (!fish.IsRandomFishBoss())
        return;
    if (!LastShow)
        WatchTime(fish);
    if (LastShow)
        Fade(fish);
}

void BossShow::WatchTime(Fish& fish) {
    NotBuiltYet("SkillBar::BossTime");  // If it is open: 1 - fish.FishTime().
    if (fish.FishTime() < LeavesAt)
        return;
    NotBuiltYet("SkillBar::PlayShowBossPanle");  // If it is open: false.
    LastShow = true;
    if (const Ref<Node> dying = fish.Body().Model()->TryFind("Effects/Dead"); dying && !dying->IsActive())
        fish.Body().ShowEffect("Effects/Destroy");
}

// It stops one step short of nothing.
void BossShow::Fade(Fish& fish) {
    if (m_TransVal < 1.5f * FadeStep)
        return;
    m_TransVal -= FadeStep;
    fish.Body().HideEffect("Effects");
    fish.Body().SetOpacity(m_TransVal);
}

void BossShow::End(const Fish& fish) {
    if (fish.IsBossFish() || m_ISBoss)
        GlobalAudioMgr::Instance().PlayerBGMusic();
    if (fish.IsRandomFishBoss())
        NotBuiltYet("SkillBar::BossTime");  // If it is open: 0, and PlayShowBossPanle(false) unless LastShow.
}

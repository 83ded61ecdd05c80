/*
 * Follows the animator of a fish: OnCreate subscribes to its state changes, and each state entered
 * plays the voice for that fish type and the effect node of the same name.
 */
#include "scene/fish/dead.h"

#include "base/containers.h"
#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace {

using enum Audio::BossFishType;

constexpr f32 DeathEffectTime = 1.5f;

struct Voice {
    u8 FishType;
    std::string_view State;
    Audio::BossFishType m_BossTypeAudio;
};

constexpr Voice Voices[] = {
    {96, "Attack", Fish96_Attack}, {96, "Laugh", Fish96_speak1}, {96, "Dead", Fish96_Dead},
    {97, "Attack", Fish97_Attack}, {97, "Laugh", Fish97_Laugh},  {97, "Dead", Fish97_Dead},
    {98, "Attack", Fish98_Attack}, {98, "Laugh", Fish98_Laugh},  {98, "Dead", Fish98_Dead},
};

// A type and state without a row stay silent. Type 96 has two laughing lines, chosen with even
// odds.
void Speak(u8 fishType, std::string_view state) {
    const Voice* voice = FindIf(Voices, [&](const Voice& v) { return v.FishType == fishType && v.State == state; });
    if (!voice)
        return;
    const bool otherLine = voice->m_BossTypeAudio == Fish96_speak1 && Random::Shared().Chance(0.5);
    GlobalAudioMgr::Instance().PlayBossAudio(otherLine ? Fish96_speak2 : voice->m_BossTypeAudio);
}

}  // namespace

void Dead::OnCreate() {
    GetNode().Get<Animator>()->StateEntered.Add(this, [this](std::string_view state) { OnStateEnter(state); });
}

void Dead::OnStateEnter(std::string_view state) {
    Speak(m_FishType, state);
    const Ref<Node> effects = GetNode().TryFind("Effects");
    const Ref<Node> effect = effects ? effects->TryFind(state) : nullptr;
    if (!effect)
        return;
    // Switching off first restarts an effect that is still active from an earlier entry.
    effect->SetActive(false);
    effect->SetActive(true);
    if (state != "Dead")
        return;
    // Death replaces the leaving effect that BossShow may have started.
    if (const Ref<Node> leaving = effects->TryFind("Destroy"))
        leaving->SetActive(false);
    // The lambda holds its own reference to the node, which it hides after 1.5 seconds.
    After(DeathEffectTime, [effect] { effect->SetActive(false); });
}

/*
 * Loads clips into tables by number and plays them over three channels that Init creates. A
 * request looks its number up, and one that finds no entry ends there in silence. Short sounds go
 * through PlayOnce, tunes take the music channel, and a gift has the third while ApplyVolumes
 * holds the other two down. The fish, boss and slot tables are filled and cleared on request,
 * apart from the start-up load in LoadClips.
 */
#include "core/audio/global_audio_mgr.h"

#include <algorithm>

#include "base/containers.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/random.h"
#include "core/logic/init_logic.h"
#include "engine/audio/sound.h"
#include "engine/scene/node.h"

namespace {

using Tune = Audio::EffectBGType;

constexpr f32 VolumeUnderGift = 0.15f;
constexpr f64 ThrottleGap = 0.2;
constexpr int SkillSoundCount = 10;

// PlayerBGMusic plays these without remembering them, so the tune from before can be brought back
// afterwards.
constexpr std::array PassingTunes{Tune::EffectBGSound3, Tune::EffectBGSound4, Tune::Fish96_start15,
                                  Tune::Fish97_start16, Tune::Fish98_start17, Tune::Fish101_start22};
constexpr std::array RoomTunes{Tune::EffectBGSound10, Tune::EffectBGSound11, Tune::EffectBGSound12,
                               Tune::EffectBGSound13, Tune::EffectBGSound18, Tune::EffectBGSound19,
                               Tune::EffectBGSound20, Tune::EffectBGSound21};

// Loads numbered clips as far as the first gap.
template <class End>
std::map<u16, Audio> LoadRun(std::string_view pattern, u16 first, End end) {
    // An entry gets in only with a clip, which is why PlayOrdianryMusic and PlayCharmMusic may
    // dereference MyAudioClip unchecked. If number 5 is missing, 0 to 4 are kept and 6 is not
    // tried.
    std::map<u16, Audio> sounds;
    for (u16 number = first; number < static_cast<u16>(end); ++number) {
        Audio sound = Audio::CreateAudioClip(Format(pattern, number));
        if (!sound.MyAudioClip)
            break;
        sounds.emplace(number, std::move(sound));
    }
    return sounds;
}

}  // namespace

bool GlobalAudioMgr::Init() {
    const Ref<Node> node = Node::Create("Audio");
    node->SetPersistent();
    m_EffectChannel = &node->Add<SoundSource>();
    m_MusicChannel = &node->Add<SoundSource>();
    m_GiftChannel = &node->Add<SoundSource>();

    // Paired with the EndInit at the end of LoadClips, so the start-up step stays open until the
    // last clips are in.
    InitLogic::StartInit();
    Routines::Start(m_Lifetime, LoadClips());
    ApplyVolumes();
    PlayerBGMusic(Tune::EffectBGSound2);
    return true;
}

Routine GlobalAudioMgr::LoadClips() {
    // Init asks for a tune right after starting this routine, so the tunes come before the first
    // wait. A missing clip still takes its place in the list, since the position has to equal the
    // tune's number.
    for (int number = 0; number < static_cast<int>(Tune::MaxValue); ++number)
        m_listBGAudio.push_back(Audio::CreateAudioClip(Format("bgm{0}", number)));
    co_await EndOfFrame();
    m_listOrdianryAudio = LoadRun("0{0}", 0, Audio::OrdianryMusic::MaxValue);
    co_await EndOfFrame();
    m_listSkillAudio = LoadRun("S{0}", 0, SkillSoundCount);
    InitLogic::EndInit();
}

void GlobalAudioMgr::SetBGMusicVolue(f32 volume) {
    m_BgValue = volume;
    ApplyVolumes();
}

void GlobalAudioMgr::SetMusicVolue(f32 volume) {
    m_Value = volume;
    ApplyVolumes();
}

void GlobalAudioMgr::ApplyVolumes() {
    if (!m_EffectChannel)
        return;
    // With the default 0.25, a gift brings the effect and music channels down to 0.0375, while its
    // own channel stays at 0.25.
    const f32 factor = m_GiftSounds ? VolumeUnderGift : 1;
    m_EffectChannel->SetVolume(m_BgValue * factor);
    m_MusicChannel->SetVolume(m_Value * factor);
    m_GiftChannel->SetVolume(m_BgValue);
}

void GlobalAudioMgr::PlayerBGMusic(Tune type) {
    // Remembered even when the tune is not loaded or is playing already.
    if (std::ranges::count(PassingTunes, type) == 0)
        m_tmpBGClicp = type;
    const Audio* tune = At(m_listBGAudio, static_cast<int>(type));
    if (tune && (m_MusicChannel->Clip() != tune->MyAudioClip || !m_MusicChannel->IsPlaying()))
        m_MusicChannel->Play(tune->MyAudioClip, true);
}

void GlobalAudioMgr::PlayerBGMusic() {
    // Without the stop, a remembered tune that is still playing would be left to go on instead of
    // starting again.
    StopBgMusic();
    PlayerBGMusic(m_tmpBGClicp);
}

void GlobalAudioMgr::PlayRoomBG() {
    PlayerBGMusic(*Random::Shared().Pick(RoomTunes));
}

void GlobalAudioMgr::StopBgMusic() {
    if (m_MusicChannel)
        m_MusicChannel->Stop();
}

void GlobalAudioMgr::PlayOrdianryMusic(Audio::OrdianryMusic index, f32 volume) {
    // m_None is -1 and becomes 65535 here, a number that LoadRun never stores, so it plays
    // nothing.
    const Audio* sound = Find(m_listOrdianryAudio, static_cast<u16>(index));
    if (sound && PassesThrottle(index, *sound->MyAudioClip))
        PlayOnce(sound, volume);
}

// Only the sounds listed in m_AudioObjectPool are held back. A pass also books the silence: after
// a clip of 1 second, the same sound is refused for 1.2 seconds, and a refused request does not
// lengthen that.
bool GlobalAudioMgr::PassesThrottle(Audio::OrdianryMusic index, const SoundClip& clip) {
    const auto throttle = std::ranges::find(m_AudioObjectPool, index, &AudioObject::OrdianryMusicType);
    if (throttle == m_AudioObjectPool.end())
        return true;
    if (FrameTime::RealNowMs() < throttle->SilentUntilMs)
        return false;
    throttle->SilentUntilMs = FrameTime::RealNowMs() + FrameTime::Milliseconds(clip.Length() + ThrottleGap);
    return true;
}

void GlobalAudioMgr::PlayBossDead(u16 index, f32 volume) {
    // Goes past the throttle, unlike PlayOrdianryMusic.
    PlayOnce(Find(m_listOrdianryAudio, index), volume);
}

void GlobalAudioMgr::PlayCharmMusic(Audio::OrdianryMusic index) {
    const Audio* sound = Find(m_listOrdianryAudio, static_cast<u16>(index));
    if (!sound)
        return;
    m_GiftSounds = true;
    ApplyVolumes();
    m_GiftChannel->Play(sound->MyAudioClip);
    // The timer of an earlier gift must not outlive it. With clips of 2 seconds begun at 0 and at
    // 1, the first timer would raise the volumes at 2, while the second gift sounds until 3.
    m_GiftTimer.Stop();
    m_GiftTimer = Routines::After(m_Lifetime, sound->MyAudioClip->Length(), [this] {
        m_GiftSounds = false;
        ApplyVolumes();
    });
}

void GlobalAudioMgr::InitFishAudio() {
    m_fishAudio = LoadRun("fish{0}", 0, Audio::FishAudioType::MaxValue);
}

void GlobalAudioMgr::InitBossAudio() {
    m_BossAudio = LoadRun("Boss{0}", 1, Audio::BossFishType::MaxValue);
}

void GlobalAudioMgr::UnLoadFishAudio() {
    m_fishAudio.clear();
    m_BossAudio.clear();
}

void GlobalAudioMgr::PlayFishAudio(u16 key) {
    PlayOnce(Find(m_fishAudio, key));
}

void GlobalAudioMgr::PlayBossAudio(u16 key) {
    PlayOnce(Find(m_BossAudio, key));
}

void GlobalAudioMgr::PlayFishDeadAudio(u8 fishType) {
    const DeathSounds sounds = FindDeathSounds(fishType);
    // A chance of 0 has to be caught here, because a roll of 0 would pass the comparison below.
    if (sounds.Keys.empty() || sounds.Chance <= 0)
        return;
    // The chance is a fraction: 0.25 is held against the roll as 25, and 1 becomes 100, which
    // passes every time.
    if (Truncate<i32>(sounds.Chance * 100) >= Random::Shared().Range(0, 100))
        PlayFishAudio(*Random::Shared().Pick(sounds.Keys));
}

void GlobalAudioMgr::LoadShzXmlAudio() {
    using enum Audio::SHZ_XMLType;
    // Runs over the enum's order, so a sound added between these two is loaded as well. Main_SHZ
    // lies behind the end and is left to PlayShzMusic.
    for (u16 key = static_cast<u16>(start); key <= static_cast<u16>(ZhongYiTang3); ++key) {
        if (const Audio::SHZ_XMLType sound{key}; sound != Maix)
            m_ShzXmlAudio[key] = Audio::CreateAudioClip(sound);
    }
    if (m_MusicChannel)
        m_MusicChannel->Play(nullptr);
}

void GlobalAudioMgr::playShzxml(Audio::SHZ_XMLType key) {
    PlayOnce(Find(m_ShzXmlAudio, static_cast<u16>(key)));
}

void GlobalAudioMgr::PlayShzMusic() {
    // Loaded at the first call and kept outside the table, so UnLoadSHZAudio does not drop it. The
    // remembered tune is not touched, and PlayerBGMusic without a type can bring it back.
    if (!m_ShzMusic.MyAudioClip)
        m_ShzMusic = Audio::CreateAudioClip(Audio::SHZ_XMLType::Main_SHZ);
    if (m_MusicChannel && m_ShzMusic.MyAudioClip)
        m_MusicChannel->Play(m_ShzMusic.MyAudioClip, true);
}

void GlobalAudioMgr::PlayOnce(const Audio* sound, f32 volume) {
    // The sound is null when its lookup failed, and the channel is empty until Init has run.
    if (sound && m_EffectChannel)
        m_EffectChannel->PlayOnce(sound->MyAudioClip, volume);
}

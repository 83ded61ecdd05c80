// The client's one sound service: looping tunes, short sounds and the gift sound, each on a channel of its own. Asking
// for a sound that is not loaded plays nothing.
#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "base/hook.h"
#include "base/ref.h"
#include "base/singleton.h"
#include "core/audio/audio.h"
#include "engine/routine.h"

class SoundSource;

class GlobalAudioMgr : public Singleton<GlobalAudioMgr> {
public:
    struct DeathSounds {
        std::span<const u16> Keys;
        f32 Chance = 0;
    };
    // What the settings document says of a fish type; no keys for an unknown one.
    static inline Hook<DeathSounds(u8 fishType)> FindDeathSounds;

    // Nothing is needed before Init.
    void GlobalInit() {}
    // A start-up step: makes the channels, starts loading, and plays the opening tune.
    bool Init();

    // The names are crossed, as they are in the stored settings: "BG" is the effect channel, the other the music.
    void SetBGMusicVolue(f32 volume);
    void SetMusicVolue(f32 volume);
    f32 BgValue() const { return m_BgValue; }
    f32 Value() const { return m_Value; }

    // Loops a tune, or lets it go on if it is playing. All but those of bosses and special moments are remembered.
    void PlayerBGMusic(Audio::EffectBGType type);
    // Restarts the remembered tune.
    void PlayerBGMusic();
    // Any of the table tunes; rooms have none of their own.
    void PlayRoomBG();
    void StopBgMusic();

    void PlayOrdianryMusic(Audio::OrdianryMusic index, f32 volume = 1);
    // A short sound by the number that the settings document gives.
    void PlayBossDead(u16 index, f32 volume = 1);
    // The other channels are lowered while a gift sounds.
    void PlayCharmMusic(Audio::OrdianryMusic index);

    // Loaded from the start of a table to its end.
    void InitFishAudio();
    void InitBossAudio();
    void UnLoadFishAudio();
    void PlayFishAudio(u16 key);
    void PlayBossAudio(u16 key);
    void PlayBossAudio(Audio::BossFishType key) { PlayBossAudio(static_cast<u16>(key)); }
    // One of the type's death sounds, by its chance.
    void PlayFishDeadAudio(u8 fishType);

    // Loading the slot game's sounds also silences the tune.
    void LoadShzXmlAudio();
    void playShzxml(Audio::SHZ_XMLType key);
    // Loops the slot game's own tune in place of the hall's.
    void PlayShzMusic();
    void UnLoadSHZAudio() { m_ShzXmlAudio.clear(); }
    void DestroyShzXmlAudio() { UnLoadSHZAudio(); }

private:
    using SoundTable = std::map<u16, Audio>;

    // A sound that comes in showers, and so may not start again until it has died away.
    struct AudioObject {
        Audio::OrdianryMusic OrdianryMusicType;
        i64 SilentUntilMs = 0;
    };

    Routine LoadClips();
    bool PassesThrottle(Audio::OrdianryMusic index, const SoundClip& clip);
    void PlayOnce(const Audio* sound, f32 volume = 1);
    void ApplyVolumes();

    Lifetime m_Lifetime;
    Ref<SoundSource> m_EffectChannel;
    Ref<SoundSource> m_MusicChannel;
    Ref<SoundSource> m_GiftChannel;
    RoutineHandle m_GiftTimer;

    std::vector<Audio> m_listBGAudio;
    SoundTable m_listOrdianryAudio;
    SoundTable m_listSkillAudio;
    SoundTable m_fishAudio;
    SoundTable m_BossAudio;
    SoundTable m_ShzXmlAudio;
    Audio m_ShzMusic;

    f32 m_BgValue = 0.25f;
    f32 m_Value = 0.25f;
    bool m_GiftSounds = false;
    Audio::EffectBGType m_tmpBGClicp = Audio::EffectBGType::EffectBGSound1;
    std::array<AudioObject, 3> m_AudioObjectPool{{{Audio::OrdianryMusic::FishGetGold},
                                                  {Audio::OrdianryMusic::FishGetGold2},
                                                  {Audio::OrdianryMusic::m_UserGetGold}}};
};

// Short for the commonest call.
inline void PlaySound(Audio::OrdianryMusic sound) {
    GlobalAudioMgr::Instance().PlayOrdianryMusic(sound);
}

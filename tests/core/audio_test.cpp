/*
 * Drives GlobalAudioMgr in a stepped engine and judges it by the clips that reach
 * SoundSource::Played. The fixture records each clip's path, less the common folder, and the
 * latest volume, so a request that is ignored leaves no entry in played. Init has to be followed
 * by a few frames before loading counts as complete, and the fixture runs them before it starts to
 * listen.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "core/audio/global_audio_mgr.h"
#include "core/logic/init_logic.h"
#include "engine/audio/sound.h"
#include "tests/support/stepped_engine.h"

using testing::ElementsAre;
using Sound = Audio::OrdianryMusic;
using Tune = Audio::EffectBGType;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        audio.Init();
        EXPECT_FALSE(InitLogic::IsCompletion());
        engine.RunFrames(3);
        EXPECT_TRUE(InitLogic::IsCompletion());
        SoundSource::Played.Add(lifetime, [this](const SoundClip& clip, f32 volume) {
            played.push_back(clip.Path().substr(std::string_view("ExtraRes/Audio/").size()));
            lastVolume = volume;
        });
    }

    SteppedEngine engine;
    GlobalAudioMgr& audio = GlobalAudioMgr::Instance();
    Lifetime lifetime;
    std::vector<std::string> played;
    f32 lastVolume = 0;
};

TEST_F(AudioTest, ATuneGoesOnWhenAskedForAgainAndComesBackAfterABoss) {
    audio.PlayerBGMusic(Tune::EffectBGSound10);
    audio.PlayerBGMusic(Tune::EffectBGSound10);
    audio.PlayerBGMusic(Tune::Fish96_start15);
    // Without an argument the tune from before the boss comes back, and a second such call starts
    // it again; asking twice for the same tune by name did not.
    audio.PlayerBGMusic();
    audio.PlayerBGMusic();
    EXPECT_THAT(played, ElementsAre("bgm4", "bgm9", "bgm4", "bgm4"));
}

TEST_F(AudioTest, OnlyLoadedSoundsPlay) {
    for (const Sound sound : {Sound::m_None, Sound::m_Shot_2, Sound::BossDead, Sound::MaxValue})
        audio.PlayOrdianryMusic(sound);
    audio.PlayCharmMusic(Sound{200});
    // Boss sounds play only between InitBossAudio and UnLoadFishAudio, so of the three calls one
    // is heard.
    audio.PlayBossAudio(1);
    audio.InitBossAudio();
    audio.PlayBossAudio(11);
    audio.UnLoadFishAudio();
    audio.PlayBossAudio(11);
    audio.LoadShzXmlAudio();
    using enum Audio::SHZ_XMLType;
    for (const auto key : {None, Getinto, Maix, ZhongYiTang3, Main_SHZ})
        audio.playShzxml(key);
    EXPECT_THAT(played, ElementsAre("010", "062", "Boss11", "SHZ_Audio/Getinto", "SHZ_Audio/SHZ/ZhongYiTang3"));
}

TEST_F(AudioTest, AGoldSoundWaitsUntilItHasDiedAway) {
    PlaySound(Sound::FishGetGold);
    engine.RunFor(0.2f);
    PlaySound(Sound::FishGetGold);
    PlaySound(Sound::FishGetGold2);
    engine.RunFor(3);
    PlaySound(Sound::FishGetGold);
    EXPECT_THAT(played, ElementsAre("044", "045", "044"));
}

TEST_F(AudioTest, AGiftLowersTheOtherSoundsUntilItEnds) {
    audio.SetBGMusicVolue(0.8f);
    audio.PlayCharmMusic(Sound::m_Gift1);
    EXPECT_FLOAT_EQ(lastVolume, 0.8f);
    PlaySound(Sound::m_Shot_1);
    // 0.12 is 0.8 * 0.15. lastVolume changes only when a clip starts, hence a new shot for each
    // reading.
    EXPECT_FLOAT_EQ(lastVolume, 0.12f);
    engine.RunFor(10);
    PlaySound(Sound::m_Shot_1);
    EXPECT_FLOAT_EQ(lastVolume, 0.8f);
}

TEST_F(AudioTest, DeathSoundsPlayByTheirChance) {
    static constexpr u16 Keys[]{3};
    GlobalAudioMgr::FindDeathSounds = [](u8 percent) { return GlobalAudioMgr::DeathSounds{Keys, percent / 100.0f}; };
    Random::Shared().Seed(1);
    audio.InitFishAudio();
    for (const u8 percent : {0, 50, 100}) {
        played.clear();
        for (int i = 0; i < 1000; ++i)
            audio.PlayFishDeadAudio(percent);
        // Of 1000 tries, percent * 10 should sound: exactly 0 and 1000 at the ends, and 500 give
        // or take 60 in the middle, almost four standard deviations of about 16.
        EXPECT_NEAR(static_cast<f64>(played.size()), percent * 10, percent == 50 ? 60 : 0);
    }
}

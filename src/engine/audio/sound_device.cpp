#include "engine/audio/sound_device.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/sound.h"

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 48;

// What a mixer channel last played.
struct Channel {
    const SoundSource* Source = nullptr;
    std::shared_ptr<SoundClip> Clip;
    SoundDevice::Voice Voice = SoundDevice::Voice::Once;
    f32 Scale = 1;
};

std::vector<Channel> channels;  // Empty while the device is closed.

// When all are busy the oldest one-shot gives way; clips are tagged so that they never do.
constexpr int OneShotGroup = 1;
constexpr int ClipGroup = 2;

int FreeChannel() {
    const int idle = Mix_GroupAvailable(-1);
    return idle >= 0 ? idle : Mix_GroupOldest(OneShotGroup);
}

void SetChannelVolume(int index) {
    const Channel& channel = channels[index];
    Mix_Volume(index, Truncate<int>(std::clamp(channel.Source->Volume() * channel.Scale, 0.f, 1.f) * MIX_MAX_VOLUME));
}

template <class Action>
void ForEachChannelOf(const SoundSource& source, Action action) {
    for (int index = 0; index < static_cast<int>(channels.size()); ++index)
        if (channels[index].Source == &source)
            action(index);
}

void Silence(int index) {
    Mix_HaltChannel(index);
    channels[index] = {};
}

// The sound library writes a dozen lines to stderr for every device that it cannot open. A machine without a sound
// card is an ordinary place to play, so it is told once, in our words, instead.
void QuietSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

void SayThereIsNoSound() {
    static bool said = false;
    if (std::exchange(said, true))
        return;
    fmt::print("Morvane found no sound device here, so it plays without sound.\n");
    std::fflush(stdout);
}

}  // namespace

void SoundDevice::Open() {
    snd_lib_error_set_handler(QuietSoundLibrary);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SayThereIsNoSound();
        return;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0) {
        channels.resize(Mix_AllocateChannels(ChannelCount));
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SayThereIsNoSound();
    }
}

void SoundDevice::Close() {
    if (channels.empty())
        return;
    Mix_HaltChannel(-1);
    channels.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(const SoundSource& source, const std::shared_ptr<SoundClip>& clip, Voice voice, float scale) {
    const int index = channels.empty() ? -1 : FreeChannel();
    if (index < 0)
        return;
    if (!clip->m_Samples)
        clip->m_Samples = Mix_LoadWAV(clip->m_File.File.c_str());
    if (!clip->m_Samples) {
        ContentError("The sound {} cannot be played: {}", clip->Path(), Mix_GetError());
        return;
    }
    Silence(index);
    channels[index] = {&source, clip, voice, scale};
    Mix_GroupChannel(index, voice == Voice::Once ? OneShotGroup : ClipGroup);
    SetChannelVolume(index);
    Mix_PlayChannel(index, clip->m_Samples, voice == Voice::LoopedClip ? -1 : 0);
}

void SoundDevice::StopClip(const SoundSource& source) {
    ForEachChannelOf(source, [](int index) {
        const Channel channel = channels[index];
        if (channel.Voice != Voice::Once)
            Silence(index);
        // A tune takes megabytes, so only the one that plays stays in memory.
        if (channel.Voice == Voice::LoopedClip)
            Mix_FreeChunk(std::exchange(channel.Clip->m_Samples, nullptr));
    });
}

void SoundDevice::StopAll(const SoundSource& source) {
    ForEachChannelOf(source, Silence);
}

void SoundDevice::ApplyVolume(const SoundSource& source) {
    ForEachChannelOf(source, SetChannelVolume);
}

SoundClip::~SoundClip() {
    if (m_Samples)
        Mix_FreeChunk(m_Samples);
}

#pragma once

#include <memory>

class SoundClip;
class SoundSource;

// The sound card, through SDL_mixer. While it is not open every call does nothing.
class SoundDevice {
public:
    enum class Voice { Once, Clip, LoopedClip };

    // With no sound device the game simply stays silent.
    static void Open();
    static void Close();

    static void Play(const SoundSource& source, const std::shared_ptr<SoundClip>& clip, Voice voice, float scale);
    static void StopClip(const SoundSource& source);
    static void StopAll(const SoundSource& source);
    static void ApplyVolume(const SoundSource& source);
};

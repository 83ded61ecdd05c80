#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/callback.h"
#include "base/vector_math.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"

struct Mix_Chunk;

// A sound or a tune. Its samples are read when it is first heard, so loading is cheap and needs no sound device.
class SoundClip {
public:
    static constexpr std::array Extensions{".wav"};
    static std::shared_ptr<SoundClip> Load(const ResourceFile& file);

    SoundClip(ResourceFile file, f32 length) : m_File(std::move(file)), m_Length(length) {}
    SoundClip(const SoundClip&) = delete;
    ~SoundClip();

    const std::string& Path() const { return m_File.Path; }
    // In seconds.
    f32 Length() const { return m_Length; }

private:
    friend class SoundDevice;

    ResourceFile m_File;
    f32 m_Length;
    Mix_Chunk* m_Samples = nullptr;
};

// A channel that plays one clip at a time, and any number of one-shots beside it. It behaves the same with no sound
// device, only silently. A null clip plays nothing.
class SoundSource : public Component {
public:
    // Told of every sound as it starts, with the volume at which it is heard.
    static inline Listeners<const SoundClip&, f32> Played;

    ~SoundSource() override;

    // Replaces what is playing, and starts from the beginning.
    void Play(std::shared_ptr<SoundClip> clip, bool loop = false);
    void Stop();
    // Of the clip; one-shots do not count.
    bool IsPlaying() const;
    const std::shared_ptr<SoundClip>& Clip() const { return m_Clip; }
    bool IsLooping() const { return m_Loop; }

    // The scale is multiplied by the source's volume.
    void PlayOnce(const std::shared_ptr<SoundClip>& clip, f32 scale = 1);

    // From 0 to 1. It applies at once, also to one-shots that are sounding.
    f32 Volume() const { return m_Volume; }
    void SetVolume(f32 volume);

private:
    std::shared_ptr<SoundClip> m_Clip;
    i64 m_EndMs = 0;  // By the real frame clock.
    f32 m_Volume = 1;
    bool m_Loop = false;
    bool m_Playing = false;
};

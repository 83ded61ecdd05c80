/*
 * Measures WAV files from their headers, and plays clips and one-shots for a source through
 * SoundDevice. The source works out for itself when its clip ends, by the real frame clock, so
 * IsPlaying never asks the device.
 */
#include "engine/audio/sound.h"

#include <fstream>

#include "base/log.h"
#include "engine/audio/sound_device.h"
#include "engine/frame_time.h"

namespace {

u32 LittleEndian32(const char* bytes) {
    // Starts from the highest byte. The cast to u8 keeps bytes above 127 from being sign-extended
    // over the others: 44 AC 00 00 in hex gives 44100.
    u32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<u8>(bytes[i]);
    return value;
}

// Walks the chunk headers of a WAV file as far as its samples.
std::optional<f32> ReadLength(std::istream& file) {
    char header[12];
    if (!file.read(header, 12) || std::string_view(header, 4) != "RIFF" || std::string_view(header + 8, 4) != "WAVE")
        return std::nullopt;
    u32 bytesPerSecond = 0;
    while (file.read(header, 8)) {
        const std::string name(header, 4);
        const u32 size = LittleEndian32(header + 4);
        // Worked out before the format is read, which moves the position. Chunks are padded to an
        // even size, so one of 5 bytes takes up 6.
        const std::streamoff next = std::streamoff(file.tellg()) + size + size % 2;
        // The format has to come first, or there is no rate to divide by. 176400 bytes at 88200 a
        // second last 2 seconds.
        if (name == "data" && bytesPerSecond > 0)
            return static_cast<f32>(size) / static_cast<f32>(bytesPerSecond);
        if (name == "fmt " && file.read(header, 12))
            bytesPerSecond = LittleEndian32(header + 8);
        file.seekg(next);
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::Load(const ResourceFile& file) {
    std::ifstream stream(file.File, std::ios::binary);
    if (const auto length = ReadLength(stream))
        return std::make_shared<SoundClip>(file, *length);
    ContentError("{} is not a WAV file", file.File.string());
    return nullptr;
}

void SoundSource::Play(std::shared_ptr<SoundClip> clip, bool loop) {
    // Comes first so that a null clip still ends the old one.
    Stop();
    m_Clip = std::move(clip);
    m_Loop = loop;
    if (!m_Clip)
        return;
    m_Playing = true;
    m_EndMs = FrameTime::RealNowMs() + FrameTime::Milliseconds(m_Clip->Length());
    SoundDevice::Play(*this, m_Clip, loop ? SoundDevice::Voice::LoopedClip : SoundDevice::Voice::Clip, 1);
    Played.Notify(*m_Clip, m_Volume);
}

void SoundSource::Stop() {
    m_Playing = false;
    SoundDevice::StopClip(*this);
}

bool SoundSource::IsPlaying() const {
    return m_Playing && (m_Loop || FrameTime::RealNowMs() < m_EndMs);
}

// Leaves the clip, its end time and m_Playing alone, so a one-shot neither interrupts the clip nor
// changes IsPlaying.
void SoundSource::PlayOnce(const std::shared_ptr<SoundClip>& clip, f32 scale) {
    if (!clip)
        return;
    SoundDevice::Play(*this, clip, SoundDevice::Voice::Once, scale);
    Played.Notify(*clip, m_Volume * scale);
}

void SoundSource::SetVolume(f32 volume) {
    m_Volume = Clamp01(volume);
    SoundDevice::ApplyVolume(*this);
}

SoundSource::~SoundSource() {
    // The device's channels hold a bare pointer to this source and read its volume through it, so
    // they must let go before it is gone.
    SoundDevice::StopAll(*this);
}

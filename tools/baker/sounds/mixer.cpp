/*
 * Mixes a score down to the bytes of a WAV file. Notes are summed into one or two channels, each
 * channel gets its reverb, and then a tune's tail is folded into its start while an effect's tail
 * is trimmed. A single gain for all channels is worked out last, since the earlier steps change
 * the loudness. The channels must end up equally long, because ToWav takes the number of frames
 * from the first.
 */
#include "tools/baker/sounds/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "tools/baker/sounds/voice.h"

namespace baker {
namespace {

using Channels = std::vector<Samples>;

constexpr float EffectLoudness = 0.3f;
constexpr float TuneLoudness = 0.27f;
constexpr float HighestPeak = 0.92f;
constexpr float Silence = 1e-4f;
constexpr float ReverbTail = 1.8f;

Channels SumNotes(const Score& score, size_t channelCount) {
    Channels channels(channelCount);
    // Tunes play the same few notes again and again.
    std::map<std::tuple<const Instrument*, float, float, float>, Samples> sung;
    for (const Note& note : score.notes) {
        // Start, gain and pan are left out of the key because they are applied below, to the
        // finished samples. The score holds the instruments alive, so their addresses can identify
        // them.
        Samples& samples = sung[{note.instrument.get(), note.pitch, note.length, note.glide}];
        if (samples.empty())
            samples = Sing(note);
        const size_t start = ToSamples(note.start);
        // Pan -1 to 1 becomes an angle of 0 to a quarter turn. The squares of cosine and sine add
        // up to 1, so a note keeps its power wherever it sits; in the centre both sides get about
        // 0.707. Mono ignores the pan.
        const float angle = (1 + note.pan) * std::numbers::pi_v<float> / 4;
        for (size_t side = 0; side < channelCount; ++side) {
            const float gain = note.gain * (channelCount == 1 ? 1 : side == 0 ? std::cos(angle) : std::sin(angle));
            Samples& channel = channels[side];
            channel.resize(std::max(channel.size(), start + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i)
                channel[start + i] += samples[i] * gain;
        }
    }
    return channels;
}

// A ring buffer. Oldest returns the sample pushed a full length ago, so it has to be read before
// Push overwrites it.
class Delay {
public:
    explicit Delay(size_t length) : m_Line(length) {}

    float Oldest() const { return m_Line[m_At]; }
    void Push(float sample) {
        m_Line[m_At] = sample;
        m_At = m_At + 1 == m_Line.size() ? 0 : m_At + 1;
    }

private:
    Samples m_Line;
    size_t m_At = 0;
};

// Four damped echoes side by side, smeared by two all-pass filters. Each side gets a slightly different room.
void AddReverb(Samples& samples, float amount, size_t side) {
    constexpr float Feedback = 0.82f, Brightness = 0.45f, Smear = 0.6f, BassCut = 0.03f;
    constexpr float AgainstDenormals = 1e-12f;
    // The right side's lines are 46 samples longer, about a millisecond, so the two tails differ.
    const size_t spread = side * 46;
    Delay echoes[] = {Delay(1361 + spread), Delay(1583 + spread), Delay(1777 + spread), Delay(1951 + spread)};
    Delay diffusers[] = {Delay(509 + spread), Delay(191 + spread)};
    float damped[std::size(echoes)] = {};
    float bass = 0;

    // The longest echo goes round about 40 times in these 1.8 seconds, and 0.82 to the power of 40
    // is roughly 0.0003, so little is cut off.
    samples.resize(samples.size() + ToSamples(ReverbTail));
    for (float& sample : samples) {
        // A slow running average follows the bass, which is taken out of what enters the echoes so
        // that it does not build up there.
        bass += (sample + AgainstDenormals - bass) * BassCut;
        float wet = 0;
        for (size_t i = 0; i < std::size(echoes); ++i) {
            // This low-pass sits inside the loop, so treble loses more than bass on each round.
            // Feedback has to stay below 1 for the echoes to die.
            damped[i] += (echoes[i].Oldest() - damped[i]) * Brightness;
            echoes[i].Push(sample - bass + damped[i] * Feedback + AgainstDenormals);
            wet += damped[i];
        }
        for (Delay& diffuser : diffusers) {
            const float fed = wet + diffuser.Oldest() * Smear;
            wet = diffuser.Oldest() - fed * Smear;
            diffuser.Push(fed);
        }
        sample += wet * amount / 2;
    }
}

// What rings on past the end is heard at the start, exactly as when the tune is played twice.
void CloseLoop(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap several times: with a length of 4,
    // sample 9 lands on sample 1.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

// Meant for a single channel, as two sides could be trimmed to different lengths.
void TrimTail(Samples& samples) {
    constexpr float Inaudible = 0.006f;
    const float threshold = Loudness(samples) * Inaudible;
    // Equality counts as inaudible, so a wholly silent sound, whose threshold is 0, is emptied
    // rather than kept.
    while (!samples.empty() && std::abs(samples.back()) <= threshold)
        samples.pop_back();
    // The last eighth fades linearly to 0, hiding the cut. Under 8 samples there is no fade, and
    // no division by 0.
    const size_t fade = samples.size() / 8;
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

float GainFor(const Channels& channels, float wantedLoudness) {
    float loudness = 0;
    float peak = 0;
    for (const Samples& samples : channels) {
        loudness = std::max(loudness, Loudness(samples));
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
    }
    if (!(loudness > Silence))
        throw std::runtime_error("the sound is silent");
    // The smaller gain wins. With a loudness of 0.1, a peak of 0.5 and 0.3 wanted, loudness asks
    // for 3 but the peak allows only 1.84. The limit also keeps samples within 16 bits in ToWav.
    return std::min(wantedLoudness / loudness, HighestPeak / peak);
}

std::string ToWav(const Channels& channels, float gain) {
    constexpr size_t HeaderSize = 44, FormatSize = 16, Pcm = 1;
    const size_t frameSize = channels.size() * sizeof(std::int16_t);
    const size_t dataSize = channels[0].size() * frameSize;
    std::string file(HeaderSize + dataSize, '\0');
    char* out = file.data();
    const auto tag = [&](std::string_view text) { out = std::ranges::copy(text, out).out; };
    // Writes the low byte first, as WAV requires, and moves `out` on, so the calls below must
    // follow the order of the header.
    const auto number = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            *out++ = static_cast<char>(value >> 8 * i);
    };
    tag("RIFF");
    // RIFF counts only what follows its own size field, hence 8 bytes fewer.
    number(file.size() - 8, 4);
    tag("WAVEfmt ");
    number(FormatSize, 4);
    number(Pcm, 2);
    number(channels.size(), 2);
    number(SampleRate, 4);
    number(SampleRate * frameSize, 4);
    number(frameSize, 2);
    number(16, 2);
    tag("data");
    number(dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& samples : channels)
            number(static_cast<std::uint16_t>(static_cast<std::int16_t>(samples[i] * gain * INT16_MAX)), 2);
    }
    return file;
}

}  // namespace

std::string MixToWav(const Score& score) {
    const bool tune = score.loopLength > 0;
    Channels channels = SumNotes(score, tune ? 2 : 1);
    for (size_t side = 0; side < channels.size(); ++side) {
        // The reverb comes before the loop is closed or the tail trimmed, since both work on the
        // tail it adds.
        AddReverb(channels[side], score.reverb, side);
        if (tune)
            CloseLoop(channels[side], ToSamples(score.loopLength));
        else
            TrimTail(channels[side]);
    }
    return ToWav(channels, GainFor(channels, score.gain * (tune ? TuneLoudness : EffectLoudness)));
}

}  // namespace baker

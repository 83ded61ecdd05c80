/*
 * Synthesises a note by adding up its layers and scaling the sum to loudness 1. Each layer runs a
 * source, either Tone or Noise, which AddLayer retunes once per block and then asks for one sample
 * at a time. Pitch and level come from Frequency and Envelope, both pure functions of the time
 * since the note began. Tune has to precede the first Next, as it sets the sources' coefficients.
 */
#include "tools/baker/sounds/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace baker {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
// Pitch and envelope are worked out once for this many samples.
constexpr size_t Block = 32;
// Below half the sample rate, so that neither a pitch nor a harmonic in the wave table folds back
// as a false tone.
constexpr float HighestFrequency = 15000;
// A layer that only decays is inaudible after this many time constants.
constexpr float DecaysToSilence = 6;

// One cycle of a wave, read by a phase that wraps at 2^32.
class Wave {
public:
    Wave(const std::vector<float>& harmonics, float frequency) {
        // Harmonics from the limit upwards are left out: at 440 Hz the 34th, 14960 Hz, is the last
        // to fit. A frequency of 0 admits them all, while one at the limit leaves the table
        // silent.
        for (size_t n = 1; n <= harmonics.size() && static_cast<float>(n) * frequency < HighestFrequency; ++n) {
            // One entry more than a cycle holds, equal to the first because of the remainder, lets
            // the lookup read index + 1 without wrapping.
            for (size_t i = 0; i <= Size; ++i)
                m_Table[i] += harmonics[n - 1] * std::sin(Turn * static_cast<float>(i * n % Size) / Size);
        }
    }

    float operator()(std::uint32_t phase) const {
        // The top 9 bits choose one of 512 entries and the lower 23 say how far to blend towards
        // the next.
        const size_t index = phase >> FractionBits;
        const float fraction = static_cast<float>(phase & ((1u << FractionBits) - 1)) / (1u << FractionBits);
        return m_Table[index] + (m_Table[index + 1] - m_Table[index]) * fraction;
    }

private:
    static constexpr int FractionBits = 23;
    static constexpr size_t Size = size_t{1} << (32 - FractionBits);
    std::array<float, Size + 1> m_Table{};
};

std::uint32_t ToPhase(float cycles) {
    // Going through a signed 64-bit integer makes negative and large values wrap: -0.25 cycles
    // becomes three quarters of a turn. Converting a float outside the range straight to 32
    // unsigned bits is undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 0x1p32f));
}

class Tone {
public:
    Tone(const Layer& layer, float frequency) : m_Layer(layer), m_Wave(layer.harmonics, frequency) {}

    void Tune(float frequency, float time) {
        m_Step = ToPhase(frequency / SampleRate);
        m_ModulatorStep = ToPhase(frequency * m_Layer.fmRatio / SampleRate);
        // The modulation index is in radians and phases are in cycles, hence the division by a
        // turn.
        m_Depth = m_Layer.fm / Turn * std::exp(-time / m_Layer.fmDecay);
    }

    float Next() {
        // The phase carries on across calls to Tune, so a change of pitch bends the wave without a
        // jump.
        m_Phase += m_Step;
        m_ModulatorPhase += m_ModulatorStep;
        return m_Wave(m_Layer.fm == 0 ? m_Phase : m_Phase + ToPhase(m_Depth * ms_Sine(m_ModulatorPhase)));
    }

private:
    static inline const Wave ms_Sine{{1}, 0};
    // Only a reference: the layer must outlive the tone.
    const Layer& m_Layer;
    Wave m_Wave;
    std::uint32_t m_Phase = 0, m_Step = 0, m_ModulatorPhase = 0, m_ModulatorStep = 0;
    float m_Depth = 0;
};

// White noise through a state-variable band-pass filter, about as strong as a tone whatever the band.
class Noise {
public:
    explicit Noise(const Layer& layer) : m_Damping(1 / layer.sharpness) {}

    void Tune(float frequency, float) {
        // The frequency has to be above 0 and below half the sample rate, where the tangent runs
        // off to infinity.
        m_Tuning = std::tan(Turn / 2 * frequency / SampleRate);
        m_Feedback = 1 / (1 + m_Tuning * (m_Tuning + m_Damping));
        // The power let through grows with the frequency and the sharpness, so the level is
        // divided by the root of both.
        m_MakeUp = std::sqrt(m_Damping * SampleRate / (2 * frequency));
    }

    float Next() {
        // Unsigned overflow wraps by definition. The seed starts at 1 for each layer, so baking
        // again gives the same noise.
        m_Seed = m_Seed * 1664525 + 1013904223;
        const float white = static_cast<float>(static_cast<std::int32_t>(m_Seed)) / 0x1p31f;
        // `band` needs both old states, so it is worked out before either is updated.
        const float band = m_Feedback * (m_Band + m_Tuning * (white - m_Low));
        m_Low += 2 * m_Tuning * band;
        m_Band = 2 * band - m_Band;
        // A second, gentle low-pass takes the hiss off low bands.
        m_Smooth += (band - m_Smooth) * std::min(1.0f, 5 * m_Tuning);
        return m_Smooth * m_MakeUp;
    }

private:
    float m_Damping;
    float m_Tuning = 0, m_Feedback = 0, m_MakeUp = 0;
    float m_Band = 0, m_Low = 0, m_Smooth = 0;
    std::uint32_t m_Seed = 1;
};

float Duration(const Layer& layer, const Note& note) {
    const float released = note.length + layer.release;
    // Without a sustain the layer may stop before its release. With the default attack and decay
    // that is after 0.003 + 6 * 0.3 = 1.803 seconds, at about 0.25% of its level.
    return layer.sustain > 0 ? released : std::min(released, layer.attack + DecaysToSilence * layer.decay);
}

float Frequency(const Layer& layer, const Note& note, float time) {
    constexpr float VibratoOnset = 0.2f;
    // The glide stops at the end of the length and holds through the release, the sweep shrinks
    // exponentially to nothing, and the vibrato takes 0.2 seconds to reach its full depth.
    const float pitch = note.pitch + note.glide * std::min(1.0f, time / note.length) +
                        layer.sweep * std::exp(-time / layer.sweepTime) +
                        layer.vibrato * std::min(1.0f, time / VibratoOnset) * std::sin(Turn * layer.rate * time);
    return std::min(HighestFrequency, 440 * layer.ratio * std::exp2((pitch - 69) / 12));
}

// Starts and ends at 0, so no note clicks.
float Envelope(const Layer& layer, const Note& note, float time) {
    const float rise = std::min(1.0f, time / layer.attack);
    const float fall =
        layer.sustain + (1 - layer.sustain) * std::exp(-std::max(0.0f, time - layer.attack) / layer.decay);
    const float end = std::clamp((Duration(layer, note) - time) / layer.release, 0.0f, 1.0f);
    const float released = std::clamp((note.length + layer.release - time) / layer.release, 0.0f, 1.0f);
    const float tremolo = 1 - layer.tremolo * (1 - std::cos(Turn * layer.rate * time)) / 2;
    // In an ordinary release `end` equals `released`, which is thus squared into a curve. A layer
    // that stops early is instead brought to 0 by `end` within the last twentieth of its release
    // time, 5 ms for the default.
    return layer.gain * rise * fall * tremolo * released * std::min(released, end * 20);
}

template <class Source>
void AddLayer(Source source, const Layer& layer, const Note& note, Samples& samples) {
    // Rounds up to whole blocks and adds one if the count is already whole: 1000 samples become
    // 1024, and 64 become 96. The last block therefore ends after the layer does, where the
    // envelope is 0.
    const size_t count = (ToSamples(Duration(layer, note)) / Block + 1) * Block;
    samples.resize(std::max(samples.size(), count));
    float level = 0;
    for (size_t start = 0; start < count; start += Block) {
        const float time = static_cast<float>(start + Block) / SampleRate;
        source.Tune(Frequency(layer, note, time), time);
        // The slope starts from the level actually reached, so rounding errors do not pile up from
        // block to block.
        const float slope = (Envelope(layer, note, time) - level) / Block;
        for (size_t i = start; i < start + Block; ++i, level += slope)
            samples[i] += source.Next() * level;
    }
}

}  // namespace

float Loudness(std::span<const float> samples) {
    constexpr size_t Window = SampleRate / 20;
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float leaving = i < Window ? 0 : samples[i - Window];
        // A sliding sum: each sample enters once and leaves a window later. A sound shorter than
        // the window is still divided by the whole window, as if silence followed it.
        energy += samples[i] * samples[i] - leaving * leaving;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / Window));
}

Samples Sing(const Note& note) {
    Samples samples;
    for (const Layer& layer : note.instrument->layers) {
        if (layer.harmonics.empty())
            AddLayer(Noise(layer), layer, note, samples);
        else
            AddLayer(Tone(layer, Frequency(layer, note, note.length)), layer, note, samples);
    }
    // A silent note is left as it is, since it cannot be scaled. As the sum is scaled and not the
    // layers, a layer's gain sets only its balance against the others.
    if (const float loudness = Loudness(samples); loudness > 0) {
        for (float& sample : samples)
            sample /= loudness;
    }
    return samples;
}

}  // namespace baker

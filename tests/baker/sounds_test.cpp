// What can be measured of the synthesiser and of the game's baked sounds.

#include <cstring>
#include <numeric>
#include <utility>

#include <gtest/gtest.h>

#include "tools/baker/sounds/notation.h"
#include "tools/baker/sounds/voice.h"

namespace baker {
namespace {

const std::filesystem::path AudioFolder = MORVANE_BAKED_DIR "/ExtraRes/Audio";
// The samples are taken to start right after a plain 44-byte WAV header; no chunk is searched for.
constexpr size_t HeaderSize = 44;

// The first channel of a baked sound.
class Wav {
public:
    // The whole file is held in memory, so cuts and comparisons need no further reading.
    explicit Wav(const std::string& name) : m_File(ReadFile(AudioFolder / (name + ".wav"))) {}

    const std::string& File() const { return m_File; }
    // Counts frames, not single samples: 16-bit stereo has 4 bytes to a frame, so 400 bytes of
    // sound are 100 frames.
    size_t Frames() const { return (m_File.size() - HeaderSize) / FrameSize(); }
    // The rate in the file's header is not looked at; the sound is taken to have the synthesiser's
    // SampleRate.
    float Seconds() const { return static_cast<float>(Frames()) / SampleRate; }

    // Frame numbers wrap at the end, so a cut that runs past it goes on from the beginning, as a
    // looping player would. The file needs at least one frame, because the index is taken modulo
    // Frames().
    Samples Cut(size_t first, size_t count) const {
        Samples samples(count);
        for (size_t i = 0; i < count; ++i) {
            std::int16_t value = 0;
            // Copies the first two bytes of the frame, which are its first channel. Dividing by
            // 32768 brings them into the range from -1 up to just below 1.
            std::memcpy(&value, &m_File[HeaderSize + (first + i) % Frames() * FrameSize()], sizeof value);
            samples[i] = value / 32768.0f;
        }
        return samples;
    }

private:
    // Byte 32 of a WAV header is the low byte of the frame size, enough for the small frames used
    // here.
    size_t FrameSize() const { return m_File[32]; }
    std::string m_File;
};

// Takes the larger of the highest sample and the negated lowest, so a swing to either side counts.
// The samples must not be empty.
float Peak(const Samples& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

std::vector<std::string> EffectNames() {
    std::vector<std::string> names;
    // Both ends are included and numbers are not padded: prefix "0" with 0 to 62 gives "00", "01"
    // and so on up to "062".
    const auto addRange = [&](const std::string& prefix, int first, int last) {
        for (int n = first; n <= last; ++n)
            names.push_back(prefix + std::to_string(n));
    };
    addRange("0", 0, 62);
    addRange("S", 0, 9);
    addRange("fish", 0, 7);
    addRange("Boss", 1, 11);
    for (const auto& name : Words("start One Run di defen Three Exit Getinto"))
        names.push_back("SHZ_Audio/" + name);
    for (const auto& name : Words("Axe Knife Spear LinChong LuZhiShen SongJiang"))
        addRange("SHZ_Audio/SHZ/" + name, 3, 5);
    addRange("SHZ_Audio/SHZ/Light", 1, 4);
    for (const auto& name : Words("baoji1 baoji2 Drag GetScore GetScoreEnd PressLine PressScore SameArms SameIcon "
                                  "SameMen Main_Start TiTianXingDao3 Win1 Win2 ZhongYiTang3"))
        names.push_back("SHZ_Audio/SHZ/" + name);
    return names;
}

TEST(Synthesiser, SingsTheWrittenPitch) {
    // One layer held at full level gives a steady tone whose cycles can be counted.
    const auto sine = std::make_shared<Instrument>(Instrument{{Layer{.sustain = 1}}});
    for (const auto& [name, hertz] : {std::pair{"A4", 440}, {"C#3", 139}, {"Bb6", 1865}}) {
        const Samples samples =
            Sing({.instrument = sine, .length = 2, .pitch = static_cast<float>(ReadPitch(name, {}))});
        // Each step from below zero to zero or above is one cycle, so the count over one second is
        // the pitch in hertz. The length of 2 leaves enough samples for the last index, and the
        // tolerance of 1 covers rounding, as C#3 is really about 138.6.
        int cycles = 0;
        for (size_t i = 1; i <= SampleRate; ++i)
            cycles += samples[i - 1] < 0 && samples[i] >= 0;
        EXPECT_NEAR(cycles, hertz, 1) << name;
    }
}

TEST(Synthesiser, ChordsStayNearTheirCentre) {
    // Each tone goes to the octave nearest 60: F# to 66, A to 57 and C# to 61, so the chord's root
    // need not be lowest.
    EXPECT_EQ(Voicing(ReadChord("F#m", {}), 60), (std::vector{66, 57, 61}));
    // The root Bb nearest 48 is 46, and a major tenth above it is 16 semitones: 62.
    EXPECT_EQ(ChordTone("10", ReadChord("Bb", {}), 48, {}), 62);
}

TEST(BakedSounds, EveryEffectIsAudibleUnclippedCleanAtItsEndsAndUnlikeTheOthers) {
    std::set<std::string> heard;
    for (const auto& name : EffectNames()) {
        SCOPED_TRACE(name);
        const Wav wav(name);
        const Samples samples = wav.Cut(0, wav.Frames());
        EXPECT_GT(Loudness(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.95f);
        // A sound that starts or stops away from zero clicks, so only its first and last samples
        // are measured here.
        EXPECT_LT(Peak({samples.front(), samples.back()}), 0.002f);
        EXPECT_LT(wav.Seconds(), 8);
        // The set keeps whole files, so an insertion that fails means two names share identical
        // bytes.
        EXPECT_TRUE(heard.insert(wav.File()).second);
    }
}

TEST(BakedSounds, EveryTuneLoopsWithoutAClickOrAGap) {
    constexpr size_t Around = 100;
    for (int n = 0; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const Wav wav("bgm" + std::to_string(n));
        EXPECT_GT(wav.Seconds(), 20);

        // A click is a step at the seam larger than the steps beside it.
        Samples steps = wav.Cut(wav.Frames() - Around, 2 * Around);
        // The cut runs from 100 frames before the end to 100 after the start, so steps[Around]
        // becomes the first frame minus the last one.
        std::adjacent_difference(steps.begin(), steps.end(), steps.begin());
        // Taking the seam out and leaving 0 keeps it from being measured against itself below.
        const float seam = std::abs(std::exchange(steps[Around], 0));
        // The first output of adjacent_difference is the sample itself and not a step, so it must
        // not count.
        steps[0] = 0;
        EXPECT_LE(seam, Peak(steps));

        // Looks at the first half of every second. A silence that fills one of these halves fails,
        // and a cut near the end wraps to the tune's start.
        for (size_t start = 0; start < wav.Frames(); start += SampleRate) {
            const float peak = Peak(wav.Cut(start, SampleRate / 2));
            EXPECT_GT(peak, 0.03f);
            EXPECT_LT(peak, 0.95f);
        }
    }
}

}  // namespace
}  // namespace baker

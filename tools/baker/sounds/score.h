#pragma once

// A sound as the synthesiser takes it: notes in seconds, and the instruments that play them.

#include <memory>
#include <vector>

namespace baker {

// One oscillator, or one band of noise, with its envelope. Times are in seconds, intervals in semitones.
struct Layer {
    std::vector<float> harmonics{1};  // The strength of each; none makes the layer a band of noise round its pitch.
    float sharpness = 1;              // The Q of the band of noise.
    float ratio = 1;                  // Of the layer's frequency to the note's.
    float gain = 1;
    float attack = 0.003f;
    float decay = 0.3f;  // The time constant of the fall to `sustain`.
    float sustain = 0;
    float release = 0.1f;
    float sweep = 0;  // The note starts this far off and settles.
    float sweepTime = 0.03f;
    float vibrato = 0;
    float tremolo = 0;  // 0 to 1.
    float rate = 5.5f;  // Of vibrato and tremolo, in Hz.
    float fm = 0;       // The modulation index, which brightens the start of the note.
    float fmRatio = 1;
    float fmDecay = 0.2f;
};

struct Instrument {
    std::vector<Layer> layers;
};

struct Note {
    std::shared_ptr<const Instrument> instrument;
    float start = 0;
    float length = 0;  // Until the release begins.
    float pitch = 0;   // 69 is the A of 440 Hz.
    float glide = 0;   // How far the pitch moves over the length.
    float gain = 1;
    float pan = 0;  // -1 (left) to 1.
};

struct Score {
    std::vector<Note> notes;
    float loopLength = 0;  // Not 0 for a tune.
    float reverb = 0;
    float gain = 1;  // Against the common loudness of its kind.
};

}  // namespace baker

#pragma once

// The words that recipes write music in. docs/assets.md lists them.

#include <string>
#include <vector>

#include "tools/baker/source.h"

namespace baker {

struct Chord {
    int root = 0;  // Semitones above C.
    int third = 4;
};

// "F#4" or "Bb2".
int ReadPitch(const std::string& word, const Location& where);
// "C", "F#m", "Bb" or "Gsus".
Chord ReadChord(const std::string& word, const Location& where);
// The pitch of a chord's degree "1", "3", "5", "8", "10" or "12", its root lying within half an octave of `centre`.
int ChordTone(const std::string& degree, Chord chord, int centre, const Location& where);
// The three notes of a chord within half an octave of `centre`, so that chords follow each other in small steps.
std::vector<int> Voicing(Chord chord, int centre);

}  // namespace baker

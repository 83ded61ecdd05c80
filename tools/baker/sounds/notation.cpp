/*
 * Turns the words of a recipe into semitone numbers. Notes and chords share TakeNoteName, which
 * consumes the front of the word and leaves the octave or the chord's quality to the caller.
 * ChordTone and Voicing then place a chord near a centre pitch by way of Nearest.
 */
#include "tools/baker/sounds/notation.h"

#include <map>
#include <optional>

namespace baker {
namespace {

constexpr int Octave = 12;
constexpr int Fifth = 7;

// Takes a letter and its sharp or flat off the front of `word`.
std::optional<int> TakeNoteName(std::string_view& word) {
    // The index of a letter is its distance from C in semitones, the blanks standing for the black
    // keys: E is 4, F is 5. So Bb is 11 - 1 = 10, and Cb is -1.
    constexpr std::string_view Scale = "C D EF G A B";
    if (word.empty() || Scale.find(word[0]) == Scale.npos)
        return std::nullopt;
    const int natural = static_cast<int>(Scale.find(word[0]));
    const int accidental = word.substr(1).starts_with('#') ? 1 : word.substr(1).starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental == 0 ? 1 : 2);
    return natural + accidental;
}

int Nearest(int pitch, int centre) {
    // The remainder of a negative number is negative in C++, so an octave is added before the
    // second one. For pitch 7 and centre 60, `above` is 7, more than half an octave, which gives
    // 55. Results run from 5 below the centre to 6 above.
    const int above = ((pitch - centre) % Octave + Octave) % Octave;
    return centre + above - (above > Octave / 2 ? Octave : 0);
}

}  // namespace

int ReadPitch(const std::string& word, const Location& where) {
    std::string_view rest = word;
    const auto name = TakeNoteName(rest);
    if (!name || rest.size() != 1 || rest[0] < '0' || rest[0] > '9')
        where.Fail("\"" + word + "\" is not a note");
    // A4 gives 9 + 12 * 5 = 69, the pitch that Note ties to 440 Hz.
    return *name + Octave * (rest[0] - '0' + 1);
}

Chord ReadChord(const std::string& word, const Location& where) {
    static const std::map<std::string_view, int> Thirds{{"", 4}, {"m", 3}, {"sus", 5}};
    std::string_view rest = word;
    const auto root = TakeNoteName(rest);
    if (!root || !Thirds.contains(rest))
        where.Fail("\"" + word + "\" is not a chord");
    return {*root, Thirds.at(rest)};
}

int ChordTone(const std::string& degree, Chord chord, int centre, const Location& where) {
    const std::map<std::string, int> intervals{{"1", 0},      {"3", chord.third},           {"5", Fifth},
                                               {"8", Octave}, {"10", Octave + chord.third}, {"12", Octave + Fifth}};
    if (!intervals.contains(degree))
        where.Fail("\"" + degree + "\" is not a degree of a chord");
    // Only the root is moved near the centre; the interval is then added whole, so a "12" can lie
    // up to 25 semitones above it.
    return Nearest(chord.root, centre) + intervals.at(degree);
}

std::vector<int> Voicing(Chord chord, int centre) {
    // Each tone is moved on its own, so the result need not ascend: C round 60 gives 60, 64, 55.
    return {Nearest(chord.root, centre), Nearest(chord.root + chord.third, centre),
            Nearest(chord.root + Fifth, centre)};
}

}  // namespace baker

/*
 * Turns a recipe, a tune or a plain sound, into a Score of single notes with start, length, pitch
 * and gain. The constructor does all the work: it reads the settings, then AddParts walks the tree
 * of Use and Play elements, and AddPart and AddStep turn each Play into notes. A tune counts time
 * in bars and a plain sound in seconds, and AddStep converts both with m_BarLength. The metre and
 * chords must therefore be read before any part.
 */
#include "tools/baker/sounds/arranger.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/sounds/notation.h"

namespace baker {
namespace {

class Arranger {
public:
    Arranger(const Library& library, Element& recipe) : m_Library(library), m_Tune(recipe.Kind() == "Tune") {
        m_Score.gain = recipe.Number("gain", 1, 0.05f, 2);
        m_Score.reverb = recipe.Number("reverb", m_Tune ? 0.3f : 0.12f, 0, 1);
        if (m_Tune)
            ReadMetre(recipe);
        recipe.RejectOtherAttributes();
        AddParts(recipe, {});
    }

    Score Finish() { return std::move(m_Score); }

private:
    // What a Use or a Play does to all that it holds.
    struct Placement {
        float at = 0;  // Seconds; bars in a tune.
        float transpose = 0;
        float gain = 1;
        int depth = 0;
    };

    struct Part {
        Note model;
        Placement placement;
        int centre = 0;
        float step = 0;  // Seconds; bars in a tune.
        float rise = 0;  // Semitones added by each repeat.
        float fade = 1;  // Gain of each repeat against the one before.
        Location where;
    };

    void ReadMetre(Element& tune) {
        // Seconds in a bar: 4 beats at tempo 100 make 4 * 60 / 100 = 2.4.
        m_BarLength = tune.Number("beats", 4, 2, 12) * 60 / tune.Number("tempo", 100, 30, 300);
        m_Swing = tune.Number("swing", 0, 0, 0.5f);
        for (const auto& word : Words(tune.Text("chords"), " \n|"))
            m_Chords.push_back(ReadChord(word, tune.Where()));
        if (m_Chords.empty())
            tune.Where().Fail("a tune needs a chord for each bar");
        // One chord lasts one bar, so the number of chords sets the length of the tune.
        m_Score.loopLength = m_BarLength * static_cast<float>(m_Chords.size());
    }

    void AddParts(const Element& parent, const Placement& outer) {
        constexpr int DeepestPhrase = 8;
        for (Element child : parent.Children()) {
            // Times and transpositions add up on the way down, while gains multiply. A Play at 1
            // with transpose -5, inside a Use at 2 with transpose 12, lands at 3, transposed by 7.
            const Placement placement{outer.at + child.Number("at", 0, 0, 100),
                                      outer.transpose + child.Number("transpose", 0, -48, 48),
                                      outer.gain * child.Number("gain", 1, 0, 10), outer.depth + 1};
            if (child.Kind() == "Play")
                AddPart(child, placement);
            else if (child.Kind() != "Use")
                child.Misplaced();
            else if (placement.depth > DeepestPhrase)
                child.Where().Fail("a phrase uses itself");
            else
                AddParts(Named(m_Library.phrases, child, "phrase"), placement);
            // Comes last, after the branches above have read the attributes that belong to each
            // kind.
            child.RejectOtherAttributes();
        }
    }

    template <class Value>
    static const Value& Named(const std::map<std::string, Value>& map, Element& element, const char* attribute) {
        const auto found = map.find(element.Text(attribute));
        if (found == map.end())
            element.Where().Fail("\"" + element.Text(attribute) + "\" is not defined");
        return found->second;
    }

    void AddPart(Element& play, const Placement& placement) {
        const std::string content = play.Content();
        const auto words = Words(content, " \n|");
        if (words.empty())
            play.Where().Fail("there is nothing to play");
        const Part part{
            .model = {.instrument = Named(m_Library.instruments, play, "on"),
                      .glide = play.Number("glide", 0, -60, 60),
                      .pan = play.Number("pan", 0, -1, 1)},
            .placement = placement,
            .centre = ReadPitch(play.Text("near", "C4"), play.Where()),
            .step = m_Tune ? 1 / StepsPerBar(content, play.Where()) : play.Number("step", 0.1f, 0.005f, 10),
            .rise = play.Number("rise", 0, -24, 24),
            .fade = play.Number("fade", 1, 0, 2),
            .where = play.Where(),
        };
        // A tune's part repeats until the tune ends, while a plain sound says how many times.
        const int repeats =
            m_Tune ? RepeatsToFill(part, words.size()) : static_cast<int>(play.Number("times", 1, 1, 99));
        for (int repeat = 0; repeat < repeats; ++repeat) {
            for (size_t i = 0; i < words.size(); ++i)
                AddStep(part, words, i, repeat);
        }
    }

    static float StepsPerBar(const std::string& content, const Location& where) {
        std::set<size_t> lengths;
        for (const auto& bar : Words(content, "|"))
            lengths.insert(Words(bar).size());
        // Pieces without any steps, such as a blank after the last bar line, do not count as bars.
        lengths.erase(0);
        if (lengths.size() != 1)
            where.Fail("the bars of a part must have the same number of steps");
        return static_cast<float>(*lengths.begin());
    }

    // Divides what is left of the tune by the length of the part. With 8 chords, a part placed at
    // bar 2 has room for 6 bars; 16 steps of 0.125 make 2 bars, so it plays 3 times.
    int RepeatsToFill(const Part& part, size_t steps) const {
        const long bars = std::lround(part.step * static_cast<float>(steps));
        const long room = std::ssize(m_Chords) - std::lround(part.placement.at);
        if (room <= 0 || room % bars != 0)
            part.where.Fail("this part's " + std::to_string(bars) + " bars do not fill the tune evenly");
        return static_cast<int>(room / bars);
    }

    void AddStep(const Part& part, const std::vector<std::string>& words, size_t index, int repeat) {
        constexpr float SoftHit = 0.5f;
        const std::string& word = words[index];
        // A rest makes no note, and neither does a hold, which was already counted in the length
        // of the note before it.
        if (word == "." || word == "-")
            return;
        // Finds where the holds after this word stop: "C4 - - ." gives a note 3 steps long. The
        // search ends with the words, so no note is held into the next repeat.
        const auto held = std::find_if(words.begin() + index + 1, words.end(), [](auto& next) { return next != "-"; });
        // Counted through all repeats, so that swing keeps to every second step even when the part
        // has an odd number of them.
        const size_t step = repeat * words.size() + index;
        const float position = part.placement.at + part.step * static_cast<float>(step);

        Note note = part.model;
        // Swing delays the odd steps by a fraction of a step; with 0.5 and steps of 0.125, by
        // 0.0625 of a bar. The length stays as it was.
        note.start = (position + (step % 2 == 1 ? m_Swing * part.step : 0)) * m_BarLength;
        note.length = part.step * static_cast<float>(held - words.begin() - index) * m_BarLength;
        const auto pitches = Pitches(part, word, position);
        // Dividing by the square root keeps chords from growing much louder than single notes:
        // each of 4 pitches gets half the gain.
        note.gain = part.placement.gain * std::pow(part.fade, static_cast<float>(repeat)) *
                    (word == "o" ? SoftHit : 1) / std::sqrt(static_cast<float>(pitches.size()));
        for (const int pitch : pitches) {
            note.pitch = static_cast<float>(pitch) + part.placement.transpose + part.rise * static_cast<float>(repeat);
            m_Score.notes.push_back(note);
        }
    }

    std::vector<int> Pitches(const Part& part, const std::string& word, float position) const {
        if (word == "x" || word == "o")
            return {part.centre};
        // Called only for words that need a chord, so plain sounds can still use named pitches and
        // hits.
        const auto chord = [&] {
            if (!m_Tune)
                part.where.Fail("\"" + word + "\" needs the chords of a tune");
            // Half a step is added because sums of fractions may fall just short of a bar line:
            // 2.9999 would otherwise pick the chord of bar 2 instead of bar 3.
            return m_Chords[static_cast<size_t>(position + part.step / 2) % m_Chords.size()];
        };
        if (word == "*")
            return Voicing(chord(), part.centre);
        std::vector<int> pitches;
        for (const auto& name : Words(word, "+")) {
            // Names joined by "+" may mix both kinds: those that start with a digit are tones of
            // the current chord, the others fixed pitches.
            const bool degree = name[0] >= '0' && name[0] <= '9';
            pitches.push_back(degree ? ChordTone(name, chord(), part.centre, part.where) : ReadPitch(name, part.where));
        }
        return pitches;
    }

    // Only a reference, so the library must outlive the Arranger.
    const Library& m_Library;
    bool m_Tune;
    Score m_Score;
    std::vector<Chord> m_Chords;
    float m_BarLength = 1;  // A plain sound counts in seconds.
    float m_Swing = 0;
};

}  // namespace

Score Arrange(Element recipe, const Library& library) {
    return Arranger(library, recipe).Finish();
}

}  // namespace baker

// Generates a value for each kind of field; see sample_command.h.
#pragma once

#include <limits>

#include "base/random.h"
#include "net/protocol/codec/wire_shape.h"
#include "net/protocol/sample_command.h"

// Fills a record in place with sample values. Fill is overloaded by field type, and arrays, tails
// and nested records recurse until numbers and texts are reached. The mode given at construction
// applies to the whole record, and the fields share one random generator, so a random value
// depends on what was drawn before it.
class FieldSampler {
public:
    FieldSampler(SampleValues values, u64 seed) : m_Values(values), m_Random(seed) {}

    template <WireNumber Number>
    void Fill(Number& number) {
        // lowest() and not min(), which for a floating type is the smallest positive value. A u8
        // becomes 0, 0 or 255 in the three fixed modes.
        if (m_Values == SampleValues::Zeros)
            number = {};
        else if (m_Values == SampleValues::Lowest)
            number = std::numeric_limits<Number>::lowest();
        else if (m_Values == SampleValues::Highest)
            number = std::numeric_limits<Number>::max();
        else
            number = static_cast<Number>(RandomNumber());
    }

    template <size_t Units>
    void Fill(WireText<Units>& text) {
        FillText(text, Units);
    }

    template <class Element, size_t Count>
    void Fill(std::array<Element, Count>& elements) {
        for (Element& element : elements)
            Fill(element);
    }

    template <class Element>
    void Fill(Tail<Element>& elements) {
        // Highest gives 40 elements until the byte budget bites: at 5 bytes each 40 fit, at 200
        // bytes only 4096 / 200 = 20.
        elements.resize(TailLength(WireSize<Element>));
        for (Element& element : elements)
            Fill(element);
    }

    template <WireRecord Record>
    void Fill(Record& record) {
        record.VisitFields([this](auto&... fields) { (this->Fill(fields), ...); });
    }

private:
    void FillText(std::string& text, size_t units);
    size_t TailLength(size_t elementSize);
    size_t Length(size_t longest);
    i64 RandomNumber();

    SampleValues m_Values;
    Random m_Random;
};

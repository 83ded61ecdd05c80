#include "net/protocol/codec/field_sampler.h"

#include <algorithm>

#include "base/text.h"

namespace {

constexpr size_t LongestTailText = 300;
constexpr size_t MostTailElements = 40;
constexpr size_t MostTailBytes = 4096;  // So that a sample fits the transports' buffers.

// Letters, wide characters, and those that mean something in a format pattern, in colour markup or in a path.
constexpr std::u16string_view Alphabet = u"abcXYZ019 {}[]%/.-é鱼币";

}  // namespace

void FieldSampler::FillText(std::string& text, size_t units) {
    std::u16string wide(Length(std::min(units, LongestTailText)), u'\0');
    for (char16_t& unit : wide)
        unit = *m_Random.Pick(Alphabet);
    text = ToUtf8(wide);
}

size_t FieldSampler::TailLength(size_t elementSize) {
    return Length(std::min(MostTailElements, MostTailBytes / elementSize));
}

size_t FieldSampler::Length(size_t longest) {
    switch (m_Values) {
        case SampleValues::Zeros:
            return 0;
        case SampleValues::Lowest:
            return 1;
        case SampleValues::Highest:
            return longest;
        case SampleValues::Random:
            break;
    }
    return m_Random.Index(longest + 1);
}

// Mostly small, since a seat, an index or an id must be valid to lead anywhere in a handler.
i64 FieldSampler::RandomNumber() {
    if (m_Random.Chance(0.5))
        return m_Random.Range(0, 2);
    if (m_Random.Chance(0.5))
        return m_Random.Range(0, 32);
    const u64 high = m_Random.Next();
    return static_cast<i64>(high << 32 | m_Random.Next());
}

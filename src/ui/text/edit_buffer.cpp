/*
 * Holds text as code points with a caret and an anchor; the selection is what lies between them.
 * Inserted text passes the filter one character at a time, and each admitted character replaces
 * the selection if the limit leaves room. Edits end in MoveCaret, which clamps the caret to the
 * text and by default brings the anchor along, so both stay valid positions.
 */
#include "ui/text/edit_buffer.h"

#include <algorithm>

#include "base/text.h"

namespace {

// Zero can stand for a refusal because no rule admits a null character.
constexpr char32_t Refused = 0;

// Characters above 0xFFFF take a surrogate pair, so an emoji such as U+1F600 counts as 2.
size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string EditBuffer::Text() const {
    return ToUtf8(m_Characters);
}

void EditBuffer::SetText(std::string_view text) {
    m_Characters.clear();
    MoveCaret(0);
    // Through Insert, so that the filter and the limit hold for a set text as well.
    Insert(text);
}

void EditBuffer::Insert(std::string_view text) {
    for (const char32_t typed : ToCodePoints(text)) {
        const char32_t character = Admit(typed);
        if (character == Refused)
            continue;
        // Waits for an admitted character, so that pasting only refused ones leaves the selection
        // alone. It comes before the count, so that replaced text does not use up the limit.
        EraseSelection();

        size_t units = Utf16Units(character);
        for (const char32_t held : m_Characters)
            units += Utf16Units(held);
        if (Limit != 0 && units > Limit)
            return;
        m_Characters.insert(m_Caret, 1, character);
        MoveCaret(m_Caret + 1);
    }
}

void EditBuffer::Erase(int direction) {
    // Selects the neighbour first, so that one erasure serves both cases; at the edge of the text
    // nothing is selected and nothing goes.
    if (!HasSelection())
        StepCaret(direction, true);
    EraseSelection();
}

void EditBuffer::MoveCaret(size_t index, bool extendSelection) {
    m_Caret = std::min(index, m_Characters.size());
    if (!extendSelection)
        m_Anchor = m_Caret;
}

void EditBuffer::StepCaret(int direction, bool extendSelection) {
    // A plain step only collapses a selection: from 2 to 5, left goes to 2 and right to 5.
    if (HasSelection() && !extendSelection)
        MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd());
    else if (direction > 0)
        MoveCaret(m_Caret + 1, extendSelection);
    else if (m_Caret > 0)
        MoveCaret(m_Caret - 1, extendSelection);
}

std::string EditBuffer::SelectedText() const {
    return ToUtf8(m_Characters.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void EditBuffer::SelectAll() {
    m_Anchor = 0;
    m_Caret = m_Characters.size();
}

char32_t EditBuffer::Admit(char32_t character) const {
    const bool digit = character >= '0' && character <= '9';
    const bool capital = character >= 'A' && character <= 'Z';
    const bool alphanumeric = digit || capital || (character >= 'a' && character <= 'z');
    switch (Accepts) {
        case Validation::Digits:
            return digit ? character : Refused;
        case Validation::Decimal: {
            const size_t point = m_Characters.find('.');
            // A point inside the selection is about to be replaced, so it does not stand in the
            // way of a new one.
            const bool pointIsFree =
                point == std::u32string::npos || (point >= SelectionStart() && point < SelectionEnd());
            return digit || (character == '.' && pointIsFree) ? character : Refused;
        }
        case Validation::Alphanumeric:
            return alphanumeric ? character : Refused;
        case Validation::UserName:
            return capital ? character - 'A' + 'a' : alphanumeric ? character : Refused;
        case Validation::None:
            break;
    }
    const bool control = character < ' ' || (character >= 0x7F && character < 0xA0);
    return !control || (character == '\n' && Multiline) ? character : Refused;
}

void EditBuffer::EraseSelection() {
    const size_t start = SelectionStart();
    m_Characters.erase(start, SelectionEnd() - start);
    MoveCaret(start);
}

/*
 * Turns characters into placed cells and lines, and shrinks or cuts a text that is too much for
 * its frame. Arrange lays the text out with Flow, which calls FlowLine for one line after another,
 * and measures the result with Fits. Shrinking lowers the font size and flows again; what still
 * does not fit goes to Cut, which searches for the longest start that fits. These steps share
 * m_Frame, a copy whose font size and room they may change, so FontSize answers the size in use,
 * not the one asked for.
 */
#include "ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr f32 SmallestReadableSize = 12;
constexpr f32 StrongestShrink = 0.6f;
// Rounding must not push a text out of a frame that was measured from it.
constexpr f32 Tolerance = 0.01f;

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFFEF) || (code >> 16) == 2;
}

bool MayBreakBetween(char32_t left, char32_t right) {
    if (right == TextLayout::Placeholder)
        return false;
    constexpr std::u32string_view NeverFirst = U" ,.!?:;)，。！？：；、）》」』】…";
    constexpr std::u32string_view NeverLast = U"(（《「『【";
    // Among several blanks only the place after the last one is a break, so that the next line
    // does not start with a blank.
    if (left == U' ')
        return right != U' ';
    if (NeverFirst.find(right) != NeverFirst.npos || NeverLast.find(left) != NeverLast.npos)
        return false;
    // Ideographic text needs no blanks to break, so either neighbour being ideographic is enough;
    // other words break here only after a hyphen.
    return left == U'-' || IsIdeographic(left) || IsIdeographic(right);
}

}  // namespace

void TextLayout::Arrange(std::span<const TextCharacter> text, const TextFrame& frame,
                         std::span<const f32> placeholderWidths) {
    m_Frame = frame;
    // Kept, since each further Flow reads the widths again from the first.
    m_PlaceholderWidths.assign(placeholderWidths.begin(), placeholderWidths.end());
    m_Cut = false;
    Flow(text, false);
    if (frame.WhenFull == Overflow::Spill || text.empty())
        return;

    if (frame.WhenFull == Overflow::Shrink) {
        // The floor is 60% of the asked size, but not below 12: 24 may go down to 14.4, and 16
        // only to 12. A size of 12 or less is not shrunk.
        const f32 smallest = std::max(SmallestReadableSize, frame.FontSize * StrongestShrink);
        while (!Fits() && m_Frame.FontSize > smallest) {
            m_Frame.FontSize = std::max(smallest, m_Frame.FontSize - 1);
            Flow(text, false);
        }
    }
    if (!Fits())
        Cut(text);
}

Vec2 TextLayout::Size() const {
    f32 width = 0;
    for (const Line& line : m_Lines)
        width = std::max(width, line.Width);
    // Lines lie one pitch apart and one adds its full height: three lines with a height of 28 and
    // a pitch of 30 make 88.
    return {width, Font::LineHeight(FontSize()) + LinePitch() * static_cast<f32>(m_Lines.size() - 1)};
}

void TextLayout::Flow(std::span<const TextCharacter> text, bool ellipsis) {
    m_Cells.clear();
    size_t placeholders = 0;
    for (const TextCharacter& character : text) {
        m_Cells.push_back({character});
        if (character.Code == Placeholder) {
            m_Cells.back().Advance = placeholders < m_PlaceholderWidths.size() ? m_PlaceholderWidths[placeholders] : 0;
            ++placeholders;
        }
    }
    if (ellipsis) {
        // Blanks and line breaks at the end go first, so that the dots stand right behind the last
        // word.
        while (!m_Cells.empty() && m_Cells.back().Character.Code <= U' ')
            m_Cells.pop_back();
        m_Cells.insert(m_Cells.end(), 3, {{U'.', text.empty() ? std::nullopt : text.back().Tint}});
    }

    m_Lines.clear();
    // The start may equal the cell count, which gives an empty text its one line and "a" with a
    // line break after it a second, empty one.
    for (size_t begin = 0; begin <= m_Cells.size();)
        begin = FlowLine(begin);
}

// Adds the line that starts at `begin` and answers where the next one starts; beyond the cells after the last line.
size_t TextLayout::FlowLine(size_t begin) {
    const Font& font = Font::Get(m_Frame.Weight);
    const bool wraps = m_Frame.Wraps && m_Frame.Room.x > 0;
    const auto code = [&](size_t i) { return m_Cells[i].Character.Code; };

    f32 pen = 0;
    size_t lastBreak = begin;
    size_t end = begin;
    for (; end < m_Cells.size() && code(end) != U'\n'; ++end) {
        Cell& cell = m_Cells[end];
        const bool placeholder = code(end) == Placeholder;
        if (end > begin) {
            if (!placeholder && code(end - 1) != Placeholder)
                pen += font.Kerning(code(end - 1), code(end), FontSize());
            if (MayBreakBetween(code(end - 1), code(end)))
                lastBreak = end;
        }
        cell.X = pen;
        if (!placeholder)
            cell.Advance = font.Advance(code(end), FontSize());
        pen += cell.Advance;

        // A blank does not set off a wrap, and the first cell stays whatever its width, so that
        // each line takes at least one cell and the loop in Flow moves on.
        if (wraps && end > begin && code(end) != U' ' && pen > m_Frame.Room.x + Tolerance) {
            // Without a permitted break in the line, the word is split before the cell that is too
            // much.
            const size_t next = lastBreak > begin ? lastBreak : end;
            for (end = next; end > begin + 1 && code(end - 1) == U' ';)
                --end;
            // The pen has already passed the break, so the width comes from the last cell that
            // stays.
            m_Lines.push_back({begin, end, m_Cells[end - 1].X + m_Cells[end - 1].Advance});
            return next;
        }
    }
    // Blanks at the end of a wrapped text hang outside the frame.
    const bool hangs = wraps && end > begin && code(end - 1) == U' ';
    m_Lines.push_back({begin, end, hangs ? std::min(pen, m_Frame.Room.x) : pen});
    return end + 1;
}

std::vector<TextLayout::Piece> TextLayout::Pieces(const Line& line) const {
    std::vector<Piece> pieces;
    for (size_t at = line.Begin; at < line.End;) {
        const Cell& first = m_Cells[at];
        const bool placeholder = first.Character.Code == Placeholder;
        size_t end = at + 1;
        while (!placeholder && end < line.End && m_Cells[end].Character.Code != Placeholder)
            ++end;
        const Cell& last = m_Cells[end - 1];
        // Measured between positions rather than summed, so that the kerning within the run
        // counts.
        pieces.push_back({at, end, first.X, last.X + last.Advance - first.X, placeholder});
        at = end;
    }
    return pieces;
}

bool TextLayout::Fits() const {
    const Vec2 size = Size();
    // A line has some air above and below its letters, which the frame need not hold.
    const f32 inkHeight = size.y - (Font::LineHeight(FontSize()) - FontSize());
    return (m_Frame.Room.x <= 0 || size.x <= m_Frame.Room.x + Tolerance) &&
           (m_Frame.Room.y <= 0 || inkHeight <= m_Frame.Room.y + Tolerance);
}

// Keeps the longest start of the text that fits with its ellipsis.
void TextLayout::Cut(std::span<const TextCharacter> text) {
    // Cutting cannot make one line lower, so a frame that is too low still gets its line.
    if (m_Frame.Room.y > 0)
        m_Frame.Room.y = std::max(m_Frame.Room.y, FontSize());
    // The raised room may be enough, and then the text stays whole and does not count as cut.
    if (Fits())
        return;

    size_t fitting = 0;
    // The full length is already known to be too long. If 6 of 10 characters fit, this tries 5, 7
    // and 6, and ends with 6.
    for (size_t tooLong = text.size(); tooLong - fitting > 1;) {
        const size_t middle = (fitting + tooLong) / 2;
        Flow(text.first(middle), true);
        (Fits() ? fitting : tooLong) = middle;
    }
    // The last try may have been one that was too long, so the answer is laid out once more; with
    // 0 only the dots remain.
    Flow(text.first(fitting), true);
    m_Cut = true;
}

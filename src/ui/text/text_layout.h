// Breaks a text into lines and makes it fit a frame. It needs no display, and its buffers are kept between texts.
#pragma once

#include <span>
#include <vector>

#include "engine/render/font.h"
#include "ui/text/rich_text.h"

// What happens to a text that is too much for its frame.
enum class Overflow : u8 {
    Shrink,    // The letters get smaller, down to a size that can still be read; then as Ellipsis.
    Ellipsis,  // The end gives way to "...".
    Spill,     // Nothing: for a text that something else clips.
};

struct TextFrame {
    FontWeight Weight = FontWeight::Bold;
    f32 FontSize = 24;
    f32 LineSpacing = 1;
    Vec2 Room{0};  // 0 is no limit.
    bool Wraps = false;
    Overflow WhenFull = Overflow::Shrink;
};

class TextLayout {
public:
    struct Cell {
        TextCharacter Character;
        f32 X = 0;  // From the start of its line.
        f32 Advance = 0;
    };
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        f32 Width = 0;
    };

    // A character that keeps a place among the letters for something drawn there, such as a picture. Its width is the
    // next of the widths that Arrange is given, in order (0 past their end), and no line breaks before it, so that it
    // stays with the word that it follows.
    static constexpr char32_t Placeholder = U'\uFFFC';

    // A run of letters of one line, or one placeholder.
    struct Piece {
        size_t Begin = 0;
        size_t End = 0;
        f32 X = 0;  // From the start of its line.
        f32 Width = 0;
        bool IsPlaceholder = false;
    };

    void Arrange(std::span<const TextCharacter> text, const TextFrame& frame,
                 std::span<const f32> placeholderWidths = {});

    // The line cut into runs of letters, each ending before a placeholder, and single placeholders, in order.
    std::vector<Piece> Pieces(const Line& line) const;

    std::span<const Cell> Cells() const { return m_Cells; }
    // There is always at least one.
    std::span<const Line> Lines() const { return m_Lines; }
    f32 FontSize() const { return m_Frame.FontSize; }
    f32 LinePitch() const { return Font::LineHeight(m_Frame.FontSize) * m_Frame.LineSpacing; }
    Vec2 Size() const;
    bool IsCut() const { return m_Cut; }

private:
    void Flow(std::span<const TextCharacter> text, bool ellipsis);
    size_t FlowLine(size_t begin);
    bool Fits() const;
    void Cut(std::span<const TextCharacter> text);

    TextFrame m_Frame;
    std::vector<f32> m_PlaceholderWidths;
    std::vector<Cell> m_Cells;
    std::vector<Line> m_Lines;
    bool m_Cut = false;
};

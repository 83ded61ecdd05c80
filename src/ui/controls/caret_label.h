// The label inside a text input: it draws the caret, the selection and what an input method is composing, and slides
// its text so that the caret stays in its frame.
#pragma once

#include "ui/widgets/label.h"

class CaretLabel : public Label {
public:
    // Places between characters.
    struct Marks {
        size_t Caret = 0;
        size_t Begin = 0;
        size_t End = 0;
        bool Composing = false;  // From `Begin` to `End` is underlined, not selected.
        bool AtLineEnd = false;  // See LineOf.
    };

    // None while the input does not have the keyboard. Call it after setting the text.
    void SetMarks(std::optional<Marks> marks);
    // The place nearest to a point in the node's units.
    size_t IndexAt(Vec2 point) const;
    // The place one line above (-1) or below (+1) another.
    size_t IndexOnNextLine(size_t index, int direction, bool atLineEnd = false) const;
    // The first (-1) or the last (+1) place of the line that a place is on, as the lines are shown: wrapped, or split
    // where a line was started.
    size_t LineEdge(size_t index, int side, bool atLineEnd = false) const;

    void ShapeBranch(DrawState& state) const override;
    void Draw(DrawList& list) override;

    Color CaretColor;
    Color SelectionColor;

private:
    Vec2 LineCorner(size_t line) const override { return Label::LineCorner(line) + m_Slide; }
    // Where a line is wrapped with no blank, inside a word or between ideographs, its end is the next line's start:
    // that place is on the earlier line `atLineEnd`, as after End, and otherwise on the later one.
    size_t LineOf(size_t index, bool atLineEnd) const;
    Rect CaretRect(size_t index, bool atLineEnd = false) const;
    void DrawRange(DrawList& list, const Marks& marks) const;

    std::optional<Marks> m_Marks;
    Vec2 m_Slide{0};
    f64 m_MovedAt = 0;
};

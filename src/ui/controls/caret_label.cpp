/*
 * Adds a caret, a selection and a sliding view to a label. Marks arrive after the text is set; the
 * slide is then adjusted, and as LineCorner includes it, drawing and hit testing both follow.
 * Places are indexes between characters, and one at a wrap can belong to two lines, which the
 * line-end flag settles.
 */
#include "ui/controls/caret_label.h"

#include "engine/frame_time.h"

namespace {

constexpr f32 CaretWidth = 2;
constexpr f64 BlinkSeconds = 1.06;

// Where the place before a cell lies along its line.
f32 PlaceOnLine(const TextLayout& layout, const TextLayout::Line& line, size_t index) {
    // The place at a line's end need not have a cell on that line, so the line's width stands for
    // it.
    return index >= line.End ? line.Width : layout.Cells()[std::max(index, line.Begin)].X;
}

}  // namespace

void CaretLabel::SetMarks(std::optional<Marks> marks) {
    m_Marks = marks;
    // Restarts the blink, so the caret is visible right after each move.
    m_MovedAt = FrameTime::Now();

    const Rect frame = LocalRect();
    const Vec2 hidden = glm::max(TextSize() - frame.Size(), Vec2(0));
    // Text that has become shorter may no longer reach as far as the old slide, so it is clamped
    // to what the frame hides. Without marks the text returns to its start.
    m_Slide = marks ? glm::clamp(m_Slide, Vec2(-hidden.x, 0), Vec2(0, hidden.y)) : Vec2(0);

    // Measured after the clamp, because the caret's rectangle includes the slide.
    const Rect caret = marks ? CaretRect(marks->Caret, marks->AtLineEnd) : CaretRect(0);
    // The smallest shift that brings the caret inside: with a frame from 0 to 100 and a caret
    // ending at 130, x is -30 and the text moves left. A caret already inside gives 0.
    const Vec2 needed = glm::max(frame.Min() - caret.Min(), Vec2(0)) + glm::min(frame.Max() - caret.Max(), Vec2(0));
    m_Slide += Vec2(hidden.x > 0 ? needed.x : 0, Layout().Lines().size() > 1 ? needed.y : 0);
}

size_t CaretLabel::IndexAt(Vec2 point) const {
    const TextLayout& layout = Layout();
    size_t row = 0;
    // A line's corner is its top left and y grows upwards, so the loop goes on while the point is
    // below the next line's top. Points above or below the text fall to the first or last line.
    while (row + 1 < layout.Lines().size() && point.y < LineCorner(row + 1).y)
        ++row;

    const TextLayout::Line& line = layout.Lines()[row];
    const f32 x = point.x - LineCorner(row).x;
    size_t index = line.Begin;
    // A character's middle decides the side: with X 10 and Advance 8, x 13 gives the place before
    // it and x 15 the one after.
    while (index < line.End && x > layout.Cells()[index].X + layout.Cells()[index].Advance / 2)
        ++index;
    return index;
}

size_t CaretLabel::IndexOnNextLine(size_t index, int direction, bool atLineEnd) const {
    // Moves the caret's centre by one line pitch and looks up the place there, so the column is
    // kept by position and not by character count.
    return IndexAt(CaretRect(index, atLineEnd).Center() - Vec2(0, Layout().LinePitch() * static_cast<f32>(direction)));
}

size_t CaretLabel::LineEdge(size_t index, int side, bool atLineEnd) const {
    const TextLayout::Line& line = Layout().Lines()[LineOf(index, atLineEnd)];
    return side < 0 ? line.Begin : line.End;
}

size_t CaretLabel::LineOf(size_t index, bool atLineEnd) const {
    const std::span<const TextLayout::Line> lines = Layout().Lines();
    size_t row = 0;
    while (row + 1 < lines.size() && index >= lines[row + 1].Begin)
        ++row;
    // With "abcdef" wrapped into 0-3 and 3-6, place 3 is found on the second line, and the flag
    // moves it to the first. Where the lines do not share a place, the flag changes nothing.
    return atLineEnd && row > 0 && lines[row - 1].End == index ? row - 1 : row;
}

void CaretLabel::ShapeBranch(DrawState& state) const {
    Label::ShapeBranch(state);
    const Rect frame = LocalRect();
    // The clip is two units wider on each side, because a caret at the frame's edge is centred on
    // it and would lose half its width.
    state.ClipTo(TransformRect(GetNode().WorldMatrix(), Rect::Centered(frame.Center(), frame.Size() + 2 * CaretWidth)));
}

void CaretLabel::Draw(DrawList& list) {
    // The selection goes under the text and the caret over it, shown for the first half of each
    // 1.06 s.
    if (m_Marks)
        DrawRange(list, *m_Marks);
    Label::Draw(list);
    if (m_Marks && std::fmod(FrameTime::Now() - m_MovedAt, BlinkSeconds) < BlinkSeconds / 2)
        list.AddRect({}, CaretRect(m_Marks->Caret, m_Marks->AtLineEnd), UnitRect, CaretColor);
}

Rect CaretLabel::CaretRect(size_t index, bool atLineEnd) const {
    const TextLayout& layout = Layout();
    const size_t row = LineOf(index, atLineEnd);
    const Vec2 top = LineCorner(row) + Vec2(PlaceOnLine(layout, layout.Lines()[row], index), 0);
    const f32 height = Font::LineHeight(layout.FontSize());
    return {top.x - CaretWidth / 2, top.y - height, CaretWidth, height};
}

void CaretLabel::DrawRange(DrawList& list, const Marks& marks) const {
    const TextLayout& layout = Layout();
    const f32 height = Font::LineHeight(layout.FontSize());
    for (size_t row = 0; row < layout.Lines().size(); ++row) {
        const TextLayout::Line& line = layout.Lines()[row];
        const f32 left = PlaceOnLine(layout, line, std::max(marks.Begin, line.Begin));
        const f32 right = PlaceOnLine(layout, line, marks.End);
        if (right <= left)
            continue;
        const Vec2 corner = LineCorner(row) + Vec2(left, -height);
        list.AddRect({}, {corner.x, corner.y, right - left, marks.Composing ? CaretWidth : height}, UnitRect,
                     marks.Composing ? CaretColor : SelectionColor);
    }
}

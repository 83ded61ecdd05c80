/*
 * Keeps a text with its style and lays it out only when the result is needed. Changes set m_Stale;
 * Layout, through which drawing and the text queries go, arranges the text again if the mark is
 * set. Several changes in a row thus cost one layout.
 */
#include "ui/widgets/label.h"

#include "base/text.h"

// Before creation the key is only held, and OnCreate looks it up. Assign drops a held key, so that
// it cannot replace a text set later.
void Label::SetKey(std::string key) {
    if (IsCreated())
        SetRichText(LookUpText(key));
    else
        m_Key = std::move(key);
}

LabelStyle& Label::EditStyle() {
    // Marked when the reference is handed out, so fetch it anew for each round of changes: a write
    // after the next layout would go unnoticed.
    m_Stale = true;
    return m_Style;
}

Vec2 Label::Size() const {
    const Vec2 given = GivenSize();
    if (given.x > 0 && given.y > 0)
        return given;
    // Only an axis without a given size follows the text: 200 x 0 stays 200 wide and takes the
    // height of its lines.
    const Vec2 measured = TextSize();
    return {given.x > 0 ? given.x : measured.x, given.y > 0 ? given.y : measured.y};
}

std::string Label::ShownText() const {
    std::u32string codes;
    for (const TextLayout::Cell& cell : Layout().Cells())
        codes += cell.Character.Code;
    return ToUtf8(codes);
}

std::vector<std::string> Label::ShownLines() const {
    const TextLayout& layout = Layout();
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string codes;
        // Goes by the bounds of the line, so line breaks and the blanks dropped at a wrap are left
        // out.
        for (size_t cell = line.Begin; cell < line.End; ++cell)
            codes += layout.Cells()[cell].Character.Code;
        lines.push_back(ToUtf8(codes));
    }
    return lines;
}

void Label::Draw(DrawList& list) {
    const TextLayout& layout = Layout();
    // This colour acts as a switch, not a tint: the text keeps its own colours and the draw list
    // gets the grey flag. The alpha is evened out first, so that a faded label still matches.
    const bool grey = GetColor().WithAlpha(1) == GreyedOut;
    const Color tint = grey ? Color::White : GetColor().WithAlpha(1);

    // One buffer for all labels, refilled by each call, so labels must not be drawn from two
    // threads at once.
    static std::vector<PlacedGlyph> glyphs;
    glyphs.clear();
    for (size_t index = 0; index < layout.Lines().size(); ++index) {
        const TextLayout::Line& line = layout.Lines()[index];
        // Glyphs are placed by their baseline, one ascent below the top of the line.
        const Vec2 pen = LineCorner(index) - Vec2(0, Font::Ascent(layout.FontSize()));
        for (const TextLayout::Cell& cell : layout.Cells().subspan(line.Begin, line.End - line.Begin)) {
            const auto& [code, marked] = cell.Character;
            if (code != U' ')
                glyphs.push_back({code, pen + Vec2(cell.X, 0), marked.value_or(m_Style.Top * tint),
                                  marked.value_or(m_Style.Bottom * tint)});
        }
    }
    if (glyphs.empty())
        return;

    // Outline and shadow are meant for the asked size, so they shrink along with the letters.
    const f32 shrink = Fraction(layout.FontSize(), m_Style.FontSize);
    list.AddText({.font = &Font::Get(m_Style.Weight),
                  .size = layout.FontSize(),
                  .outline = m_Style.Outline * shrink,
                  .outlineColor = m_Style.OutlineColor,
                  .shadowOffset = m_Style.ShadowOffset * shrink,
                  .shadowColor = m_Style.ShadowColor,
                  .grey = grey},
                 glyphs);
}

void Label::OnCreate() {
    if (!m_Key.empty())
        SetKey(std::exchange(m_Key, {}));
}

const TextLayout& Label::Layout() const {
    if (std::exchange(m_Stale, false)) {
        static std::vector<TextCharacter> characters;
        ReadCharacters(m_Text, m_Rich, characters);
        const Vec2 given = GivenSize();
        // The style's maximum width counts only where no width is given; a height of 0 sets no
        // limit.
        const Vec2 room(given.x > 0 ? given.x : m_Style.MaxWidth, given.y);
        m_Layout.Arrange(
            characters, {m_Style.Weight, m_Style.FontSize, m_Style.LineSpacing, room, m_Style.Wraps, m_Style.WhenFull});
    }
    return m_Layout;
}

Vec2 Label::LineCorner(size_t line) const {
    const TextLayout& layout = Layout();
    const Rect frame = LocalRect();
    const Vec2 align = PivotFraction(m_Style.Align.value_or(GetPivot()));
    // With y up, an alignment of 1 is the top: at 0.5, a text 40 high in a frame of 100 starts 30
    // below it.
    const f32 top = frame.Max().y - (frame.height - layout.Size().y) * (1 - align.y);
    return {frame.x + (frame.width - layout.Lines()[line].Width) * align.x,
            top - layout.LinePitch() * static_cast<f32>(line)};
}

std::vector<Rect> Label::LineWorldRects() const {
    const TextLayout& layout = Layout();
    std::vector<Rect> rects;
    for (size_t index = 0; index < layout.Lines().size(); ++index) {
        // Empty lines get no rectangle, so an index here need not be that of the line.
        if (layout.Lines()[index].Width <= 0)
            continue;
        const Vec2 corner = LineCorner(index);
        // The corner is the upper left one, while a rectangle starts at its lowest y, hence one
        // pitch down.
        const Rect line{corner.x, corner.y - layout.LinePitch(), layout.Lines()[index].Width, layout.LinePitch()};
        rects.push_back(TransformRect(GetNode().WorldMatrix(), line));
    }
    return rects;
}

void Label::Assign(std::string_view text, bool markup) {
    m_Key.clear();
    // Setting the same text again, even every frame, keeps the layout.
    if (text == m_Text && markup == m_Rich)
        return;
    m_Text = text;
    m_Rich = markup;
    m_Stale = true;
}

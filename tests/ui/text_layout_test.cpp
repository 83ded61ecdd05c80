#include "ui/text/text_layout.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace {

constexpr char32_t P = TextLayout::Placeholder;

std::vector<TextCharacter> Characters(std::u32string_view text) {
    std::vector<TextCharacter> characters;
    for (const char32_t code : text)
        characters.push_back({code});
    return characters;
}

// Each line as its text, with "#" for a placeholder.
std::vector<std::string> LinesOf(const TextLayout& layout, std::u32string_view text) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string shown(text.substr(line.Begin, line.End - line.Begin));
        std::ranges::replace(shown, P, U'#');
        lines.push_back(ToUtf8(shown));
    }
    return lines;
}

TextFrame Wrapping(f32 width) {
    return {.FontSize = 20, .Room = {width, 0}, .Wraps = true, .WhenFull = Overflow::Spill};
}

TEST(TextLayout, APlaceholderTakesItsWidthAndKeepsToTheWordBeforeIt) {
    const Font& font = Font::Get(FontWeight::Bold);
    const f32 word = font.Advance('m', 20) * 4;
    struct Case {
        std::u32string text;
        std::vector<f32> widths;
        f32 room;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The picture does not fit after "mmmm": it goes down with that word, not on a row of its own.
        {U"mmmm mmmm\uFFFC", {40}, word * 2 + 30, {"mmmm", "mmmm#"}},
        // After a blank it still keeps to the word before.
        {U"mmmm mmmm \uFFFC", {40}, word * 2 + 30, {"mmmm", "mmmm #"}},
        // Pictures alone break where the row is full, and one too wide for any row still gets one.
        {U"\uFFFC\uFFFC\uFFFC\uFFFC", {40, 40, 40, 40}, 100, {"##", "##"}},
        {U"\uFFFCmm", {500}, 100, {"#", "mm"}},
        // A placeholder with no width given takes none.
        {U"mm\uFFFCmm", {}, word + 1, {"mm#mm"}},
    };
    TextLayout layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        layout.Arrange(Characters(c.text), Wrapping(c.room), c.widths);
        EXPECT_EQ(LinesOf(layout, c.text), c.lines);
    }
}

TEST(TextLayout, ALineComesInRunsOfLettersAndSinglePlaceholdersSideBySide) {
    const std::u32string text = U"ab \uFFFC\uFFFCcd e\uFFFC";
    TextLayout layout;
    layout.Arrange(Characters(text), Wrapping(0), std::vector<f32>{30, 12, 25});
    ASSERT_EQ(layout.Lines().size(), 1u);
    const std::vector<TextLayout::Piece> pieces = layout.Pieces(layout.Lines()[0]);
    std::vector<std::string> shown;
    f32 x = 0;
    for (const TextLayout::Piece& piece : pieces) {
        shown.push_back(piece.IsPlaceholder ? "#" : ToUtf8(text.substr(piece.Begin, piece.End - piece.Begin)));
        EXPECT_NEAR(piece.X, x, 0.5f) << shown.back();
        x = piece.X + piece.Width;
    }
    EXPECT_THAT(shown, testing::ElementsAre("ab ", "#", "#", "cd e", "#"));
    EXPECT_FLOAT_EQ(pieces[1].Width, 30);
    EXPECT_FLOAT_EQ(pieces[2].Width, 12);
    EXPECT_FLOAT_EQ(pieces[4].Width, 25);
    EXPECT_NEAR(x, layout.Lines()[0].Width, 0.01f);
}

}  // namespace

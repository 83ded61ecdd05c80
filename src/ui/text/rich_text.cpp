#include "ui/text/rich_text.h"

#include "base/text.h"

namespace {

// Takes a tag off the front of the text, if one stands there, and applies it to the stack of colours.
bool TakeTag(std::u32string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(U"[-]")) {
        if (!colors.empty())
            colors.pop_back();
        text.remove_prefix(3);
        return true;
    }
    const size_t end = text.substr(0, 10).find(U']');
    if ((end != 7 && end != 9) || text[1] == U'#')
        return false;
    const std::optional<Color> color = Color::FromHex(ToUtf8(text.substr(1, end - 1)));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

}  // namespace

void ReadCharacters(std::string_view text, bool markup, std::vector<TextCharacter>& characters) {
    characters.clear();
    std::vector<Color> colors;
    // Kept, since a label that changes its text every frame would otherwise allocate every frame.
    static thread_local std::u32string codes;
    codes.clear();
    AppendCodePoints(text, codes);
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (markup && rest.starts_with(U"[["))
            rest.remove_prefix(1);
        else if (markup && rest.front() == U'[' && TakeTag(rest, colors))
            continue;

        const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
        rest.remove_prefix(1);
        if (code >= U' ' || code == U'\n')
            characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
}

std::string EscapeMarkup(std::string_view text) {
    return ReplaceAll(text, "[", "[[");
}

// Colour markup: "[RRGGBB]" or "[RRGGBBAA]" starts a colour, "[-]" goes back to the one before, "[[" is a bracket.
// Any other bracket is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

struct TextCharacter {
    char32_t Code = 0;
    std::optional<Color> Tint;
};

// Replaces `characters` with those of the text.
void ReadCharacters(std::string_view text, bool markup, std::vector<TextCharacter>& characters);

// Makes outside text, such as a player's name, safe to put into a text with markup.
std::string EscapeMarkup(std::string_view text);

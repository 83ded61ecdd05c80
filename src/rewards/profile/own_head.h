// The player's own head, as both profile windows draw it: a built-in picture, or the one the player uploaded.
#pragma once

#include <optional>

#include "engine/render/picture.h"

struct RankHeader;

namespace OwnHead {

// The head of the player's face id. Nothing while an uploaded picture is still on its way; the avatar service asks for
// it, and says when it has come.
std::optional<Picture> Current();

// What a rank avatar brings for the player's own head: the picture, or the first built-in head for a failed download.
// Nothing for another player's picture, which the rank page asked for.
std::optional<Picture> From(const RankHeader& header);

}  // namespace OwnHead

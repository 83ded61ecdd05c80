// Text and pictures for debugging, drawn over everything for the current frame only: call these from an update.
// Rectangles are in UI units and count from the top left corner of the screen, downward.
#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "ui/widgets/widget.h"

namespace GUIHelper {

inline constexpr Rect WholeScreen{0, 0, 1280, 720};

void ShowLabel(std::string_view text, const Rect& rect = WholeScreen, Color color = Color::White, f32 fontSize = 24,
               Pivot alignment = Pivot::TopLeft);
// Set in a little from the corner.
void ShowLabel(std::string_view text, Color color);
// Fitted into the rectangle. Unless it is blended, black shows through its transparent parts.
void ShowImg(const Picture& picture, const Rect& rect, Color color, bool alphaBlend);

}  // namespace GUIHelper

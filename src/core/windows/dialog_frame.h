// Gives a kit dialog (assets/Kit/frames.xml) another height after it is made, for a window whose frame fits what it
// shows: the frame keeps its middle and width, and its light, reefs, title ribbon and close button follow its edges.
#pragma once

#include <string_view>

#include "base/types.h"

class Node;

// `dialog` is the root that holds "Frame" (and "Title" and the close button, when it has them). Nothing happens when
// it has no frame.
void SetDialogHeight(Node& dialog, f32 height, std::string_view closeButton = {});
// The frame's height, or 0 without one.
f32 DialogHeight(const Node& dialog);

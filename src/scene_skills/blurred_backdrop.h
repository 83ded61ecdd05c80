// A prize's window at the table shows a blurred copy of the sea behind it.
#pragma once

#include "engine/render/texture.h"

class Sprite;

// Shows the blurred copy on `sprite`, laid over the whole screen, which may be wider than 16:9, so that no sharp sea
// shows beside it.
void ShowBlurredSea(Sprite& sprite, TexturePtr blurred);

#pragma once

// Writes out the notes of a <Sound> or a <Tune>.

#include "tools/baker/sounds/library.h"

namespace baker {

Score Arrange(Element recipe, const Library& library);

}  // namespace baker

// Builds shader programs from the sources in assets/shaders/.
#pragma once

#include <string_view>

#include "base/types.h"

// `defines` are lines put before both sources. Throws std::runtime_error when a source is missing or refused.
u32 BuildGlProgram(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

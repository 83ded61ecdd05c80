// A keyed digest of a text.
#pragma once

#include "base/types.h"

Bytes HmacSha1(std::string_view text, std::string_view key);

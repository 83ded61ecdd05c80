#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

enum class StringCheckType { SCT_AccountName = 1, SCT_Password = 2, SCT_Normal = 3 };

// The blocked words, and the checks that a player's text passes before it is sent.
struct ErrorString {
    std::vector<std::string> StrList;

    // Despite its name: true when the text is acceptable. Lengths count UTF-16 units.
    bool CheckStringIsError(i32 minLength, i32 maxLength, std::string_view text, StringCheckType type) const;
    // The text with the first occurrence of each blocked word turned into asterisks.
    std::string ReplaceString(std::string_view text) const;
};

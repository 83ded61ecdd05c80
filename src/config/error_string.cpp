/*
 * Tests a player's text against length, blocked words and character rules, and masks blocked
 * words. The check runs in steps, and the first one that fails refuses the text.
 */
#include "config/error_string.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace {

bool IsWhiteSpace(char16_t unit) {
    constexpr std::u16string_view Blanks = u" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return Blanks.find(unit) != Blanks.npos || (unit >= 0x2000 && unit <= 0x200A);
}

bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool ErrorString::CheckStringIsError(i32 minLength, i32 maxLength, std::string_view text, StringCheckType type) const {
    const std::u16string units = ToUtf16(text);
    // all_of holds for an empty range, so empty text is refused here too. With a minLength of 0,
    // blank text gets past this step.
    if (minLength != 0 && std::ranges::all_of(units, IsWhiteSpace))
        return false;
    if (std::cmp_less(units.size(), minLength) || std::cmp_greater(units.size(), maxLength))
        return false;
    if (std::ranges::any_of(StrList, [&](const std::string& word) { return Contains(text, word); }))
        return false;
    if (type == StringCheckType::SCT_AccountName || type == StringCheckType::SCT_Password)
        return std::ranges::all_of(text, IsWordCharacter);
    return type == StringCheckType::SCT_Normal;
}

std::string ErrorString::ReplaceString(std::string_view text) const {
    const std::u16string plain = ToUtf16(text);
    std::u16string masked = plain;
    for (const std::string& entry : StrList) {
        const std::u16string word = ToUtf16(entry);
        // Searches the unmasked text, so a word that overlaps an already masked one is still
        // found. A mask is as long as its word, which keeps positions in plain valid for masked.
        if (const auto at = plain.find(word); at != plain.npos)
            masked.replace(at, word.size(), word.size(), u'*');
    }
    return ToUtf8(masked);
}

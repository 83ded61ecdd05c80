/*
 * Converts between UTF-8, UTF-16 and code points, and splits, trims, compares and URL-codes text.
 * Decoding UTF-8 relies on the unchecked functions of the library, which need valid input, so text
 * is checked or passed through Repaired first. In the other direction AppendUtf8 does the same for
 * single code points. Letter case and white space are handled byte by byte in ASCII, which leaves
 * multi-byte characters whole.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

// Copies the valid stretches and puts one U+FFFD for each byte that cannot start a valid sequence.
// Reading resumes one byte after the fault, so a three-byte character that lost its last byte
// gives two replacements.
std::string Repaired(std::string_view text) {
    std::string repaired;
    for (auto next = text.begin(); next != text.end();) {
        const auto fault = utf8::find_invalid(next, text.end());
        repaired.append(next, fault);
        if (fault == text.end())
            break;
        utf8::unchecked::append(Replacement, std::back_inserter(repaired));
        next = fault + 1;
    }
    return repaired;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form, and the unchecked append
    // would write them regardless.
    const bool valid = codePoint <= 0x10FFFF && !IsLeadSurrogate(codePoint) && !IsTrailSurrogate(codePoint);
    utf8::unchecked::append(valid ? codePoint : Replacement, std::back_inserter(text));
}

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsUrlSafe(char c) {
    const char lower = LowerLetter(c);
    return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    const std::string valid = Repaired(utf8);
    std::u16string units;
    // Enough for any text: a character takes no more UTF-16 units than UTF-8 bytes.
    units.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t codePoint = utf16[i];
        // A pair is joined and its second unit skipped: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. A surrogate without its partner goes on as it is and is replaced by AppendUtf8.
        if (IsLeadSurrogate(codePoint) && i + 1 < utf16.size() && IsTrailSurrogate(utf16[i + 1]))
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        AppendUtf8(text, codePoint);
    }
    return text;
}

std::u32string ToCodePoints(std::string_view utf8) {
    std::u32string codePoints;
    AppendCodePoints(utf8, codePoints);
    return codePoints;
}

void AppendCodePoints(std::string_view utf8, std::u32string& codePoints) {
    if (utf8::is_valid(utf8.begin(), utf8.end())) {
        utf8::unchecked::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(codePoints));
        return;
    }
    const std::string valid = Repaired(utf8);
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints)
        AppendUtf8(text, codePoint);
    return text;
}

// Counted in place: labels ask for it whenever their text is set.
std::size_t Utf16Length(std::string_view utf8) {
    // Malformed text is measured after repair, so the result agrees with ToUtf16.
    if (!utf8::is_valid(utf8.begin(), utf8.end()))
        return ToUtf16(utf8).size();
    std::size_t units = 0;
    for (auto next = utf8.begin(); next != utf8.end();)
        units += utf8::unchecked::next(next) >= 0x10000 ? 2 : 1;
    return units;
}

std::string Utf16Left(std::string_view utf8, std::size_t units) {
    std::u16string start = ToUtf16(utf8).substr(0, units);
    // The cut may fall inside a pair. For "a" and U+1F600, 2 units would leave half the pair, so
    // the result is "a"; 3 units keep both.
    if (!start.empty() && IsLeadSurrogate(start.back()))
        start.pop_back();
    return ToUtf8(start);
}

std::string WithoutLastCharacter(std::string_view utf8) {
    // Removes one code point, so a letter followed by a combining mark loses just the mark.
    std::u32string codePoints = ToCodePoints(utf8);
    if (!codePoints.empty())
        codePoints.pop_back();
    return ToUtf8(codePoints);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces emptyPieces) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 again and again without progress, so it gives the
        // whole text as one piece. "a,,b" gives "a", "" and "b", or "a" and "b" with Drop. Empty
        // text gives one empty piece with Keep.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || emptyPieces == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces emptyPieces) {
    return Split(text, std::string_view(&separator, 1), emptyPieces);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // Trimming before each round means that the text starts with a word, so no word is empty and
    // each round shortens the text.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size())))
        words.emplace_back(text.substr(0, text.find_first_of(WhiteSpace)));
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // An empty view at the end of the argument, so that it still points into it.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperLetter);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on Split keeping empty pieces: "a-b-" splits into "a", "b" and "", and joins as
    // "a+b+". Inserted text is not searched again, and an empty `from` changes nothing.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Works on bytes, so a character outside ASCII becomes several escapes: U+00E9 gives %C3%A9.
    // The cast keeps such bytes from being formatted as negative numbers.
    for (const char c : text) {
        if (IsUrlSafe(c))
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be read. "%4G" stops after one digit, so its percent sign
        // is kept as plain text. "%2B" gives a plus that is not turned into a space, because
        // decoded bytes are not looked at again.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

bool IsWebAddress(std::string_view address) {
    // The parameter is unsigned because bytes of 0x80 and above could be negative as char and
    // would count as control characters.
    const bool printable = std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
    return printable &&
           (EqualsIgnoreCase(address.substr(0, 7), "http://") || EqualsIgnoreCase(address.substr(0, 8), "https://"));
}

// Text is UTF-8 in memory. The protocol, the digests and the cipher count UTF-16 units, so both are handled here.
// Malformed input never throws: what cannot be read becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::u32string ToCodePoints(std::string_view utf8);
// The same, appended to what `codePoints` holds, so that a kept buffer needs no allocation for valid text.
void AppendCodePoints(std::string_view utf8, std::u32string& codePoints);
std::string ToUtf8(std::u32string_view codePoints);

std::size_t Utf16Length(std::string_view utf8);

// The longest start of the text that fits into this many units; a character is never cut in two.
std::string Utf16Left(std::string_view utf8, std::size_t units);

std::string WithoutLastCharacter(std::string_view utf8);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces = EmptyPieces::Keep);

// The runs of characters between ASCII white space.
std::vector<std::string> SplitWords(std::string_view text);

// Without ASCII white space at either end; the result points into the argument.
std::string_view Trim(std::string_view text);

// These change the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The encoding of web forms: '+' stands for a space.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

// Whether the address is http or https, the only kinds that outside text may send us to.
bool IsWebAddress(std::string_view address);

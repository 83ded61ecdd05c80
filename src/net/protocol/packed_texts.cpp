/*
 * Packs texts one after another into Array and unpacks them again. Both encodings share one format
 * and differ only in the bytes of a text, so the UTF-16 reader builds on the byte-wise one.
 * Reading goes by the lengths inside Array and does not consult Sum or HandleSum.
 */
#include "net/protocol/packed_texts.h"

#include <cstring>

#include "base/text.h"

void PackedTexts::AddAscii(std::string_view text) {
    Bytes ascii;
    // A character beyond U+FFFF takes two units and so becomes two question marks.
    for (const char16_t unit : ToUtf16(text))
        ascii.push_back(unit < 0x80 ? static_cast<u8>(unit) : '?');
    Add(ascii);
}

void PackedTexts::AddUtf16(std::string_view text) {
    const std::u16string wide = ToUtf16(text);
    Add({reinterpret_cast<const u8*>(wide.data()), wide.size() * sizeof(char16_t)});
}

// A text too long for its length field also makes the command too long, and the encoder refuses that.
void PackedTexts::Add(ByteView text) {
    // As ASCII, "ab" adds 02 00 61 62, which makes Sum 4 if it is the first text.
    Array.push_back(static_cast<u8>(text.size()));
    Array.push_back(static_cast<u8>(text.size() >> 8));
    Array.insert(Array.end(), text.begin(), text.end());
    Sum = static_cast<u32>(Array.size());
    ++HandleSum;
}

std::optional<std::vector<std::string>> PackedTexts::AsciiTexts() const {
    std::vector<std::string> texts;
    for (ByteView rest = Array; !rest.empty();) {
        if (rest.size() < sizeof(u16))
            return std::nullopt;
        const size_t length = rest[0] | rest[1] << 8;
        rest = rest.subspan(sizeof(u16));
        if (rest.size() < length)
            return std::nullopt;
        texts.emplace_back(AsText(rest.first(length)));
        rest = rest.subspan(length);
    }
    return texts;
}

std::optional<std::vector<std::string>> PackedTexts::Utf16Texts() const {
    auto texts = AsciiTexts();
    if (!texts)
        return std::nullopt;
    for (std::string& text : *texts) {
        // The division drops an odd last byte: 5 bytes give 2 units.
        std::u16string wide(text.size() / sizeof(char16_t), u'\0');
        std::memcpy(wide.data(), text.data(), wide.size() * sizeof(char16_t));
        text = ToUtf8(wide);
    }
    return texts;
}

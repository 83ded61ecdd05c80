/*
 * Converts texts between UTF-8 in memory and UTF-16 units on the wire, and appends raw bytes for
 * the writer. A fixed text takes its full width, while a tail text takes whatever bytes are left.
 */
#include "net/protocol/codec/wire_stream.h"

#include "base/log.h"
#include "base/text.h"

void WireReader::Read(TailText& text) {
    if (Remaining() % sizeof(char16_t) != 0) {
        LogError("字符串长度不是字符的整数倍:{}", Remaining());
        m_Failed = true;
        return;
    }
    ReadText(text, Remaining() / sizeof(char16_t));
}

void WireReader::ReadText(std::string& text, size_t units) {
    std::u16string wide(units, u'\0');
    std::memcpy(wide.data(), m_Next, units * sizeof(char16_t));
    m_Next += units * sizeof(char16_t);
    // The text ends at the first zero unit; without one, find gives npos and substr keeps all
    // units.
    text = ToUtf8(std::u16string_view(wide).substr(0, wide.find(u'\0')));
}

void WireReader::FailRaggedTail() {
    LogError("字节长度不是变长类型的整数倍, Bytes Size:{}, Class Size:{}", Remaining(), m_FixedSize);
    m_Failed = true;
}

void WireWriter::Write(const TailText& text) {
    const std::u16string wide = ToUtf16(text);
    Append(wide.data(), wide.size() * sizeof(char16_t));
}

void WireWriter::WriteText(std::string_view text, size_t units) {
    std::u16string wide = ToUtf16(Utf16Left(text, units));
    // Pads with zeros, so a 3-unit name in an 11-unit field still takes 22 bytes.
    wide.resize(units);
    Append(wide.data(), units * sizeof(char16_t));
}

void WireWriter::Append(const void* data, size_t size) {
    const auto* first = static_cast<const u8*>(data);
    m_Bytes.insert(m_Bytes.end(), first, first + size);
}

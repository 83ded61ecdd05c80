// Little-endian reading and writing of the binary files on the device and among the assets.
#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/types.h"

static_assert(std::endian::native == std::endian::little);

// Reading past the end gives zeros and marks the reader as failed for good: read a whole record, then ask Ok.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_Rest(bytes) {}

    bool Ok() const { return m_Ok; }
    std::size_t Remaining() const { return m_Rest.size(); }

    ByteView ReadBytes(std::size_t count) {
        m_Ok = m_Ok && count <= m_Rest.size();
        const ByteView taken = m_Ok ? m_Rest.first(count) : ByteView();
        m_Rest = m_Ok ? m_Rest.subspan(count) : ByteView();
        return taken;
    }

    template <class T>
    requires std::is_arithmetic_v<T> T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<u8>() != 0;
        } else {
            T value{};
            if (const ByteView bytes = ReadBytes(sizeof value); m_Ok)
                std::memcpy(&value, bytes.data(), sizeof value);
            return value;
        }
    }

    // UTF-8 behind its byte count, which is stored seven bits to a byte, the lowest first, in at most five bytes.
    std::string ReadPrefixedText() {
        std::size_t size = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const u8 byte = Read<u8>();
            size |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80)
                return std::string(AsText(ReadBytes(size)));
        }
        m_Ok = false;
        return {};
    }

private:
    ByteView m_Rest;
    bool m_Ok = true;
};

class ByteWriter {
public:
    const Bytes& Written() const { return m_Bytes; }

    void WriteBytes(ByteView bytes) { m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end()); }

    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) {
        m_Bytes.resize(m_Bytes.size() + sizeof value);
        std::memcpy(m_Bytes.data() + m_Bytes.size() - sizeof value, &value, sizeof value);
    }

    void WritePrefixedText(std::string_view text) {
        std::size_t size = text.size();
        for (; size >= 0x80; size >>= 7)
            Write(static_cast<u8>(size | 0x80));
        Write(static_cast<u8>(size));
        WriteBytes(AsBytes(text));
    }

private:
    Bytes m_Bytes;
};

// What the fuzz targets share: a way to cut one input into the pieces a target needs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/log.h"
#include "base/types.h"

#define MORVANE_FUZZ_TARGET                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) { \
        FuzzOne(ByteView(data, size));                                        \
        return 0;                                                             \
    }

// Takes pieces off the front of the input; past its end they are empty or zero.
class FuzzInput {
public:
    explicit FuzzInput(ByteView bytes) : m_Rest(bytes) {}

    bool Empty() const { return m_Rest.empty(); }
    u8 Byte() {
        if (m_Rest.empty())
            return 0;
        const u8 byte = m_Rest.front();
        m_Rest = m_Rest.subspan(1);
        return byte;
    }
    ByteView Take(std::size_t count) {
        const ByteView piece = m_Rest.first(std::min(count, m_Rest.size()));
        m_Rest = m_Rest.subspan(piece.size());
        return piece;
    }
    // A piece whose length, of 0 to 65535 bytes, stands in front of it in two bytes, the low one first.
    ByteView Counted() {
        const std::size_t low = Byte();
        return Take(low | std::size_t{Byte()} << 8);
    }
    ByteView Rest() { return Take(m_Rest.size()); }

private:
    ByteView m_Rest;
};

// Error lines are expected of bad input; writing each would only slow the search.
inline void QuietLog() {
    ErrorLog::Redirect([](std::string_view) {});
}

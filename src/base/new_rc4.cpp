#include "base/new_rc4.h"

#include <algorithm>
#include <numeric>

#include "base/text.h"

namespace {

template <class Units>
std::optional<Units> Transform(Units units, ByteView key) {
    auto schedule = RC4Crypto::GetKey(key, 256);
    if (!schedule)
        return std::nullopt;
    u8* state = schedule->data();
    u8 i = 0;
    u8 j = 0;
    for (auto& unit : units) {
        j = static_cast<u8>(j + state[++i]);
        std::swap(state[i], state[j]);
        unit ^= state[static_cast<u8>(state[i] + state[j])];
    }
    return units;
}

}  // namespace

// A surrogate's high byte says which half it is, so pairs stay pairs and the result is valid text again.
std::optional<std::string> NewRc4::DecryptRC4wq(std::string_view text, std::string_view key) {
    Bytes lowBytes;
    for (const char16_t unit : ToUtf16(key))
        lowBytes.push_back(static_cast<u8>(unit));
    const auto units = Transform(ToUtf16(text), lowBytes);
    if (!units)
        return std::nullopt;
    return ToUtf8(*units);
}

std::optional<Bytes> RC4Crypto::GetKey(ByteView pass, i32 length) {
    if (pass.empty())
        return std::nullopt;
    Bytes state(static_cast<std::size_t>(std::max(length, 0)));
    std::iota(state.begin(), state.end(), u8{0});
    for (std::size_t i = 0, j = 0; i < state.size(); ++i) {
        j = (j + state[i] + pass[i % pass.size()]) % state.size();
        std::swap(state[i], state[j]);
    }
    return state;
}

std::optional<Bytes> RC4Crypto::EncryptEx(ByteView data, std::string_view pass) {
    return Transform(Bytes(data.begin(), data.end()), AsBytes(pass));
}

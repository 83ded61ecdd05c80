#include "base/digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "base/numbers.h"
#include "base/text.h"

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Md5Hex(std::string_view text) {
    std::array<u8, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return ToHex(digest);
}

std::string Base64Encode(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), Saturate<int>(bytes.size()))));
    return std::string(AsText(text));
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    const std::string packed = fmt::to_string(fmt::join(SplitWords(text), ""));
    const std::size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && packed.back() != '='))
        return std::nullopt;
    Bytes bytes(packed.size() / 4 * 3);
    if (!packed.empty() && EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), Saturate<int>(packed.size())) < 0)
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), Saturate<int>(count)) != 1)
        throw std::runtime_error("the secure random source failed");
    return bytes;
}

std::string SecureRandomText(std::size_t length, std::string_view alphabet) {
    if (alphabet.empty() || alphabet.size() > 256)
        throw std::invalid_argument("an alphabet has 1 to 256 characters");
    const std::size_t evenLimit = 256 - 256 % alphabet.size();
    std::string text;
    while (text.size() < length) {
        for (const u8 byte : SecureRandomBytes(length - text.size())) {
            if (byte < evenLimit)
                text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

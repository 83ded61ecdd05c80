#include "base/hmac.h"

#include <stdexcept>

#include <openssl/hmac.h>

#include "base/numbers.h"

Bytes HmacSha1(std::string_view text, std::string_view key) {
    Bytes digest(20);
    if (!HMAC(EVP_sha1(), key.empty() ? "" : key.data(), Saturate<int>(key.size()), AsBytes(text).data(), text.size(),
              digest.data(), nullptr))
        throw std::runtime_error("HMAC-SHA1 is not available");
    return digest;
}

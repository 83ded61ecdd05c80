/*
 * Seals and opens boxes through one routine, Transform, which runs the cipher in either direction.
 * Seal lays out the box and lets Transform fill it in place; Open takes the same layout apart and
 * returns the text after the tag has matched.
 */
#include "base/sealed_box.h"

#include <memory>

#include <openssl/evp.h>

#include "base/digest.h"

namespace SealedBox {
namespace {

constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

// Writes as many bytes as it reads. Encrypting fills the tag; decrypting checks it.
bool Transform(bool encrypt, ByteView key, const u8* nonce, ByteView input, u8* output, u8* tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = context.get();
    int written = 0;
    // The order matters: OpenSSL reads 32 key bytes unasked, so the size is checked first. The
    // expected tag must be set before the final step, which compares it, and a new tag exists
    // after that step.
    return cipher && key.size() == KeySize &&
           EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce, encrypt) == 1 &&
           (input.empty() ||
            EVP_CipherUpdate(cipher, output, &written, input.data(), static_cast<int>(input.size())) == 1) &&
           (encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag) == 1) &&
           EVP_CipherFinal_ex(cipher, output + written, &written) == 1 &&
           (!encrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1);
}

}  // namespace

std::optional<Bytes> Seal(ByteView secret, ByteView key) {
    Bytes box = SecureRandomBytes(NonceSize);
    box.resize(NonceSize + secret.size() + TagSize);
    // Taken after the resize, which may move the buffer. A 5-byte secret makes a box of 12 + 5 +
    // 16 = 33 bytes.
    u8* cipherText = box.data() + NonceSize;
    if (!Transform(true, key, box.data(), secret, cipherText, cipherText + secret.size()))
        return std::nullopt;
    return box;
}

std::optional<Bytes> Open(ByteView box, ByteView key) {
    // Also keeps the subtraction below from wrapping round.
    if (box.size() < NonceSize + TagSize)
        return std::nullopt;
    Bytes secret(box.size() - NonceSize - TagSize);
    Bytes tag(box.end() - TagSize, box.end());
    if (!Transform(false, key, box.data(), box.subspan(NonceSize, secret.size()), secret.data(), tag.data()))
        return std::nullopt;
    return secret;
}

}  // namespace SealedBox

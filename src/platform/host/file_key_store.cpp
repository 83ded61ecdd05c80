/*
 * Seals and opens secrets with one key kept in a file of the data folder. Seal makes the key when
 * none is usable, while Open only reads it and returns nothing without one.
 */
#include "platform/host/file_key_store.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/sealed_box.h"
#include "engine/os/device.h"

namespace {

std::optional<Bytes> StoredKey() {
    auto key = ReadFile(FileKeyStore::KeyFile());
    // A file of the wrong length counts as no key, so the next Seal replaces it.
    return key && key->size() == SealedBox::KeySize ? key : std::nullopt;
}

}  // namespace

std::filesystem::path FileKeyStore::KeyFile() {
    return Device::DataFolder() / "credentials.key";
}

std::optional<Bytes> FileKeyStore::Seal(ByteView secret) {
    auto key = StoredKey();
    if (!key) {
        key = SecureRandomBytes(SealedBox::KeySize);
        // The key must be on disk before it is used, or Open could not undo the seal later.
        if (!WriteFileAtomic(KeyFile(), *key, FileAccess::OwnerOnly))
            return std::nullopt;
    }
    return SealedBox::Seal(secret, *key);
}

std::optional<Bytes> FileKeyStore::Open(ByteView sealed) {
    const auto key = StoredKey();
    return key ? SealedBox::Open(sealed, *key) : std::nullopt;
}

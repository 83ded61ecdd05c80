#pragma once

#include "platform/host/host_sdks.h"

// The desktop's key store: a random key in a file of the data folder that only its owner can read.
class FileKeyStore final : public KeyStore {
public:
    static std::filesystem::path KeyFile();

    std::optional<Bytes> Seal(ByteView secret) override;
    std::optional<Bytes> Open(ByteView sealed) override;
};

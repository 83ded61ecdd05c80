#pragma once

#include <array>
#include <string>

#include "core/resources/res_type.h"
#include "engine/routine.h"

struct ResVersion {
    u32 ResCrc = 0;   // Of the packed bytes.
    u32 ResSize = 0;  // Unpacked.

    bool operator==(const ResVersion&) const = default;
};

// Unpacks the resource packs that came with the app into the data folder, and remembers which versions they are. A
// build whose assets are not packed has no use for it.
class ResourcePacks {
public:
    void SetResVersion(ResType group, u32 crc, u32 size) { ResVer.at(ToUnderlying(group)) = {crc, size}; }
    // Whether either differs from what is remembered.
    bool CheckVerAndCrc(ResType group, u32 crc, u32 size) const {
        return ResVer.at(ToUnderlying(group)) != ResVersion{crc, size};
    }

    // Starts unpacking, a pack every few frames. It stops at the first error.
    RoutineHandle FirstUnzipFile() { return Routines::Start(&m_Lifetime, UnzipProcess()); }
    // Writes the checksums behind a checksum of their own.
    bool SaveVersion() const;

    std::array<ResVersion, RES_NUM> ResVer{};
    bool m_bHasVerFile = true;
    f32 m_Progress = 0;
    std::string m_Error;

private:
    Routine UnzipProcess();
    bool Unpack(ResType group, const std::string& packed);

    Lifetime m_Lifetime;
};

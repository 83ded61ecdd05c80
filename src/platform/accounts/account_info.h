// The records of the accounts that log on from this device.
#pragma once

#include <string>

#include "base/types.h"

// The kinds of web logon, as the web service and the stored accounts spell them.
namespace WebLogonKind {
constexpr const char* Account = "01";
constexpr const char* Google = "02";
constexpr const char* Facebook = "03";
constexpr const char* Apple = "05";
constexpr const char* Guest = "99";
}  // namespace WebLogonKind

// An account that the device knows.
struct NormalAccountInfo {
    static constexpr u8 NormalType = 2;
    static constexpr u8 ClearedType = 255;

    std::string UID;  // The account name.
    u32 CRC1 = 0;     // The password's digests.
    u32 CRC2 = 0;
    u32 CRC3 = 0;
    u8 Ttype = NormalType;
    bool IsPassword = false;  // The digests are valid and may be sent.
    std::string mName;        // The player's nickname.
    std::string LoginType;    // A WebLogonKind.
    std::string ThirdKey;     // The social token.
    std::string UserName;     // Of the web account.
    std::string Password;

    void SetDigests(u32 crc1, u32 crc2, u32 crc3) {
        CRC1 = crc1;
        CRC2 = crc2;
        CRC3 = crc3;
    }

    // Leaves the texts from mName on as they are.
    void Clear() {
        UID.clear();
        SetDigests(0, 0, 0);
        IsPassword = false;
        Ttype = ClearedType;
    }

    bool operator==(const NormalAccountInfo&) const = default;
};

// A request to log on.
struct AccountInfo {
    std::string UID;
    std::string PWD;  // As typed; may be empty.
    u8 Ttype = 0;
    bool IsPassword = false;
    bool isThirdLogin = false;  // It comes from a web logon, which gave the digests below.
    u32 passwordcrc1 = 0;
    u32 passwordcrc2 = 0;
    u32 passwordcrc3 = 0;
};

// One encoded text, on its way into a command's byte block.
struct ByteData {
    Bytes strData;
};

// Whether, and how, the next start logs on by itself.
struct AutoLogonData {
    bool IsCancellation = true;  // The player logged off.
    u16 LoginType = 0;
    bool IsAuto = false;
    u8 SelectRoomIndex = 0;  // The room group that the hall's carousel showed last.
};

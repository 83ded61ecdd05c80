// Bytes written as hexadecimal text, so that a test shows what travels.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/text.h"
#include "net/protocol/net_cmd_helper.h"

// "04 00 0000": spaces are only for the reader.
inline Bytes Hex(std::string_view text) {
    const std::string digits = ReplaceAll(text, " ", "");
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<u8>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

inline Bytes Encode(const NetCmdBase& cmd) {
    std::optional<Bytes> bytes = NetCmdHelper::CmdToBytes(cmd);
    if (!bytes)
        throw std::runtime_error("the command cannot be encoded");
    return std::move(*bytes);
}

template <class Record>
Record Decode(const Bytes& bytes) {
    const auto cmd = NetCmdHelper::ByteToCmd(bytes);
    if (!cmd)
        throw std::runtime_error("the bytes were refused");
    return cmd->As<Record>();
}

/*
 * Encodes a command for sending and decodes a received frame, both through the layouts that
 * NetCmdMapping holds. Sending finds the layout by the object's class, receiving by the number in
 * the frame, so a record renumbered with SetCmdType is still written with its own fields.
 */
#include "net/protocol/net_cmd_helper.h"

#include <limits>

#include "base/log.h"
#include "net/protocol/net_cmd_mapping.h"

bool NetCmdHelper::CheckCmdType(NetCmdType type) {
    return NetCmdMapping::IsRegisterCmd(type);
}

std::optional<Bytes> NetCmdHelper::CmdToBytes(const NetCmdBase& cmd, size_t prefixSize) {
    const RecordLayout* layout = NetCmdMapping::FindLayout(cmd);
    if (!layout) {
        LogError("未注册的类型:{}", RecordName(typeid(cmd)));
        LogError("Unregister cmd type:{}", CmdName(cmd.GetCmdType()));
        return std::nullopt;
    }

    Bytes bytes = layout->ObjToBytes(cmd, prefixSize);
    const size_t length = bytes.size() - prefixSize;
    if (length > std::numeric_limits<u16>::max()) {
        LogError("{} is too long to send: {} bytes", CmdName(cmd.GetCmdType()), length);
        return std::nullopt;
    }
    // The length covers the header but not the prefix and goes low byte first: 300, or 0x012C,
    // becomes 2C 01.
    bytes[prefixSize] = static_cast<u8>(length);
    bytes[prefixSize + 1] = static_cast<u8>(length >> 8);
    return bytes;
}

std::optional<Bytes> NetCmdHelper::CmdToBytes(const SendCmdPack& pack, size_t prefixSize) {
    return pack.Cmd ? CmdToBytes(*pack.Cmd, prefixSize) : std::nullopt;
}

std::optional<Bytes> NetCmdHelper::CmdToCountedBytes(const NetCmdBase& cmd, size_t prefixLength) {
    auto bytes = CmdToBytes(cmd, prefixLength);
    // The count takes in the prefix, so behind a 4-byte prefix a command may have at most 65531
    // bytes.
    if (!bytes || bytes->size() > std::numeric_limits<u16>::max())
        return std::nullopt;
    (*bytes)[0] = static_cast<u8>(bytes->size());
    (*bytes)[1] = static_cast<u8>(bytes->size() >> 8);
    return bytes;
}

std::unique_ptr<NetCmdBase> NetCmdHelper::ByteToCmd(ByteView frame) {
    if (frame.size() < NetCmdBase::HeaderSize)
        return nullptr;
    // Bytes 05 07 at offsets 2 and 3 give 0x0705: main command 7, sub command 5.
    const auto type = static_cast<NetCmdType>(frame[3] << 8 | frame[2]);
    if (type >= CMD_MAX)
        return nullptr;

    const NetTypeInfo* info = NetCmdMapping::GetTypeInfo(type);
    if (!info) {
        LogError("未注册的命令：{}", CmdName(type));
        return nullptr;
    }
    // StructSize is a minimum, as a tail may add to it.
    if (frame.size() < info->StructSize) {
        LogError("命令大小与结构体大小不匹配：{} : {} :{}", frame.size(), info->StructSize, CmdName(type));
        return nullptr;
    }
    return info->StructType->BytesToObj(frame);
}

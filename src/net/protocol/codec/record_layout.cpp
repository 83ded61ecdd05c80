/*
 * Turns commands into bytes and back by walking a table of fields, each an offset into the object
 * paired with the codec for its type. The table is filled first, by adding fields in wire order
 * against a prototype, and the fixed size grows with it from the header's size. Decoding,
 * encoding, cloning and filling then run over the same table, while the three header fields are
 * handled by name beside it.
 */
#include "net/protocol/codec/record_layout.h"

#include "base/log.h"
#include "base/type_name.h"
#include "net/protocol/codec/field_codec.h"

RecordLayout::RecordLayout(const NetCmdBase& prototype, Factory factory)
    : m_Class(&typeid(prototype)), m_Factory(factory) {}

RecordLayout::~RecordLayout() = default;

void RecordLayout::AddField(const NetCmdBase& prototype, const void* field, const FieldCodec& codec) {
    // Measured from the NetCmdBase part of the prototype, the same point from which In() adds it
    // back, so the offset holds for any object of the class.
    m_Fields.push_back({static_cast<const char*>(field) - reinterpret_cast<const char*>(&prototype), &codec});
    m_FixedSize += codec.FixedSize;
}

std::unique_ptr<NetCmdBase> RecordLayout::CreateNetCmd() const {
    return std::unique_ptr<NetCmdBase>(m_Factory());
}

std::unique_ptr<NetCmdBase> RecordLayout::BytesToObj(ByteView bytes) const {
    // The one bounds check: it covers every fixed field, and a tail takes only what is left.
    if (bytes.size() < m_FixedSize) {
        LogError("字节流的长度小于类的长度, Bytes Size:{}, Class Size:{}", bytes.size(), m_FixedSize);
        return nullptr;
    }

    auto cmd = CreateNetCmd();
    WireReader reader(bytes, m_FixedSize);
    reader.ReadAll(cmd->CmdSize, cmd->SubCmdType, cmd->CmdType);
    for (const Field& field : m_Fields)
        field.Codec->Read(reader, field.In(*cmd));
    // A tail that failed leaves the object half filled, so it is dropped here.
    return reader.Failed() ? nullptr : std::move(cmd);
}

Bytes RecordLayout::ObjToBytes(const NetCmdBase& cmd, size_t prefixLength) const {
    Bytes bytes;
    bytes.reserve(prefixLength + m_FixedSize);
    // Leaves zeroed room in front for the caller; the writer appends behind it.
    bytes.resize(prefixLength);

    WireWriter writer(bytes);
    writer.WriteAll(cmd.CmdSize, cmd.SubCmdType, cmd.CmdType);
    for (const Field& field : m_Fields)
        field.Codec->Write(writer, field.In(cmd));
    return bytes;
}

std::unique_ptr<NetCmdBase> RecordLayout::Clone(const NetCmdBase& cmd) const {
    auto copy = CreateNetCmd();
    *copy = cmd;  // The header.
    for (const Field& field : m_Fields)
        field.Codec->Copy(field.In(cmd), field.In(*copy));
    return copy;
}

// Leaves the header as it was, since the table holds no header fields.
void RecordLayout::Fill(NetCmdBase& cmd, FieldSampler& sampler) const {
    for (const Field& field : m_Fields)
        field.Codec->Fill(sampler, field.In(cmd));
}

std::string RecordName(const std::type_info& record) {
    return TypeName(record);
}

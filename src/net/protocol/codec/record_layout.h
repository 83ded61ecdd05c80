// Where a command record keeps its fields and how each travels. Commands are coded by walking this table, so that
// code is generated for each type of field (a few dozen) and not for each of the hundreds of records.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "net/protocol/net_cmd_base.h"

class FieldSampler;
struct FieldCodec;

class RecordLayout {
public:
    using Factory = NetCmdBase* (*)();

    RecordLayout(const NetCmdBase& prototype, Factory factory);
    ~RecordLayout();

    // Appends the field that lies at `field` within the prototype.
    void AddField(const NetCmdBase& prototype, const void* field, const FieldCodec& codec);

    const std::type_info& Class() const { return *m_Class; }
    u16 FixedSize() const { return m_FixedSize; }

    std::unique_ptr<NetCmdBase> CreateNetCmd() const;

    // Null, with an error line, when the bytes are too few or do not end with a whole element of the tail.
    std::unique_ptr<NetCmdBase> BytesToObj(ByteView bytes) const;

    // In these three `cmd` must be of this layout's class.
    Bytes ObjToBytes(const NetCmdBase& cmd, size_t prefixLength) const;
    std::unique_ptr<NetCmdBase> Clone(const NetCmdBase& cmd) const;
    void Fill(NetCmdBase& cmd, FieldSampler& sampler) const;

private:
    struct Field {
        std::ptrdiff_t Offset;
        const FieldCodec* Codec;

        void* In(NetCmdBase& cmd) const { return reinterpret_cast<char*>(&cmd) + Offset; }
        const void* In(const NetCmdBase& cmd) const { return reinterpret_cast<const char*>(&cmd) + Offset; }
    };

    const std::type_info* m_Class;
    Factory m_Factory;
    std::vector<Field> m_Fields;
    u16 m_FixedSize = NetCmdBase::HeaderSize;
};

// The name of a record's class as the source spells it.
std::string RecordName(const std::type_info& record);

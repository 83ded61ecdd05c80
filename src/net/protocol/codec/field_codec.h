// Derives a record's layout from its declaration. Only the registry's lists include this.
#pragma once

#include "net/protocol/codec/field_sampler.h"
#include "net/protocol/codec/record_layout.h"
#include "net/protocol/codec/wire_stream.h"

// All that a layout does with a field, for one type of field.
struct FieldCodec {
    u16 FixedSize;
    void (*Read)(WireReader& reader, void* field);
    void (*Write)(WireWriter& writer, const void* field);
    void (*Copy)(const void* from, void* to);
    void (*Fill)(FieldSampler& sampler, void* field);
};

template <class Field>
struct FieldCodecOf {
    // Flattened so that a list of records becomes one tight loop.
    [[gnu::flatten]] static void Read(WireReader& reader, void* field) { reader.Read(*static_cast<Field*>(field)); }
    static void Write(WireWriter& writer, const void* field) { writer.Write(*static_cast<const Field*>(field)); }
    static void Copy(const void* from, void* to) { *static_cast<Field*>(to) = *static_cast<const Field*>(from); }
    static void Fill(FieldSampler& sampler, void* field) { sampler.Fill(*static_cast<Field*>(field)); }

    static constexpr FieldCodec Codec{WireSize<Field>, Read, Write, Copy, Fill};
};

// Shared by all records whose fields are of the same types.
struct LayoutVisitor {
    RecordLayout& Layout;
    const NetCmdBase& Prototype;

    template <class... Fields>
    void operator()(const Fields&... fields) const {
        static_assert(FieldsShape<Fields...>::Size + NetCmdBase::HeaderSize <= std::numeric_limits<u16>::max());
        (Layout.AddField(Prototype, &fields, FieldCodecOf<Fields>::Codec), ...);
    }
};

template <class Record>
NetCmdBase* NewRecord() {
    return new Record;
}

template <class Record>
RecordLayout DescribeRecord() {
    const Record prototype{};
    RecordLayout layout(prototype, NewRecord<Record>);
    prototype.VisitFields(LayoutVisitor{layout, prototype});
    return layout;
}

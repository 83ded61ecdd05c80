// Reading and writing each kind of field.
#pragma once

#include <cstring>
#include <string_view>

#include "net/protocol/codec/wire_shape.h"

// Reads the fields of one command. The caller has made sure that the bytes hold the record's fixed size.
class WireReader {
public:
    // The fixed size serves only the error line of FailRaggedTail; the end of the bytes is what
    // bounds a tail.
    WireReader(ByteView bytes, u16 fixedSize)
        : m_Next(bytes.data()), m_End(bytes.data() + bytes.size()), m_FixedSize(fixedSize) {}

    bool Failed() const { return m_Failed; }

    // The comma fold runs left to right, so the order of the arguments is the order on the wire.
    template <class... Fields>
    void ReadAll(Fields&... fields) {
        (Read(fields), ...);
    }

    // Preferred to the number template for a bool. Copying a byte such as 2 into a bool would be
    // undefined behaviour, so the byte is compared with zero instead.
    void Read(bool& flag) { flag = *m_Next++ != 0; }
    void Read(TailText& text);

    template <WireNumber Number>
    void Read(Number& number) {
        // Fields are packed on the wire, so a number may start at any address; memcpy needs no
        // alignment.
        std::memcpy(&number, m_Next, sizeof number);
        m_Next += sizeof number;
    }

    template <size_t Units>
    void Read(WireText<Units>& text) {
        ReadText(text, Units);
    }

    template <class Element, size_t Count>
    void Read(std::array<Element, Count>& elements) {
        for (Element& element : elements)
            Read(element);
    }

    template <class Element>
    void Read(Tail<Element>& elements) {
        // The element count is not sent but follows from the bytes left. With 5-byte elements, 10
        // bytes give two, 12 fail before anything is resized, and none give an empty tail.
        if (Remaining() % WireSize<Element> != 0)
            return FailRaggedTail();
        elements.resize(Remaining() / WireSize<Element>);

        // A local copy can stay in registers; for all the compiler knows, each byte stored could change `this`.
        WireReader reader = *this;
        for (Element& element : elements)
            reader.Read(element);
        // The copy moved only its own pointer, so this reader is put at the end by hand. Its
        // failure flag need not come back, since elements of a fixed size hold no tail that could
        // fail.
        m_Next = m_End;
    }

    template <WireRecord Record>
    void Read(Record& record) {
        record.VisitFields([this](auto&... fields) { (this->Read(fields), ...); });
    }

private:
    size_t Remaining() const { return static_cast<size_t>(m_End - m_Next); }
    void ReadText(std::string& text, size_t units);
    void FailRaggedTail();

    const u8* m_Next;
    const u8* m_End;
    u16 m_FixedSize;
    // Never cleared once set, so the caller may check it once after reading all the fields.
    bool m_Failed = false;
};

// Appends fields to a buffer.
class WireWriter {
public:
    explicit WireWriter(Bytes& bytes) : m_Bytes(bytes) {}

    template <class... Fields>
    void WriteAll(const Fields&... fields) {
        (Write(fields), ...);
    }

    void Write(const TailText& text);

    // A bool is written here too, as there is no separate overload for it.
    template <WireNumber Number>
    void Write(Number number) {
        Append(&number, sizeof number);
    }

    template <size_t Units>
    void Write(const WireText<Units>& text) {
        WriteText(text, Units);
    }

    template <class Element, size_t Count>
    void Write(const std::array<Element, Count>& elements) {
        for (const Element& element : elements)
            Write(element);
    }

    // Writes no count, which is why nothing may follow a tail: the reader takes everything up to
    // the end.
    template <class Element>
    void Write(const Tail<Element>& elements) {
        for (const Element& element : elements)
            Write(element);
    }

    template <WireRecord Record>
    void Write(const Record& record) {
        record.VisitFields([this](const auto&... fields) { (this->Write(fields), ...); });
    }

private:
    void WriteText(std::string_view text, size_t units);
    void Append(const void* data, size_t size);

    // Held by reference, so the buffer must outlive the writer. Bytes already in it, such as a
    // prefix, are kept.
    Bytes& m_Bytes;
};

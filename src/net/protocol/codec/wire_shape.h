// The size on the wire of a field or a record, known at compile time from its declaration.
#pragma once

#include <bit>
#include <concepts>
#include <type_traits>

#include "net/protocol/net_cmd_base.h"

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

template <class T>
concept WireNumber = std::is_arithmetic_v<T>;

// `Size` counts the fixed bytes; `HasTail` tells that more may follow.
template <class T>
struct WireShape;

template <class... Fields>
struct FieldsShape {
    static constexpr size_t Size = (WireShape<Fields>::Size + ... + 0);
    static constexpr bool HasTail = (WireShape<Fields>::HasTail || ...);

    static constexpr bool LastIsTail = (false, ..., WireShape<Fields>::HasTail);
    static_assert((WireShape<Fields>::HasTail + ... + 0) == LastIsTail, "only the last field may be a tail");
};

struct ShapeVisitor {
    template <class... Fields>
    FieldsShape<Fields...> operator()(const Fields&...) const {
        return {};
    }
};

template <class T>
concept WireRecord = requires(T& record) {
    record.VisitFields(ShapeVisitor{});
};

template <size_t Bytes, bool IsTail>
struct PlainShape {
    static constexpr size_t Size = Bytes;
    static constexpr bool HasTail = IsTail;
};

template <WireNumber Number>
struct WireShape<Number> : PlainShape<sizeof(Number), false> {};

template <size_t Units>
struct WireShape<WireText<Units>> : PlainShape<Units * sizeof(char16_t), false> {};

template <>
struct WireShape<TailText> : PlainShape<0, true> {};

template <class Element, size_t Count>
struct WireShape<std::array<Element, Count>> : PlainShape<Count * WireShape<Element>::Size, false> {
    static_assert(!WireShape<Element>::HasTail, "the elements of an array have a fixed size");
};

template <class Element>
struct WireShape<Tail<Element>> : PlainShape<0, true> {
    static_assert(!WireShape<Element>::HasTail && WireShape<Element>::Size > 0,
                  "the elements of a tail have a fixed size");
};

template <WireRecord Record>
struct WireShape<Record> : decltype(std::declval<Record&>().VisitFields(ShapeVisitor{})) {};

// The fixed bytes of a field or a record; of a command, with its header.
template <class T>
inline constexpr size_t WireSize = WireShape<T>::Size + (std::derived_from<T, NetCmdBase> ? NetCmdBase::HeaderSize : 0);

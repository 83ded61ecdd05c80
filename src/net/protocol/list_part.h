// A long list travels as several commands of one number. The receiver empties its copy on the first part and counts
// it as loaded on the last; a short list is both at once.
#pragma once

#include "net/protocol/net_cmd_base.h"

template <NetCmdType Number, class Element>
struct ListPart : ToClient<Number> {
    u8 States{};
    u16 Sum{};  // The sender's count of Array.
    Tail<Element> Array;
    WIRE_FIELDS(States, Sum, Array)

    bool IsFirstPart() const { return (States & FishDataInfo::MsgBegin) != 0; }
    bool IsLastPart() const { return (States & FishDataInfo::MsgEnd) != 0; }

    // Makes this a part of a list, by default the only one.
    void SetPart(Tail<Element> elements, bool first = true, bool last = true) {
        States = static_cast<u8>((first ? FishDataInfo::MsgBegin : 0) | (last ? FishDataInfo::MsgEnd : 0));
        Sum = static_cast<u16>(elements.size());
        Array = std::move(elements);
    }
};

// A part of one page of a list.
template <NetCmdType Number, class Element>
struct PagedListPart : ListPart<Number, Element> {
    using Part = ListPart<Number, Element>;
    using Part::Array;
    using Part::States;
    using Part::Sum;

    u16 Page{};
    WIRE_FIELDS(Page, States, Sum, Array)
};

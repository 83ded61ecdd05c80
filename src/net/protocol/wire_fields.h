// What a record is declared with. Fields lie on the wire in the order of WIRE_FIELDS, little-endian, with no tags,
// lengths or padding. A field is a number, a bool, a text, a std::array, a Tail or another record.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/types.h"
#include "net/protocol/fish_data_info.h"

// A UTF-8 string that travels as exactly `Units` UTF-16 units: cut when longer, padded with zeros when shorter.
template <size_t Units>
struct WireText : std::string {
    using std::string::string;
    using std::string::operator=;
    WireText() = default;
    WireText(std::string text) : std::string(std::move(text)) {}
};

// A text or a list that takes the rest of the command, and so can only be its last field. A count that travels before
// it is merely the sender's claim: walk the list.
using TailText = WireText<std::dynamic_extent>;
template <class Element>
using Tail = std::vector<Element>;

// Each is one unit longer than its limit, so that the longest text allowed still ends with a zero.
using AccountText = WireText<FishDataInfo::AccountNameLength + 1>;
using NickNameText = WireText<FishDataInfo::NickNameLength + 1>;
using DeviceIdText = WireText<FishDataInfo::MacAddressLength + 1>;
using IpAddressText = WireText<FishDataInfo::MAX_ADDRESS_LENGTH_IP + 1>;
using LegalNameText = WireText<FishDataInfo::MAX_NAME_LENTH + 1>;
using IdentityText = WireText<FishDataInfo::MAX_IDENTITY_LENGTH + 1>;
using EmailText = WireText<FishDataInfo::MAX_EMAIL_LENGTH + 1>;
using PostalAddressText = WireText<FishDataInfo::MAX_ADDRESS_LENGTH + 1>;
using MailText = WireText<FishDataInfo::MaxMailContexeLength + 1>;
using ChatText = WireText<FishDataInfo::MAX_ROLECHAR_LENGTH + 1>;
using SignatureText = WireText<33>;

// How many charm items of each kind a player has been given.
using CharmCounts = std::array<u32, FishDataInfo::MAX_CHARM_ITEMSUM>;

// Lists a record's fields in wire order. Only the registry instantiates these, so including a record costs little.
#define WIRE_FIELDS(...)                                    \
    static constexpr const char* FieldNames = #__VA_ARGS__; \
    template <class Visitor>                                \
    auto VisitFields(Visitor&& visit) {                     \
        return visit(__VA_ARGS__);                          \
    }                                                       \
    template <class Visitor>                                \
    auto VisitFields(Visitor&& visit) const {               \
        return visit(__VA_ARGS__);                          \
    }

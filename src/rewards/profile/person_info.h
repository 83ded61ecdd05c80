// The player's profile as the web service keeps it, and what the profile windows make of its figures.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"
#include "base/types.h"

struct PersonInfo {
    static constexpr i32 Woman = 2;
    static constexpr i32 Man = 1;

    u32 needcharge = 0;
    u32 chargenum = 0;
    std::string signtext;
    std::string nickname;
    i32 id = 0;
    i32 viplevel = 0;
    i32 nexlevel = 0;
    std::string username;
    i32 headid = 0;
    i32 xb = 0;

    // `main` over `base`: a member that is missing keeps the base's value. None when `main` is not an object or a
    // member is of the wrong kind, so that a broken reply changes nothing.
    static std::optional<PersonInfo> From(const Json& main, PersonInfo base);

    // Recharged toward the next VIP level, from 0 to `chargenum`.
    u32 Recharged() const { return needcharge >= chargenum ? 0 : chargenum - needcharge; }
    // From 0 to 1; 0 when the level needs nothing.
    f32 Progress() const { return chargenum == 0 ? 0 : static_cast<f32>(Recharged()) / static_cast<f32>(chargenum); }
    // The built-in head that `headid` names, or none for an uploaded picture or a number out of range.
    std::optional<u32> BuiltInHead() const;
};

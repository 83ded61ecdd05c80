// The groups that resources come in. A group's name is the first folder of its resource paths.
#pragma once

#include <array>
#include <string_view>

#include "base/containers.h"
#include "base/numbers.h"

enum class ResType { GlobalRes, FishRes, PathRes, LogonRes, HallRes, SceneRes, ExtraRes, GameRes, MAX };

inline constexpr std::size_t RES_NUM = ToUnderlying(ResType::MAX);

inline std::string_view NameOf(ResType group) {
    static constexpr std::array<std::string_view, RES_NUM> Names{"GlobalRes", "FishRes",  "PathRes",  "LogonRes",
                                                                 "HallRes",   "SceneRes", "ExtraRes", "GameRes"};
    return AtOr(Names, ToUnderlying(group));
}

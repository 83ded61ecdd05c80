// Makes any registered command with generated field values, for tests that try a codec or a handler on all of them:
//
//     for (const NetTypeInfo& info : NetCmdMapping::All())
//         if (info.GoesToClient())
//             handler.Handle({MakeSampleCommand(info, SampleValues::Highest)});
#pragma once

#include <memory>

#include "net/protocol/net_cmd_mapping.h"

enum class SampleValues {
    Zeros,    // Zeros, empty texts and empty lists.
    Lowest,   // The lowest value of each number; texts and lists of one element.
    Highest,  // The highest value of each number; full texts and long lists.
    Random,   // Small and large numbers, texts and lists of any length. A count need not agree with its list.
};

inline constexpr SampleValues AllSampleValues[] = {SampleValues::Zeros, SampleValues::Lowest, SampleValues::Highest,
                                                   SampleValues::Random};

// The same seed gives the same command.
std::unique_ptr<NetCmdBase> MakeSampleCommand(const NetTypeInfo& info, SampleValues values, u64 seed = 0);

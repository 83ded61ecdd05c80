// The checks and the arithmetic of the fish-coin trade, apart from its windows, so that each case can be tried alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/types.h"

// A band of amounts, both ends included, and how many fish coins buy one diamond inside it.
struct ExchangeRatioInfoModel {
    i32 goldmin = 0;
    i32 goldmax = 0;
    i32 radio = 0;
};

namespace TradeRules {

// What the player typed, read strictly: nothing for an empty, signed-only, non-numeric or too long text.
std::optional<i64> ParseAmount(std::string_view text);

// The first band that holds the amount, else the last band; 0 with no band at all.
i32 PickRatio(const std::vector<ExchangeRatioInfoModel>& bands, i64 amount);

// "Exchange Rate80 : 1", or empty for no ratio.
std::string RatioText(i32 ratio);

// Diamonds that the amount buys, truncated; 0 for a ratio below 1.
i64 Diamonds(i64 amount, i32 ratio);

struct Entries {
    bool isExchange = false;
    bool isBound = false;  // A social account is linked.
    std::string firstId;
    std::string secondId;
    std::string amount;
    i64 spendable = 0;
};

// The tip of the first check that fails, or nothing when the entries may go to the confirmation.
std::optional<std::string> SubmitRefusal(const Entries& entries);

// The colour of a record's state, as RGB hex.
std::string_view StateColour(std::string_view status);

// Listed only strictly between its start and its end; a time that cannot be read lists nothing.
bool IsNoticeCurrent(const std::optional<DateTime>& begin, const std::optional<DateTime>& end, const DateTime& now);

// The preset head of a number from the web, or nothing for one that is not a number from 0 to 8.
std::optional<u32> PresetHead(std::string_view headId);

}  // namespace TradeRules

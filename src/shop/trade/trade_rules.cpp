/*
 * Holds the checks and sums behind the trade windows as functions of their arguments alone, with
 * no window, request or stored state. SubmitRefusal relies on ParseAmount to read the typed
 * amount, and a ratio chosen by PickRatio is what Diamonds divides by. Input that cannot be used
 * ends in an empty optional, a zero or a default colour.
 */
#include "shop/trade/trade_rules.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/global_hall_ui_mgr.h"

namespace {

// Longer than any amount of fish coins: a 64-bit number has 19 digits, and a sign.
constexpr std::size_t LongestAmount = 20;

constexpr std::string_view PaidColour = "00C0BE";
constexpr std::string_view RefusedColour = "FF0000";
constexpr std::string_view PendingColour = "FF8100";

}  // namespace

namespace TradeRules {

std::optional<i64> ParseAmount(std::string_view text) {
    if (text.empty() || text.size() > LongestAmount)
        return std::nullopt;
    return Parse<i64>(text);
}

i32 PickRatio(const std::vector<ExchangeRatioInfoModel>& bands, i64 amount) {
    for (const ExchangeRatioInfoModel& band : bands) {
        // The first match wins. With bands 1 to 100 at 80 and 101 to 1000 at 70, an amount of 50
        // gives 80, while 5000 fits neither and takes 70 from the last.
        if (band.goldmin <= amount && amount <= band.goldmax)
            return band.radio;
    }
    return bands.empty() ? 0 : bands.back().radio;
}

std::string RatioText(i32 ratio) {
    return Format("Exchange Rate{0} : 1", ratio);
}

i64 Diamonds(i64 amount, i32 ratio) {
    // The test also keeps a zero ratio out of the division. 250 coins at 80 give 3, and the
    // remaining 10 are dropped.
    return ratio < 1 ? 0 : amount / ratio;
}

std::optional<std::string> SubmitRefusal(const Entries& entries) {
    const bool exchange = entries.isExchange;
    const char* emptyAmount =
        exchange ? "Please enter the correct number of coins" : "Please enter the correct transfer amount";
    // The order decides which tip shows: ids that differ together with an amount of "0" report the
    // ids, because the amount's value is checked after them.
    if (!entries.isBound)
        return "Tourist account can not initiate transaction, please bind first";
    if (entries.firstId.empty())
        return exchange ? "Please enter the correct TARVO ID" : "Please enter the correct game ID";
    if (entries.secondId.empty())
        return exchange ? "Please enter and confirm the correct TARVO ID"
                        : "Please enter and confirm the correct game ID";
    if (entries.amount.empty())
        return emptyAmount;
    if (entries.firstId != entries.secondId)
        return exchange ? "The TARVO ID is not the same, please confirm."
                        : "The game ID is not the same, please confirm.";
    const std::optional<i64> amount = ParseAmount(entries.amount);
    if (!amount || *amount <= 0)
        return emptyAmount;
    // Spending everything is allowed: with 500 spendable, 500 passes and 501 is refused.
    if (*amount > entries.spendable)
        return "There are not enough gold coins";
    return std::nullopt;
}

std::string_view StateColour(std::string_view status) {
    if (status == "01")
        return PaidColour;
    if (status == "02")
        return RefusedColour;
    // Every status other than the two above, an empty one included, counts as pending.
    return PendingColour;
}

bool IsNoticeCurrent(const std::optional<DateTime>& begin, const std::optional<DateTime>& end, const DateTime& now) {
    return begin && end && *begin < now && now < *end;
}

std::optional<u32> PresetHead(std::string_view headId) {
    const std::optional<u32> head = Parse<u32>(headId);
    if (!head || *head >= GlobalHallUIMgr::BuiltInHeads)
        return std::nullopt;
    return head;
}

}  // namespace TradeRules

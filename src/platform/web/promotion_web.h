// The agents' promotion service, beside the signed web service: plain GETs of paths under the address that the
// configuration gives, the user's ID in decimal at the end, answered by a bare text or by JSON. The promotion window
// awaits these requests in the order of its own steps; what it reads of the replies is read here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/types.h"
#include "engine/net/http.h"

// One recharge of a recruit.
struct MoneylistInfo {
    std::string accountname;
    std::string create_time;
    std::string agent_level;
    i32 return_charge = 0;  // In hundredths.
};

// The earnings totals: whole numbers in hundredths, but for the number of recruits.
struct MoneyInfo {
    std::string all_score;
    std::string today_score;
    std::string score;
    std::string all_subs;
};

// The short-link service's answer.
struct dwUrl {
    std::string url;
    std::string err;  // Not used.

    // None for what is not a JSON object.
    static std::optional<dwUrl> Read(std::string_view body);
};

class PromotionWeb {
public:
    static constexpr std::size_t LongestLinkData = 512;
    static constexpr std::string_view RegistrationPath = "register?data=";

    // `base` ends so that a path can be appended; `shortener` is the short-link service's prefix.
    PromotionWeb(std::string base, std::string shortener, u32 userId)
        : m_Base(std::move(base)), m_Shortener(std::move(shortener)), m_UserId(userId) {}

    // The path under the service's address, for this user.
    [[nodiscard]] HttpRequest Get(std::string_view path) const;
    // The registration link that carries what the agent data request answered; none when that is too long for one.
    std::optional<std::string> RegistrationLink(std::string_view agentData) const;
    // Asks the short-link service for a shorter form of the link.
    [[nodiscard]] HttpRequest Shorten(std::string_view link) const;

    // What the agent service answers, made safe to stand in a query value: controls, blanks, '#', '&' and what is not
    // ASCII are percent-encoded, an existing %XX stays. None when it is too long.
    static std::optional<std::string> QueryValue(std::string_view text);
    // Only http and https links go into a QR code.
    static bool IsWebLink(std::string_view text);
    // The earnings list, in the order of the reply; an element that is no object is passed over.
    static std::vector<MoneylistInfo> ReadEarnings(const Json& reply);
    // The same from the reply's text.
    static std::vector<MoneylistInfo> ParseEarnings(std::string_view body);
    // None for what is not a JSON object.
    static std::optional<MoneyInfo> ReadTotals(std::string_view body);

private:
    std::string m_Base;
    std::string m_Shortener;
    u32 m_UserId;
};

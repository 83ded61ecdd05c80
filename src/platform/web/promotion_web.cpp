/*
 * Builds the addresses of the promotion requests and turns the replies into records. For a
 * registration link, RegistrationLink passes the agent data through QueryValue and puts it behind
 * the base address; Shorten can then ask for a short form, and dwUrl::Read unpacks the answer. The
 * functions change no member, so they can be called in any order.
 */
#include "platform/web/promotion_web.h"

#include "base/format.h"

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::optional<dwUrl> dwUrl::Read(std::string_view body) {
    const std::optional<Json> json = Json::Parse(body);
    if (!json || !json->IsObject())
        return std::nullopt;
    return dwUrl{(*json)["url"].Text(), (*json)["err"].Text()};
}

HttpRequest PromotionWeb::Get(std::string_view path) const {
    // The ID follows the path with no separator: "list?id=" and user 42 give "list?id=42" behind
    // the base.
    return Http::Get(m_Base + std::string(path) + Format("{0}", m_UserId));
}

std::optional<std::string> PromotionWeb::RegistrationLink(std::string_view agentData) const {
    const std::optional<std::string> data = QueryValue(agentData);
    if (!data)
        return std::nullopt;
    return m_Base + std::string(RegistrationPath) + *data;
}

HttpRequest PromotionWeb::Shorten(std::string_view link) const {
    return Http::Get(m_Shortener + std::string(link));
}

std::optional<std::string> PromotionWeb::QueryValue(std::string_view text) {
    // The limit is on the text before encoding: 512 blanks pass and come out as 1536 characters.
    if (text.size() > LongestLinkData)
        return std::nullopt;
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a byte above 0x7F could be negative as a plain char, and c >> 4 would
        // then index before HexDigits.
        const auto c = static_cast<unsigned char>(text[i]);
        // "%4A" is copied as it stands, but "%4G" becomes "%254G", since its '%' does not start an
        // escape.
        const bool escape = c == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2]);
        if (escape || (c > ' ' && c < 0x7F && c != '#' && c != '&' && c != '%'))
            value += static_cast<char>(c);
        else
            value += {'%', HexDigits[c >> 4], HexDigits[c & 0xF]};
    }
    return value;
}

bool PromotionWeb::IsWebLink(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

std::vector<MoneylistInfo> PromotionWeb::ReadEarnings(const Json& reply) {
    std::vector<MoneylistInfo> list;
    if (!reply.IsArray())
        return list;
    for (const Json& item : reply.Items()) {
        if (!item.IsObject())
            continue;
        list.push_back({item["accountname"].Text(), item["create_time"].Text(), item["agent_level"].Text(),
                        item["return_charge"].Number<i32>(0)});
    }
    return list;
}

std::vector<MoneylistInfo> PromotionWeb::ParseEarnings(std::string_view body) {
    // Text that does not parse gives an empty list, just as a reply without rows does.
    return ReadEarnings(Json::Parse(body).value_or(Json()));
}

std::optional<MoneyInfo> PromotionWeb::ReadTotals(std::string_view body) {
    const std::optional<Json> json = Json::Parse(body);
    if (!json || !json->IsObject())
        return std::nullopt;
    return MoneyInfo{(*json)["all_score"].Text(), (*json)["today_score"].Text(), (*json)["score"].Text(),
                     (*json)["all_subs"].Text()};
}

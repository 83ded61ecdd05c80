// The mailbox's texts: a game mail's from its template, an attachment's count and a mail's age.
#include <charconv>

#include "base/containers.h"
#include "config/fish_config.h"
#include "core/game_tools.h"
#include "core/string_table.h"
#include "social/mail/ui_email_wnd.h"

namespace {

// Any reward-less mail but a match's names an article of the gold shop.
constexpr u8 GoldShopId = 3;
constexpr u8 DaysKept = 7;

}  // namespace

u32 UIEmailWnd::Getnumbers(std::string_view text) {
    std::string digits;
    for (const char character : text) {
        if (character >= '0' && character <= '9')
            digits += character;
    }
    i32 key = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), key);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() ? static_cast<u32>(key) : 0;
}

std::string UIEmailWnd::Analysis(std::string_view text, bool match) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return {};
    const u32 key = Getnumbers(text.substr(open + 1, close - open - 1));
    const FishConfig& config = FishConfig::Instance();
    const std::string* name = nullptr;
    if (match) {
        if (const tagMonthStr* month = Find(config.m_MatchInfo.m_MonthStr, static_cast<u8>(key)))
            name = &month->MonthName;
    } else if (const tagShopConfig* shop = Find(config.m_ShopInfo.ShopMap, GoldShopId)) {
        for (const auto& [index, article] : shop->ShopItemMap) {
            if (article.ItemInfo.ItemID != key)
                continue;
            if (const tagShopItemStr* shown = Find(shop->ShopItemStrMap, article.ItemInde))
                name = &shown->ItemName;
            break;
        }
    }
    if (!name)
        return {};
    // The name goes in as it is: the server's text is never read as a pattern.
    return std::string(text.substr(0, open)) + *name + std::string(text.substr(close + 1));
}

std::string UIEmailWnd::AttachmentCount(u32 count) {
    return GameTools::GetBitNumberWNumFont("X", count, 10000, 0, "W");
}

std::string UIEmailWnd::AgeText(u8 age) {
    return age > DaysKept - 1 ? StringTable::GetString("EmailText1") : StringTable::Fill("EmailText2", DaysKept - age);
}

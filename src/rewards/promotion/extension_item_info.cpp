/*
 * Fills one row of the earnings list: the account with its middle masked, a shortened time, the
 * level and the money. Init does it all through the two text helpers, which count whole UTF-8
 * characters so that a cut never splits one.
 */
#include "rewards/promotion/extension_item_info.h"

#include "core/string_table.h"
#include "engine/scene/bindings.h"
#include "ui/widgets/label.h"

REGISTER_SCRIPT(ExtensionIteminfo);

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a character, so the two bytes C3 A9 count as one.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

void ExtensionIteminfo::Bind(Bindings& bindings) {
    BIND_FIELD(mAccount);
    BIND_FIELD(mTime);
    BIND_FIELD(mlevel);
    BIND_FIELD(mMoney);
}

// The stars are always five, whatever the length: "abcdef" becomes "ab*****ef", "abc" becomes
// "ab*****" and "a" becomes "a*****".
std::string ExtensionIteminfo::MaskAccount(std::string_view account) {
    const std::vector<std::string_view> characters = Characters(account);
    if (characters.size() < 2)
        return std::string(account) + "*****";
    std::string masked = std::string(characters[0]) + std::string(characters[1]) + "*****";
    if (characters.size() >= 4)
        masked += std::string(characters[characters.size() - 2]) + std::string(characters.back());
    return masked;
}

std::string ExtensionIteminfo::ShortTime(std::string_view time) {
    const std::vector<std::string_view> characters = Characters(time);
    if (characters.size() < 5)
        return std::string(time);
    std::string shown;
    // Drops the first two characters and the last three: "20YY-MM-DD hh:mm:ss" becomes "YY-MM-DD
    // hh:mm".
    for (std::size_t i = 2; i + 3 < characters.size(); ++i)
        shown += characters[i];
    return shown;
}

void ExtensionIteminfo::Init(const std::string& varAccount, const std::string& varTime, const std::string& varLevel,
                             i32 varMoney) {
    mAccount->SetText(MaskAccount(varAccount));
    mTime->SetText(ShortTime(varTime));
    mlevel->SetText(StringTable::Fill("promo_agent_level", varLevel));
    // The amount is in hundredths, so 1250 is shown as 12.5.
    mMoney->SetText(StringTable::Fill("ohtertext234", static_cast<f32>(varMoney) * 0.01f));
}

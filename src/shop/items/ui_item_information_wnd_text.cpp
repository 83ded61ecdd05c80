// What the item tip says: the item's name in green, and what it does where the configuration says.
#include <string>

#include "base/containers.h"
#include "base/format.h"
#include "base/text.h"
#include "config/fish_config.h"
#include "core/string_table.h"
#include "shop/items/ui_item_information_wnd.h"
#include "ui/text/rich_text.h"

namespace {

// Two kinds of item are named by what they are worth rather than by their pack.
std::string ShownName(std::string name) {
    for (const char* key : {"publictext6", "publictext5"}) {
        const std::string& plain = StringTable::GetString(key);
        if (name.find(plain) != std::string::npos)
            name = plain;
    }
    return name;
}

}  // namespace

std::string UIItemInformationWnd::TipText(u32 itemId) {
    const tagItemConfig* item = FishConfig::Instance().FindItem(itemId);
    if (!item)
        return "";
    // The configuration is the operator's, so its texts never read as markup.
    const std::string name = EscapeMarkup(ShownName(item->ItemName));
    if (item->ItemDec.empty() || item->ItemDec == "xx")
        return Format("[00FF02FF]{0}[-]", name);
    return Format("[00FF02FF]{0}[-]：{1}", name, EscapeMarkup(ReplaceAll(item->ItemDec, "/n", "\n")));
}

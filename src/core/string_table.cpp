/*
 * Parses the text document into a map at the first look-up and answers from that map afterwards.
 * LookUp always returns a valid entry, the one found or the shared Missing with its empty text and
 * show value 0, so callers need no null test.
 */
#include "core/string_table.h"

#include <map>

#include <pugixml.hpp>

#include "base/containers.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/resources/resources.h"

namespace StringTable {
namespace {

struct StringTableOnce {
    std::string ShowInfo;
    u8 ShowTime = 0;
};

std::map<std::string, StringTableOnce, std::less<>> entries;
bool loaded = false;
const StringTableOnce Missing;

// An entry without IsShow counts as shown and must have text. One with IsShow 0 may be empty, and
// its text is dropped if it has any. A repeated key fails because try_emplace keeps the first.
bool Add(const pugi::xml_node& element) {
    const auto show = Parse<u8>(element.attribute("IsShow").as_string("1"));
    const std::string text = element.child_value();
    if (!show || (*show != 0 && text.empty()))
        return false;
    return entries.try_emplace(element.name(), StringTableOnce{*show != 0 ? text : "", *show}).second;
}

const StringTableOnce& LookUp(std::string_view key) {
    if (!loaded)
        GlobalInit();
    const StringTableOnce* entry = Find(entries, key);
    return entry ? *entry : Missing;
}

}  // namespace

bool GlobalInit() {
    // Set before the work, so that a failed load is not tried again at each look-up. A direct call
    // still reloads.
    loaded = true;
    // Ends the life of the strings that GetString and TryGetString returned by reference before.
    entries.clear();
    const auto asset = Resources::Load<TextAsset>("InnerRes/InnerStringTable");
    pugi::xml_document document;
    if (!asset || !document.load_string(asset->Text.c_str()))
        return false;
    for (const pugi::xml_node element : document.document_element().children()) {
        // The first bad entry stops the load, and the entries before it stay in the table.
        if (!Add(element)) {
            ContentError("the string table's entry {} is repeated, empty or malformed", element.name());
            return false;
        }
    }
    return true;
}

const std::string& GetString(std::string_view key) {
    const StringTableOnce& entry = LookUp(key);
    // Compares addresses because a suppressed entry has an empty text too, yet is no miss.
    if (&entry == &Missing)
        ContentError("the string table has no \"{}\"", key);
    return entry.ShowInfo;
}

const std::string& TryGetString(std::string_view key) {
    return LookUp(key).ShowInfo;
}

u8 GetStringShowTime(std::string_view key, std::string& text) {
    const StringTableOnce& entry = LookUp(key);
    text = entry.ShowInfo;
    return entry.ShowTime;
}

}  // namespace StringTable

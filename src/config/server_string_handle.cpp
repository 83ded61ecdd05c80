/*
 * Replaces the id placeholders in a server's text with month or item names, which it looks up in
 * the tables of FishConfig.
 */
#include "config/server_string_handle.h"

#include "base/containers.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/fish_config.h"

namespace ServerStringHandle {
namespace {

// An id that is not configured becomes a blank.
template <class Table, class Record>
std::string Replace(std::string_view text, std::string_view opening, const Table& table, std::string Record::*name) {
    const std::size_t start = text.find(opening);
    const std::size_t end = text.find('}', start);
    if (start == text.npos || end == text.npos)
        return std::string(text);
    const std::string_view inside = text.substr(start, end - start);
    // The id is parsed as the table's own key type. In "{ItemName:ItemID=7}" the opening takes 17
    // characters, which leaves "7".
    const auto id = Parse<typename Table::key_type>(inside.substr(opening.size()));
    if (!id)
        return std::string(text);
    const Record* record = Find(table, *id);
    // The view called inside stops before the closing brace, so one more character is needed to
    // replace that too.
    return ReplaceAll(text, text.substr(start, inside.size() + 1), record ? record->*name : " ");
}

}  // namespace

std::string HandleMonthName(std::string_view text) {
    return Replace(text, "{MonthName:MonthID=", FishConfig::Instance().m_MatchInfo.m_MonthStr, &tagMonthStr::MonthName);
}

std::string HandleItemName(std::string_view text) {
    return Replace(text, "{ItemName:ItemID=", FishConfig::Instance().m_ItemInfo.m_ItemMap, &tagItemConfig::ItemName);
}

std::string HandleServerString(std::string_view text) {
    // The item pass runs on the text with the month name already inserted.
    return HandleItemName(HandleMonthName(text));
}

}  // namespace ServerStringHandle

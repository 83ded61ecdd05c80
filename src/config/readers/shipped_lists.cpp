/*
 * Turns two texts that ship with the app into tables: a list of strings, one per line, and a map
 * from each region to the names of its cities.
 */
#include "base/text.h"
#include "config/readers/sections.h"

void LoadFishErrorStringFile(std::string_view lines, GameTables& tables) {
    std::vector<std::string>& words = tables.m_ErrorString.StrList;
    // CRLF has to go first, or each one would become two line ends. "a\r\nb\r\n" splits into "a",
    // "b" and an empty last piece.
    words = Split(ReplaceAll(ReplaceAll(lines, "\r\n", "\n"), "\r", "\n"), '\n');
    // What follows the last line end is not a line.
    if (!words.empty() && words.back().empty())
        words.pop_back();
}

void LoadLocationList(std::string_view xml, GameTables& tables) {
    const ConfigDocument document(xml, "LocList XML Load Error:");
    for (const auto& region : document.Root().Child("CountryRegion").Children("State")) {
        std::vector<std::string> cities;
        for (const auto& city : region.Children("City"))
            cities.push_back(city.Require<std::string>("Name"));
        region.AddTo(tables.LocationDic, region.Require<std::string>("Name"), cities);
    }
}

// The documents that the sandbox serves, for tests that read them as they are or with one fault put in.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "base/files.h"
#include "base/text.h"
#include "config/game_config_reader.h"

inline const std::filesystem::path ProjectFolder = MORVANE_PROJECT_FOLDER;

inline std::string SettingsDocument() {
    return ReadTextFile(ProjectFolder / "sandbox/documents/settings.xml").value();
}

inline std::string GameDocument() {
    const std::filesystem::directory_iterator folder(ProjectFolder / "sandbox/documents/game_config");
    std::string sections;
    for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder)))
        sections += ReplaceAll(ReplaceAll(ReadTextFile(file).value(), "<GameConfig>", ""), "</GameConfig>", "");
    // The sandbox fills in its own address as it serves them; these are its shipped ports.
    return ReplaceAll("<GameConfig>" + sections + "</GameConfig>", "{{HTTP}}", "http://127.0.0.1:28600");
}

inline GameTables ReadTables(const std::string& document) {
    const std::string locations = ReadTextFile(ProjectFolder / "assets/GlobalRes/ServerSetting/LocList.xml").value();
    return GameConfigReader(document, "bad\r\nworse\n", locations).Finish();
}

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/config_element.h"
#include "config/fish_config.h"

// Reads the game configuration into fresh tables, a section at a time so that start-up can spread it over frames.
// Any fault throws a ConfigError; the configuration in force is never touched.
class GameConfigReader {
public:
    // The blocked words (a word a line) and the locations (XML) ship with the app.
    GameConfigReader(std::string_view document, std::string blockedWords, std::string locations);

    // True while there is more to read.
    bool ReadNext();
    // Reads what is left and gives up the tables.
    GameTables Finish();

private:
    ConfigDocument m_Document;
    std::vector<std::function<void(const ConfigElement& root, GameTables& tables)>> m_Steps;
    std::size_t m_NextStep = 0;
    GameTables m_Tables;
};

#pragma once

#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "config/config_element.h"
#include "config/settings/battle_settings.h"

// The rows of the settings document, each read by itself.

ReductionData ReadReduction(const ConfigElement& row);
// Adds to what the cannon's row under "Energy" has filled in.
void ReadCannonRow(const ConfigElement& row, LauncherData& cannon);
SkillData ReadSkillRow(const ConfigElement& row);
FishData ReadFishRow(const ConfigElement& row);
FishDeadTimeData ReadDeathTimes(const ConfigElement& element);

// A required attribute that holds numbers with one blank between them.
template <class T>
std::vector<T> ReadNumbers(const ConfigElement& element, const char* name) {
    std::vector<T> numbers;
    for (const std::string& piece : Split(element.Require<std::string>(name), ' ')) {
        const auto number = Parse<T>(piece);
        if (!number)
            element.FailAttribute(name, "is not a list of numbers in range");
        numbers.push_back(*number);
    }
    return numbers;
}

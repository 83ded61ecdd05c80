/*
 * Loads the mini games, three of them in LoadMiNiGameConfig and the slot game in a step of its
 * own, though all four sit under FishMiniGame. Besides reading rows, it checks what one row cannot
 * show: the number of areas, car types and positions, and that a position names a known car.
 */
#include <algorithm>

#include "config/readers/rows.h"
#include "config/readers/sections.h"

namespace {

void ReadCardGame(const ConfigElement& element, tagNiuNiuConfig& game) {
    CardGameRows.Read(element, game);
    for (const auto& row : element.Children("Level")) {
        const CardGameLevel level = CardGameLevelRows.Read(row);
        // Derived from the levels: values of 1, 10 and 5 raise MaxRate to 10, unless it was higher
        // already.
        game.MaxRate = std::max(game.MaxRate, level.Value);
        row.AddTo(game.NiuNiuLevelRate, level.Key, level.Value);
    }
    for (const auto& row : element.Children("Bet"))
        game.BetGold.push_back(CardGameBetRows.Read(row).Value);
}

void ReadWheel(const ConfigElement& element, tagDialConfig& game) {
    WheelRows.Read(element, game);
    std::vector<u8>& areas = game.DialAreaData;
    for (const auto& row : element.Children("Area")) {
        const WheelArea area = WheelAreaRows.Read(row);
        // An area is inserted at the index that its ID names, so the ID may be at most the current
        // size. With three areas read, ID 3 appends and ID 5 fails. Without this check the
        // iterator below would lie past the end.
        if (area.Key > areas.size())
            row.FailAttribute("ID", "leaves a gap after the areas before it");
        areas.insert(areas.begin() + area.Key, area.Value);
    }
    // Can be tested only now, when all rows are in.
    if (areas.size() != 24)
        element.Fail("must have exactly 24 areas");
}

void ReadCarRace(const ConfigElement& element, tagCarConfig& game) {
    CarRaceRows.Read(element, game);
    for (const auto& row : element.Child("Types").Children("Type")) {
        const tagCarType car = CarTypeRows.Read(row);
        row.AddTo(game.CarTypeMap, car.TypeID, car);
    }
    // The types are complete before the positions are read, because each position looks its TypeID
    // up in this map.
    if (game.CarTypeMap.size() != 8)
        element.Fail("must have exactly 8 types");

    for (const auto& row : element.Child("Values").Children("Value")) {
        // The position is stored before its type is checked. That does no harm, as a fault throws
        // and the tables being read are given up.
        const tagCarValue& position = game.CarValueVec.emplace_back(CarPositionRows.Read(row));
        if (!game.CarTypeMap.contains(position.TypeID))
            row.FailAttribute("TypeID", "names no type of car");
    }
    // Several positions may share a type, so their number has a lower limit but no upper one.
    if (game.CarValueVec.size() < 8)
        element.Fail("must have at least 8 positions");
}

}  // namespace

void LoadMiNiGameConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishMiniGame");
    ReadCardGame(section.Child("niuniu"), tables.m_MiNiGameConfig.niuniuConfig);
    ReadWheel(section.Child("dial"), tables.m_MiNiGameConfig.dialConfig);
    ReadCarRace(section.Child("car"), tables.m_MiNiGameConfig.carConfig);
}

void LoadSHZConfig(const ConfigElement& root, GameTables& tables) {
    const auto section = root.Child("FishMiniGame").Child("shz");
    SlotGameRows.Read(section, tables.m_SHZ);
    for (const auto& row : section.Child("bet_stage").Children("stage"))
        tables.m_SHZ.bet_stage.push_back(SlotGameBetRows.Read(row).Value);
}

#include <algorithm>

#include "config/readers/sections.h"

namespace {

void ReadBankerRules(const ConfigElement& element, BankerGameConfig& game) {
    element.Require("BeginWriteSec", game.BeginWriteSec);
    element.Require("EndWriteSec", game.EndWriteSec);
    element.Require("InitTableGlobel", game.InitGlobelSum);
    element.Require("JoinRoomGlobel", game.JoinGlobelSum);
    element.Require("TableUpdateSec", game.UpdateSec);
    element.Require("MaxAddGlobel", game.MaxAddGlobel);
    element.Require("JoinBankerGlobelSum", game.JoinBankerGlobelSum);
    element.Require("GetNextBankerNeedGlobel", game.GetNextBankerNeedGlobel);
    element.Require("BankerGameSum", game.BankerGameSum);
    element.Require("VipNonBetSum", game.VipNonBetSum);
}

void ReadCardGame(const ConfigElement& element, tagNiuNiuConfig& game) {
    ReadBankerRules(element, game);
    for (const auto& row : element.Children("Level")) {
        const u8 rate = row.Require<u8>("Rate");
        game.MaxRate = std::max(game.MaxRate, rate);
        row.AddTo(game.NiuNiuLevelRate, row.Require<u8>("ID"), rate);
    }
    for (const auto& row : element.Children("Bet"))
        game.BetGold.push_back(row.Attribute<i32>("Gold"));
}

void ReadWheel(const ConfigElement& element, tagDialConfig& game) {
    ReadBankerRules(element, game);
    std::vector<u8>& areas = game.DialAreaData;
    for (const auto& row : element.Children("Area")) {
        const u8 place = row.Require<u8>("ID");
        if (place > areas.size())
            row.FailAttribute("ID", "leaves a gap after the areas before it");
        areas.insert(areas.begin() + place, row.Require<u8>("Value"));
    }
    if (areas.size() != 24)
        element.Fail("must have exactly 24 areas");
}

void ReadCarRace(const ConfigElement& element, tagCarConfig& game) {
    ReadBankerRules(element, game);
    for (const auto& row : element.Child("Types").Children("Type")) {
        tagCarType car;
        row.Require("ID", car.TypeID);
        row.Require("RateValue", car.RateValue);
        car.RateF = row.Require<u8>("RateF");
        row.AddTo(game.CarTypeMap, car.TypeID, car);
    }
    if (game.CarTypeMap.size() != 8)
        element.Fail("must have exactly 8 types");

    for (const auto& row : element.Child("Values").Children("Value")) {
        tagCarValue& position = game.CarValueVec.emplace_back();
        row.Require("ID", position.ID);
        row.Require("TypeID", position.TypeID);
        if (!game.CarTypeMap.contains(position.TypeID))
            row.FailAttribute("TypeID", "names no type of car");
    }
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
    section.Attribute("JoinRoomGlobel", tables.m_SHZ.JoinRoomGlobel);
    for (const auto& row : section.Child("bet_stage").Children("stage"))
        tables.m_SHZ.bet_stage.push_back(row.Attribute<i32>("gold"));
}

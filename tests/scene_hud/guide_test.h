// The ways through the new player's guide that its tests and the gallery share.
#pragma once

#include "base/format.h"
#include "sandbox/features/guide_steps.h"
#include "scene_hud/guide/guid.h"
#include "tests/hall/rooms_test.h"
#include "tests/rig/logon.h"
#include "tests/rig/table.h"

constexpr auto TableGuide = UIEventStringType::NewFishSceneGUID;

// A new player starts at the guide's first step.
inline GameOptions Guided(const std::filesystem::path& folder = {}) {
    return {.Folder = folder,
            .Prepare = [](Game& game) { game.Server().Get<sandbox::GuideSteps>().LeadsNewcomers = true; }};
}

inline u32 StoredStep(Game& game) {
    return game.Server().Get<sandbox::GuideSteps>().StepOf(game.Server().Player(), static_cast<u32>(TableGuide));
}

inline void RunUntilStep(Game& game, u32 step) {
    game.RunUntil([step] { return GUID::ShownStep(TableGuide) == step; }, Format("guide step {0}", step));
    game.RunFor(0.5f);
}

// The hall's two steps, as far as the table's first.
inline void FollowToTheTable(Game& game) {
    ReachMainPage(game);
    RunUntilStep(game, 1);
    game.Tap("parent/ButtonEntertainment");
    RunUntilStep(game, 2);
    game.Tap("parent/0");
    RunUntilSeated(game);
    RunUntilStep(game, 3);
}

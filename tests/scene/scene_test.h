// The whole client against the sandbox, with short names for the table's managers.
#pragma once

#include "player/player_role.h"
#include "scene/bullets/scene_bullet_mgr.h"
#include "scene/fish/scene_fish_mgr.h"
#include "scene/scene_logic.h"
#include "scene/seats/scene_player_mgr.h"
#include "tests/rig/table.h"
#include "tests/support/expected_errors.h"

// Owns the game for one test. The accessors ask SceneRuntime at each call, so they follow a
// rebuilt table; Scene() needs a table, as its pointer is null in the hall.
class SceneTest : public testing::Test {
protected:
    static constexpr u8 Turtle = 17;

    static SceneLogic& Scene() { return *SceneRuntime::SceneLogic(); }
    static SceneFishMgr& Sea() { return SceneRuntime::FishMgr(); }
    static SceneBulletMgr& Bullets() { return SceneRuntime::BulletMgr(); }
    static ScenePlayerMgr& Seats() { return SceneRuntime::PlayerMgr(); }
    static i64 MyGold() { return PlayerRole::Instance().GetPlayerGlobelBySeat(SceneRuntime::MyClientSeat()); }

    // Turns the id of the placed fish into a Ref, which empties when the fish is destroyed.
    Ref<Fish> Place(u8 fishType = Turtle) { return Sea().FindFishByID(PlaceFish(game, fishType)); }

    Game game;
};

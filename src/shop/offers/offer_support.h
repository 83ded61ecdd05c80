// What the offer windows share: the player's activities, a count as they write it, and the tween that a window plays
// again each time that it shows.
#pragma once

#include <string>

#include "core/game_tools.h"
#include "engine/scene/node.h"
#include "player/conditions/role_action.h"
#include "player/player_role.h"

inline RoleActionManager& PlayerActions() {
    return PlayerRole::Instance().ActionManager();
}

template <class Tween>
void ReplayTween(Node& node) {
    if (const Ref<Tween> tween = node.Get<Tween>()) {
        tween->Restart();
        tween->PlayForward();
    }
}

inline std::string OfferCountText(u32 count) {
    return "X" + GameTools::GetBitNumberWNumFont("", count, 10000, 0, "0000");
}

/*
 * Registers RoleMiNiGame with the managers through a static object.
 */
#include "player_data/minigames/role_mini_game.h"

#include "player/managers/manager_set.h"

namespace {

const ManagerRegistration<RoleMiNiGame> Registration;

}  // namespace

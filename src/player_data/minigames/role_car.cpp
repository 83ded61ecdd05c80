/*
 * Supplies the two car rules that need the configuration, and instantiates the shared betting game
 * for the car here.
 */
#include "player_data/minigames/role_car.h"

#include "config/fish_config.h"
#include "player_data/minigames/betting_game_impl.h"

const BankerGameConfig& CarRules::Config() {
    return FishConfig::Instance().m_MiNiGameConfig.carConfig;
}

u8 CarRules::Rate(const Layout&, size_t area) {
    return tagCarConfig::GetResultRate(static_cast<u8>(area));
}

template class BettingGame<CarRules>;

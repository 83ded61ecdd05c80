/*
 * Reaches the query manager through the player's role, so the guard and the query that it covers
 * belong to one object.
 */
#include "social/info/player_cards.h"

#include "player/player_role.h"
#include "player_data/friends/role_query.h"

namespace PlayerCards {

SpendGuard& Guard() {
    return PlayerRole::Instance().QueryManager().CardGuard();
}

PressBinding Press() {
    return GuardedPress(Guard(), Wait);
}

void Open(u32 userId) {
    PlayerRole::Instance().QueryManager().QueryUserByGameID(userId, RoleQuery::ForInformation, true);
}

}  // namespace PlayerCards

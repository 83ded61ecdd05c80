// What another player's profile says where the server's record leaves a choice: the month card, the signature and the
// address, and whether the record is the player's own.
#pragma once

#include <string>

#include "net/protocol/commands/query.h"

namespace ProfileText {

bool IsMe(const tagQueryDetailRoleInfo& role);
// The end date of the player's own card; another's shows only that it has one, as the reply carries no date.
std::string MonthCard(const tagQueryDetailRoleInfo& role);
std::string Signature(const tagQueryDetailRoleInfo& role);
std::string Address(const tagQueryDetailRoleInfo& role);

}  // namespace ProfileText

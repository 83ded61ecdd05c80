// The presses on a player's head or name that open their card. The card is asked of the server, and the answer opens
// it; while that answer is on its way, under the wait box, a second press, as of a double click, asks for no other.
// Every such press in every window shares one guard, the query's own, as one answer opens one card whoever asked.
//
// A row declared in a widget table binds its press with the guard that it points to:
//
//     SpendGuard* m_Cards = &PlayerCards::Guard();
//     SendsAt<&Row::OpenProfile, &Row::m_Cards>("Head", PlayerCards::Wait),
//
// and a node bound in code with OnClick(owner, head, {}, PlayerCards::Press(), ...).
#pragma once

#include "base/types.h"
#include "core/spend_guard.h"
#include "core/windows/click_handler.h"
#include "net/protocol/commands/query.h"

namespace PlayerCards {

inline constexpr PressWait Wait = UntilAnswer<LC_Cmd_QueryUserOnce, LC_Cmd_QueryUserInfoByGameID>().WithWait();

SpendGuard& Guard();
PressBinding Press();
// Asks for the card of the player with that user id.
void Open(u32 userId);

}  // namespace PlayerCards

// A row of a friend with the daily gift button, which has two looks: given today, and not yet. Both the friend page and
// the friends' ranking have such rows; each declares where its sending button and the two looks lie.
#pragma once

#include <optional>

#include "core/spend_guard.h"
#include "core/windows/base_wnd.h"
#include "core/windows/click_handler.h"

// Sends a friend the day's gift for a press bound with its Press(). While the gift is on its way a second press, as of
// a double click, asks for no other. Every row with a gift button sends through one.
class GiftSender {
public:
    PressBinding Press();
    void Send(u32 role);

private:
    SpendGuard m_Sending{"A friend's gift"};
};

class GiftRow : public BaseWnd {
public:
    // Sets the gift button up for that friend: given today, not yet, or neither while the day's gifts are unknown.
    void CheckGift(std::optional<u32> role);
    void ShowGiven();

    Ref<Node> m_SendButton;     // Answers only once the day's gifts are known.
    Ref<Node> m_SendGoldBtn;    // Given today.
    Ref<Node> m_SendNoGoldBtn;  // Not yet.
    std::optional<u32> m_Role;  // The friend; none on the player's own row.

private:
    void SendGift();

    GiftSender m_Gift;
};

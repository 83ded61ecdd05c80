// A row of a friend with the daily gift button, which has two looks: given today, and not yet. Both the friend page and
// the friends' ranking have such rows; each names where its sending button lies.
#pragma once

#include <optional>
#include <string_view>

#include "core/windows/base_wnd.h"

class GiftRow : public BaseWnd {
public:
    // Sets the gift button up for that friend: given today, not yet, or neither while the day's gifts are unknown.
    void CheckGift(std::optional<u32> role);
    void ShowGiven();

    Ref<Node> m_SendGoldBtn;    // Given today.
    Ref<Node> m_SendNoGoldBtn;  // Not yet.
    std::optional<u32> m_Role;  // The friend; none on the player's own row.

protected:
    explicit GiftRow(std::string_view sendButton) : m_SendButton(sendButton) {}

private:
    std::string_view m_SendButton;  // Below the row; a literal.
};

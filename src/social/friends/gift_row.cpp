/*
 * Chooses which look of the gift button a row shows and sends the gift when it is pressed.
 * CheckGift binds the press to GiftSender's guard, and the press runs SendGift, which does nothing
 * for a row without a role.
 */
#include "social/friends/gift_row.h"

#include "net/protocol/commands/giff.h"
#include "player/player_role.h"
#include "player_data/gifts/role_giff.h"

// An empty role keeps the one set earlier, so a row can be checked again without naming its
// friend.
void GiftRow::CheckGift(std::optional<u32> role) {
    if (role)
        m_Role = role;
    if (!m_SendGoldBtn || !m_SendNoGoldBtn)
        return;
    const RoleGiff::SentCounts* sent = PlayerRole::Instance().GiffManager().GetNowDaySendGiffInfo();
    // With no counts yet, both looks are hidden and the method ends before the click is bound.
    if (!sent) {
        m_SendGoldBtn->SetActive(false);
        m_SendNoGoldBtn->SetActive(false);
        return;
    }
    // Any entry for the friend counts as given, whatever number it holds.
    const bool given = m_Role && sent->contains(*m_Role);
    m_SendNoGoldBtn->SetActive(!given);
    m_SendGoldBtn->SetActive(given);
    ::OnClick(this, m_SendButton, {}, m_Gift.Press(), [this] { SendGift(); });
}

PressBinding GiftSender::Press() {
    return GuardedPress(m_Sending, UntilAnswer<LC_Cmd_AddRoleGiffResult>());
}

void GiftSender::Send(u32 role) {
    PlayerRole::Instance().GiffManager().SendGiffToTargetUser(role);
}

void GiftRow::SendGift() {
    if (m_Role)
        m_Gift.Send(*m_Role);
}

void GiftRow::ShowGiven() {
    if (m_SendNoGoldBtn)
        m_SendNoGoldBtn->SetActive(false);
    if (m_SendGoldBtn)
        m_SendGoldBtn->SetActive(true);
}

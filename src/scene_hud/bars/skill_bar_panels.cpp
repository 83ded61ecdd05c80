// What the bar's panels show: the task, the boss with the gold table's timer below it, the seats that are waited for
// and the online reward's dot.
#include "base/format.h"
#include "core/game_tools.h"
#include "hall/bar/hall_login_ui_btns.h"
#include "player/player_role.h"
#include "player/role_states_message.h"
#include "scene_hud/bars/skill_bar.h"

void SkillBar::UpdateTaskDate() {
    if (TaskUI.UpdateTaskDate())
        m_GoldTime.FollowTask(TaskUI.IsHaveTask());
}

void SkillBar::PlayShowBossPanle(bool shown) {
    m_Boss.Play(shown);
    if (TaskUI.IsHaveTask())
        return;
    if (shown)
        m_GoldTime.Move(GoldTimePanel::Away, GoldTimePanel::Low);
    else
        m_GoldTime.Move(GoldTimePanel::Low, GoldTimePanel::High);
}

void SkillBar::SetWaitForUIState(ClientSeatId seat, bool shown) {
    GameTools::SetActive(m_WaitingForSeats, ToText(SeatIndex(seat)), shown);
}

void SkillBar::RefreshAllRedDot() {
    if (HallLoginUI_Btns::mIsOnLine)
        return;
    m_OnlineRedDot->SetActive(PlayerRole::Instance().RoleStatesMessage().GetOnlineStates());
}

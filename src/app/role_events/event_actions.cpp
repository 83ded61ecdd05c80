/*
 * Runs the action registered for a role event's kind, and holds steps that the actions share. The
 * two refreshes do nothing when there is no name card or no table, so actions can call them
 * without asking first.
 */
#include "app/role_events/event_actions.h"

#include "base/containers.h"
#include "core/global_hall_ui_mgr.h"
#include "core/overlay/ui_common_hint_wnd.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"
#include "scene/scene_runtime.h"
#include "scene/seats/scene_player_mgr.h"
#include "social/friends/name_card.h"

void EventActions::Run(const tagMsgEventBase& event) const {
    // A kind without an action is passed over silently.
    if (const auto* action = Find(m_Actions, event.GetMsgEventType()))
        (*action)(event);
}

bool AtTable() {
    return CurrentTable().has_value();
}

bool IsMe(u32 userId) {
    return userId == Me().GetUserID();
}

void ShowHint(const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(text);
}

void ShowHint(const std::string& title, const std::string& text) {
    GlobalHallUIMgr::Instance().GetHintWnd().SetHint(title, text);
}

void ShowRewards(std::vector<u16> rewardIds) {
    GlobalHallUIMgr::Instance().ShowRewardWnd(rewardIds);
}

void RefreshNameCardOf(u32 userId) {
    if (const auto card = NameCard::Instance)
        card->UpdateCardsInfoDate(userId);
}

void RefreshSeatGoldOf(u32 userId) {
    if (AtTable())
        SceneRuntime::PlayerMgr().UpdatePlayerGold(userId);
}

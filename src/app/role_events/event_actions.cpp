#include "app/role_events/event_actions.h"

#include "base/containers.h"
#include "base/not_built_yet.h"
#include "player/roles/role_me.h"
#include "player/running_table.h"

void EventActions::Run(const tagMsgEventBase& event) const {
    if (const auto* action = Find(m_Actions, event.GetMsgEventType()))
        (*action)(event);
}

bool AtTable() {
    return CurrentTable().has_value();
}

bool IsMe(u32 userId) {
    return userId == Me().GetUserID();
}

void ShowHint([[maybe_unused]] const std::string& text) {
    NotBuiltYet("UICommonHintWnd::SetHint");  // text
}

void ShowHint([[maybe_unused]] const std::string& title, [[maybe_unused]] const std::string& text) {
    NotBuiltYet("UICommonHintWnd::SetHint");  // title, text
}

void ShowRewards([[maybe_unused]] std::vector<u16> rewardIds) {
    NotBuiltYet("GlobalHallUIMgr::ShowRewardWnd");  // rewardIds
}

void RefreshNameCardOf([[maybe_unused]] u32 userId) {
    NotBuiltYet("NameCard::UpdateOhterInfo");  // When it shows this player.
}

void RefreshSeatGoldOf([[maybe_unused]] u32 userId) {
    if (AtTable())
        NotBuiltYet("ScenePlayerMgr::UpdatePlayerGold");  // By user id.
}

// The table of what each kind of role event does, and the steps that several features share.
#pragma once

#include <functional>
#include <unordered_map>

#include "core/windows/events_manager.h"
#include "player/events/role_event.h"
#include "player/managers/requests.h"

class EventActions {
public:
    template <class Record>
    void On(void (*action)(const Record&)) {
        m_Actions[Record::Kind] = [action](const tagMsgEventBase& event) { action(*event.TryAs<Record>()); };
    }

    // For an action that reads nothing of its records.
    template <class... Records>
    void On(std::function<void()> action) {
        for (const MsgEventType kind : {Records::Kind...})
            m_Actions[kind] = [action](const tagMsgEventBase&) { action(); };
    }

    // For records that only become a UI event without a parameter.
    template <class... Records>
    void Post(TypedUIEvent<void> event) {
        On<Records...>([event] { EventsManager::UINotificationEvents(event); });
    }

    void Run(const tagMsgEventBase& event) const;

private:
    std::unordered_map<MsgEventType, std::function<void(const tagMsgEventBase&)>> m_Actions;
};

void AddItemActions(EventActions& actions);
void AddLogonActions(EventActions& actions);
void AddMatchActions(EventActions& actions);
void AddMessageActions(EventActions& actions);
void AddProfileActions(EventActions& actions);
void AddRewardActions(EventActions& actions);
void AddSocialActions(EventActions& actions);
void AddTableActions(EventActions& actions);

bool AtTable();
bool IsMe(u32 userId);
// The hint dialog with one button.
void ShowHint(const std::string& text);
void ShowHint(const std::string& title, const std::string& text);
void ShowRewards(std::vector<u16> rewardIds);
void RefreshNameCardOf(u32 userId);
void RefreshSeatGoldOf(u32 userId);
// After the bet that a room asked for has been unlocked.
void JoinRoomAwaitingRate();

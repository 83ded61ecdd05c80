/*
 * Gathers the actions of the eight feature files into one table and runs each incoming event
 * through it.
 */
#include "app/role_events/msg_event_handle.h"

#include "app/role_events/event_actions.h"

namespace {

EventActions MakeActions() {
    EventActions actions;
    AddItemActions(actions);
    AddLogonActions(actions);
    AddMatchActions(actions);
    AddMessageActions(actions);
    AddProfileActions(actions);
    AddRewardActions(actions);
    AddSocialActions(actions);
    AddTableActions(actions);
    return actions;
}

}  // namespace

void MsgEventHandle::HandleMsg(const tagMsgEventBase& event) {
    // Built at the first event and kept, so the registration runs once and later events only look
    // things up.
    static const EventActions actions = MakeActions();
    actions.Run(event);
}

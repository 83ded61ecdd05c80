// The outcomes of operations, and the server's broadcasts.
#include "app/role_events/event_actions.h"
#include "base/format.h"
#include "base/not_built_yet.h"
#include "player/events/player_events.h"

namespace {

void ShowOutcome(const tagUserOperationEvent& event) {
    if (event.pCode == UOM_Mail_SendMail_Sucess)
        NotBuiltYet("SendMsgWndUI::WindowPath");  // Close it.

    NotBuiltYet("StringTable::GetStringShowTime");  // Nothing is shown when it gives 0.
    std::string text = KeyText(OperateMessageKey(event.pCode));
    if (!event.StringParam.empty())
        text = FormatList(text, std::vector<FormatArg>(event.StringParam.begin(), event.StringParam.end()));
    ShowTip(text, 4);
}

bool IsTip(MessageType type) {
    using enum MessageType;
    return type == MT_TableMessage || type == MT_GameMessage || type == MT_CenterMessage || type == MT_UserMessage;
}

void ShowBroadcast(const tagNoticeOnceEvent& event) {
    NotBuiltYet("LogicManager::ActiveLogicType");  // Nothing is shown while it is LOGIC_LOGON.
    if (IsTip(event.MessageType))
        return ShowTip(event.Message, 3);

    NotBuiltYet("GlobalHallUIMgr::ShowSystemNotice");  // notice, event.Param
}

}  // namespace

void AddMessageActions(EventActions& actions) {
    actions.On(ShowOutcome);
    actions.On(ShowBroadcast);
}

// The outcomes of operations, and the server's broadcasts.
#include "app/role_events/event_actions.h"
#include "base/format.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_manager.h"
#include "core/string_table.h"
#include "core/windows/windows_manager.h"
#include "player/events/player_events.h"
#include "social/chat/send_msg_wnd_ui.h"

namespace {

// The window for writing mail closes on success even if the code has no text to show.
void ShowOutcome(const tagUserOperationEvent& event) {
    if (event.pCode == UOM_Mail_SendMail_Sucess)
        WindowsManager::Instance().Close<SendMsgWndUI>();

    std::string text;
    // The text comes back through the second argument. A return of 0 ends the handler without a
    // tip.
    if (StringTable::GetStringShowTime(OperateMessageKey(event.pCode), text) == 0)
        return;
    // Texts without parameters skip the formatting and are shown as they stand.
    if (!event.StringParam.empty())
        text = FormatList(text, std::vector<FormatArg>(event.StringParam.begin(), event.StringParam.end()));
    ShowTip(text, 4);
}

// These four types appear as a short tip. The others go on to the rolling notice, with its colour,
// step count and interval.
bool IsTip(MessageType type) {
    using enum MessageType;
    return type == MT_TableMessage || type == MT_GameMessage || type == MT_CenterMessage || type == MT_UserMessage;
}

void ShowBroadcast(const tagNoticeOnceEvent& event) {
    // Broadcasts that arrive during the logon stage are dropped, not kept for later.
    if (LogicManager::Instance().ActiveLogicType() == LogicType::LOGIC_LOGON)
        return;
    if (IsTip(event.MessageType))
        return ShowTip(event.Message, 3);

    NoticeInfo notice;
    notice.StrNotic = event.Message;
    notice.TextColor = event.MessageColor;
    notice.RollCount = event.StepNum;
    notice.RollInterval = event.StepSec;
    GlobalHallUIMgr::Instance().ShowSystemNotice(notice, event.Param);
}

}  // namespace

void AddMessageActions(EventActions& actions) {
    actions.On(ShowOutcome);
    actions.On(ShowBroadcast);
}

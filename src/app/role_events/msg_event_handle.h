// The one place where a role event becomes something that the player sees. What each kind does is written in the files
// beside this one, a file per feature. A window that is not open is skipped, and the steps after it still run.
#pragma once

class tagMsgEventBase;

class MsgEventHandle {
public:
    // A kind without an action is dropped.
    static void HandleMsg(const tagMsgEventBase& event);
};

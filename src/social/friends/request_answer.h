// Accepts or refuses a friend request received, for a press bound with its Press(). While the answer is on its way a
// second press, as of a double click, answers nothing: neither the same request again nor the one whose row has taken
// its place once the server has taken the first away. The friend page keeps one for all its request rows.
#pragma once

#include "core/spend_guard.h"
#include "core/windows/click_handler.h"

class RequestAnswer {
public:
    PressBinding Press();
    void Send(u32 requestId, bool accept);
    SpendGuard& Guard() { return m_Answering; }

private:
    SpendGuard m_Answering{"An answer to a friend request"};
};

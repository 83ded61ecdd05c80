// Whoever takes received commands on the main thread: the active logic, or the reply router behind it.
#pragma once

#include "base/ref.h"
#include "net/protocol/net_cmd_base.h"
#include "net/transport/net_client.h"

class ICmdHandler {
public:
    virtual ~ICmdHandler() = default;

    // While this is false, received commands wait in their queue.
    virtual bool CanProcessCmd() = 0;
    // True when the command is consumed; otherwise it goes on to the next handler.
    virtual bool Handle(const NetCmdPack& pack) = 0;
    virtual void StateChanged(NetState state) = 0;

private:
    friend class CmdHandlerSlot;

    Lifetime m_HandlerLifetime;
};

// A place for a handler, which is empty again once that handler is destroyed.
class CmdHandlerSlot {
public:
    void Set(ICmdHandler* handler) {
        m_Handler = handler;
        m_Alive = handler ? Owner(&handler->m_HandlerLifetime) : Owner();
    }
    ICmdHandler* Get() const { return m_Alive ? m_Handler : nullptr; }

private:
    ICmdHandler* m_Handler = nullptr;
    Owner m_Alive;
};

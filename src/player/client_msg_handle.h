// The last receiver of the server's commands: what no logic has taken goes to the manager of its main command.
#pragma once

#include "base/hook.h"
#include "net/cmd_handler.h"

class PlayerRole;

class ClientMsgHandle final : public ICmdHandler {
public:
    // The first turn belongs to the logon replies that arrive outside the logon screen. True when it was one.
    static inline Hook<bool(const NetCmdPack& pack)> OfferToGlobalLogon;

    explicit ClientMsgHandle(PlayerRole& owner) : m_pPlayerRole(&owner) {}

    bool CanProcessCmd() override { return true; }
    // The manager's own result, or true for a command that belongs to none.
    bool Handle(const NetCmdPack& cmd) override;
    void StateChanged(NetState) override {}

private:
    PlayerRole* m_pPlayerRole;
};

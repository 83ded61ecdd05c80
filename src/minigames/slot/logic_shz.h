// The slot game's stage. The logic holds nothing of its own: it makes its UI the receiver of the server's commands,
// which takes those of the slot game and hands them to the main window and the bonus wheel. The windows drive
// themselves, for the logic manager does not step this stage.
#pragma once

#include "core/logic/logic.h"
#include "net/cmd_handler.h"

struct LC_CMD_SHZStart;
struct LC_Cmd_BonusStart;
struct LC_SHZ_Connect;
struct NetCmdBase;

class Logic_SHZ final : public ILogic {
public:
    bool Init(ILogicUI& ui, const LogicParams& params) override;
    // Closes the slot game's windows.
    void Shutdown() override;
};

class Logic_SHZ_UI final : public ILogicUI, public ICmdHandler {
public:
    bool Init(ILogic& logic, const LogicParams& params) override;

    bool CanProcessCmd() override { return true; }
    // Takes every command of the slot game, and only those.
    bool Handle(const NetCmdPack& pack) override;
    void StateChanged(NetState state) override;

private:
    void HandleCmd(const NetCmdBase& cmd);
    static void HandleCmdMainSHZ(const LC_CMD_SHZStart& cmd);
    static void HandleCmdBounsStart(const LC_Cmd_BonusStart& cmd);
    void HandleCmdConnect(const LC_SHZ_Connect& cmd);
};

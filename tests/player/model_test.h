// The fixture for a manager of the player model: the real model and the shipped configuration, logged on to the
// sandbox's rules as a new guest, with no window. Role events are recorded instead of shown.
#pragma once

#include <gmock/gmock.h>

#include "config/game_config_reader.h"
#include "config/settings/settings_reader.h"
#include "core/runtime_info.h"
#include "net/net_services.h"
#include "net/protocol/commands/logon.h"
#include "net/protocol/make_command.h"
#include "player/events/role_event.h"
#include "player/player_role.h"
#include "player/role_info.h"
#include "player/running_table.h"
#include "sandbox/testing/memory_client.h"
#include "sandbox/testing/peer.h"
#include "tests/support/stepped_engine.h"

class ModelTest : public testing::Test {
protected:
    ModelTest() {
        using sandbox::Documents;
        RuntimeInfo::GlobalInit();
        FishConfig::Instance().Adopt(
            GameConfigReader(*box.Docs().Text(Documents::GameName), "", "<Location><CountryRegion/></Location>")
                .Finish());
        SettingsReader(*box.Docs().Text(Documents::SettingsName)).Finish();
        CurrentTable = [this] { return table; };
        tagMsgEventBase::Raised = [this](const tagMsgEventBase& event) {
            if (const auto* outcome = event.TryAs<tagUserOperationEvent>())
                outcomes.push_back(outcome->pCode);
            events.push_back(event.GetMsgEventType());
        };
        LogOn();
    }

    ~ModelTest() override {
        NetServices::Instance().Disconnect();
        player.OnUserLogout();
        tagMsgEventBase::Raised = nullptr;
        CurrentTable = nullptr;
    }

    // Lets the sandbox's answers reach the model.
    void Deliver() {
        box.Tick();
        NetServices::Instance().Update(0);
    }

    // A command from the server that nobody asked for.
    void Push(const NetCmdBase& command) {
        box.Send(account, command);
        Deliver();
    }

    void Forget() {
        events.clear();
        outcomes.clear();
        box.Tap().ClearRecords();
    }

    // What has reached the server.
    const sandbox::CommandLog& Sent() { return box.Tap().received; }

    SteppedEngine engine;
    sandbox::Sandbox box{{}, engine.GetClock()};
    sandbox::Account& account = sandbox::Peer(box).Me();
    PlayerRole& player = PlayerRole::Instance();
    std::optional<RunningTable> table;
    std::vector<MsgEventType> events;
    std::vector<UserOperateMessage> outcomes;

private:
    // Commands wait while there is no logic. This one passes them all on to the model.
    struct IdleLogic : ICmdHandler {
        bool CanProcessCmd() override { return true; }
        bool Handle(const NetCmdPack&) override { return false; }
        void StateChanged(NetState) override {}
    };

    void LogOn() {
        NetServices& net = NetServices::Instance();
        net.ClientFactory = [this](bool bTCP, INetHandler& handler) {
            return std::make_shared<sandbox::MemoryClient>(box, bTCP, handler);
        };
        net.SetCmdHandler(&m_Logic);
        net.Connect(false, "127.0.0.1", box.Setup().GatePort());
        CL_Cmd_ResetLogonGameServer resume;
        resume.UserID = account.Id();
        resume.RandID = account.credentials.reconnectId;
        net.Send(resume);
        Me().SetRoleInfo(account.role);
        Deliver();
        Forget();
    }

    IdleLogic m_Logic;
};

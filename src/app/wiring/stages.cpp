/*
 * Connects the flow between the game's stages to the concrete classes behind it. LogicFlowManager
 * calls CreateLogic to fill a pair with the logic and UI of its Type, and LogicManager's hooks
 * handle network clean-up, log-off and the return to a table.
 */
#include "app/global_update.h"
#include "app/start_up.h"
#include "app/wiring/wiring.h"
#include "core/logic/init_logic.h"
#include "core/logic/logic_flow_manager.h"
#include "core/logic/logic_manager.h"
#include "core/scene_main.h"
#include "hall/hall_logic.h"
#include "hall/hall_logic_ui.h"
#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"
#include "minigames/slot/logic_shz.h"
#include "net/net_services.h"
#include "platform/appliction_callback.h"
#include "platform/game_appliction.h"
#include "player/events/player_events.h"
#include "scene/scene_logic.h"
#include "scene/scene_runtime.h"
#include "scene_hud/scene_logic_ui.h"

namespace {

template <class Logic, class UI>
void Make(LogicRuntimeData& pair) {
    // The logic is built and stored before its UI, so a UI constructor may count on the logic but
    // not the reverse.
    pair.LogicObj = std::make_unique<Logic>();
    pair.LogicUIObj = std::make_unique<UI>();
}

void CreateLogic(LogicRuntimeData& pair) {
    switch (pair.Type) {
        case LogicType::LOGIC_INIT:
            return Make<InitLogic, InitLogicUI>(pair);

        case LogicType::LOGIC_LOGON:
            return Make<LogonLogic, LogonLogicUI>(pair);

        case LogicType::LOGIC_HALL:
            return Make<HallLogic, HallLogicUI>(pair);

        case LogicType::LOGIC_SCENE:
            return Make<SceneLogic, SceneLogicUI>(pair);

        case LogicType::LOGIC_SHZ:
            return Make<Logic_SHZ, Logic_SHZ_UI>(pair);

        case LogicType::LOGIC_MAX:
            // The end marker gets a pair of plain base objects, so the pair is filled for this
            // type too.
            return Make<ILogic, ILogicUI>(pair);
    }
}

const Wiring Connect([] {
    LogicFlowManager::CreateLogic = CreateLogic;
    InitLogic::StartManagers = [] { SceneMain::StartInnerCoroutine(MainInitProcedure()); };

    LogicManager::Switching = GlobalUpdate::OnLogicChange;
    LogicManager::DropCommands = [] { NetServices::Instance().ClearCmdAndHandler(); };
    LogicManager::Disconnect = [] { NetServices::Instance().Disconnect(); };
    LogicManager::LoggedOff = [] {
        // Guarded logs an exception from a listener and carries on, so the logout and the flag
        // reset below still happen.
        Guarded("returning to the logon screen", [] { Raise<tagReturnLogonEvent>(); });
        GameAppliction::GetInstance().Logout();
        // A binding started before the log-off must not take the next player's social logon.
        ApplictionCallback::GetInstance().isInBindThirdPartyWnd = false;
    };

    // The result of SceneLogic() is dereferenced untested: call this hook only while the scene's
    // logic exists.
    LogicManager::ResumeScene = [](const JoinRoomData& table) { SceneRuntime::SceneLogic()->ResetScene(table, false); };
});

}  // namespace

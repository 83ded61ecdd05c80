/*
 * Keeps one stage going at a time. ActiveLogic ends the old pair and starts a routine for the new
 * one, which waits in m_Starting and moves to m_LogicData, where the updates reach it, once both
 * Inits have succeeded. Forward and Back merely record an action that CheckAction carries out
 * after a step, while GotoHall, JoinSHZ and LogOff switch at once. m_Params carries the arguments
 * of a switch until the new stage is up.
 */
#include "core/logic/logic_manager.h"

#include "base/log.h"
#include "core/global_hall_ui_mgr.h"
#include "core/logic/logic_flow_manager.h"
#include "core/native_interface.h"
#include "core/overlay/global_loading.h"
#include "core/resources/res_manager.h"
#include "core/scene_main.h"
#include "core/string_table.h"

namespace {

constexpr u16 StageFailedCode = 202;

// The result starts as false, so an Init that is cut short under Guarded counts as a failed start.
template <class Init>
bool Starts(Init init) {
    bool started = false;
    Guarded("starting a stage", [&] { started = init(); });
    return started;
}

// The parameter is the point: the coroutine's frame holds its own reference, so the pair survives
// until the next frame although the manager has dropped it. Code of the old stage that is still on
// the call stack keeps its objects that long.
Routine HoldUntilNextFrame([[maybe_unused]] LogicPair pair) {
    co_await NextFrame();
}

}  // namespace

void LogicManager::GlobalInit() {
    ActiveLogic(LogicFlowManager::GetLogic(LogicType::LOGIC_INIT));
}

void LogicManager::ActiveLogic(LogicPair pair) {
    Switching();
    CloseLogic();
    m_Starting = pair;
    Routines::Start(m_Lifetime, Start(std::move(pair)));
}

// Either Init may itself switch stage, in which case this pair has been shut down already.
Routine LogicManager::Start(LogicPair pair) {
    // A copy, because a log-off from within Init writes to m_Params.
    const LogicParams first = m_Params;
    const bool logicStarted = Starts([&] { return pair->LogicObj->Init(*pair->LogicUIObj, first); });
    co_await EndOfFrame();
    if (m_Starting != pair)
        co_return;

    // Set before the UI's Init is called, so that CloseLogic also ends a UI object that is half
    // started or has failed. Until here it ends the logic object alone.
    m_StartingUI = true;
    const LogicParams second = m_Params;
    const bool uiStarted = Starts([&] { return pair->LogicUIObj->Init(*pair->LogicObj, second); });
    if (m_Starting != pair)
        co_return;

    // The UI's Init has run even when the logic's failed. On failure the pair stays in m_Starting,
    // so no update reaches it, but the next CloseLogic still ends it.
    if (logicStarted && uiStarted) {
        m_LogicData = std::exchange(m_Starting, nullptr);
        m_StartingUI = false;
        m_Params = {};
    } else {
        NativeInterface::ShowMsgAndExit("res_load_err", StageFailedCode);
        GlobalLoading::ShowLoading();
        InitCompletion();
    }
}

void LogicManager::CloseLogic() {
    const bool hasUI = m_LogicData || m_StartingUI;
    const LogicPair pair = m_LogicData ? m_LogicData : m_Starting;
    // The exchange is evaluated only when there is a pair. A nested call from one of the End
    // methods finds m_Closing already true and returns, so neither End runs twice.
    if (!pair || std::exchange(m_Closing, true))
        return;
    if (hasUI)
        pair->LogicUIObj->End();
    pair->LogicObj->End();
    m_LogicData = m_Starting = nullptr;
    m_StartingUI = m_Closing = false;
    Routines::Start(m_Lifetime, HoldUntilNextFrame(pair));
}

void LogicManager::Forward(LogicParams params) {
    LogicAction = Action::ACTION_FORWARD;
    m_Params = params;
}

void LogicManager::Back(LogicParams params) {
    // A table's commands are dropped right away, although the move itself waits for CheckAction.
    if (IsPlaying())
        DropCommands();
    LogicAction = Action::ACTION_BACK;
    m_Params = params;
}

void LogicManager::GotoHall() {
    GlobalLoading::ShowLoading(StringTable::GetString("ohtertext242"));
    ActiveLogic(LogicFlowManager::GetLogic(LogicType::LOGIC_HALL));
}

void LogicManager::JoinSHZ() {
    ActiveLogic(LogicFlowManager::GetLogic(LogicType::LOGIC_SHZ));
}

void LogicManager::LogOff() {
    // The AfterLogOff set below makes a repeated call return here until m_Params is emptied, as
    // Start does once a stage is up.
    if (!std::holds_alternative<std::monostate>(m_Params))
        return;
    m_Params = AfterLogOff{};
    // A move that the old stage asked for would otherwise take the logon screen into the hall with no player.
    if (LogicAction != Action::ACTION_SHUTDOWN)
        LogicAction = Action::ACTION_NONE;

    // Guarded one by one, so that a step that fails does not prevent the switch to the logon
    // stage.
    Guarded("log-off", DropCommands);
    Guarded("log-off", Disconnect);
    ActiveLogic(LogicFlowManager::GetLogic(LogicType::LOGIC_LOGON));
    Guarded("log-off", LoggedOff);
    GlobalHallUIMgr::Instance().CloseWaitLoad();
    GlobalHallUIMgr::Instance().ShowSystemBrokenLine(false);
    GlobalLoading::ShowLoading();
    CancelAutoLogon();
}

void LogicManager::SkipToHall() {
    if (IsPlaying())
        Back();
    else
        ResumeHall();
}

void LogicManager::SkipToScene(const JoinRoomData& table) {
    if (IsPlaying())
        ResumeScene(table);
    else
        LogError("SkipToScene，当前不在场景中。");
}

void LogicManager::InitCompletion() {
    ResManager::Instance().EndLoadRes();
}

// Each call may end the pair, so it is looked at again before the next.
void LogicManager::Update(f32 delta) {
    if (IsDriven())
        m_LogicData->LogicUIObj->Update(delta);
    if (IsDriven())
        m_LogicData->LogicObj->Update(delta);
}

void LogicManager::UpdateInvTime(f32 delta) {
    if (IsDriven())
        m_LogicData->LogicObj->UpdateInvTime(delta);
    if (IsDriven())
        m_LogicData->LogicUIObj->UpdateInvTime(delta);
    if (IsDriven())
        CheckAction();
}

// Tests m_LogicData rather than IsDriven, so LOGIC_SHZ gets this call too.
void LogicManager::OnGUI(f32 delta) {
    if (m_LogicData)
        m_LogicData->LogicUIObj->OnGUI(delta);
}

void LogicManager::CheckAction() {
    LogicPair next;
    // Cleared before it is acted on, so that a request made during the switch is kept for a later
    // step instead of being wiped.
    switch (std::exchange(LogicAction, Action::ACTION_NONE)) {
        case Action::ACTION_NONE:
            break;
        case Action::ACTION_SHUTDOWN:
            SceneMain::Shutdown();
            break;
        case Action::ACTION_FORWARD:
            next = LogicFlowManager::GetForwardLogic(ActiveLogicType());
            break;
        case Action::ACTION_BACK:
            next = LogicFlowManager::GetBackLogic(ActiveLogicType());
            if (!next)
                LogError("Logic back failed.");
            break;
        case Action::ACTION_TOSCENE:
            next = LogicFlowManager::GetLogic(LogicType::LOGIC_SCENE);
            break;
    }
    if (next)
        ActiveLogic(std::move(next));
}

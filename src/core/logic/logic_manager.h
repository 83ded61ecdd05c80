// Owns the current stage's pair, switches it, and passes the frame step and the 1/6 s step on to it.
#pragma once

#include "base/hook.h"
#include "base/singleton.h"
#include "core/logic/logic.h"
#include "engine/routine.h"

class LogicManager final : public Singleton<LogicManager> {
public:
    enum class Action : u8 { ACTION_NONE, ACTION_SHUTDOWN, ACTION_FORWARD, ACTION_BACK, ACTION_TOSCENE };

    // Before anything else of a switch.
    static inline Hook<void()> Switching;
    // Drop the received commands and their handler.
    static inline Hook<void()> DropCommands;
    // The steps of a log-off that belong to other folders, in their order.
    static inline Hook<void()> Disconnect;
    static inline Hook<void()> LoggedOff;
    static inline Hook<void()> CancelAutoLogon;
    // After a reconnect, the running hall or table takes the commands again.
    static inline Hook<void()> ResumeHall;
    static inline Hook<void(const JoinRoomData& table)> ResumeScene;

    void GlobalInit();

    // LOGIC_MAX until a switch is complete, which is at the end of its frame.
    LogicType ActiveLogicType() const { return m_LogicData ? m_LogicData->Type : LogicType::LOGIC_MAX; }
    bool IsPlaying() const { return ActiveLogicType() == LogicType::LOGIC_SCENE; }

    // Requests, carried out at the end of the next 1/6 s step. A later one replaces an earlier one.
    void Forward(LogicParams params = {});
    void Back(LogicParams params = {});
    void Shutdown() { LogicAction = Action::ACTION_SHUTDOWN; }

    // These switch at once. A switch that has not finished yet is abandoned.
    void ActiveLogic(LogicPair pair);
    void GotoHall();
    void JoinSHZ();
    void LogOff();
    void CloseLogic();

    // Where the server puts the player after a reconnect.
    void SkipToHall();
    void SkipToScene(const JoinRoomData& table);

    // Ends a stage's loading.
    void InitCompletion();

    void Update(f32 delta);
    void UpdateInvTime(f32 delta);
    void OnGUI(f32 delta);

    Action LogicAction = Action::ACTION_NONE;

private:
    Routine Start(LogicPair pair);
    void CheckAction();
    // The slot game drives itself.
    bool IsDriven() const { return m_LogicData && m_LogicData->Type != LogicType::LOGIC_SHZ; }

    LogicPair m_LogicData;
    LogicPair m_Starting;  // Also after a start that failed, so that whatever it did start can be shut down.
    bool m_StartingUI = false;
    bool m_Closing = false;
    LogicParams m_Params;
    Lifetime m_Lifetime;
};

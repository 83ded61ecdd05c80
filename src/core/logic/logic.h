// The client is always in one stage: a logic, which holds the state and talks to the server, and a UI, which holds
// the windows. Each visit to a stage makes a new pair. A pair stays in memory until the end of the frame in which it
// is shut down, so a handler may switch stage and go on.
#pragma once

#include <memory>
#include <variant>

#include "base/ref.h"
#include "core/logic/join_room_data.h"
#include "core/resources/res_type.h"

enum class LogicType { LOGIC_INIT, LOGIC_LOGON, LOGIC_HALL, LOGIC_SCENE, LOGIC_SHZ, LOGIC_MAX };

// Handed to the logon stage by a log-off.
struct AfterLogOff {};

// What a switch hands to the new pair: the table to join, word of a log-off, or nothing.
using LogicParams = std::variant<std::monostate, JoinRoomData, AfterLogOff>;

// What the two halves share. Handles to a half, and so its routines and callbacks, end with its Shutdown.
class LogicHalf : public Referable {
public:
    virtual ~LogicHalf() = default;

    // Every frame, and six times a second.
    virtual void Update(f32 /*delta*/) {}
    virtual void UpdateInvTime(f32 /*delta*/) {}
    virtual void Shutdown() {}

private:
    friend class LogicManager;

    void End();
};

class ILogicUI;

class ILogic : public LogicHalf {
public:
    virtual bool Init(ILogicUI& /*ui*/, const LogicParams& /*params*/) { return true; }
};

class ILogicUI : public LogicHalf {
public:
    // Runs at the end of the frame in which the logic was started.
    virtual bool Init(ILogic& /*logic*/, const LogicParams& /*params*/) { return true; }
    virtual void OnGUI(f32 /*delta*/) {}
};

struct LogicRuntimeData {
    std::unique_ptr<ILogic> LogicObj;
    std::unique_ptr<ILogicUI> LogicUIObj;
    ResType LogicRes = ResType::GlobalRes;
    LogicType Type = LogicType::LOGIC_MAX;
};

using LogicPair = std::shared_ptr<LogicRuntimeData>;

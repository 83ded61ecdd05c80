/*
 * Drives the switch from one stage to the next and checks what starts, stops and updates, and in
 * what order. The fixture swaps the stage factory for recorders that append to one shared log,
 * brings the hall up and empties the log. A test then asks the manager for a switch, steps the
 * engine and compares the log.
 */
#include <gmock/gmock.h>

#include "core/block_logic.h"
#include "core/logic/logic_flow_manager.h"
#include "core/logic/logic_manager.h"
#include "tests/support/expected_errors.h"
#include "tests/support/stepped_engine.h"

namespace {

using testing::ElementsAre;
using enum LogicType;

std::vector<std::string> calls;
// Runs in the next recorder update, ahead of that update's own log entry, and is emptied before it
// is called, so it fires once.
std::function<void()> onUiUpdate;
bool logicStarts = true;

template <class Base, class Other>
class Recorder : public Base {
public:
    explicit Recorder(std::string name) : m_Name(std::move(name)) {}

    bool Init(Other&, const LogicParams& params) override {
        calls.push_back(m_Name + (!std::holds_alternative<std::monostate>(params) ? " init with params" : " init"));
        // A failed start can come from the logic half alone; the UI half reports success whatever
        // the flag says.
        return logicStarts || std::is_same_v<Base, ILogicUI>;
    }
    void Update(f32) override {
        if (onUiUpdate)
            std::exchange(onUiUpdate, {})();
        calls.push_back(m_Name + " update");  // Reads this object after the switch that the line above may make.
    }
    void Shutdown() override { calls.push_back(m_Name + " shutdown"); }

private:
    std::string m_Name;
};

class Stages : public testing::Test {
protected:
    Stages() {
        LogicFlowManager::CreateLogic = [](LogicRuntimeData& pair) {
            // The type is used as an index, so the names must stand in the order of the
            // enumerators; at() throws for a type past the last name.
            const std::string stage = std::array{"init", "logon", "hall", "table", "slots"}.at(ToUnderlying(pair.Type));
            pair.LogicObj = std::make_unique<Recorder<ILogic, ILogicUI>>(stage);
            pair.LogicUIObj = std::make_unique<Recorder<ILogicUI, ILogic>>(stage + " ui");
        };
        manager.GotoHall();
        engine.RunFrames();
        calls.clear();
    }

    SteppedEngine engine;
    LogicManager& manager = LogicManager::Instance();
};

TEST_F(Stages, ARequestWaitsForTheSlowStepAndTheUiStartsAtTheEndOfThatFrame) {
    manager.Forward(JoinRoomData{});
    manager.Update(0.02f);
    manager.UpdateInvTime(0.18f);
    // LOGIC_MAX means that no stage is active: the request has been taken up, but the frame has
    // not ended.
    EXPECT_EQ(manager.ActiveLogicType(), LOGIC_MAX);
    engine.RunFrames();
    EXPECT_TRUE(manager.IsPlaying());
    EXPECT_THAT(calls, ElementsAre("hall ui update", "hall update", "hall ui shutdown", "hall shutdown",
                                   "table init with params", "table ui init with params"));
}

TEST_F(Stages, AStageCanLogOffFromItsOwnUpdateAndOnlyDoesSoOnce) {
    manager.Forward();
    onUiUpdate = [this] {
        manager.LogOff();
        manager.LogOff();
    };
    manager.Update(0.02f);
    engine.RunFrames(2);
    manager.UpdateInvTime(0.18f);  // The hall's request must not carry the logon screen onward.
    EXPECT_EQ(manager.ActiveLogicType(), LOGIC_LOGON);
    // There is no "hall update": the hall's logic half is not called after the switch. The UI's
    // entry follows "logon init" because the recorder logs after its hook.
    EXPECT_THAT(calls, ElementsAre("hall ui shutdown", "hall shutdown", "logon init with params", "hall ui update",
                                   "logon ui init with params"));
}

TEST_F(Stages, ASecondSwitchInOneFrameShutsTheFirstDown) {
    manager.JoinSHZ();
    calls.clear();
    manager.GotoHall();
    engine.RunFrames();
    // No "slots ui shutdown" appears, because the UI half had not started when the second switch
    // came.
    EXPECT_THAT(calls, ElementsAre("slots shutdown", "hall init", "hall ui init"));
}

TEST_F(Stages, AFailedStartLeavesNoStageAndQueuesTheBlockingMessage) {
    const ExpectedErrors noScreenToShowItOn{"SceneUIRoot"};
    logicStarts = false;
    manager.JoinSHZ();
    engine.RunFrames();
    EXPECT_EQ(manager.ActiveLogicType(), LOGIC_MAX);
    EXPECT_EQ(calls.back(), "slots ui init");
    EXPECT_FALSE(BlockLogic::Instance().Update());
}

}  // namespace

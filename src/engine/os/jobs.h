#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "base/types.h"
#include "engine/routine.h"

// A piece of background work. Dropping the handle does not stop it.
class Job final : public Awaitable<void> {
public:
    struct State {
        std::atomic<bool> Done = false;
        std::atomic<bool> Cancelled = false;
    };

    Job() = default;
    explicit Job(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    // Once true, everything that the work wrote is safe to read. True for a job that was never started.
    bool IsDone() const override { return !m_State || m_State->Done; }
    void GetResult() override {}
    // Makes the work's pauses and blocking requests fail from now on. It does not wait.
    void Cancel();

private:
    std::shared_ptr<State> m_State;
};

// The only way for game code to leave the main thread. Work must not touch nodes, Refs or managers: give it its own
// data (a shared_ptr that it captures) and poll or await the Job.
class Jobs {
public:
    // An exception is logged and ends the job.
    static Job Start(std::function<void()> work);

    // For the work itself. Pause answers false, early, once the job is cancelled or the program is ending.
    static bool Pause(u32 milliseconds);
    static bool IsCancelled();

    // Free jobs run alongside the frames and pause in real time. Stepped jobs, for tests, run only inside RunStepped,
    // one at a time and each until it pauses or ends, and their pauses go by Clock::Current().
    enum class Mode { Free, Stepped };
    static void SetMode(Mode mode);
    static void RunStepped();

    // Cancels all jobs and waits for them.
    static void StopAll();
};

/*
 * Drives coroutines from one list of runs, each holding a stack of nested calls and the wait that
 * the innermost one asked for. Launch adds a run and resumes it up to its first wait; after that,
 * one pass after the updates and one at the end of the frame resume those whose wait is over.
 * Stopping only sets a flag, so a run can be stopped while it executes, and FreeEnded destroys it
 * later. Timers are routines as well, told apart by their purpose, so StopAll and CancelTimers
 * leave each other's runs alone.
 */
#include "engine/routine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/callback.h"
#include "engine/frame_time.h"

// A started routine: the chain of routines that it has called, and what the innermost one is waiting for.
class RoutineRun : public Referable {
public:
    enum class Purpose { Routine, Timer };

    // How many end-of-frame passes have begun.
    static inline u64 EndOfFramePasses = 0;

    // How many have been made.
    static inline u64 Made = 0;

    RoutineRun(Owner owner, Routine routine, Purpose purpose)
        : m_Owner(owner), m_Routine(std::move(routine)), m_Purpose(purpose), m_Serial(Made++) {
        Call(m_Routine.m_Frame);
    }

    // The owner is asked each time, so a run whose owner has gone counts as ended although nobody
    // stopped it.
    bool IsRunning() const { return !m_Stopped && m_Owner; }
    bool Is(const Owner& owner, Purpose purpose) const { return m_Owner.Get() == owner.Get() && m_Purpose == purpose; }
    void Stop() { m_Stopped = true; }

    void Call(Routine::Frame callee) {
        // A co_await inside the callee finds its way back to Call or WaitFor through this pointer,
        // so it must be set before the frame is first resumed.
        callee.promise().Run = this;
        m_Calls.push_back(callee);
    }

    void WaitFor(const Wait& wait) {
        m_Wait = wait;
        // End-of-frame waits count passes, not frames. One asked for during pass 5 records 5 and
        // is due in pass 6, not again in the pass that is under way.
        m_WaitingSince = wait.m_Kind == Wait::Kind::EndOfFrame ? EndOfFramePasses : FrameTime::Count();
        m_Waiting = true;
    }

    u64 Serial() const { return m_Serial; }

    // When its wait ends, in seconds of frame time, if it waits for a time.
    std::optional<f64> TimedWake() const {
        if (!IsRunning() || !m_Waiting)
            return std::nullopt;
        if (m_Wait.m_Kind == Wait::Kind::FrameTime)
            return m_Wait.m_Until;
        // Converts what is left on the real clock to frame time: with 500 ms to go at frame time
        // 10, the answer is 10.5.
        if (m_Wait.m_Kind == Wait::Kind::RealTime)
            return FrameTime::Now() + static_cast<f64>(m_Wait.m_UntilMs - FrameTime::RealNowMs()) / 1000;
        return std::nullopt;
    }

    bool IsDueAtEndOfFrame() const {
        return IsRunning() && m_Wait.m_Kind == Wait::Kind::EndOfFrame && EndOfFramePasses > m_WaitingSince;
    }

    bool IsDueAfterUpdate() const {
        // A wait of 0.1f is a hair longer than five frames of 20 ms.
        constexpr f64 Tolerance = 1e-4;
        if (!IsRunning())
            return false;
        const bool laterFrame = FrameTime::Count() > m_WaitingSince;
        switch (m_Wait.m_Kind) {
            case Wait::Kind::NextFrame:
                return laterFrame;
            case Wait::Kind::FrameTime:
                return laterFrame && FrameTime::Now() + Tolerance >= m_Wait.m_Until;
            case Wait::Kind::RealTime:
                return laterFrame && FrameTime::RealNowMs() >= m_Wait.m_UntilMs;
            case Wait::Kind::Done:
                // Unlike the timed waits, this one needs no later frame: the run goes on in the
                // first pass after the updates that finds the request done.
                return m_Wait.m_Pending->IsDone();
            case Wait::Kind::EndOfFrame:
                break;
        }
        return false;
    }

    // Calls and returns pass through this loop, so a long series of them does not deepen the stack.
    void Resume() {
        // A call pushes a frame without setting m_Waiting, so the loop goes straight on into the
        // callee; a return pops it and the loop goes on in the caller.
        m_Waiting = false;
        while (IsRunning() && !m_Waiting) {
            // A copy, since the resumed routine may call another and so make m_Calls reallocate.
            const Routine::Frame innermost = m_Calls.back();
            innermost.resume();
            if (innermost.done())
                Return();
        }
    }

private:
    // While callers remain, an error is left to the co_await in the caller, whose await_resume
    // rethrows it there. The outermost routine has no caller, so its error is rethrown here inside
    // Guarded.
    void Return() {
        m_Calls.pop_back();
        if (!m_Calls.empty())
            return;
        Stop();
        Guarded("A routine", [this] { m_Routine.await_resume(); });
    }

    Owner m_Owner;
    Routine m_Routine;
    Purpose m_Purpose;
    u64 m_Serial;
    // Outermost first. These handles own nothing: the outermost frame belongs to m_Routine, and
    // each inner one to the Routine object that its caller awaits.
    std::vector<Routine::Frame> m_Calls;
    Wait m_Wait = NextFrame();
    u64 m_WaitingSince = 0;
    bool m_Waiting = false;
    bool m_Stopped = false;
};

namespace {

using Purpose = RoutineRun::Purpose;

// Never destroyed: what a waiting routine holds may already be gone when static objects are.
std::vector<std::unique_ptr<RoutineRun>>& Runs() {
    static auto& runs = *new std::vector<std::unique_ptr<RoutineRun>>;
    return runs;
}

RoutineHandle Launch(Owner owner, Routine routine, Purpose purpose) {
    // The reference survives growth of the list during Resume, because the list holds pointers to
    // the runs.
    RoutineRun& run = *Runs().emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine), purpose));
    run.Resume();
    return RoutineHandle(run);
}

// A destructor run by FreeEnded may lead here while the list still has null entries, hence the
// check.
void StopMatching(const Owner& owner, Purpose purpose) {
    for (const auto& run : Runs())
        if (run && run->Is(owner, purpose))
            run->Stop();
}

// Goes by index, since a resumed routine may start others and so reallocate the list.
void ResumeThose(bool (RoutineRun::*isDue)() const) {
    for (size_t i = 0; i < Runs().size(); ++i)
        if (RoutineRun& run = *Runs()[i]; (run.*isDue)())
            run.Resume();
}

Routine ActOnce(f32 seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Routine ActRepeatedly(f32 period, std::function<void()> action, f32 firstDelay) {
    // The next due time is counted from the last one, so small delays do not add up. With a period
    // of 0.1 and a due time of 1.0, acting at 1.02 makes the next 1.1. Acting at 1.5 makes it 1.5:
    // the missed beats are dropped and the action runs again in the next frame.
    for (f64 due = FrameTime::Now() + firstDelay;; due = std::max(due + period, FrameTime::Now())) {
        co_await Wait(Wait::Kind::FrameTime, due);
        // Guarded for each beat, so that an action that throws does not end the timer.
        Guarded("A timer", action);
    }
}

}  // namespace

// Only puts the callee on the stack; the loop in Resume starts it once the caller is suspended.
void Routine::await_suspend(Frame caller) {
    caller.promise().Run->Call(m_Frame);
}

void Routine::await_resume() const {
    if (m_Frame.promise().Error)
        std::rethrow_exception(m_Frame.promise().Error);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().Run->WaitFor(*this);
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(f32 seconds) {
    return Wait(Wait::Kind::FrameTime, FrameTime::Now() + seconds);
}

Wait RealSeconds(f32 seconds) {
    Wait wait(Wait::Kind::RealTime);
    wait.m_UntilMs = FrameTime::RealNowMs() + FrameTime::Milliseconds(seconds);
    return wait;
}

RoutineHandle::RoutineHandle(RoutineRun& run) : m_Run(&run) {}

bool RoutineHandle::IsRunning() const {
    return m_Run && static_cast<RoutineRun*>(m_Run.Get())->IsRunning();
}

void RoutineHandle::Stop() {
    if (m_Run)
        static_cast<RoutineRun*>(m_Run.Get())->Stop();
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    return Launch(owner, std::move(routine), Purpose::Routine);
}

void Routines::StopAll(Owner owner) {
    StopMatching(owner, Purpose::Routine);
}

RoutineHandle Routines::After(Owner owner, f32 seconds, std::function<void()> action) {
    return Launch(owner, ActOnce(seconds, std::move(action)), Purpose::Timer);
}

RoutineHandle Routines::Every(Owner owner, f32 period, std::function<void()> action, f32 firstDelay) {
    return Launch(owner, ActRepeatedly(period, std::move(action), firstDelay), Purpose::Timer);
}

void Routines::CancelTimers(Owner owner) {
    StopMatching(owner, Purpose::Timer);
}

void Routines::ResumeAfterUpdate() {
    ResumeThose(&RoutineRun::IsDueAfterUpdate);
}

void Routines::ResumeAtEndOfFrame() {
    // Raised before the sweep, so that waits asked for earlier in this frame are due in it.
    ++RoutineRun::EndOfFramePasses;
    ResumeThose(&RoutineRun::IsDueAtEndOfFrame);
}

std::size_t Routines::Count() {
    return Runs().size();
}

u64 Routines::Started() {
    return RoutineRun::Made;
}

// Serials count from 0, so if Started() gave 7 before an action, the runs that followed have
// serials from 7 up.
std::optional<f64> Routines::SoonestTimedWake(u64 startedBefore) {
    std::optional<f64> soonest;
    for (const auto& run : Runs())
        if (run->Serial() >= startedBefore)
            if (const std::optional<f64> wake = run->TimedWake(); wake && (!soonest || *wake < *soonest))
                soonest = wake;
    return soonest;
}

// Each slot is emptied before its run is deleted, and the null entries are erased only after the
// loop, so indexes stay valid while destructors run.
void Routines::FreeEnded() {
    // The destructors of a routine's locals may start or stop other routines.
    for (size_t i = 0; i < Runs().size(); ++i)
        if (!Runs()[i]->IsRunning())
            delete Runs()[i].release();
    std::erase(Runs(), nullptr);
}

void Routines::StopEverything() {
    for (const auto& run : Runs())
        run->Stop();
}

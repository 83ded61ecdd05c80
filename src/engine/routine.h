#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "base/ref.h"
#include "base/types.h"

class RoutineRun;

// Staged work on the main thread, written as a coroutine:
//
//   Routine Splash::Show(int picture) {
//       co_await Seconds(1.5f);      // or NextFrame(), EndOfFrame(), RealSeconds(1)
//       co_await FadeOut(picture);   // another routine, as a call
//       auto request = Http::Get(url);
//       HttpResponse reply = co_await request;
//   }
//   StartRoutine(Show(0));           // runs up to the first wait before it returns
//
// Take arguments by value and never write a routine as a capturing lambda: both would be gone after the first wait.
// An exception is logged and ends the routine, along with those that are awaiting it as a call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* Run = nullptr;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

// Something that ends by itself and can be asked whether it has.
class Pending {
public:
    virtual bool IsDone() const = 0;

protected:
    ~Pending() = default;
};

// What a routine is waiting for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind : u8 { NextFrame, EndOfFrame, FrameTime, RealTime, Done };

    explicit Wait(Kind kind, f64 until = 0) : m_Kind(kind), m_Until(until) {}
    explicit Wait(const Pending& pending) : m_Kind(Kind::Done), m_Pending(&pending) {}

    bool await_ready() const { return m_Kind == Kind::Done && m_Pending->IsDone(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    friend Wait RealSeconds(f32 seconds);

    Kind m_Kind;
    f64 m_Until = 0;    // In seconds of frame time.
    i64 m_UntilMs = 0;  // Of a real-time wait, in milliseconds of the real clock.
    const Pending* m_Pending = nullptr;
};

// Resumes after the updates of the next frame.
Wait NextFrame();
// Resumes after this frame is drawn; asked for at that point, after the next one is.
Wait EndOfFrame();
// Both last at least one frame. Seconds counts frame time, which does not see a stall; RealSeconds does.
Wait Seconds(f32 seconds);
Wait RealSeconds(f32 seconds);

// Base of requests: `co_await request` waits until it is done and gives its result. Only a named request can be
// awaited, because g++ 12 corrupts aggregate temporaries inside a co_await expression.
template <class Result>
class Awaitable : public Pending {
public:
    virtual Result GetResult() = 0;

    auto operator co_await() & { return Awaiter(*this); }
    void operator co_await() && = delete;

protected:
    ~Awaitable() = default;

private:
    class Awaiter : public Wait {
    public:
        explicit Awaiter(Awaitable& request) : Wait(request), m_Request(request) {}
        Result await_resume() const { return m_Request.GetResult(); }

    private:
        Awaitable& m_Request;
    };
};

// A started routine or timer. Dropping the handle does not stop it; a named handle can be awaited.
class RoutineHandle final : public Awaitable<void> {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun& run);

    bool IsRunning() const;
    void Stop();
    bool IsDone() const override { return !IsRunning(); }
    void GetResult() override {}

private:
    Ref<Referable> m_Run;
};

// Runs routines and timers for any owner; a Component has shorter forms. They end when their owner goes.
class Routines {
public:
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(Owner owner);

    static RoutineHandle After(Owner owner, f32 seconds, std::function<void()> action);
    // Keeps to the beat, but acts at most once a frame.
    static RoutineHandle Every(Owner owner, f32 period, std::function<void()> action, f32 firstDelay = 0);
    static void CancelTimers(Owner owner);
    // Those started and not yet freed, timers included: for tests that look for leaks.
    static std::size_t Count();
    // How many routines and timers have been started so far.
    static u64 Started();
    // The frame time, in seconds, at which the soonest timed wait (Seconds, RealSeconds, a timer's delay) ends of the
    // routines and timers started after the first `startedBefore` that still run; none while none of them waits so.
    // For tests that wait until what an action set going has had its time.
    static std::optional<f64> SoonestTimedWake(u64 startedBefore);

private:
    friend class Engine;

    static void ResumeAfterUpdate();
    static void ResumeAtEndOfFrame();
    static void FreeEnded();
    static void StopEverything();
};

/*
 * Runs each job on a thread of its own, with all workers in one list behind one mutex and one
 * condition variable. A worker sets Done under the lock once its work has ended. For stepped
 * workers a turn flag passes control from RunStepped to one job and back. Threads are joined later
 * by JoinFinished, not through the Job handle.
 */
#include "engine/os/jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "base/callback.h"
#include "base/clock.h"

namespace {

// A job's thread. A stepped one runs only while it has the turn, and the main thread waits meanwhile.
struct Worker {
    std::shared_ptr<Job::State> State = std::make_shared<Job::State>();
    bool Stepped = false;
    bool HasTurn = false;
    i64 WakeAtMs = 0;
    std::thread Thread;
};

// Each thread keeps a pointer to its own entry in Workers, so entries must stay put while others
// come and go, as they do in a std::list.
struct Crew {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::list<Worker> Workers;
    Jobs::Mode Mode = Jobs::Mode::Free;
};

// Never destroyed: a test may end while a job is pausing.
Crew& TheCrew() {
    static Crew& crew = *new Crew;
    return crew;
}

using Lock = std::unique_lock<std::mutex>;

thread_local Worker* thisWorker = nullptr;

void AwaitTurn(Worker& worker, Lock& lock) {
    TheCrew().Changed.wait(lock, [&] { return worker.HasTurn || !worker.Stepped; });
}

void EndTurn(Worker& worker) {
    worker.HasTurn = false;
    TheCrew().Changed.notify_all();
}

void Work(Worker& worker, std::function<void()> work) {
    thisWorker = &worker;
    Lock lock(TheCrew().Mutex);
    AwaitTurn(worker, lock);
    lock.unlock();
    Guarded("A background job", work);
    // The captures die here, on the job's thread, outside the lock and before Done is set, so
    // whoever sees Done finds them released.
    work = nullptr;
    lock.lock();
    worker.State->Done = true;
    EndTurn(worker);
}

// With the lock held, a job that is done has nothing left to do but return.
void JoinFinished() {
    TheCrew().Workers.remove_if([](Worker& worker) {
        if (worker.State->Done)
            worker.Thread.join();
        return !worker.Thread.joinable();
    });
}

}  // namespace

void Job::Cancel() {
    if (!m_State)
        return;
    const Lock lock(TheCrew().Mutex);
    m_State->Cancelled = true;
    TheCrew().Changed.notify_all();
}

Job Jobs::Start(std::function<void()> work) {
    Crew& crew = TheCrew();
    const Lock lock(crew.Mutex);
    // A job that starts another skips the joining: RunStepped may be waiting on a reference to an
    // entry that JoinFinished would erase.
    if (!thisWorker)
        JoinFinished();
    Worker& worker = crew.Workers.emplace_back();
    worker.Stepped = crew.Mode == Mode::Stepped;
    // Work started by a cancelled job is born cancelled, so StopAll also reaches jobs that appear
    // while it waits.
    worker.State->Cancelled = IsCancelled();
    worker.Thread = std::thread(Work, std::ref(worker), std::move(work));
    return Job(worker.State);
}

bool Jobs::Pause(u32 milliseconds) {
    if (!thisWorker)
        throw std::logic_error("only a job can pause");
    Lock lock(TheCrew().Mutex);
    if (!thisWorker->Stepped) {
        TheCrew().Changed.wait_for(lock, std::chrono::milliseconds(milliseconds), IsCancelled);
    } else if (!IsCancelled()) {
        // Pause(250) at tick 1000 is due at 1250, so RunStepped at tick 1240 passes it over. A
        // cancelled job skips this branch and keeps its turn.
        thisWorker->WakeAtMs = Clock::Current().TickMs() + milliseconds;
        EndTurn(*thisWorker);
        AwaitTurn(*thisWorker, lock);
    }
    return !IsCancelled();
}

bool Jobs::IsCancelled() {
    return thisWorker && thisWorker->State->Cancelled;
}

void Jobs::SetMode(Mode mode) {
    const Lock lock(TheCrew().Mutex);
    TheCrew().Mode = mode;
}

void Jobs::RunStepped() {
    Crew& crew = TheCrew();
    Lock lock(crew.Mutex);
    for (Worker& worker : crew.Workers) {
        const bool due = worker.State->Cancelled || Clock::Current().TickMs() >= worker.WakeAtMs;
        if (worker.Stepped && !worker.State->Done && due) {
            worker.HasTurn = true;
            crew.Changed.notify_all();
            crew.Changed.wait(lock, [&] { return !worker.HasTurn; });
        }
    }
    JoinFinished();
}

void Jobs::StopAll() {
    Crew& crew = TheCrew();
    Lock lock(crew.Mutex);
    for (Worker& worker : crew.Workers)
        worker.State->Cancelled = true;
    crew.Changed.notify_all();
    // RunStepped takes the same mutex, which is not recursive. Stepped jobs need the turn it gives
    // them to reach their end.
    lock.unlock();
    RunStepped();
    lock.lock();
    crew.Changed.wait(lock, [&] {
        return std::ranges::all_of(crew.Workers, [](const Worker& worker) { return worker.State->Done.load(); });
    });
    JoinFinished();
}

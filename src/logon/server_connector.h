// Opens the line to a server without blocking the frame, for the logon and for reconnects alike. There is one line, so
// there is one attempt at a time: a new one supersedes the old, whose result is dropped.
#pragma once

#include <string>

#include "base/callback.h"
#include "base/singleton.h"
#include "engine/os/jobs.h"

struct ServerAddress {
    // The next logon server of the rotation. With an empty list the address is empty, and connecting fails.
    static ServerAddress NextLogonServer();
    // The gate that the last logon named, and the game server behind it.
    static ServerAddress Gate();

    bool IsTcp = false;
    std::string IP;
    u16 Port = 0;
    u32 GameIP = 0;
    u16 GamePort = 0;
    void (*Prepare)() = nullptr;  // Blocking work that comes first, off the main thread.
};

class ServerConnector final : public Singleton<ServerConnector> {
public:
    using Finished = Callback<void(bool connected)>;

    // `finished` runs on the main thread, in a later frame.
    void StartConnect(ServerAddress address, Finished finished);
    void Cancel();
    bool IsConnecting() const { return m_Attempt.IsRunning(); }

private:
    Routine WaitConnect(ServerAddress address, Finished finished);
    static Routine HangUpAfter(Job abandoned);

    Lifetime m_Lifetime;
    Job m_Job;
    RoutineHandle m_Attempt;
    RoutineHandle m_HangingUp;
};

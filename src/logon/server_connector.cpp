/*
 * Connects on a background job while a routine polls it once a frame and then hands the result to
 * the callback. StartConnect first runs Cancel, which stops that routine and leaves a job still at
 * work to HangUpAfter. The next attempt waits for this hang-up before it dials, so the old job's
 * disconnect cannot cut the new line.
 */
#include "logon/server_connector.h"

#include "config/server_setting.h"
#include "net/net_services.h"

ServerAddress ServerAddress::NextLogonServer() {
    const ServerIPData server = ServerSetting::GetLogonServer().value_or(ServerIPData());
    return {.IsTcp = true, .IP = server.IP, .Port = server.Port};
}

ServerAddress ServerAddress::Gate() {
    return {.IP = ServerSetting::HallServerIP,
            .Port = ServerSetting::HallServerPort,
            .GameIP = ServerSetting::NewIP,
            .GamePort = ServerSetting::NewPort};
}

void ServerConnector::StartConnect(ServerAddress address, Finished finished) {
    Cancel();
    m_Attempt = Routines::Start(m_Lifetime, WaitConnect(std::move(address), std::move(finished)));
}

void ServerConnector::Cancel() {
    m_Attempt.Stop();
    Job abandoned = std::exchange(m_Job, Job());
    // A job that has finished gets no hang-up, so a line it opened stays up.
    if (abandoned.IsDone())
        return;
    abandoned.Cancel();
    m_HangingUp = Routines::Start(m_Lifetime, HangUpAfter(abandoned));
}

// A cancelled job may be too far along to notice, and leave a line that nobody wants.
Routine ServerConnector::HangUpAfter(Job abandoned) {
    co_await abandoned;
    NetServices::Instance().Disconnect();
}

Routine ServerConnector::WaitConnect(ServerAddress address, Finished finished) {
    co_await m_HangingUp;
    m_Job = Jobs::Start([address] {
        if (address.Prepare)
            address.Prepare();
        // Prepare may block for long, so cancellation is checked after it.
        if (!address.IP.empty() && !Jobs::IsCancelled())
            NetServices::Instance().Connect(address.IsTcp, address.IP, address.Port, address.GameIP, address.GamePort);
    });
    // Waits at least one frame, even for a job that ends at once, so the callback never runs
    // inside StartConnect.
    do
        co_await NextFrame();
    while (!m_Job.IsDone());

    m_Attempt = {};  // The callback may start the next attempt.
    finished(NetServices::Instance().IsConnected());
}

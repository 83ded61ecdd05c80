/*
 * Keeps the rotation of logon servers behind one lock, and derives the run-time folders from their
 * base address. Init seeds and places the rotation, SetServerList supplies the entries, and
 * GetLogonServer hands them out, clearing the Connected mark of each untried entry it picks.
 * SetLogonServerState can set the mark again through ChangeLogonServer. The functions of
 * ServerSetting take the lock themselves, while the methods of Rotation expect it to be held.
 */
#include "config/server_setting.h"

#include <limits>
#include <mutex>
#include <utility>

#include "base/random.h"
#include "core/logic/init_logic.h"

namespace {

// The logon servers and the place in their rotation. Connections are made on worker threads, hence the lock.
struct Rotation {
    std::mutex Lock;
    std::vector<ServerIPData> Servers;
    // May run past the end of the list, since Current() takes the remainder: 7 with three servers
    // means entry 1.
    i64 ConnectServerIdx = -1;
    std::string PingIP;
    Random Dice;  // The shared source is for the main thread only.

    ServerIPData* Current() {
        if (Servers.empty() || ConnectServerIdx < 0)
            return nullptr;
        return &Servers[static_cast<std::size_t>(ConnectServerIdx) % Servers.size()];
    }

    void JumpAtRandom() { ConnectServerIdx = Servers.empty() ? 0 : Dice.Range(0, static_cast<i32>(Servers.size())); }

    // False when every entry is used up.
    bool AdvanceToUntried() {
        // Makes one full round at most. It steps before it tests, so from place 0 of three servers
        // the order is 1, 2, 0.
        for (std::size_t tries = 0; tries < Servers.size(); ++tries) {
            ++ConnectServerIdx;
            if (std::exchange(Current()->Connected, false))
                return true;
        }
        return false;
    }
};

Rotation rotation;

}  // namespace

void ServerSetting::SetResAndRunFTP(std::string resFtp, std::string runFtp) {
    ResFtp = std::move(resFtp);
    SetRunFTP(std::move(runFtp));
}

void ServerSetting::SetRunFTP(std::string runFtp) {
    RunFtp = std::move(runFtp);
    RT_IMAGE_DIR = RunFtp + "/Images/";
    RT_XML_DIR = RunFtp + "/XML/";
}

bool ServerSetting::Init() {
    InitLogic::StartInit();
    const std::lock_guard lock(rotation.Lock);
    // The seed comes from the shared source, so this has to run on the main thread.
    rotation.Dice.Seed(static_cast<u64>(Random::Shared().Range(0, std::numeric_limits<i32>::max())));
    rotation.JumpAtRandom();
    return true;
}

std::optional<ServerIPData> ServerSetting::GetLogonServer() {
    const std::lock_guard lock(rotation.Lock);
    if (rotation.Servers.empty())
        return std::nullopt;
    // The jump leaves the marks cleared, so later dials stay random until an entry is marked again
    // or a new list arrives.
    if (!rotation.AdvanceToUntried())
        rotation.JumpAtRandom();
    rotation.PingIP = rotation.Current()->IP;
    return *rotation.Current();
}

void ServerSetting::SetLogonServerState(bool ok) {
    ChangeLogonServer([ok](ServerIPData& server) { server.Connected = ok; });
}

std::string ServerSetting::PingIP() {
    const std::lock_guard lock(rotation.Lock);
    return rotation.PingIP;
}

void ServerSetting::SetPingIP(std::string address) {
    const std::lock_guard lock(rotation.Lock);
    rotation.PingIP = std::move(address);
}

std::vector<ServerIPData> ServerSetting::ServerList() {
    const std::lock_guard lock(rotation.Lock);
    return rotation.Servers;
}

void ServerSetting::SetServerList(std::vector<ServerIPData> servers) {
    const std::lock_guard lock(rotation.Lock);
    rotation.Servers = std::move(servers);
}

// The mutex is not recursive, so the callback must not call a function here that takes the lock.
void ServerSetting::ChangeLogonServer(const std::function<void(ServerIPData&)>& change) {
    const std::lock_guard lock(rotation.Lock);
    if (ServerIPData* server = rotation.Current())
        change(*server);
}

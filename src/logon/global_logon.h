// The hub of the logged-on session. It brings a broken line back, and answers the logon's replies that arrive once the
// logon screen is gone. It lasts for the whole run, through every log-off.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/ref.h"
#include "base/singleton.h"
#include "core/native_interface.h"
#include "engine/routine.h"
#include "net/protocol/net_cmd_base.h"

struct LC_Cmd_AccountLogonToScreen;
struct LC_Cmd_AccountOnlyIDSuccess;

// A logon by phone that is under way.
struct PhoneLogonData {
    u64 PhoneNumber{};
    u32 Password{};  // The code from the text message.
    std::string NewPassword;
    bool IsFirOrSec{};  // Whether it is the first or the second password that is being set.
};

class GlobalLogon final : public Singleton<GlobalLogon> {
public:
    // Tries in a row that may fail, counted from the logon or from the last time that the server took the session
    // back. Every call counts, also one that comes while a try is under way.
    static constexpr u8 MaxReconnects = 5;
    // How long the line is left alone before each try, in seconds: the first is counted from the loss, each other from
    // the start of the try before, or from its end where it took longer. Together they outlast a blackout of half a
    // minute.
    static constexpr std::array<f32, MaxReconnects> PauseBeforeTry{1, 2, 4, 8, 15};

    ::PhoneLogonData& PhoneLogonData() { return m_PhoneLogonData; }
    // The session's number, which lets a reconnect back in.
    u32 OnlyID() const { return m_OnlyID; }
    void SetOnlyID(u32 id) { m_OnlyID = id; }

    // True when the command was one of the session's.
    bool Handle(const NetCmdPack& pack);
    // For whichever logic hears that the line is broken. After too many calls it tells the player instead.
    void ReconnectServer();
    // Asks the game server to take the session back.
    void ResetLogonGameServer();
    // Drops a reconnect that is under way; the next session may reconnect as often as the first.
    void OnLogOff();
    // Stores the digests of a changed password, if the device keeps that account's password.
    void SaveAccountPassWord(const PasswordDigests& words);

private:
    Routine TryAfter(f64 seconds);
    void OnTryEnded(bool connected);
    void ResumeInHall(const LC_Cmd_AccountOnlyIDSuccess& reply);
    void ResumeAtTable(const LC_Cmd_AccountLogonToScreen& reply);
    void OnLoggedOnElsewhere();

    Lifetime m_Lifetime;
    RoutineHandle m_NextTry;
    std::optional<i64> m_FailedTryBegan;  // In real milliseconds; set between a failed try and the next call.
    i64 m_TryBegan = 0;
    ::PhoneLogonData m_PhoneLogonData;
    u32 m_OnlyID = 0;
    u8 ResetConnectCount = 0;
};

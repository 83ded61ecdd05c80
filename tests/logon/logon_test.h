// What the tests of the logon share.
#pragma once

#include "logon/logon_logic.h"
#include "logon/logon_runtime.h"
#include "logon/logon_support.h"
#include "logon/windows/logon_init_wnd.h"
#include "player/roles/role_me.h"
#include "sandbox/features/logon.h"
#include "tests/rig/logon.h"
#include "tests/support/expected_errors.h"
#include "tests/support/temp_dir.h"

// Opens the form only if it is not on the screen yet, so a test can call this again after a
// refused try. The repeated password is passed separately so that the two can differ.
inline void Register(Game& game, std::string_view name, std::string_view password, std::string_view repeated) {
    if (!game.IsShown("Sprite/InputNewPassword"))
        game.Tap("Right/account_registration");
    game.Type("Sprite/InputAccount", name);
    game.Type("Sprite/InputNewPassword", password);
    game.Type("Sprite/InputNewPasswordAgain", repeated);
    game.Tap("Sprite/ButtonRegister");
}

inline void RunUntilIdle(Game& game) {
    // The logic may not exist yet, so the pointer is tested before its state is read.
    game.RunUntil(
        [] { return LogonRuntime::LogonLogic() && LogonRuntime::LogonLogic()->State() == LogonState::LOGON_INIT; },
        "the logon to be idle");
}

// The accounts as the device's file has them.
inline AccountData::List SavedAccounts() {
    // A fresh object instead of Accounts(), so that what is only in memory does not count.
    AccountData saved;
    saved.LoadAccountData();
    return saved.GetNoralAccount();
}

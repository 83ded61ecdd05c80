// How windows, host messages and the session hub reach the logon while it runs. Outside the logon screen the handles
// are empty, so whoever can come late tests them first.
#pragma once

#include "base/ref.h"

class LogonLogic;
class LogonLogicUI;

class LogonRuntime {
public:
    static void Init(::LogonLogic& logic);
    static void Shutdown();

    static Ref<::LogonLogic> LogonLogic();
    static Ref<::LogonLogicUI> LogonLogicUI();

    // Takes the first window back to its idle look, if the logon is running.
    static void ShowLogonButtons();
};

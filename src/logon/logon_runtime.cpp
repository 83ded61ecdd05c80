#include "logon/logon_runtime.h"

#include "logon/logon_logic.h"
#include "logon/logon_logic_ui.h"

namespace {

Ref<LogonLogic> Logon;

}  // namespace

void LogonRuntime::Init(::LogonLogic& logic) {
    Logon = &logic;
}

void LogonRuntime::Shutdown() {
    Logon = {};
}

Ref<LogonLogic> LogonRuntime::LogonLogic() {
    return Logon;
}

Ref<LogonLogicUI> LogonRuntime::LogonLogicUI() {
    return Logon ? Logon->LogicUI() : Ref<::LogonLogicUI>();
}

void LogonRuntime::ShowLogonButtons() {
    if (const auto ui = LogonLogicUI())
        ui->ShowLogonButton(true);
}

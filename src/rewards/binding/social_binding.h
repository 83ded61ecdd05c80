// Binding the game account to a social account: what the web service says is bound, and the start of a binding,
// which the social login's answer finishes.
#pragma once

#include <optional>
#include <string>

#include "base/json.h"

class GameAppliction;

struct SocialBindings {
    std::string google;
    std::string facebook;
    std::string apple;

    bool Any() const { return !google.empty() || !facebook.empty() || !apple.empty(); }
};

// Takes the data of a binding-state reply: whether the account is bound, and the gold of the first binding. The
// bindings, when the reply names them.
std::optional<SocialBindings> ApplyBindingState(const Json& data);

// Tells a bound account so; otherwise marks the next social login as a binding and, on Android, starts it. No login
// starts for a null one.
void StartBinding(void (GameAppliction::*login)());

/*
 * Collects each feature's function while static objects are constructed, and runs them later in
 * ConnectAll.
 */
#include "app/wiring/wiring.h"

#include <vector>

#include "base/hook.h"
#include "base/log.h"

namespace {

std::vector<void (*)()>& Features() {
    // A local static is built on first use, whatever order the files initialise in.
    static std::vector<void (*)()> features;
    return features;
}

}  // namespace

Wiring::Wiring(void (*connect)()) {
    Features().push_back(connect);
}

void Wiring::ConnectAll() {
    for (const auto connect : Features())
        connect();
    for (const std::string& place : HookBase::Unconnected())
        LogError("nothing connects the hook declared at {}", place);
}

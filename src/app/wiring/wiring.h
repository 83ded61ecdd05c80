// Connects the hooks of lower folders to their targets. Each feature has a file here that registers itself:
//
//     const Wiring Connect([] { RoleItem::ItemUsed = [](u32 id) { ... }; });
#pragma once

class Wiring {
public:
    explicit Wiring(void (*connect)());

    // Runs every feature's wiring, and reports each hook that is still unconnected.
    static void ConnectAll();
};

// The player's managers, one of each class, looked up by class. A manager joins with one line in its own source file:
//
//     const ManagerRegistration<RoleItem> Registration;
//
// It needs no base class. Whichever of HandleCmd(const NetCmdBase&), OnClear() and ResetInfo() it has are called when
// PlayerRole and ClientMsgHandle say so. Those name it without including it, so changing one manager recompiles
// only its users. The order of creation is not fixed: a constructor must not ask for PlayerRole or another manager.
#pragma once

#include <memory>
#include <unordered_map>

struct NetCmdBase;

class ManagerSet {
public:
    // Makes every registered manager.
    ManagerSet();

    // Throws when the class has not registered.
    template <class Manager>
    Manager& Get() {
        return *static_cast<Manager*>(Require(KeyOf<Manager>()).Object());
    }

    template <class Manager>
    bool HandleCmd(const NetCmdBase& command) {
        return Find(KeyOf<Manager>()).HandleCmd(command);
    }

    // These two go through the managers in the order given.
    template <class... Managers>
    void OnClear() {
        (Find(KeyOf<Managers>()).OnClear(), ...);
    }

    template <class... Managers>
    void ResetInfo() {
        (Find(KeyOf<Managers>()).ResetInfo(), ...);
    }

private:
    template <class Manager>
    friend class ManagerRegistration;

    // Holds one manager. This base holds none, and does nothing.
    struct Slot {
        virtual ~Slot() = default;
        virtual void* Object() { return nullptr; }
        virtual bool HandleCmd(const NetCmdBase&) { return true; }
        virtual void OnClear() {}
        virtual void ResetInfo() {}
    };

    // Unlike typeid, an address tells apart classes that have only been declared.
    using Key = const void*;
    using Maker = std::unique_ptr<Slot> (*)();

    template <class Manager>
    static Key KeyOf() {
        static char marker;
        return &marker;
    }

    static std::unordered_map<Key, Maker>& Makers();
    Slot& Find(Key key);
    Slot& Require(Key key);

    std::unordered_map<Key, std::unique_ptr<Slot>> m_Slots;
};

template <class Manager>
class ManagerRegistration {
public:
    ManagerRegistration() { ManagerSet::Makers().emplace(ManagerSet::KeyOf<Manager>(), &Make); }

private:
    struct Slot final : ManagerSet::Slot {
        Manager Held;

        void* Object() override { return &Held; }

        bool HandleCmd([[maybe_unused]] const NetCmdBase& command) override {
            if constexpr (requires { &Manager::HandleCmd; })
                return Held.HandleCmd(command);
            else
                return true;
        }

        void OnClear() override {
            if constexpr (requires { &Manager::OnClear; })
                Held.OnClear();
        }

        void ResetInfo() override {
            if constexpr (requires { &Manager::ResetInfo; })
                Held.ResetInfo();
        }
    };

    static std::unique_ptr<ManagerSet::Slot> Make() { return std::make_unique<Slot>(); }
};

// A call from a lower folder to a higher one. The caller declares it, app/wiring/ connects it:
//
//     static inline Hook<void(u32 itemId)> ItemUsed;
//     RoleItem::ItemUsed = [](u32 itemId) { ... };
//
// An unconnected hook does nothing and gives the empty value, so that a folder can be tested alone; the client itself
// reports any that is still unconnected when it starts.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    // Where each hook that nothing has connected is declared, as "file:line".
    static std::vector<std::string> Unconnected();

    bool IsConnected() const { return m_Connected; }

protected:
    explicit HookBase(std::source_location declaredAt);
    ~HookBase();

    bool m_Connected = false;

private:
    std::source_location m_DeclaredAt;
};

template <class Signature = void()>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> : public HookBase {
public:
    Hook(std::source_location declaredAt = std::source_location::current()) : HookBase(declaredAt) {}

    Hook& operator=(std::function<Result(Args...)> target) {
        m_Target = std::move(target);
        m_Connected = static_cast<bool>(m_Target);
        return *this;
    }

    Result operator()(Args... args) const { return m_Target ? m_Target(std::forward<Args>(args)...) : Result(); }

private:
    std::function<Result(Args...)> m_Target;
};

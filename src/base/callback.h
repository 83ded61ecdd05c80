// Callbacks that belong to an owner. They are skipped once it is gone, and survive being replaced, removed or
// destroyed by the very code that they run.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"

namespace detail {
void LogEscapedError(std::string_view what, const std::exception& error);
}

// A callback boundary: an error ends this call only, is logged under `what`, and gives false.
template <class Function>
bool Guarded(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        detail::LogEscapedError(what, error);
        return false;
    }
}

template <class Signature = void()>
class Callback;

template <class... Args>
class Callback<void(Args...)> {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, Function function)
        : m_Owner(owner), m_Function(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

    // Whether a call would reach anyone.
    explicit operator bool() const { return m_Function && m_Owner; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto running = m_Function;
        Guarded("callback", [&] { (*running)(std::forward<Args>(args)...); });
    }

    const Owner& GetOwner() const { return m_Owner; }

private:
    Owner m_Owner;
    std::shared_ptr<const Function> m_Function;
};

// Any number of callbacks, called in the order in which they were added. One added during a call is called too.
template <class... Args>
class Listeners {
public:
    using Listener = Callback<void(Args...)>;

    Listeners() = default;
    // Listeners listen to one object; a copy of that object starts with none.
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }
    Listeners(Listeners&&) noexcept = default;
    Listeners& operator=(Listeners&&) noexcept = default;

    void Add(Owner owner, typename Listener::Function function) { Add(Listener(owner, std::move(function))); }

    void Add(Listener listener) {
        if (!m_List)
            m_List = std::make_shared<std::vector<Listener>>();
        else if (m_List.use_count() == 1)  // No walk is holding the list, so indices may shift.
            std::erase_if(*m_List, [](const Listener& old) { return !old; });
        m_List->push_back(std::move(listener));
    }

    void Remove(const Owner& owner) {
        if (!m_List)
            return;
        for (Listener& listener : *m_List) {
            if (listener.GetOwner() == owner)
                listener = nullptr;
        }
    }

    // A walk that is under way still finishes the list that it began.
    void Clear() { m_List.reset(); }

    bool IsEmpty() const {
        if (m_List) {
            for (const Listener& listener : *m_List) {
                if (listener)
                    return false;
            }
        }
        return true;
    }

    // Those whose owner still lives: for tests that look for leaks.
    std::size_t Count() const {
        return m_List ? static_cast<std::size_t>(std::ranges::count_if(
                            *m_List, [](const Listener& listener) { return static_cast<bool>(listener); }))
                      : 0;
    }

    void Notify(Args... args) const {
        const auto list = m_List;
        for (std::size_t i = 0; list && i < list->size(); ++i)
            (*list)[i](args...);
    }

private:
    std::shared_ptr<std::vector<Listener>> m_List;
};

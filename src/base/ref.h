// Weak handles. A Ref reads as empty once its object is destroyed or recycled, so it can be kept for any time and
// tested. Handles belong to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "base/types.h"

// Thrown by dereferencing an empty handle; the engine logs it at the callback's boundary and goes on with the frame.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("an empty handle was dereferenced") {}
};

namespace detail {

// Slots are reused but never freed, so a handle can always ask its slot whether the object is still the same one.
struct RefSlot {
    u64 generation = 0;
    RefSlot* nextFree = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

// The base of whatever a Ref can point at. A copy is a new object: handles to the source do not follow it.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) noexcept {}
    // Assigning copies nothing, so assigning an object to itself needs no care.
    Referable& operator=(const Referable&) noexcept { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

protected:
    ~Referable() { RenewRefs(); }

    // Empties the handles made so far; later ones work. For an object that goes back to its pool.
    void RenewRefs() noexcept;

    // Empties all handles, later ones too. For an object that is destroyed now and freed at the end of the frame.
    void RetireRefs() noexcept {
        RenewRefs();
        m_RefsRetired = true;
    }

private:
    template <class T>
    friend class Ref;

    const detail::RefSlot* AcquireSlot() const;

    mutable detail::RefSlot* m_RefSlot = nullptr;
    bool m_RefsRetired = false;
};

template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    Ref(T* object)
        : m_Object(object),
          m_Slot(object ? static_cast<const Referable*>(object)->AcquireSlot() : nullptr),
          m_Generation(m_Slot ? m_Slot->generation : 0) {}

    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Slot && m_Slot->generation == m_Generation ? m_Object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object)
            detail::ThrowEmptyRef();
        return object;
    }

    T& operator*() const { return *operator->(); }

    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* m_Object = nullptr;
    const detail::RefSlot* m_Slot = nullptr;
    u64 m_Generation = 0;
};

// Whom a callback, routine or request belongs to: it is dropped when the owner is gone.
using Owner = Ref<const Referable>;

// An owner to hold as a member, for work that must be cancelled before the object itself ends.
class Lifetime final : public Referable {
public:
    // Drops everything that was registered under this lifetime; it can own new work at once.
    void Cancel() noexcept { RenewRefs(); }
};

// The owner of what lasts as long as the program.
Owner Forever();

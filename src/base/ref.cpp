/*
 * Gives objects their slots and takes them back through a shared free list, which has no lock.
 */
#include "base/ref.h"

#include <deque>

namespace {

using detail::RefSlot;

constinit RefSlot* freeSlots = nullptr;

RefSlot* TakeSlot() {
    if (freeSlots)
        return std::exchange(freeSlots, freeSlots->nextFree);
    static auto& slots = *new std::deque<RefSlot>;  // Never destroyed: handles are still read while statics end.
    return &slots.emplace_back();
}

}  // namespace

void detail::ThrowEmptyRef() {
    throw EmptyRefError();
}

void Referable::RenewRefs() noexcept {
    if (RefSlot* slot = std::exchange(m_RefSlot, nullptr)) {
        // Handles that remember the old number now read as empty, even after another object takes
        // the slot.
        ++slot->generation;
        slot->nextFree = std::exchange(freeSlots, slot);
    }
}

const RefSlot* Referable::AcquireSlot() const {
    // A slot is taken at the first handle. A retired object gets none, so new handles to it are
    // empty.
    if (!m_RefSlot && !m_RefsRetired)
        m_RefSlot = TakeSlot();
    return m_RefSlot;
}

Owner Forever() {
    static const auto& program = *new Lifetime;
    return program;
}

// A bounded ring between exactly one producing and one consuming thread, with no lock and no allocation after it is
// made. One slot always stays free, so it holds one item less than its size.
#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/types.h"

template <class T>
class SafeArray {
public:
    // The size is rounded up to a power of two, and is at least 8.
    explicit SafeArray(u32 size) : m_Slots(std::bit_ceil(std::max(size, 8u))) {}

    u32 ArraySize() const { return static_cast<u32>(m_Slots.size()); }
    u32 Count() const { return Wrap(m_PushIdx - m_PopIdx); }

    // For the producer. A full ring takes nothing, leaves `item` alone and gives false.
    bool HasSpace() const { return m_PopIdx != Wrap(m_PushIdx + 1); }

    template <class Item = T>
    bool AddItem(Item&& item) {
        if (!HasSpace())
            return false;
        m_Slots[m_PushIdx] = std::forward<Item>(item);
        m_PushIdx = Wrap(m_PushIdx + 1);
        return true;
    }

    // For the consumer.
    bool HasItem() const { return m_PushIdx != m_PopIdx; }

    T& GetItemNoRemove() {
        if (!HasItem())
            throw std::logic_error("the queue is empty");
        return m_Slots[m_PopIdx];
    }

    T GetItem() {
        T item = std::move(GetItemNoRemove());
        m_PopIdx = Wrap(m_PopIdx + 1);
        return item;
    }

    // Takes what is there now, so it is safe while the producer goes on.
    void Clear() {
        for (u32 left = Count(); left > 0; --left)
            GetItem();
    }

private:
    u32 Wrap(u32 index) const { return index & (ArraySize() - 1); }

    std::vector<T> m_Slots;
    std::atomic<u32> m_PushIdx = 0;
    std::atomic<u32> m_PopIdx = 0;
};

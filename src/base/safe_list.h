// An unbounded queue between exactly one producing and one consuming thread, with no lock.
#pragma once

#include <atomic>
#include <stdexcept>
#include <utility>

template <class T>
class SafeList {
public:
    SafeList() = default;
    SafeList(const SafeList&) = delete;
    SafeList& operator=(const SafeList&) = delete;

    ~SafeList() {
        Clear();
        delete m_Current;
    }

    // For the producer.
    void AddItem(T item) {
        auto* node = new SafeListNode{std::move(item)};
        std::exchange(m_Last, node)->Next = node;
    }

    // For the consumer.
    bool HasItem() const { return m_Current->Next != nullptr; }

    T GetItem() {
        if (!HasItem())
            throw std::logic_error("the queue is empty");
        return TakeItem();
    }

    void Clear() {
        while (HasItem())
            TakeItem();
    }

private:
    // The caller has made sure that there is an item.
    T TakeItem() {
        delete std::exchange(m_Current, m_Current->Next.load());
        return std::move(m_Current->Item);
    }

    struct SafeListNode {
        T Item{};
        std::atomic<SafeListNode*> Next = nullptr;
    };

    SafeListNode* m_Current = new SafeListNode;  // Its item has been taken already.
    SafeListNode* m_Last = m_Current;
};

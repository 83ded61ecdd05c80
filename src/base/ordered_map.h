// A map that is walked in the order of insertion, which is what "first" and "in order" mean throughout the game.
// It reads like a standard map, and its elements keep their addresses until they are erased.
#pragma once

#include <initializer_list>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

// Keeps the pairs in a list and indexes them in a hash table from key to list iterator, so a
// lookup needs no walk and iteration follows the list. Insertion goes through try_emplace, and
// removal changes both containers, which must hold the same keys. The stored iterators stay valid
// because list nodes do not move when others are added or erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) { InsertAll(entries); }
    // A copied index would point into the other map's list, so the copy is built entry by entry.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    // Moving a list hands over its nodes, so the moved index still points at the right entries.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }
    auto rbegin() const { return m_Entries.rbegin(); }
    auto rend() const { return m_Entries.rend(); }

    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    bool contains(const Key& key) const { return m_Index.contains(key); }

    iterator find(const Key& key) {
        const auto indexed = m_Index.find(key);
        return indexed != m_Index.end() ? indexed->second : end();
    }

    const_iterator find(const Key& key) const {
        const auto indexed = m_Index.find(key);
        return indexed != m_Index.end() ? const_iterator(indexed->second) : end();
    }

    // A missing key throws std::out_of_range.
    Value& at(const Key& key) { return m_Index.at(key)->second; }
    const Value& at(const Key& key) const { return m_Index.at(key)->second; }

    // Inserts a missing key: for writing only. Read with Find.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // When the key exists, the arguments are not used and the old value stays.
        if (const auto entry = find(key); entry != end())
            return {entry, false};
        // Key and value are built inside the node, so a Value that can be neither copied nor moved
        // works too.
        const auto entry = m_Entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                             std::forward_as_tuple(std::forward<Args>(args)...));
        m_Index.emplace(entry->first, entry);
        return {entry, true};
    }

    // A key that is already there keeps its place.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto entry = find(key);
        if (entry == end())
            return try_emplace(key, std::move(value));
        // Assigned in place, so pointers to the element stay good.
        entry->second = std::move(value);
        return {entry, false};
    }

    iterator erase(const_iterator entry) {
        // The index goes first, because the key it is looked up by lives in the list node.
        m_Index.erase(entry->first);
        return m_Entries.erase(entry);
    }

    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end())
            return 0;
        erase(const_iterator(entry));
        return 1;
    }

    void clear() {
        m_Index.clear();
        m_Entries.clear();
    }

private:
    void InsertAll(const auto& entries) {
        // With a duplicate key the first entry wins: {a, 1}, {a, 2} keeps 1.
        for (const auto& [key, value] : entries)
            try_emplace(key, value);
    }

    std::list<value_type> m_Entries;
    std::unordered_map<Key, iterator> m_Index;
};

// Look-ups that answer null on a miss, for indices and keys that came from outside.
#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <type_traits>
#include <utility>

template <class List, std::integral Index>
auto* At(List& list, Index index) {
    // The cmp functions compare by value across signedness; with a plain comparison, -1 could turn
    // into a huge unsigned number. The pointer leads into the list, so it lasts only as long as
    // the element stays put.
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list))
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Returns a copy, so the result outlives the list; without a fallback, a miss gives a
// value-initialised element.
template <class List, std::integral Index>
auto AtOr(const List& list, Index index, std::remove_cvref_t<decltype(list[0])> fallback = {}) {
    const auto* element = At(list, index);
    return element ? *element : fallback;
}

// Searches once and never inserts, unlike operator[] on a standard map.
template <class Map, class Key>
auto* Find(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry != map.end() ? &entry->second : nullptr;
}

// Gives the first match in list order.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate predicate) {
    const auto element = std::find_if(std::begin(list), std::end(list), predicate);
    return element != std::end(list) ? &*element : nullptr;
}

template <class List, class Value>
bool Has(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

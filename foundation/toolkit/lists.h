// The few things that are asked of a list all over the game.
#pragma once

#include <algorithm>
#include <iterator>

namespace dwellmix {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list holds it, and says whether it did.
template <class List, class Value>
bool AddOnce(List& list, const Value& value) {
    if (Contains(list, value)) return false;
    list.emplace_back(value);
    return true;
}

/// The first element whose field equals `value`, or null: `FindBy(packs, &Pack::PackID, id)`.
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) -> decltype(&*std::begin(list)) {
    for (auto& element : list) {
        if (element.*field == value) return &element;
    }
    return nullptr;
}

/// The element at an index that comes from data, or an empty value when the list is too short.
template <class List>
typename List::value_type AtOrEmpty(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
}

}  // namespace dwellmix

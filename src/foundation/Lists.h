#pragma once

#include <algorithm>
#include <vector>

namespace dve {

template <class List, class Item>
bool containsItem(const List& list, const Item& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Erases the last occurrence; false when there is none. Things tend to go in the reverse order of their
/// coming, and then this costs nothing however long the list is.
template <class T, class Item>
bool eraseLast(std::vector<T>& list, const Item& item)
{
    const auto found = std::find(list.rbegin(), list.rend(), item);
    if (found == list.rend())
        return false;
    list.erase(std::next(found).base());
    return true;
}

/// Removes the last item of a list that is not empty, and gives it.
template <class T>
T takeLast(std::vector<T>& list)
{
    T item = std::move(list.back());
    list.pop_back();
    return item;
}

} // namespace dve

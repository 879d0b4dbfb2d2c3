// The order of a sorted list control for entries that carry their list text: alphabetical without
// regard to case, entries of equal text in the order they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "core/NameText.h"

namespace tvk::personnel {

template <class Entry>
void SortAsList(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return core::ListsBefore(a.text, b.text);
    });
}

}  // namespace tvk::personnel

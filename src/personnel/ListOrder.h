// The order of a sorted list control: alphabetical by text without regard to case, entries of
// equal text in the order they were added.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace tvk::personnel {

inline bool ListsBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

// Sorts entries that carry their list text in `text`.
template <class Entry>
void SortAsList(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return ListsBefore(a.text, b.text); });
}

}  // namespace tvk::personnel

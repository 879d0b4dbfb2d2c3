// Small drawing helpers on the program's generator, so that every data file comes from one seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.h"

namespace tvk::datagen {

// A whole number from lo to hi, each equally likely.
int DrawBetween(platform::Random& rng, int lo, int hi);
// A bell-shaped value around 0 with roughly the given spread (the sum of four uniform draws).
double DrawBell(platform::Random& rng, double spread);
// An index into `weights`, each index as likely as its weight.
std::size_t DrawWeighted(platform::Random& rng, const std::vector<int>& weights);
// One entry of a list, each equally likely.
template <class List>
const auto& DrawFrom(platform::Random& rng, const List& list) {
    return list[static_cast<std::size_t>(DrawBetween(rng, 0, static_cast<int>(list.size()) - 1))];
}
// Shuffles `items` in place (Fisher-Yates).
template <class T>
void Shuffle(platform::Random& rng, std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::size_t j = static_cast<std::size_t>(DrawBetween(rng, 0, static_cast<int>(i) - 1));
        std::swap(items[i - 1], items[j]);
    }
}

// Whole number clamped to [lo, hi] after rounding to the nearest.
int ClampRound(double value, int lo, int hi);

// A text value fitted to a field of n characters: cut, or filled up with blanks.
std::string Fit(std::string_view text, std::size_t n);

}  // namespace tvk::datagen

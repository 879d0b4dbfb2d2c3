// Drawing helpers of the data tool.
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/Text.h"

namespace tvk::datagen {

int DrawBetween(platform::Random& rng, int lo, int hi) {
    // When hi <= lo the generator is not called, so its sequence does not advance.
    if (hi <= lo) return lo;
    return lo + rng.Rand(hi - lo + 1) - 1;
}

double DrawBell(platform::Random& rng, double spread) {
    // The sum of four uniform draws has mean 2 and standard deviation 1/sqrt(3).
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += rng.Next();
    // Subtracting the mean centres the sum on 0. Multiplying by sqrt(3) brings the deviation to 1,
    // and `spread` then sets it.
    return (sum - 2.0) * std::sqrt(3.0) * spread;
}

std::size_t DrawWeighted(platform::Random& rng, const std::vector<int>& weights) {
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total <= 0) return 0;
    // For weights {2, 0, 3} and ball 3: index 0 fails (3 > 2) and leaves 1, index 1 fails (1 > 0),
    // index 2 takes it. A zero weight is never chosen.
    int ball = DrawBetween(rng, 1, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (ball <= weights[i]) return i;
        ball -= weights[i];
    }
    return weights.size() - 1;
}

int ClampRound(double value, int lo, int hi) {
    // std::lround rounds halves away from zero before the clamp, so 2.5 becomes 3 and -2.5 becomes
    // -3.
    return std::clamp(static_cast<int>(std::lround(value)), lo, hi);
}

std::string Fit(std::string_view text, std::size_t n) {
    return platform::AlignLeft(text, static_cast<int>(n));
}

}  // namespace tvk::datagen

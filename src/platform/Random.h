// The program's random numbers: uniform single-precision draws in [0, 1) from a seedable generator
// with one fixed algorithm, so the same seed gives the same sequence on every build.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace tvk::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);

    // The next draw, uniform in [0, 1), single precision.
    float Next();

    // Int(n x r) + 1 for a draw r: a whole number from 1 to n for a whole n >= 1; Rand(0) = 1.
    int Rand(double n);

    // A seed for a child generator (one game, one schedule run), drawn from this generator.
    std::uint64_t NextSeed();

    // For tests: the next draws come from this queue, in order, before the generator's own.
    void Script(const std::vector<float>& draws);
    std::size_t ScriptedLeft() const { return scripted_.size(); }

    // A draw that makes Rand(n) return k (1 <= k <= n): the middle of k's interval.
    static float DrawFor(int k, double n);

private:
    std::uint64_t NextBits();

    std::uint64_t state_[4] = {};
    std::deque<float> scripted_;
};

}  // namespace tvk::platform

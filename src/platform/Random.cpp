// The generator: xoshiro256** on a state filled by splitmix64 from the 64-bit seed.
#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace tvk::platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Rand's own arithmetic, shared with DrawFor so that the two always agree.
int RandOf(double n, float r) {
    return static_cast<int>(std::floor(n * static_cast<double>(r))) + 1;
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    // Scripted draws stay queued: code under test may reseed before it draws.
    std::uint64_t x = seed;
    for (std::uint64_t& word : state_) word = SplitMix64(x);
}

float Random::NextScripted() {
    const float r = scripted_.front();
    scripted_.pop_front();
    return r;
}

int Random::Rand(double n) {
    return RandOf(n, Next());
}

std::uint64_t Random::NextSeed() {
    return NextBits();
}

void Random::Script(const std::vector<float>& draws) {
    for (float r : draws) {
        if (!(r >= 0.0f && r < 1.0f))
            throw std::invalid_argument("a scripted draw must lie in [0, 1)");
        scripted_.push_back(r);
    }
}

float Random::DrawFor(int k, double n) {
    if (n == 0.0 && k == 1) return 0.0f;
    if (!(n > 0.0) || k < 1 || k > static_cast<int>(std::ceil(n)))
        throw std::invalid_argument("Rand(n) cannot give k");
    // k's interval of draws is [(k - 1) / n, min(k, n) / n); its middle survives the rounding
    // to single precision for every n the program draws from.
    const double low = (k - 1) / n;
    const double high = std::min<double>(k, n) / n;
    float r = static_cast<float>((low + high) / 2);
    while (RandOf(n, r) > k) r = std::nextafter(r, 0.0f);
    while (RandOf(n, r) < k && r < 1.0f) r = std::nextafter(r, 1.0f);
    if (RandOf(n, r) != k || r >= 1.0f) throw std::invalid_argument("Rand(n) cannot give k");
    return r;
}

std::uint64_t SeedFromClock() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t x =
        static_cast<std::uint64_t>(wall) ^ RotateLeft(static_cast<std::uint64_t>(mono), 32);
    return SplitMix64(x);
}

}  // namespace tvk::platform

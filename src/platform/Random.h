// The program's random numbers: uniform single-precision draws in [0, 1) from a seedable generator
// with one fixed algorithm, so the same seed gives the same sequence on every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tvk::platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);

    // The next draw, uniform in [0, 1), single precision. Inline: a game makes thousands.
    float Next() {
        if (!scripted_.empty()) [[unlikely]]
            return NextScripted();
        // The top 24 bits fill a float's mantissa exactly, so the draw is k / 2^24 and never 1.
        return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
    }

    // The next n draws into out[0..n), as n calls of Next would give them; quicker for a run of
    // draws, as the generator's state stays in registers.
    void Next(float* out, int n) {
        if (!scripted_.empty()) [[unlikely]] {
            for (int i = 0; i < n; ++i) out[i] = Next();
            return;
        }
        std::uint64_t s[4] = {state_[0], state_[1], state_[2], state_[3]};
        for (int i = 0; i < n; ++i) out[i] = static_cast<float>(Step(s) >> 40) * 0x1.0p-24f;
        for (int k = 0; k < 4; ++k) state_[k] = s[k];
    }

    // Int(n x r) + 1 for a draw r: a whole number from 1 to n for a whole n >= 1; Rand(0) = 1.
    // The draw is k / 2^24 and the product is taken in double precision, exactly for every whole
    // n below 2^29, so no draw gives more than n; every value 1..n can come up for n up to 2^24.
    // A real n draws the same way; a negative n gives 0 or less.
    int Rand(double n);

    // A seed for a child generator (one game, one schedule run), drawn from this generator.
    std::uint64_t NextSeed();

    // For tests: the next draws come from this queue, in order, before the generator's own.
    // Each must lie in [0, 1) (std::invalid_argument otherwise); Seed keeps the queue.
    void Script(const std::vector<float>& draws);
    std::size_t ScriptedLeft() const { return scripted_.size(); }

    // A draw that makes Rand(n) return k (1 <= k <= n, rounded up for a real n): the middle of
    // k's interval of draws. Throws std::invalid_argument when no draw gives k.
    static float DrawFor(int k, double n);

private:
    // One step of xoshiro256** on the state s.
    static std::uint64_t Step(std::uint64_t (&s)[4]) {
        const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = RotateLeft(s[3], 45);
        return result;
    }
    std::uint64_t NextBits() { return Step(state_); }
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    float NextScripted();

    std::uint64_t state_[4] = {};
    std::deque<float> scripted_;
};

// A seed taken from the system clock, for runs that are not meant to be repeated.
std::uint64_t SeedFromClock();

}  // namespace tvk::platform

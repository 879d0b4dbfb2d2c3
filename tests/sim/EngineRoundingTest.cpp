// The engine's own rounding gives the maths library's result bit for bit, sign of zero included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "platform/Random.h"
#include "sim/EngineText.h"

namespace tvk::sim::test {
namespace {

// Checks the engine's RoundEven, Floor and WholeDown against std::nearbyint and std::floor. The
// results are compared as raw bit patterns, so 0.0 against -0.0 fails, while any NaN is accepted
// for a NaN. Inputs are edge values and their negations, then 200000 random values near whole
// numbers and halves, plus raw 64-bit patterns. A second test checks that
// SmallestDrawAbove1Over(n) is the exact float at and above which a scripted draw makes
// Random::Rand(n) give something other than 1.
void ExpectSameBits(double expected, double actual, double input, const char* what) {
    // NaN signs and payloads may differ between the two, so only whether the result is a NaN is
    // compared.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << " of " << input;
        return;
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
        << what << " of " << std::hexfloat << input << ": " << expected << " vs " << actual;
}

void Check(double x) {
    ExpectSameBits(std::nearbyint(x), RoundEven(x), x, "RoundEven");
    ExpectSameBits(std::floor(x), Floor(x), x, "Floor");
    // Below 2^62 the floored value fits a long long, so the cast is defined; larger magnitudes,
    // infinities and NaN fail this test and are skipped.
    if (std::fabs(x) < 0x1p62) {
        EXPECT_EQ(static_cast<long long>(std::floor(x)), WholeDown(x)) << std::hexfloat << x;
    }
}

TEST(EngineRounding, MatchesTheMathsLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double edges[] = {0.0,
                            0.5,
                            1.5,
                            2.5,
                            0.49999999999999994,
                            1.0 - 0x1p-53,
                            3.0,
                            89.99999999999999,
                            kWholeFrom - 0.5,
                            kWholeFrom - 1.5,
                            kWholeFrom,
                            kWholeFrom + 1,
                            0x1p53,
                            0x1p63,
                            0x1p64,
                            1e300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            static_cast<double>(std::numeric_limits<float>::max()),
                            inf,
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double x : edges) {
        Check(x);
        Check(-x);
    }
    // Values around the whole numbers and halves the engine meets, and raw bit patterns of every
    // magnitude.
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> near(-5000.0, 5000.0);
    for (int i = 0; i < 200000; ++i) {
        const double x = near(gen);
        Check(x);
        // Exact halves and their neighbours one step either side exercise ties-to-even and the
        // edges of each rounding interval.
        Check(std::nearbyint(x) + 0.5);
        Check(std::nextafter(std::nearbyint(x) + 0.5, inf));
        Check(std::nextafter(std::nearbyint(x), -inf));
        // An arbitrary 64-bit pattern reaches NaNs, infinities, subnormals and huge magnitudes
        // that the ±5000 range never does.
        Check(std::bit_cast<double>(gen()));
    }
}

TEST(EngineRounding, SmallestCountingDrawSplitsTheDraws) {
    std::mt19937 gen(7);
    std::uniform_int_distribution<std::uint32_t> draw(0, (1u << 24) - 1);
    for (const int n : {1, 2, 5, 10, 20, 3, 7, 100}) {
        const float from = SmallestDrawAbove1Over(n);
        // Whether the draw r makes Rand(n) give more than 1, by the generator's own Rand.
        auto counts = [n](float r) {
            platform::Random random;
            random.Script({r});
            return random.Rand(n) != 1;
        };
        if (n == 1) {
            EXPECT_EQ(from, 1.0f);  // Rand(1) is always 1: no draw counts
        } else {
            EXPECT_TRUE(counts(from)) << n;
        }
        float r = from;
        // Starts four floats below the threshold, so the loop below walks eight consecutive floats
        // across it.
        for (int k = 0; k < 4; ++k) r = std::nextafter(r, 0.0f);
        for (int k = 0; k < 8; ++k, r = std::nextafter(r, 1.0f)) {
            // Draws lie below 1, so stepping stops there; for n of 1 the threshold is 1.0f and
            // this loop only sees values below it.
            if (r >= 1.0f) break;
            EXPECT_EQ(r >= from, counts(r)) << n << " " << std::hexfloat << r;
        }
        for (int k = 0; k < 20000; ++k) {
            // Every 24-bit integer times 2^-24 is an exact float in [0, 1), so the random draws
            // span the grid of float draws.
            const float x = static_cast<float>(draw(gen)) * 0x1.0p-24f;
            EXPECT_EQ(x >= from, counts(x)) << n << " " << std::hexfloat << x;
        }
    }
}

}  // namespace
}  // namespace tvk::sim::test

// The engine's own rounding gives the maths library's result bit for bit, sign of zero included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "sim/EngineText.h"

namespace tvk::sim::test {
namespace {

void ExpectSameBits(double expected, double actual, double input, const char* what) {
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
        Check(std::nearbyint(x) + 0.5);
        Check(std::nextafter(std::nearbyint(x) + 0.5, inf));
        Check(std::nextafter(std::nearbyint(x), -inf));
        Check(std::bit_cast<double>(gen()));
    }
}

}  // namespace
}  // namespace tvk::sim::test

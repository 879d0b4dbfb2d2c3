// The generator: a fixed sequence per seed, Rand's range, scripted draws and DrawFor.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Random.h"

namespace tvk::platform {
namespace {

// The expected values pin the exact output for one seed, so any change to the generator breaks
// this test, including the final NextSeed value.
TEST(Random, FixedSeedGivesTheSameSequenceOnEveryBuild) {
    // Draws are k / 2^24; these k belong to seed 20240601. A change here changes every replay.
    const long expected[] = {5862928,  8274784, 15115551, 9668617,
                             11617122, 5730604, 1144964,  7156607};
    Random random(20240601);
    // 0x1.0p-24f is exactly 2^-24, so k times it is exact in float for every k below 2^24. The
    // comparison can therefore be exact and not approximate.
    for (long k : expected) EXPECT_EQ(random.Next(), static_cast<float>(k) * 0x1.0p-24f);
    EXPECT_EQ(random.NextSeed(), 16710405819704298893ull);

    Random again(1);
    // Reseeding an existing generator must restart it exactly as constructing it with that seed
    // would.
    again.Seed(20240601);
    EXPECT_EQ(again.Next(), static_cast<float>(expected[0]) * 0x1.0p-24f);
}

TEST(Random, DrawsStayInTheUnitIntervalAndRandInOneToN) {
    Random random(7);
    for (int i = 0; i < 20000; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    // The array has seven slots so that the values 1 to 6 can index it directly. Slot 0 stays
    // unused.
    bool seen[7] = {};
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Rand(6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen[v] = true;
    }
    for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << v;
    // Rand(0) gives 1 every time, because 0 times any draw floors to 0.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Rand(0), 1);
}

TEST(Random, RandIsIntOfNTimesTheDrawPlusOne) {
    struct Case {
        double n;
        float r;
        int expected;
    };
    // This is the largest float below 1, and the largest value a draw can take.
    const float largest = 1.0f - 0x1.0p-24f;
    const Case cases[] = {
        {6, 0.0f, 1},
        {6, largest, 6},
        {6, 0.5f, 4},
        {100, 0.125f, 13},
        {2.5, 0.9f, 3},
        {0.4, 0.99f, 1},
        {0, 0.7f, 1},
        {-3, 0.5f, -1},
        {-3, 0.0f, 1},
        {16777216, largest, 16777216},
        {1e8, largest, 99999995},
    };
    for (const Case& c : cases) {
        Random random;
        // The single scripted value makes Rand consume exactly c.r, with no dependence on the
        // seed.
        random.Script({c.r});
        EXPECT_EQ(random.Rand(c.n), c.expected) << c.n << " x " << c.r;
    }
}

TEST(Random, ScriptedDrawsComeFirstAndInOrder) {
    Random random(3);
    Random plain(3);
    random.Script({0.25f, 0.75f});
    // Scripted draws are served first and survive reseeding.
    random.Seed(3);  // reseeding keeps the script
    EXPECT_EQ(random.ScriptedLeft(), 2u);
    EXPECT_EQ(random.Next(), 0.25f);
    // The second scripted draw, 0.75, gives floor(4 * 0.75) + 1 = 4.
    EXPECT_EQ(random.Rand(4), 4);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
    // Scripted draws do not advance the generator. The first generated draw afterwards matches the
    // first draw of an untouched seed-3 generator.
    EXPECT_EQ(random.Next(), plain.Next());
    // Script refuses values outside [0, 1).
    EXPECT_THROW(random.Script({1.0f}), std::invalid_argument);
    EXPECT_THROW(random.Script({-0.1f}), std::invalid_argument);
}

TEST(Random, ARunOfDrawsIsTheSequenceOfSingleDraws) {
    Random batch(11), single(11);
    batch.Script({0.5f, 0.125f});  // a run that starts on scripted draws goes on with its own
    single.Script({0.5f, 0.125f});
    // The run sizes include 0, and a first run of 5 that spans both scripted draws and then three
    // generated ones. After the runs, NextSeed must agree, so batch and single draws leave the
    // same state.
    for (int n : {5, 0, 1, 3, 5, 2}) {
        float out[5] = {};
        batch.Next(out, n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], single.Next()) << n << " " << i;
    }
    EXPECT_EQ(batch.NextSeed(), single.NextSeed());
}

// DrawFor(k, n) returns a draw r with floor(n * r) + 1 == k, including for non-integer n. For
// example, with n = 2.5, k = 3 needs r ≥ 0.8.
TEST(Random, DrawForMakesRandGiveK) {
    struct Case {
        int k;
        double n;
    };
    const Case cases[] = {{1, 1},
                          {1, 6},
                          {6, 6},
                          {3, 7},
                          {50, 100},
                          {100, 100},
                          {1, 500},
                          {500, 500},
                          {3, 2.5},
                          {1, 0.4},
                          {7, 3400.0 / 7},
                          {12345, 16777216},
                          {16777216, 16777216},
                          {1, 0}};
    for (const Case& c : cases) {
        Random random;
        random.Script({Random::DrawFor(c.k, c.n)});
        EXPECT_EQ(random.Rand(c.n), c.k) << c.k << " of " << c.n;
    }
    EXPECT_THROW(Random::DrawFor(0, 6), std::invalid_argument);
    EXPECT_THROW(Random::DrawFor(7, 6), std::invalid_argument);
    // k must be reachable. With n = 2.5, floor(2.5 * r) is at most 2, so 4 cannot occur. With n =
    // 0 only 1 can occur.
    EXPECT_THROW(Random::DrawFor(4, 2.5), std::invalid_argument);
    EXPECT_THROW(Random::DrawFor(2, 0), std::invalid_argument);
}

}  // namespace
}  // namespace tvk::platform

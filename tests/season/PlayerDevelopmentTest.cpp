// Player development: the growth factor by age, one rating's step, one player's draws in order
// with the bounds, and ReRate over a fixture league (the offer declined, and ratings within bounds
// over many seeds).
#include <gtest/gtest.h>

#include <vector>

#include "SeasonFixture.h"
#include "core/TeamTransfer.h"
#include "season/PlayerDevelopment.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// Each case scripts exactly the draws GrowthFactor takes; ScriptedLeft of 0 proves it takes no
// more and no fewer, which is two at ages 36, 38 and 39 and one for every other listed age.
TEST(PlayerDevelopment, GrowthFactorByAge) {
    struct Case {
        int age;
        std::vector<float> draws;
        int g;
    };
    const Case cases[] = {
        {16, {0.0F}, 2},       {16, {0.99F}, 4},        {17, {0.5F}, 1},          {24, {0.99F}, 2},
        {25, {0.0F}, 1},       {29, {0.6F}, 2},         {30, {0.0F}, -1},         {35, {0.99F}, 1},
        {36, {0.0F, 0.0F}, 0}, {38, {0.75F, 0.5F}, -4}, {39, {0.99F, 0.99F}, -5}, {40, {0.0F}, 0},
        {40, {0.5F}, -3},      {45, {0.99F}, -6},
    };
    for (const Case& c : cases) {
        platform::Random random(1);
        random.Script(c.draws);
        EXPECT_EQ(GrowthFactor(c.age, random), c.g) << "age " << c.age;
        EXPECT_EQ(random.ScriptedLeft(), 0u) << "age " << c.age;
    }
}

TEST(PlayerDevelopment, OneRatingStep) {
    struct Case {
        const char* name;
        int rating, g;
        bool discipline;
        float draw;
        int expected;
    };
    // The case names carry the arithmetic; a half rounds to the even integer, so 74.5 gives 74 and
    // 75.5 gives 76.
    const Case cases[] = {
        {"90 at g -4, 7R 3.5: -1.26", 90, -4, false, 0.5F, 89},
        {"74 + 0.5 rounds to the even 74", 74, 1, false, 2.5F / 7, 74},
        {"74 + 1.5 rounds to the even 76", 74, 2, false, 3.2F / 7, 76},
        {"99 does not grow", 99, 3, false, 0.9F, 99},
        {"g 0: -3", 60, 0, false, 0.0F, 57},
        {"g 0: +3 whatever the value", 99, 0, false, 0.99F, 102},
        {"discipline -5", 50, 3, true, 0.0F, 45},
        {"discipline +4", 50, -5, true, 0.99F, 54},
        {"a result below 0 keeps the rating", 2, 0, false, 0.0F, 2},
        {"a result of 0 keeps the rating", 3, 0, false, 0.0F, 3},
        {"decline scaled by the distance from 99", 50, -6, false, 0.99F, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DevelopedRating(c.rating, c.g, c.discipline, c.draw), c.expected) << c.name;
}

// Sets the first eleven rating fields to one value, which the tests below treat as the developed
// ratings.
core::PlayerRec Player(int position, int age, int rating) {
    core::PlayerRec p = tvk::testing::MiniPlayer("Some Player", position, 9);
    p.Age = static_cast<std::uint8_t>(age);
    for (std::size_t i = 0; i < 11; ++i)
        p.*core::kRatingFields[i] = static_cast<std::uint8_t>(rating);
    return p;
}

TEST(PlayerDevelopment, AGoaliesDefenceAndScoringOnlyMeetTheBounds) {
    core::PlayerRec goalie = Player(core::kGoalie, 20, 60);
    // Defence 20 and Scoring 120 lie outside 25..99; a goalie's two are only brought into that
    // range.
    goalie.Defence = 20;
    goalie.Scoring = 120;
    goalie.Experience = 40;
    goalie.Leadership = 40;
    platform::Random random(1);
    // Age draw, nine developed ratings, Experience, Leadership, and one left over.
    std::vector<float> draws(13, 0.5F);
    random.Script(draws);
    DevelopPlayer(goalie, random);
    // One draw left over shows exactly twelve were taken.
    EXPECT_EQ(random.ScriptedLeft(), 1u);
    EXPECT_EQ(goalie.Defence, 25);
    EXPECT_EQ(goalie.Scoring, 99);
    // g = Int(1.5) = 1: each rating + Int(3.5) x 39 / 100 = 1.17, so 61; Discipline + 0.
    EXPECT_EQ(goalie.Intensity, 61);
    EXPECT_EQ(goalie.Discipline, 60);
    // A draw of 0.5 moves both Experience and Leadership by +2, as in the second case of the next
    // test.
    EXPECT_EQ(goalie.Experience, 40 + 3 - 1);
    EXPECT_EQ(goalie.Leadership, 40 + 5 - 3);
}

TEST(PlayerDevelopment, ExperienceAndLeadershipStayWithinTheRatingsRange) {
    struct Case {
        int experience, leadership;
        float experienceDraw, leadershipDraw;
        int expectedExperience, expectedLeadership;
        std::size_t drawsLeft;
    };
    // Twelve draws of 0.5 come first, then the Experience and Leadership draws; with no experience
    // neither is taken, so both remain.
    const Case cases[] = {
        {97, 96, 0.99F, 0.99F, 99, 99, 0},  // +4 and +6 stop at 99
        {60, 96, 0.5F, 0.5F, 62, 98, 0},    // +2 and +2 within the range
        {150, 120, 0.0F, 0.0F, 99, 99, 0},  // stored beyond 99: brought down to it
        {1, 1, 0.0F, 0.0F, 0, 0, 0},        // -1 and -3 stop at 0
        {0, 1, 0.99F, 0.99F, 0, 1, 2},      // no experience: both kept, no draws
        {0, 150, 0.99F, 0.99F, 0, 99, 2},   // no experience, Leadership beyond 99: brought down
    };
    for (const Case& c : cases) {
        core::PlayerRec p = Player(core::kCentre, 20, 60);
        p.Experience = static_cast<std::uint8_t>(c.experience);
        p.Leadership = static_cast<std::uint8_t>(c.leadership);
        platform::Random random(1);
        std::vector<float> draws(12, 0.5F);
        draws.push_back(c.experienceDraw);
        draws.push_back(c.leadershipDraw);
        random.Script(draws);
        DevelopPlayer(p, random);
        EXPECT_EQ(p.Experience, c.expectedExperience) << c.experience;
        EXPECT_EQ(p.Leadership, c.expectedLeadership) << c.leadership;
        EXPECT_EQ(random.ScriptedLeft(), c.drawsLeft) << c.experience;
    }
}

TEST(PlayerDevelopment, DecliningTheOfferKeepsTheMenuItem) {
    testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    // Hidden beforehand, so a visible item afterwards shows that declining is what put it back.
    state.Menus.Hide("ReRatePlayers");
    const core::PlayerRec before = league.Player(0, 0);
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::No);
    league.ui.ExpectMessage("available from the menu until you start a new season");
    platform::Random random(5);
    ReRate(state, league.ui, random);
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_TRUE(state.Menus.Visible("ReRatePlayers"));
    EXPECT_EQ(league.Player(0, 0).Intensity, before.Intensity);
    EXPECT_FALSE(state.LeagueChanged);
}

TEST(PlayerDevelopment, ReRatedRatingsStayWithinBoundsOverManySeeds) {
    testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    // An empty place is skipped: it stays all zero.
    core::PlayerRec empty;
    empty.Name = std::string(22, '\0');
    // Record 50 of team index 2 is made empty and must stay all zero through every re-rate.
    league.SetPlayer(2, 49, empty);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::Yes);
        platform::Random random(seed);
        ReRate(state, league.ui, random);
        ASSERT_TRUE(league.ui.AllAnswered());
        std::vector<core::PlayerRec> players;
        // Reads all 400 roster records, 50 for each of the eight teams.
        league.Roster().ReadMany(1, 8 * 50, players);
        for (std::size_t n = 0; n < players.size(); ++n) {
            if (!core::HoldsPlayer(players[n])) continue;
            for (std::size_t r = 0; r < core::kRatingCount; ++r) {
                const int value = players[n].*core::kRatingFields[r];
                // The first eleven ratings never fall below 25; every rating stays at most 99.
                if (r < 11) {
                    ASSERT_GE(value, 25) << "seed " << seed << " record " << n + 1;
                }
                ASSERT_LE(value, 99) << "seed " << seed << " record " << n + 1 << " rating " << r;
            }
        }
    }
    EXPECT_FALSE(state.Menus.Visible("ReRatePlayers"));
    EXPECT_TRUE(state.LeagueChanged);
    EXPECT_EQ(league.Player(2, 49).Intensity, 0);
    EXPECT_EQ(league.ui.ProgressMax(), 8);
}

// Stored ratings beyond 99 leave the re-rate within 0..99 on every path a place takes: held by
// a player with or without experience (who keeps his Leadership), a goalie (whose Defence and
// Scoring do not develop), a farm or injured player, or an empty place.
TEST(PlayerDevelopment, StoredRatingsBeyondTheRangeLeaveTheReRateWithinIt) {
    struct Case {
        const char* name;
        int position, age, status, rating, experience, leadership;
        int expectedRating, expectedExperience;  // each of ratings 0 to 10; Experience
        int expectedLeadership;
    };
    const Case cases[] = {
        {"no experience, Leadership 150", core::kCentre, 25, core::kDressed, 150, 0, 150, 99, 0,
         99},
        {"a goalie without experience", core::kGoalie, 30, core::kDressed, 200, 0, 255, 99, 0, 99},
        {"a farm player without experience", core::kLeftWing, 19, core::kFarm, 120, 0, 120, 99, 0,
         99},
        {"an injured veteran without experience", core::kDefenceman, 41, core::kScratched + 3, 255,
         0, 100, 99, 0, 99},
        {"a young player with experience", core::kRightWing, 16, core::kDressed, 150, 150, 200, 99,
         99, 99},
        {"an empty place with stale ratings", core::kCentre, 30, core::kDressed, 180, 0, 180, 0, 0,
         0},
    };
    testing::PlayableLeague league;
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        core::PlayerRec p = Player(c.position, c.age, c.rating);
        // An expectedRating of 0 marks the empty-place case, so only its name is blanked; its
        // stale ratings of 180 must come out 0.
        if (c.expectedRating == 0) p.Name = std::string(22, '\0');
        p.Status = static_cast<std::uint8_t>(c.status);
        p.Experience = static_cast<std::uint8_t>(c.experience);
        p.Leadership = static_cast<std::uint8_t>(c.leadership);
        // Case n goes to place n of team 0, so one re-rate with seed 3 covers all six.
        league.SetPlayer(0, static_cast<int>(n), p);
    }
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::Yes);
    platform::Random random(3);
    ReRate(*league.state, league.ui, random);
    ASSERT_TRUE(league.ui.AllAnswered());
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        const core::PlayerRec p = league.Player(0, static_cast<int>(n));
        for (std::size_t r = 0; r < 11; ++r)
            EXPECT_EQ(int{p.*core::kRatingFields[r]}, c.expectedRating)
                << c.name << ", rating " << r;
        EXPECT_EQ(int{p.Experience}, c.expectedExperience) << c.name;
        EXPECT_EQ(int{p.Leadership}, c.expectedLeadership) << c.name;
    }
}

}  // namespace
}  // namespace tvk::season

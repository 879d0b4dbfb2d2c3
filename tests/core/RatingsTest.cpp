// Overall, offensive, defensive and shooting ratings from the thirteen stored ratings.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/LeagueCodes.h"
#include "core/Ratings.h"

namespace tvk::core {
namespace {

using Thirteen = std::array<std::uint8_t, kRatingCount>;  // IT SP ST EN DU DI SK PA PC DF SC EX LD

PlayerRec Player(std::uint8_t position, const Thirteen& r) {
    PlayerRec p;
    p.Position = position;
    for (std::size_t k = 0; k < kRatingCount; ++k) p.*kRatingFields[k] = r[k];
    return p;
}

Thirteen All(std::uint8_t v) {
    Thirteen r;
    r.fill(v);
    return r;
}

TEST(Ratings, Overall) {
    const Thirteen defenceman = {75, 70, 85, 80, 80, 60, 70, 60, 65, 85, 50, 70, 65};
    const Thirteen forward = {70, 80, 60, 75, 80, 70, 85, 75, 80, 50, 85, 60, 55};
    Thirteen goalieSkaterOnly{};  // only Defence and Scoring, which a goalie's rating ignores
    goalieSkaterOnly[9] = goalieSkaterOnly[10] = 99;
    // Defence + Strength equal to Scoring + Passing (all 50): the offensive column gives 53, the
    // defensive one would give 57. One more Defence tips it to the defensive column: 58.
    Thirteen tie = All(50);
    tie[0] = 99, tie[1] = 10;
    Thirteen defensiveSide = tie;
    defensiveSide[9] = 51;
    const struct {
        const char* what;
        PlayerRec player;
        int expected;
    } cases[] = {
        {"forward all 50", Player(kCentre, All(50)), 55},
        {"forward all 99 is capped", Player(kRightWing, All(99)), 99},
        {"goalie all 99", Player(kGoalie, All(99)), 95},
        {"goalie all 80", Player(kGoalie, All(80)), 76},
        {"goalie ignores DF and SC", Player(kGoalie, goalieSkaterOnly), 0},
        {"defenceman sum 4960", Player(kDefenceman, defenceman), 77},
        {"forward sum 5015", Player(kLeftWing, forward), 78},
        {"tied defenceman is offensive", Player(kDefenceman, tie), 53},
        {"defensive defenceman", Player(kDefenceman, defensiveSide), 58},
        {"empty place", PlayerRec{}, 5},
        {"position code above 4", Player(5, All(80)), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Overall(c.player), c.expected) << c.what;
}

TEST(Ratings, RoleRatings) {
    Thirteen sniper{};
    sniper[10] = 80, sniper[8] = 70;  // Scoring 80, Puck Control 70
    const struct {
        const char* what;
        PlayerRec player;
        int offense, defense, sniper;
    } cases[] = {
        {"empty place", PlayerRec{}, 5, 0, 0},
        {"all 90", Player(kCentre, All(90)), 95, 90, 90},
        {"all 99 is capped", Player(kCentre, All(99)), 99, 99, 99},
        {"forward shooter", Player(kRightWing, sniper), 35, 7, 76},
        {"defenceman shooter", Player(kDefenceman, sniper), 35, 7, 71},
        {"defenceman without shot", Player(kDefenceman, All(0)), 5, 0, -5},
        {"goalie is rated like anyone", Player(kGoalie, All(90)), 95, 90, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OffenseRating(c.player), c.offense) << c.what;
        EXPECT_EQ(DefenseRating(c.player), c.defense) << c.what;
        EXPECT_EQ(SniperRating(c.player), c.sniper) << c.what;
    }
}

TEST(Ratings, SlotAndPlaceArgumentOrders) {
    LeagueState state;
    state.RosterBuffer[1][7] = Player(kCentre, All(90));
    state.RosterBuffer[0][1] = Player(kGoalie, All(80));
    EXPECT_EQ(Overall(state, 1, 7), 95);        // slot first
    EXPECT_EQ(OffenseRating(state, 7, 1), 95);  // place first
    EXPECT_EQ(DefenseRating(state, 7, 1), 90);
    EXPECT_EQ(SniperRating(state, 7, 1), 90);
    EXPECT_EQ(Overall(state, 0, 1), 76);
    EXPECT_EQ(OffenseRating(state, 1, 0), 85);
    EXPECT_EQ(Overall(state, 0, 50), 5);  // the spare place 50 is a place too
}

}  // namespace
}  // namespace tvk::core

// The farm game: strengths, picks, the goal formula, and a whole farm game's bookkeeping.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "SimTeams.h"
#include "sim/FarmGame.h"

namespace tvk::sim::test {
namespace {

// A slot with `skaters` farm skaters (every rating 50), the first four forwards.
void FarmRoster(core::LeagueState& state, int slot, int skaters, bool goalie = true) {
    state.RosterBuffer[slot] = {};
    for (int p = 0; p < skaters; ++p) {
        core::PlayerRec& player = state.RosterBuffer[slot][p];
        player = MakePlayer("Farm Skater" + std::to_string(p), p < 4 ? kCentre : kDefenceman, 50);
        player.Status = core::kFarm;
    }
    if (goalie) {
        core::PlayerRec& g = state.RosterBuffer[slot][40];
        g = MakePlayer("Farm Goalie", kGoalie, 60);
        g.Status = core::kFarm;
    }
}

TEST(FarmGame, StrengthFillsMissingSkaters) {
    const struct {
        int skaters, strength;
    } cases[] = {{18, 18 * 300}, {17, 17 * 300 + 300}, {10, 10 * 300 + 1350}, {0, 2850}};
    for (const auto& c : cases) {
        core::LeagueState state;
        FarmRoster(state, 0, c.skaters);
        state.RosterBuffer[0][45] = MakePlayer("Pro Player", kCentre, 99);  // not on the farm
        EXPECT_EQ(FarmStrength(state, 0, kPassing, kScoring), c.strength) << c.skaters;
    }
}

TEST(FarmGame, SkaterPickWeightsAndNobodyEntries) {
    core::LeagueState state;
    FarmRoster(state, 0, 16);
    platform::Random rng(1);
    // By scoring: four forwards of weight 5000, twelve defencemen of 2500, two nobody of 700.
    const double total = 4 * 5000 + 12 * 2500 + 2 * 700;
    const struct {
        int draw;
        std::uint8_t place;
    } cases[] = {{5000, 0}, {5001, 1}, {20001, 4}, {50000, 15}, {50001, kNobody}, {51400, kNobody}};
    for (const auto& c : cases) {
        rng.Script({platform::Random::DrawFor(c.draw, total)});
        EXPECT_EQ(PickFarmSkater(state, rng, 0, kScoring), c.place) << c.draw;
    }
    // By skating all weigh the same.
    rng.Script({platform::Random::DrawFor(2501, 16 * 2500 + 1400)});
    EXPECT_EQ(PickFarmSkater(state, rng, 0, kSkating), 1);
    FarmRoster(state, 0, 18);
    for (int i = 0; i < 50; ++i) EXPECT_NE(PickFarmSkater(state, rng, 0, kScoring), kNobody);
}

TEST(FarmGame, GoalFormula) {
    const struct {
        int g, c, adjust;  // draws: Rand(offence / 300), Rand(defence / 400), the adjustment
        int goals;
    } cases[] = {
        {5, 2, 0, 3},  {9, 3, 0, 6},    // 3 to 6 stand
        {3, 3, 1, 0},  {3, 2, 3, 3},    // below 3: + 0, 1 or 2
        {2, 5, 2, 1},                   // more defence than offence: 0, then the adjustment
        {12, 2, 5, 5}, {12, 1, 1, 10},  // above 6: 1 to 5 fewer
    };
    for (const auto& c : cases) {
        platform::Random rng(1);
        rng.Script({platform::Random::DrawFor(c.g, 20), platform::Random::DrawFor(c.c, 10)});
        const int raw = std::max(0, c.g - c.c);
        if (raw < 3) rng.Script({platform::Random::DrawFor(c.adjust, 3)});
        if (raw > 6) rng.Script({platform::Random::DrawFor(c.adjust, 5)});
        EXPECT_EQ(FarmGoals(rng, 6000, 4000), c.goals) << c.g << " - " << c.c;
    }
}

TEST(FarmGame, WholeGameBookkeeping) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        core::LeagueState state;
        state.AppDir = "/nonexistent";
        state.Teams[4].Name = "Home Team ";
        state.Teams[7].Name = "Away Team ";
        state.FarmTeams[4].Name = "Home Farm";
        FarmRoster(state, 0, 12, seed % 2 == 0);  // the visitor (team 7)
        FarmRoster(state, 1, 20);                 // the home team (team 4)
        platform::Random rng(seed);
        const std::string text = SimFarmGame(state, rng, 4, 7);
        const core::FarmRec& visitor = state.FarmTeams[7];
        const core::FarmRec& home = state.FarmTeams[4];
        EXPECT_EQ(visitor.Wins + visitor.Ties + visitor.Losses, 1);
        EXPECT_EQ(visitor.Wins, home.Losses);
        EXPECT_EQ(visitor.GoalsFor, home.GoalsAgainst);
        EXPECT_EQ(visitor.GoalsAgainst, home.GoalsFor);

        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            text, m, std::regex(R"(^Away Team      (\d+)\r\nHome Farm      (\d+)\r\n-{37}\r\n)")))
            << text;
        EXPECT_EQ(std::stoi(m[1]), visitor.GoalsFor);
        EXPECT_EQ(std::stoi(m[2]), home.GoalsFor);
        EXPECT_NE(text.find("Goalies\r\nAway Team: " +
                            std::string(seed % 2 == 0 ? "Farm Goalie" : "unknown") +
                            "\r\nHome Farm: Farm Goalie\r\n" + std::string(37, '-') + "\r\n\r\n"),
                  std::string::npos)
            << text;
        // Every goal line names a scorer (or unknown) and exactly two assistants.
        const std::regex goalLine(R"(^(?:Farm Skater\d+ \d+|unknown) \([^,()]+, [^,()]+\)$)");
        int lines = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (std::regex_match(line, goalLine)) ++lines;
        }
        EXPECT_EQ(lines, visitor.GoalsFor + home.GoalsFor);
        int homeFarmGoals = 0;
        for (int p = 0; p < kPlaces; ++p) homeFarmGoals += state.RosterBuffer[1][p].FarmGoals;
        EXPECT_EQ(homeFarmGoals, home.GoalsFor);  // 20 skaters: nobody entries never drawn
        EXPECT_EQ(core::FarmGoalsAgainst(state.RosterBuffer[1][40]), visitor.GoalsFor);
        EXPECT_EQ(state.RosterBuffer[1][40].FarmGP, 1);
    }
}

// Playing draws but books nothing; recording books exactly what was played.
TEST(FarmGame, PlayBooksNothingAndRecordBooksWhatWasPlayed) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        core::LeagueState state;
        state.AppDir = "/nonexistent";
        FarmRoster(state, 0, 16);
        FarmRoster(state, 1, 20);
        const core::LeagueState before = state;
        platform::Random rng(seed);
        const FarmGameResult game = PlayFarmGame(state, rng, 4, 7);
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < kPlaces; ++p)
                ASSERT_EQ(core::Encode(state.RosterBuffer[s][p]),
                          core::Encode(before.RosterBuffer[s][p]));
        ASSERT_EQ(core::Encode(state.FarmTeams[4]), core::Encode(before.FarmTeams[4]));

        RecordFarmGame(state, rng, game);
        for (int s = 0; s < 2; ++s) {
            std::array<int, kPlaces> goals{}, assists{}, minutes{};
            for (const FarmGoal& g : game.Sides[s].Scoring) {
                if (g.Scorer != kNobody) ++goals[g.Scorer];
                for (const std::uint8_t a : g.Assists)
                    if (a != kNobody) ++assists[a];
            }
            for (const auto& [place, m] : game.Sides[s].Penalties) minutes[place] += m;
            for (int p = 0; p < 40; ++p) {
                const core::PlayerRec& player = state.RosterBuffer[s][p];
                EXPECT_EQ(player.FarmGoals, goals[p]) << seed;
                EXPECT_EQ(player.FarmAssists, assists[p]) << seed;
                EXPECT_EQ(player.FarmPIM, minutes[p]) << seed;
            }
            EXPECT_EQ(core::FarmGoalsAgainst(state.RosterBuffer[s][40]), game.Sides[1 - s].Goals);
        }
        EXPECT_EQ(state.FarmTeams[7].GoalsFor, game.Sides[0].Goals);
        EXPECT_EQ(state.FarmTeams[4].GoalsFor, game.Sides[1].Goals);
    }
}

}  // namespace
}  // namespace tvk::sim::test

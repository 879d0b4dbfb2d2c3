// The farm game: strengths, picks, the goal formula, and a whole farm game's bookkeeping.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "SimTeams.h"
#include "core/LeagueCodes.h"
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

// A farm game of two thin clubs, its draws scripted phase by phase in the order the game makes
// them. The visitor (slot 0) has a centre at place 0 (Experience 60, Skating 40), a defenceman at
// place 1 (Experience 20, Skating 30), its one farm goalie at place 2, a pro player not dressed at
// place 3 and an injured farm player at place 4; the home side (slot 1) a centre at place 0. By
// default nothing happens: no goals, each side's one penalty pick falls on a nobody entry, nobody
// wears, nobody drifts. A test replaces the draws of the phase it works out.
struct ThinFarmGame {
    static constexpr std::uint64_t kSeed = 5;
    core::LeagueState state;
    platform::Random rng{kSeed};
    std::vector<float> penalties[2] = {{0.0f, TopDraw()}, {0.0f, TopDraw()}};
    std::vector<float> wear[2] = {std::vector<float>(3, FirstDrawFor(2, 3)), {FirstDrawFor(2, 3)}};
    std::vector<float> drift = std::vector<float>(100, FirstDrawFor(2, 30));

    ThinFarmGame() {
        state.AppDir = "/nonexistent";
        auto farm = [&](int slot, int place, int position) -> core::PlayerRec& {
            core::PlayerRec& p = state.RosterBuffer[slot][place];
            p = MakePlayer("Farm " + std::to_string(slot) + std::to_string(place), position, 50);
            p.Status = core::kFarm;
            p.Condition = 80;
            return p;
        };
        core::PlayerRec& centre = farm(0, 0, kCentre);
        centre.Experience = 60;
        centre.Skating = 40;
        core::PlayerRec& defenceman = farm(0, 1, kDefenceman);
        defenceman.Experience = 20;
        defenceman.Skating = 30;
        farm(0, 2, kGoalie);
        state.RosterBuffer[0][3] = MakePlayer("Pro Player", kCentre, 50);
        state.RosterBuffer[0][3].Status = core::kScratched;
        farm(0, 4, kCentre).Status = core::MakeStatus(core::kFarm, 2);  // on the farm, injured
        farm(1, 0, kCentre);
    }
    // Plays the farm game of team 1 at team 0 on the scripted draws; false when it took other
    // draws than those scripted.
    bool Play() {
        std::vector<float> draws(6, 0.0f);  // each side: Rand 1 - Rand 1 = 0, + Rand(3) - 1 = 0
        for (const auto* phase : {&penalties[0], &penalties[1], &wear[0], &wear[1]})
            draws.insert(draws.end(), phase->begin(), phase->end());
        if (state.League.FarmStreakSlumpOn == 1)
            draws.insert(draws.end(), drift.begin(), drift.end());
        rng.Script(draws);
        const platform::Random before = rng;
        SimFarmGame(state, rng, 1, 0);
        return TookExactlyTheScript(before, rng);
    }
    core::PlayerRec& Player(int slot, int place) { return state.RosterBuffer[slot][place]; }
};

TEST(FarmGame, Penalties) {
    // Penalty strength of the visitor: 3 x (60 + 40) + 3 x (20 + 30) + 150 x (19 - 2) = 3000,
    // so n = Int(Rand(3000) / 250) and n + 1 picks. Picks by Skating: the centre 40^2 = 1600, the
    // defenceman 30^2 = 900, then 16 nobody entries of 700: 13700 in all. Each pick of a player
    // gives him 2 minutes, and 5 more when Rand(10) = 1.
    const float centre = LastDrawFor(1600, 13700), defenceman = LastDrawFor(2500, 13700);
    struct Case {
        float count;  // the draw of Rand(3000)
        std::vector<float> picks;
        int centreMinutes, defencemanMinutes;
    } cases[] = {
        // 249: one pick, the centre, no extra.
        {LastDrawFor(249, 3000), {centre, FirstDrawFor(2, 10)}, 2, 0},
        // 250: two picks, the defenceman twice (the first at 1601), 5 more on the first.
        {FirstDrawFor(250, 3000),
         {FirstDrawFor(1601, 13700), LastDrawFor(1, 10), defenceman, FirstDrawFor(2, 10)},
         0,
         9},
        // 749: three picks: the centre, nobody (2501 and above), the defenceman with 5 more.
        {LastDrawFor(749, 3000),
         {centre, FirstDrawFor(2, 10), FirstDrawFor(2501, 13700), defenceman, LastDrawFor(1, 10)},
         2,
         7},
        // 750: four picks, the centre each time.
        {FirstDrawFor(750, 3000),
         {centre, FirstDrawFor(2, 10), centre, FirstDrawFor(2, 10), centre, FirstDrawFor(2, 10),
          centre, FirstDrawFor(2, 10)},
         8,
         0},
    };
    for (const Case& c : cases) {
        ThinFarmGame g;
        g.penalties[0] = {c.count};
        g.penalties[0].insert(g.penalties[0].end(), c.picks.begin(), c.picks.end());
        EXPECT_TRUE(g.Play()) << c.centreMinutes << "/" << c.defencemanMinutes;
        EXPECT_EQ(g.Player(0, 0).FarmPIM, c.centreMinutes);
        EXPECT_EQ(g.Player(0, 1).FarmPIM, c.defencemanMinutes);
        EXPECT_EQ(g.Player(0, 2).FarmPIM, 0);  // the goalie's goals against: none
    }
}

TEST(FarmGame, WearAndInjuries) {
    // The visitor's centre, Endurance 60 and Durability 70: he wears (1 condition) when Rand(3) = 1
    // and Rand(100) > 60; only then, when Rand(100) = 1 and Rand(100) > 70, he is hurt, here a
    // knock of 3 more (Rand(200) = 1, below his Durability).
    struct Case {
        int condition;
        std::vector<float> draws;
        int after;
    } cases[] = {
        {80, {FirstDrawFor(2, 3)}, 80},
        {80, {LastDrawFor(1, 3), LastDrawFor(60, 100)}, 80},
        {80, {LastDrawFor(1, 3), FirstDrawFor(61, 100), FirstDrawFor(2, 100)}, 79},
        {0, {LastDrawFor(1, 3), FirstDrawFor(61, 100), FirstDrawFor(2, 100)}, 99},  // 0 is 100
        {80,
         {LastDrawFor(1, 3), FirstDrawFor(61, 100), LastDrawFor(1, 100), LastDrawFor(70, 100)},
         79},
        {80,
         {LastDrawFor(1, 3), FirstDrawFor(61, 100), LastDrawFor(1, 100), FirstDrawFor(71, 100),
          0.0f},
         76},
    };
    for (const Case& c : cases) {
        ThinFarmGame g;
        core::PlayerRec& centre = g.Player(0, 0);
        centre.Endurance = 60;
        centre.Durability = 70;
        centre.Condition = static_cast<std::uint8_t>(c.condition);
        g.wear[0] = c.draws;
        g.wear[0].push_back(FirstDrawFor(2, 3));  // the defenceman
        g.wear[0].push_back(FirstDrawFor(2, 3));  // the goalie
        EXPECT_TRUE(g.Play()) << c.after;
        EXPECT_EQ(centre.Condition, c.after);
        EXPECT_EQ(centre.Status, core::kFarm);
        // Every farm skater plays a game; the goalie's was counted with his goals against.
        EXPECT_EQ(g.Player(0, 0).FarmGP, 1);
        EXPECT_EQ(g.Player(0, 1).FarmGP, 1);
        EXPECT_EQ(g.Player(0, 2).FarmGP, 1);
        EXPECT_EQ(g.Player(0, 3).FarmGP, 0);  // the pro player
        EXPECT_EQ(g.Player(0, 4).FarmGP, 0);  // the injured player
        EXPECT_EQ(g.Player(1, 0).FarmGP, 1);
    }
}

TEST(FarmGame, StreakAndSlump) {
    // A farm player drifts when Rand(30) = 1: each rating r in turn with v = Int(Rnd x 25) + Age.
    // v above 40: r of 36 or more loses Int(Rnd x 3); 26 to 35 becomes r + 1 - Int(Rnd x 2); 25
    // or less stays (no draw). v of 40 or less: r of 70 or more becomes r - 1 + Int(Rnd x 2), below
    // 70 r + Int(Rnd x 3). Draws are tried at the edges of each cut.
    const float v41 = FirstDrawForInt(11, 25), v40 = LastDrawForInt(10, 25);  // age 30
    struct Rating {
        int before;
        float v;
        int cut;  // the value Int(Rnd x m) takes, at its last draw; -1: no draw
        int m;
        int after;
    } ratings[13] = {
        {36, v41, 2, 3, 34},
        {35, v41, 0, 2, 36},
        {26, v41, 1, 2, 26},
        {25, v41, -1, 0, 25},
        {70, v40, 0, 2, 69},
        {69, v40, 2, 3, 71},
        {70, v40, 1, 2, 70},
        {90, LastDrawForInt(24, 25), 0, 3, 90},  // v 54
        {10, FirstDrawForInt(0, 25), 1, 3, 11},  // v 30
        {36, v41, 1, 3, 35},
        {35, v40, 0, 3, 35},
        {80, v41, 0, 3, 80},
        {0, v40, 2, 3, 2},
    };
    ThinFarmGame g;
    g.state.League.FarmStreakSlumpOn = 1;
    core::PlayerRec& centre = g.Player(0, 0);
    centre.Age = 30;
    std::vector<float>& d = g.drift;
    d.assign(100, FirstDrawFor(2, 30));
    d[0] = LastDrawFor(1, 30);  // the centre drifts
    d[2] = LastDrawFor(1, 30);  // the goalie too
    d[3] = LastDrawFor(1, 30);  // not the pro player
    d[4] = LastDrawFor(1, 30);  // nor the injured one
    d[5] = LastDrawFor(1, 30);  // nor an empty place
    std::vector<float> centreDraws;
    for (int k = 0; k < 13; ++k) {
        centre.*core::kRatingFields[k] = static_cast<std::uint8_t>(ratings[k].before);
        centreDraws.push_back(ratings[k].v);
        if (ratings[k].cut >= 0)
            centreDraws.push_back(LastDrawForInt(ratings[k].cut, ratings[k].m));
    }
    // The goalie, aged 16, never draws v above 40: each rating of 50 gains Int(Rnd x 3) = 1.
    core::PlayerRec& goalie = g.Player(0, 2);
    goalie.Age = 16;
    std::vector<float> goalieDraws;
    for (int k = 0; k < 13; ++k) {
        goalieDraws.push_back(LastDrawForInt(24, 25));
        goalieDraws.push_back(LastDrawForInt(1, 3));
    }
    d.insert(d.begin() + 3, goalieDraws.begin(), goalieDraws.end());
    d.insert(d.begin() + 1, centreDraws.begin(), centreDraws.end());
    const core::PlayerRec defenceman = g.Player(0, 1), pro = g.Player(0, 3),
                          injured = g.Player(0, 4);

    EXPECT_TRUE(g.Play());
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(centre.*core::kRatingFields[k], ratings[k].after) << "rating " << k;
        EXPECT_EQ(goalie.*core::kRatingFields[k], 51) << "rating " << k;
    }
    for (const auto field : core::kRatingFields) {
        EXPECT_EQ(g.Player(0, 1).*field, defenceman.*field);  // Rand(30) gave 2
        EXPECT_EQ(g.Player(0, 3).*field, pro.*field);
        EXPECT_EQ(g.Player(0, 4).*field, injured.*field);
    }
}

}  // namespace
}  // namespace tvk::sim::test

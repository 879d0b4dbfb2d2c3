// Whole games over many seeds: the game always ends and its figures add up.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <regex>

#include "SimTeams.h"
#include "core/NameText.h"

namespace tvk::sim::test {
namespace {

struct Variant {
    const char* name;
    bool playoffs;
    std::uint8_t shootout;
    int penaltyLevel;
    int injuryLevel;
    bool multiDay;
};

const Variant kVariants[] = {
    {"season", false, 1, 5, 5, false},  {"no-shootout", false, 0, 5, 5, true},
    {"playoffs", true, 1, 5, 5, false}, {"rough", false, 1, 10, 10, true},
    {"calm", false, 1, 0, 0, false},
};

int Sum(const std::array<int, kPlaces>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

// Checks every per-game invariant of a finished game.
void CheckGame(const GameEngine& e, const GameResult& result, bool shootoutOn, bool playoffs) {
    ASSERT_TRUE(result.Played);
    const bool shootout = result.OvertimeCode > 100;
    int lineGoals = 0;
    static const std::regex goalLine(
        R"(^(\d+)\. [^,]+, (\S*) \d+ \(([^)]*)\)(?: \((PP|SH)\))?, \d\d:\d\d<BR>$)");
    for (const std::string& line : e.ScoringSummary) {
        std::smatch m;
        if (!std::regex_match(line, m, goalLine)) continue;
        ++lineGoals;
        EXPECT_EQ(std::stoi(m[1]), lineGoals) << line;
        const std::string assists = m[3];
        if (assists == "UNASSISTED") continue;
        const auto comma = assists.find(", ");
        EXPECT_NE(assists.substr(0, comma), m[2].str()) << line;
        if (comma != std::string::npos) {
            EXPECT_NE(assists.substr(comma + 2), m[2].str()) << line;
            EXPECT_NE(assists.substr(0, comma), assists.substr(comma + 2)) << line;
        }
    }
    int totalGoals = 0, totalAssists = 0;
    for (int side = 0; side < 2; ++side) {
        const GameTeamRec& g = e.GameTeam[side];
        const GameTeamRec& other = e.GameTeam[1 - side];
        const int goals = Sum(g.Goals);
        totalGoals += goals;
        totalAssists += Sum(g.Assists);
        const bool wonShootout = shootout && g.Score > other.Score;
        EXPECT_EQ(g.Score, goals + (wonShootout ? 1 : 0)) << "side " << side;
        int shots = 0, periodGoals = 0;
        for (int k = 1; k <= 4; ++k) {
            shots += e.ShotsByPeriod[side][k];
            periodGoals += e.GoalsByPeriod[side][k];
        }
        EXPECT_EQ(shots, g.TeamShots);
        EXPECT_EQ(periodGoals, goals);
        EXPECT_EQ(g.TeamShots, Sum(other.ShotsAgainst));
        EXPECT_EQ(Sum(g.Shots), g.TeamShots);
        EXPECT_EQ(Sum(other.GoalsAgainst), goals);
        for (int p = 0; p < kPlaces; ++p) EXPECT_LE(g.Goals[p], g.Shots[p]) << "place " << p;
        EXPECT_EQ(Sum(g.PIM), g.TeamPIM);
        EXPECT_LE(g.PPGoals, goals);
    }
    EXPECT_EQ(lineGoals, totalGoals);
    EXPECT_LE(totalAssists, 2 * totalGoals);

    // Each updating tick gives 5 seconds to exactly one goalie per side.
    int goalieTime[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (int p = 0; p < kPlaces; ++p)
            if (e.Position(side, p) == kGoalie) goalieTime[side] += e.GameTeam[side].TimeOnIce[p];
    EXPECT_EQ(goalieTime[0], goalieTime[1]);
    if (!result.Overtime) {
        EXPECT_EQ(goalieTime[0], 3585);
    }

    if (!playoffs && shootoutOn) {
        EXPECT_NE(result.VisitorScore, result.HomeScore);
    }
    if (playoffs) {
        EXPECT_NE(result.VisitorScore, result.HomeScore);
        EXPECT_LT(result.OvertimeCode, 100);
    }
    if (result.Overtime && !playoffs) {
        EXPECT_TRUE(result.OvertimeCode == 1 || result.OvertimeCode > 100) << result.OvertimeCode;
    }
    if (!result.Overtime) {
        EXPECT_EQ(result.OvertimeCode, 0);
    }
    if (shootout) {
        EXPECT_LE(result.OvertimeCode, 255);
    }
    // Every player named in an injury note is out injured at the end. Every skater named in an
    // ejection note is out, ejected or injured: he never comes back. An ejected goalie leaves the
    // net only when another goalie can go in; a goalie who stays in it plays on and can be
    // penalised again, so all that holds for him is that no other goalie was free.
    struct Named {
        int side = 0, place = 0;
    };
    auto find = [&](const std::string& name) {
        for (int side = 0; side < 2; ++side)
            for (int p = 0; p < kPlaces; ++p)
                if (core::Condense(e.Player(side, p).Name) == name) return Named{side, p};
        ADD_FAILURE() << "no player " << name;
        return Named{};
    };
    auto stateOf = [&](Named n) {
        return static_cast<int>(e.GameTeam[n.side].PlayerState[n.place]);
    };
    auto noOtherGoalieFree = [&](Named n) {
        for (int p = 0; p < kPlaces; ++p)
            if (p != n.place && e.Position(n.side, p) == kGoalie &&
                e.GameTeam[n.side].PlayerState[p] == kBench)
                return false;
        return true;
    };
    for (const std::string& note : e.GameNotes) {
        if (const auto at = note.find(" injured at "); at != std::string::npos) {
            EXPECT_EQ(stateOf(find(note.substr(0, at))), kInjured) << note;
        }
        if (const auto at = note.find(" ejected at "); at != std::string::npos) {
            const Named n = find(note.substr(0, at));
            if (e.Position(n.side, n.place) == kGoalie &&
                e.GameTeam[n.side].GoalieOnIce == n.place) {
                EXPECT_TRUE(noOtherGoalieFree(n)) << note;
            } else {
                EXPECT_GE(stateOf(n), kInjured) << note;
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        const GameTeamRec& g = e.GameTeam[side];
        for (int p = 0; p < kPlaces; ++p) {
            const int state = g.PlayerState[p];
            EXPECT_GE(state, kNotDressed);
            EXPECT_LE(state, kEjectedCausedInjury);
        }
        // Injured and ejected players are off the ice.
        for (int s = 0; s < 5; ++s) {
            if (g.OnIce[s] != kNobody) {
                EXPECT_EQ(g.PlayerState[g.OnIce[s]], kOnIce);
            }
        }
        // An injured or ejected goalie stays in the net only when no other goalie can go in.
        if (g.PlayerState[g.GoalieOnIce] >= kInjured) {
            for (int p = 0; p < kPlaces; ++p) {
                if (p != g.GoalieOnIce && e.Position(side, p) == kGoalie) {
                    EXPECT_NE(g.PlayerState[p], kBench);
                }
            }
        }
    }
}

TEST(GameInvariants, HoldOverSeededGames) {
    for (const Variant& v : kVariants) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(std::string(v.name) + " seed " + std::to_string(seed));
            TwoTeams t;
            t.League.InPlayoffs = core::ToBool16(v.playoffs);
            t.League.ShootoutOn = v.shootout;
            t.League.PenaltyLevel = static_cast<std::uint8_t>(v.penaltyLevel);
            t.League.InjuryLevel = static_cast<std::uint8_t>(v.injuryLevel);
            t.Session.MultiDayRun = v.multiDay;
            auto engine = std::make_unique<GameEngine>(t.Sides(), t.Session, seed);
            const GameResult result = engine->Play();
            CheckGame(*engine, result, v.shootout != 0, v.playoffs);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace tvk::sim::test

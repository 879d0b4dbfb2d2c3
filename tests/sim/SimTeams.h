// Small in-memory teams for engine tests: two full line-ups with made-up players.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueState.h"
#include "sim/GameEngine.h"
#include "support/Players.h"

namespace tvk::sim::test {

// Roster places of a test team.
inline constexpr int kGoalie1 = 0, kGoalie2 = 1, kFirstCentre = 2, kFirstLeftWing = 6,
                     kFirstRightWing = 10, kFirstDefence = 14, kExtraSkater = 20;

// A dressed player in full condition, age 25, every rating at `rating` (testing::RatedPlayer).
core::PlayerRec MakePlayer(const std::string& name, int position, int rating);

// A dressed team of 2 goalies, 4 centres, 4 left and 4 right wings, 6 defencemen and a spare
// centre, with every line-block unit filled. Ratings are drawn around `rating` from `seed`.
void FillTeam(core::TeamRec& team, core::RosterSlot& roster, const std::string& tag, int rating,
              std::uint32_t seed);

// Every rating of a player set to one value.
using testing::SetAllRatings;

// Two teams and the league options a game needs.
struct TwoTeams {
    TwoTeams();
    core::LeagueRec League;
    std::array<core::TeamRec, 2> Teams;
    std::array<core::RosterSlot, 2> Roster;
    GameSession Session;

    GameSides Sides();
};

}  // namespace tvk::sim::test

namespace tvk::sim::test {

// The lowest and the highest draw for which Rand(n) gives k. A contest tried at both edges of its
// bound (the highest draw that still gives the bound, the lowest that gives one more) fails as
// soon as the weights or the range move at all: the same draw then gives another number.
float FirstDrawFor(int k, double n);
float LastDrawFor(int k, double n);
// The same for a draw scaled and cut, Int(r x m) = k, in single and double precision alike.
float FirstDrawForInt(int k, int m);
float LastDrawForInt(int k, int m);
// The highest draw of all: Rand(n) gives n.
inline float TopDraw() {
    return LastDrawFor(1, 1.0);
}

// Whether `used` has taken every draw scripted into it and none of its generator's own, judged
// against `before`, a copy of it taken once the script was complete.
bool TookExactlyTheScript(const platform::Random& before, const platform::Random& used);

// Two test teams and an engine on them, set up for a game (the first units on the ice).
struct Rig {
    explicit Rig(std::uint64_t seed = 1) : seed_(seed) {}
    TwoTeams t;
    std::unique_ptr<GameEngine> e;
    GameSides sides;

    GameEngine& Setup() {
        sides = t.Sides();
        e = std::make_unique<GameEngine>(sides, t.Session, seed_);
        e->SetupGame();
        e->Period = 1;
        e->Clock = 1;
        return *e;
    }
    // Queues draws that make Rand(n) give k, in order.
    void Draws(std::initializer_list<std::pair<int, double>> draws) {
        std::vector<float> r;
        for (const auto& [k, n] : draws) r.push_back(platform::Random::DrawFor(k, n));
        e->Generator().Script(r);
    }
    void Raw(std::initializer_list<float> draws) { e->Generator().Script(draws); }

private:
    std::uint64_t seed_;
};

}  // namespace tvk::sim::test

#include "platform/ui/ScriptedUi.h"
#include "sim/PlayGame.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/TeamState.h"

namespace tvk::sim::test {

// A league state in a temporary program folder (working copies, HEADERS and TRANSFER folders)
// whose teams 0 and 1 sit in roster slots 0 and 1, with the services a counted game needs.
struct LeagueGame {
    LeagueGame();
    testing::TempDir dir;
    core::LeagueState state;
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState teamState;
    GameSession session{1};
    GameServices services{state, ui, clock, teamState, session};
    std::unique_ptr<GameEngine> e;

    // An engine on the two slots, set up for a game.
    GameEngine& Setup(std::uint64_t seed = 1);
    // Ends the game as given: scores, the scorer of each goal, and the goalies' time.
    void Finish(int visitorScore, int homeScore, bool overtime = false, int overtimeCode = 0);
    core::PlayerRec& Player(int side, int place) { return state.RosterBuffer[side][place]; }
    std::vector<std::string> News() const;
};

}  // namespace tvk::sim::test

// Small in-memory teams for engine tests.
#include "SimTeams.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Random.h"

namespace tvk::sim::test {

// The position is narrowed to a byte for testing::RatedPlayer, and the age is then fixed at 25 so
// age never varies between test players.
core::PlayerRec MakePlayer(const std::string& name, int position, int rating) {
    core::PlayerRec p =
        testing::RatedPlayer(name, static_cast<std::uint8_t>(position), rating, core::kDressed);
    p.Age = 25;
    return p;
}

void FillTeam(core::TeamRec& team, core::RosterSlot& roster, const std::string& tag, int rating,
              std::uint32_t seed) {
    // The project's own generator, so that every build draws the same rosters.
    platform::Random rng(seed);
    auto spread = [&rng] { return rng.Rand(31) - 16; };  // -15 to 15
    team.Name = tag + " Club";
    team.Abbrev = tag.substr(0, 3);
    roster = {};
    auto add = [&](int place, int position) {
        // Places are zero-padded to two digits, so place 3 gives a name like "Al VIS03" and the
        // names sort in roster order.
        const std::string number = (place < 10 ? "0" : "") + std::to_string(place);
        core::PlayerRec p = MakePlayer("Al " + tag + number, position, rating);
        // Each rating field gets its own draw, which replaces the single rating from MakePlayer;
        // rating 65 yields values from 50 to 80, and the clamp keeps the result within 25 to 99
        // for any base.
        for (const core::RatingField field : core::kRatingFields)
            p.*field = static_cast<std::uint8_t>(std::clamp(rating + spread(), 25, 99));
        roster[place] = p;
    };
    // Each add call takes draws from rng in turn, so reordering these calls changes every later
    // player's ratings for the same seed.
    add(kGoalie1, kGoalie);
    add(kGoalie2, kGoalie);
    for (int i = 0; i < 4; ++i) {
        add(kFirstCentre + i, kCentre);
        add(kFirstLeftWing + i, kLeftWing);
        add(kFirstRightWing + i, kRightWing);
    }
    for (int i = 0; i < 6; ++i) add(kFirstDefence + i, kDefenceman);
    add(kExtraSkater, kCentre);

    // Every unit is emptied first, so slots left unset below, such as the trailing ones of the
    // short units, hold kNobody.
    for (auto& unit : team.Lines) unit.fill(kNobody);
    auto d = [](int i) { return static_cast<std::uint8_t>(kFirstDefence + i); };
    auto c = [](int i) { return static_cast<std::uint8_t>(kFirstCentre + i); };
    auto lw = [](int i) { return static_cast<std::uint8_t>(kFirstLeftWing + i); };
    auto rw = [](int i) { return static_cast<std::uint8_t>(kFirstRightWing + i); };
    // Units 0 to 3 are full lines whose defence pair cycles through u % 3, so unit 3 (2 x 0 = 0)
    // reuses defencemen 0 and 1.
    for (int u = 0; u < 4; ++u)
        team.Lines[u] = {c(u), lw(u), rw(u), d(2 * (u % 3)), d(2 * (u % 3) + 1)};
    // Units 4 and 5 repeat the first two lines, units 6 to 9 drop one wing, units 10 and 11 keep
    // only a centre and a pair, and unit 12 starts with the first goalie and the spare skater.
    team.Lines[4] = {c(0), lw(0), rw(0), d(0), d(1)};
    team.Lines[5] = {c(1), lw(1), rw(1), d(2), d(3)};
    team.Lines[6] = {c(0), lw(0), d(0), d(1), kNobody};
    team.Lines[7] = {c(1), rw(1), d(2), d(3), kNobody};
    team.Lines[8] = {c(2), lw(2), d(0), d(1), kNobody};
    team.Lines[9] = {c(3), rw(3), d(4), d(5), kNobody};
    team.Lines[10] = {c(2), d(2), d(3), kNobody, kNobody};
    team.Lines[11] = {c(3), d(4), d(5), kNobody, kNobody};
    team.Lines[12] = {kGoalie1, kExtraSkater, c(0), lw(0), rw(0)};
    team.LinesValid = core::kTrue16;
}

namespace {

// The value a draw r gives for range n, computed in double precision: n = 200 and r = 0.5 give
// 101, and a draw just below 1 gives n.
int RandOf(double n, float r) {
    return static_cast<int>(std::floor(n * static_cast<double>(r))) + 1;
}

// Int(r x m) taken in single and in double precision; -1 where the two differ.
int IntOf(int m, float r) {
    // The float product is truncated while the double product is floored; a result of -1 flags
    // draws where rounding changes the answer, and the edge searches skip those draws.
    const int single = static_cast<int>(r * static_cast<float>(m));
    const int twice = static_cast<int>(std::floor(static_cast<double>(r) * m));
    return single == twice ? single : -1;
}

float Up(float r) {
    return std::nextafter(r, 1.0f);
}
float Down(float r) {
    return std::nextafter(r, 0.0f);
}

// Walks from `start` towards the edge: down while `past` holds, then checks the draw gives k.
template <class Past, class Gives>
float Edge(float start, Past past, Gives gives, const char* what) {
    // 1.0 itself is not taken as a draw, so the walk starts one float below it and moves down a
    // float at a time, never past 0.
    float r = std::min(start, Down(1.0f));
    while (r > 0.0f && past(r)) r = Down(r);
    if (!gives(r)) throw std::invalid_argument(what);
    return r;
}

}  // namespace

float LastDrawFor(int k, double n) {
    // k / n is where floor(n x r) reaches k, so Rand gives k + 1 from there; four steps up start
    // the walk past that boundary. For k = 1 and n = 1 it ends at the float just below 1.
    float start = static_cast<float>(k / n);
    for (int i = 0; i < 4; ++i) start = Up(start);
    return Edge(
        start, [&](float r) { return RandOf(n, r) > k; },
        [&](float r) { return RandOf(n, r) == k && RandOf(n, Up(r)) > k; }, "no last draw");
}

float FirstDrawFor(int k, double n) {
    // The walk starts a few floats below (k - 1) / n, never below 0, and climbs until the draw
    // gives k; the check then requires that the float below gives less.
    float r = static_cast<float>((k - 1) / n);
    for (int i = 0; i < 4 && r > 0.0f; ++i) r = Down(r);
    while (RandOf(n, r) < k) r = Up(r);
    if (RandOf(n, r) != k || (r > 0.0f && RandOf(n, Down(r)) >= k))
        throw std::invalid_argument("no first draw");
    return r;
}

float LastDrawForInt(int k, int m) {
    // The walk goes down while the two precisions disagree or give another value, so the result is
    // the last draw where both give k.
    float start = static_cast<float>(static_cast<double>(k + 1) / m);
    for (int i = 0; i < 4; ++i) start = Up(start);
    return Edge(
        start, [&](float r) { return IntOf(m, r) != k; }, [&](float r) { return IntOf(m, r) == k; },
        "no last draw");
}

float FirstDrawForInt(int k, int m) {
    // The walk climbs from just below k / m to the first draw where both precisions give k; unlike
    // FirstDrawFor, no check is made on the result.
    float r = static_cast<float>(static_cast<double>(k) / m);
    for (int i = 0; i < 4 && r > 0.0f; ++i) r = Down(r);
    while (IntOf(m, r) != k) r = Up(r);
    return r;
}

bool TookExactlyTheScript(const platform::Random& before, const platform::Random& used) {
    // The generators are copied because Next changes state. Once its script is drained, the copy
    // of `before` should stand where `used` stands in the generator's own sequence, and four equal
    // draws are taken as the sign that `used` drew nothing of its own.
    if (used.ScriptedLeft() != 0) return false;
    platform::Random expected = before, actual = used;
    while (expected.ScriptedLeft() > 0) expected.Next();
    for (int i = 0; i < 4; ++i)
        if (expected.Next() != actual.Next()) return false;
    return true;
}

TwoTeams::TwoTeams() {
    // Seeds 11 and 22 give the two sides different ratings around the same base of 65.
    League.NumTeams = 2;
    League.InjuriesOn = core::kTrue16;
    League.ShootoutOn = 1;
    League.ShotsLevel = 5;
    League.GoalsLevel = 5;
    League.PenaltyLevel = 5;
    League.InjuryLevel = 5;
    League.FinanceLevel = 5;
    FillTeam(Teams[0], Roster[0], "VIS", 65, 11);
    FillTeam(Teams[1], Roster[1], "HOM", 65, 22);
}

GameSides TwoTeams::Sides() {
    // The sides point into this object's members, so the TwoTeams must outlive any engine built on
    // them.
    GameSides sides;
    sides.League = &League;
    sides.TeamIndex = {0, 1};
    sides.Teams = {&Teams[0], &Teams[1]};
    sides.Roster = {Roster[0].data(), Roster[1].data()};
    return sides;
}

}  // namespace tvk::sim::test

#include "platform/TextFile.h"

namespace tvk::sim::test {

// `dir` must stay declared before `state`, since members are initialised in declaration order and
// this initialiser reads `dir`.
LeagueGame::LeagueGame() : state(testing::MiniState(dir / "app")) {
    std::filesystem::create_directories(state.AppDir / "HEADERS");
    std::filesystem::create_directories(state.AppDir / "TRANSFER");
    state.LeagueName = "ice";
    TwoTeams two;
    state.League = two.League;
    state.League.NumTeams = 2;
    for (int side = 0; side < 2; ++side) {
        state.Teams[side] = two.Teams[side];
        state.RosterBuffer[side] = two.Roster[side];
        state.Teams[side].Seats = 20000;
        state.Teams[side].TicketPrice = 20;
    }
    state.Teams[0].Conference = 0;
    state.Teams[1].Conference = 1;
}

// The sides point into `state`, so the engine's changes land in the league state itself; each call
// replaces any earlier engine.
GameEngine& LeagueGame::Setup(std::uint64_t seed) {
    GameSides sides;
    sides.League = &state.League;
    sides.TeamIndex = {0, 1};
    sides.Teams = {&state.Teams[0], &state.Teams[1]};
    sides.Roster = {state.RosterBuffer[0].data(), state.RosterBuffer[1].data()};
    e = std::make_unique<GameEngine>(sides, session, seed);
    e->SetupGame();
    return *e;
}

// The results are written straight into the engine's game records. Goals go round the first unit's
// five slots, so goal 7 goes to slot (7 - 1) % 5 = 1, and each goal also counts as a shot.
void LeagueGame::Finish(int visitorScore, int homeScore, bool overtime, int overtimeCode) {
    const int scores[2] = {visitorScore, homeScore};
    for (int side = 0; side < 2; ++side) {
        GameTeamRec& g = e->GameTeam[side];
        g.Score = scores[side];
        // Goal k of each side by the k-th skater of its first unit, in turn.
        for (int k = 1; k <= scores[side]; ++k) {
            const std::uint8_t p = g.Lines[0][(k - 1) % 5];
            g.GoalScorer[k] = p;
            ++g.Goals[p];
            ++g.Shots[p];
            ++g.TeamShots;
        }
        g.TimeOnIce[g.GoalieOnIce] = 3600;
        for (int s = 0; s < 5; ++s) g.TimeOnIce[g.Lines[0][s]] = 1200;
    }
    e->Overtime = overtime;
    e->OvertimeCode = overtimeCode;
}

std::vector<std::string> LeagueGame::News() const {
    // When the read gives no value, News returns an empty list instead of failing.
    return platform::ReadTextLines(state.SwapTra).value_or(std::vector<std::string>{});
}

}  // namespace tvk::sim::test

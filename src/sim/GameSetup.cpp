// Game set-up: the per-game state, effective ratings, dressed players, fight levels, line block
// and the first units on the ice.
#include <algorithm>
#include <limits>

#include "core/Ratings.h"
#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

// Dressed and healthy, and named by a visible character (see core::NameStartsVisible).
bool DressedAndHealthy(const core::PlayerRec& player) {
    return core::HealthyAt(player.Status, core::kDressed) && core::NameStartsVisible(player.Name);
}

// Copies the core ratings in the order of kRatingFields, then the spare rating at kSpare. Entries
// of kRatings that neither step fills stay zero.
std::array<std::uint8_t, kRatings> RawRatings(const core::PlayerRec& p) {
    std::array<std::uint8_t, kRatings> raw{};
    for (std::size_t k = 0; k < core::kRatingCount; ++k) raw[k] = p.*core::kRatingFields[k];
    raw[kSpare] = p.SpareRating;
    return raw;
}

// Allows no rating below 2.5 after a coach term and sets no upper cap. For example, 3.0 with
// Leadership 40 gives 3.0 - 1.0 = 2.0, which is raised to 2.5.
void AddCoachTerm(float& rating, double term) {
    rating = static_cast<float>(static_cast<double>(rating) + term);
    if (rating < 2.5f) rating = 2.5f;
}

}  // namespace

GameEngine::GameEngine(const GameSides& sides, GameSession& session, std::uint64_t seed)
    : sides_(sides), session_(session), rng_(seed) {
    GameTeams = sides.TeamIndex;
}

void GameEngine::ResetGameState() {
    for (auto& side : GameTeam) {
        side = GameTeamRec{};
        side.GoalScorer.assign(30, kNobody);
    }
    ScoringSummary.clear();
    GameNotes.clear();
    ShotsByPeriod = {};
    GoalsByPeriod = {};
    GoalieChanged = {};
    GameTeams = sides_.TeamIndex;
    PuckSide = 0;
    DefendingSide = 1;
    VisitorTeam = GameTeams[0];
    HomeTeam = GameTeams[1];
    Overtime = false;
    OvertimeCode = 0;
    LastPeriod = 3;
    GoalCount = 0;
    Period = 0;
    PeriodLength = 1200;
}

void GameEngine::SetupGame() {
    // The state must be reset before either side is prepared, since PrepareSide fills GameTeam.
    // The visitor is prepared first: its Rand(2) and Rand(5) draws come before the home team's, so
    // swapping the order changes a seeded game.
    ResetGameState();
    PrepareSide(0);
    PrepareSide(1);
    AddSummary("<FONT SIZE -1><H3>" + HtmlText(Condense(Team(0).Name)) + " at " +
               HtmlText(Condense(Team(1).Name)) + "</H3>");
}

// The starting goalie of the line block; when that slot is empty or its player is not dressed
// and healthy, the first dressed healthy goalie, else the first dressed healthy player, so the
// net always holds a roster place.
std::uint8_t GameEngine::StartingGoalie(int side) const {
    // Unit 12, slot 0 of the line block names the starting goalie. The bound check keeps a bad
    // entry from indexing past the roster.
    const std::uint8_t listed = sides_.Teams[side]->Lines[12][0];
    if (listed < kPlaces && DressedAndHealthy(Player(side, listed))) return listed;
    for (int p = 0; p < kPlaces; ++p)
        if (DressedAndHealthy(Player(side, p)) && Position(side, p) == kGoalie)
            return static_cast<std::uint8_t>(p);
    for (int p = 0; p < kPlaces; ++p)
        if (DressedAndHealthy(Player(side, p))) return static_cast<std::uint8_t>(p);
    // With nobody dressed and healthy, place 0 is taken.
    return 0;
}

void GameEngine::PrepareSide(int side) {
    for (int p = 0; p < kPlaces; ++p) position_[side][p] = Player(side, p).Position;
    GameTeamRec& g = GameTeam[side];
    const core::TeamRec& team = Team(side);
    const bool coachPlays = League().CoachAffectsPlay != 0 && sides_.Coach[side].has_value();

    for (int p = 0; p < kPlaces; ++p) {
        const core::PlayerRec& player = Player(side, p);
        g.PlayerState[p] = kNotDressed;
        const auto raw = RawRatings(player);
        const double c = player.Condition;
        for (int k = 0; k < kRatings; ++k)
            g.Rating[p][k] = static_cast<float>(raw[k] * (c / 100) / 10);
        if (coachPlays) {
            const CoachRatings& coach = *sides_.Coach[side];
            // Each coach term is centred on 70. For example, Leadership 85 adds 0.5 to intensity
            // and Defensive 45 takes 0.5 from defence.
            AddCoachTerm(g.Rating[p][kIntensity], (coach.Leadership - 70) / 30.0);
            AddCoachTerm(g.Rating[p][kDefence], (coach.Defensive - 70) / 50.0);
            if (player.Position != kGoalie) {
                AddCoachTerm(g.Rating[p][kPuckControl], (coach.Offensive - 70) / 30.0);
                AddCoachTerm(g.Rating[p][kScoring], (coach.Offensive - 70) / 50.0);
            }
            AddCoachTerm(g.Rating[p][kExperience], (coach.Experience - 70) / 25.0);
        }
    }

    const std::uint8_t goalie = StartingGoalie(side);
    g.GoalieOnIce = goalie;
    // Both floors are applied after the coach terms, so the starting goalie keeps at least 7 in
    // speed and puck control.
    if (g.Rating[goalie][kSpeed] < 7) g.Rating[goalie][kSpeed] = 7;
    if (g.Rating[goalie][kPuckControl] < 7) g.Rating[goalie][kPuckControl] = 7;

    core::PlayerRec& starter = Player(side, goalie);
    // Worked example: endurance 8.0 after 40 games gives a limit of 0.8 x 0.9 x 40 = 28.8 games'
    // worth of minutes. A starter over that loses Rand(2) of condition. His ratings were already
    // taken from the old condition, but the dressed loop and FixPlaceFigures read the new one.
    if (starter.GP > 10) {
        const double minutesInGames = core::GoalieMinutes(starter) / 60.0;
        const double limit =
            (g.Rating[goalie][kEndurance] / 10.0) * 0.9 * (team.Wins + team.Losses + team.Ties);
        if (minutesInGames > limit)
            starter.Condition = static_cast<std::uint8_t>(std::max(0, starter.Condition - Rand(2)));
    }

    Dressed[side].clear();
    for (auto& places : dressedAt_[side]) places.clear();
    for (int p = 0; p < kPlaces; ++p) {
        core::PlayerRec& player = Player(side, p);
        if (!DressedAndHealthy(player)) continue;
        g.PlayerState[p] = kBench;
        // A condition of 0 is written back as 100 on the player record itself. This happens before
        // it becomes the game condition and the recovery cap.
        if (player.Condition == 0) player.Condition = 100;
        g.Condition[p] = player.Condition;
        Dressed[side].push_back(static_cast<std::uint8_t>(p));
        // A player whose position is outside kPositionCount is still dressed but is left out of
        // the by-position lists.
        if (player.Position < core::kPositionCount)
            dressedAt_[side][player.Position].push_back(static_cast<std::uint8_t>(p));
        // Marks every dressed place so the per-tick recovery loop visits it.
        ConditionLowered(side, p);
    }

    for (int p = 0; p < kPlaces; ++p) {
        const auto& r = g.Rating[p];
        std::uint8_t level = 0;
        // A discipline below 5 (or not a number) gives level 1. The level is 2 when intensity
        // exceeds 8.9, plus 1 when strength exceeds 7.9, so it runs from 0 to 3.
        if (!(r[kDiscipline] >= 5.0f)) {
            level = r[kIntensity] > 8.9f ? 2 : 1;
            if (r[kStrength] > 7.9f) ++level;
        }
        g.FightLevel[p] = level;
        // Only a dressed defenceman can take a defensive role by it.
        DefensiveDefenceman[side][p] =
            g.PlayerState[p] == kBench && Position(side, p) == kDefenceman &&
            core::OffenseRating(Player(side, p)) < core::DefenseRating(Player(side, p));
    }

    // Line-block entries come from files: anything but a roster place counts as an empty slot.
    for (int u = 0; u < 13; ++u)
        for (int s = 0; s < 5; ++s) {
            const std::uint8_t p = team.Lines[u][s];
            g.Lines[u][s] = p < kPlaces ? p : kNobody;
        }

    // Ratings were rewritten above, so any terms kept from before are dropped.
    for (int p = 0; p < kPlaces; ++p) RefreshTerms(side, p);  // computed when first needed
    FixPlaceFigures(side);

    PutLineOnIce(side, 0);
    // On a multi-day run, one game in five starts with a goalie change. The goalie of record is
    // taken only afterwards.
    if (session_.MultiDayRun && Rand(5) == 1) ChangeGoalie(side);
    g.GoalieOfRecord = g.GoalieOnIce;
}

// The recovery cap is the condition after the set-up changes. Bench recovery is endurance / 8, so
// 8.0 gives 1.0 per tick. Setting the drain aggression to INT_MIN means no stored drain matches
// any line aggression until it is worked out again.
void GameEngine::FixPlaceFigures(int side) {
    for (int p = 0; p < kPlaces; ++p) {
        conditionCap_[side][p] = Player(side, p).Condition;
        benchRecovery_[side][p] = GameTeam[side].Rating[p][kEndurance] / 8.0;
    }
    drainAggression_[side].fill(std::numeric_limits<int>::min());
}

// Without caching, the terms are computed on every call and never marked valid, so Terms computes
// them again each time. With caching, the session's PlaceTermsCache is created on first use and
// looked up by the rating array. The result stays valid until RefreshTerms.
const PlaceTerms& GameEngine::ComputeTerms(int side, int place) {
    PlaceTerms& terms = terms_[side][place];
    if (!cachePowers_) {
        terms = ComputePlaceTerms(GameTeam[side].Rating[place]);  // and made again at the next use
        return terms;
    }
    if (!session_.Powers) session_.Powers = std::make_unique<PlaceTermsCache>();
    terms = session_.Powers->Find(GameTeam[side].Rating[place]);
    termsValid_[side][place] = true;
    return terms;
}

}  // namespace tvk::sim

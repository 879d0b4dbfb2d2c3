// The season cycle end to end on fixture leagues: a short regular season through the runner,
// Start Playoffs, every round played to the champion, then Start New Season and the first game of
// the next season; top 16, 8 and 4, with and without division leaders seeded; and two seasons of a
// Modern league without the shoot-out.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeasonFixture.h"
#include "season/GameWindowCommands.h"
#include "season/NewSeason.h"
#include "season/PlayoffRounds.h"
#include "season/StartPlayoffs.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// One configuration of the season cycle: the fixture league to load, the playoff format, and
// whether division leaders are seeded.
struct Case {
    const char* name;
    tvk::testing::FixtureSpec spec;
    // Formats 0, 1 and 2 give playoff fields of 16, 8 and 4 teams (16 >> format at fieldSize).
    int format;
    bool leaders;
};

// Every team plays 2 x `rounds` games: against the teams 1 .. rounds places further on.
std::vector<std::pair<int, int>> ShortSeason(int teams, int rounds) {
    // Each pair is (visitor, home). Example: teams 4 and rounds 2 give (0,1),(1,2),(2,3),(3,0) and
    // then (0,2),(1,3),(2,0),(3,1), so each team plays 4 games.
    std::vector<std::pair<int, int>> games;
    for (int k = 1; k <= rounds; ++k)
        for (int t = 0; t < teams; ++t) games.emplace_back(t, (t + k) % teams);
    return games;
}

// The answers are queued before the command runs: Yes to the full-season question and No to
// setting team lines automatically.
void FullSeason(testing::PlayableLeague& league, GameWindowCommands& commands) {
    league.ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    // Load comes before FullSeason here and again after each new schedule write below.
    commands.Load();
    commands.FullSeason();
}

void PlayTheCycle(const Case& c) {
    SCOPED_TRACE(c.name);
    // The league has exactly the fixture's team count, so no rosters are repeated.
    testing::PlayableLeague league(c.spec.Teams, c.spec);
    core::LeagueState& state = *league.state;
    const int teams = c.spec.Teams;
    // Replaces the half-and-half conferences set by the PlayableLeague constructor with the
    // fixture's own alignment, which the seeding then uses.
    for (int t = 0; t < teams; ++t)
        state.Teams[t].Conference = league.fixture.Expected().Teams[t].Conference;
    state.League.PlayoffFormat = static_cast<std::uint8_t>(c.format);
    state.League.SeedDivisionLeaders = core::ToBool16(c.leaders);
    // Two rounds give each team four regular-season games.
    league.WriteSchedule(ShortSeason(teams, 2));

    // The seeds 41 and 7 fix the game results, so every run of a case plays the same games.
    testing::GameDesk desk(league, 41);
    platform::Random master(7);
    // These hooks share the state and the scripted ui, so their messages must be among the
    // expectations queued below.
    SeasonCycleHooks hooks(state, league.ui, master);
    testing::RecordingView view;
    GameWindowCommands commands(desk.services, hooks, view);

    // The regular season.
    FullSeason(league, commands);
    ASSERT_TRUE(league.ui.AllAnswered());
    // The full run must leave SeasonOver set, which is what StartPlayoffs works from.
    ASSERT_NE(state.League.SeasonOver, 0);

    // The playoffs.
    league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
    league.ui.ExpectMessage("Save Current League?", MsgResult::No);
    ASSERT_TRUE(StartPlayoffs(state, league.ui));
    // Example: format 0 leaves 16 teams not eliminated, format 1 leaves 8, and format 2 leaves 4.
    const int fieldSize = 16 >> c.format;
    EXPECT_EQ(std::count_if(state.Teams.begin(), state.Teams.begin() + teams,
                            [](const core::TeamRec& t) { return t.Eliminated == 0; }),
              fieldSize);
    league.ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    // The champion's message takes no answer and is matched on part of its text; the full text
    // "T<n> win the playoffs" is checked after the run.
    league.ui.ExpectMessage(" win the playoffs");
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::Yes);
    const std::filesystem::path rerated = league.fixture.AppDir() / "rerated.lge";
    // The re-rate's save dialog is given rerated.lge, and the file must exist once the playoffs
    // end.
    league.ui.ExpectSaveFile(rerated.string());
    commands.Load();
    commands.FullSeason();
    ASSERT_TRUE(league.ui.AllAnswered());
    // No message during the playoff run may report a game that could not be played.
    for (const std::string& text : league.ui.MessageTexts())
        EXPECT_EQ(text.find("No game could be played"), std::string::npos) << text;

    const core::PlayoffRec& playoffs = state.Playoffs;
    // Rounds below the format are never played and are skipped; for example, format 2 checks only
    // rounds 2 and 3. Round 3 is the final, with one series.
    for (int r = c.format; r <= 3; ++r)
        for (int s = 0; s < SeriesInRound(r); ++s) {
            EXPECT_NE(playoffs.SeriesOver[r][s], 0) << "round " << r << " series " << s;
            // Each series ends with exactly one side at 4 wins and the other below 4.
            EXPECT_EQ(std::max(playoffs.HighWins[r][s], playoffs.LowWins[r][s]), 4)
                << "round " << r << " series " << s;
            EXPECT_LT(std::min(playoffs.HighWins[r][s], playoffs.LowWins[r][s]), 4)
                << "round " << r << " series " << s;
        }
    std::vector<int> left;
    for (int t = 0; t < teams; ++t)
        if (state.Teams[t].Eliminated == 0) left.push_back(t);
    // Exactly one team must be left not eliminated.
    ASSERT_EQ(left.size(), 1u);
    const int champion = left.front();
    const int finalWinner =
        playoffs.HighWins[3][0] == 4 ? playoffs.HighSeed[3][0] : playoffs.LowSeed[3][0];
    EXPECT_EQ(champion, finalWinner);
    const std::vector<std::string> texts = league.ui.MessageTexts();
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "T" + std::to_string(champion) + " win the playoffs"),
        texts.end());
    EXPECT_EQ(state.League.SeasonComplete, core::kTrue16);
    EXPECT_EQ(state.League.InPlayoffs, 0);
    // The round counter ends at 5 minus the format: 5 for top 16, 4 for top 8 and 3 for top 4.
    EXPECT_EQ(state.Playoffs.Round, 5 - c.format);
    EXPECT_TRUE(std::filesystem::exists(rerated));

    // The next season: one game day advances the year once.
    league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
    // The save question comes only when the league is marked as changed.
    if (state.LeagueChanged) league.ui.ExpectMessage("Save Current League?", MsgResult::No);
    league.ui.ExpectSaveFile((league.fixture.AppDir() / "next.lge").string());
    ASSERT_TRUE(StartNewSeason(state, league.ui));
    ASSERT_TRUE(league.ui.AllAnswered());
    const int year = state.League.CurrentYear;
    // A new one-round schedule for the new season, loaded before the game days.
    league.WriteSchedule(ShortSeason(teams, 1));
    commands.Load();
    commands.OneGameDay();
    // The first game day moves CurrentYear on by one, and the second must not move it again.
    EXPECT_EQ(state.League.CurrentYear, year + 1);
    commands.OneGameDay();
    EXPECT_EQ(state.League.CurrentYear, year + 1);
}

TEST(SeasonCycleEndToEnd, FromTheRegularSeasonToTheNextSeason) {
    // Each case uses a different fixture seed (3 to 8) and covers every format with and without
    // seeded leaders.
    const Case cases[] = {
        {"top 16, thirty teams, division leaders", tvk::testing::ThirtyTeams(3), 0, true},
        {"top 16, sixteen teams", tvk::testing::SixteenTeams(4), 0, false},
        {"top 8, division leaders", tvk::testing::SixteenTeams(5), 1, true},
        {"top 8", tvk::testing::ThirtyTeams(6), 1, false},
        {"top 4, division leaders", tvk::testing::EightTeams(7), 2, true},
        {"top 4", tvk::testing::EightTeams(8), 2, false},
    };
    // The cases run one after another in a single test, and SCOPED_TRACE names the one that fails.
    for (const Case& c : cases) PlayTheCycle(c);
}

// Points by the Modern rule without the shoot-out, worked out here from the counters.
int ModernPoints(const core::TeamRec& t) {
    // Example: 10 wins, 3 overtime losses and 1 tie give 20 + 3 + 1 = 24 points.
    return 2 * t.Wins + t.OTLosses + t.Ties;
}

// After Start Playoffs, against the points each team had at the end of the regular season: the
// standings places, the first round's pairs (1 v 4, 2 v 3 in each conference, top 8) and the
// priority order, worst first, go by those points.
void ExpectSeededByModernPoints(const core::LeagueState& state, const std::vector<int>& points) {
    const int teams = state.League.NumTeams;
    // Seeds lists team numbers in standings order, best first.
    std::vector<int> seeds(state.Playoffs.Seeds.begin(), state.Playoffs.Seeds.begin() + teams);
    for (int k = 1; k < teams; ++k)
        EXPECT_GE(points[seeds[k - 1]], points[seeds[k]]) << "standings place " << k;
    int series = 0;
    for (int c = 0; c < 2; ++c) {
        std::vector<int> field;
        for (int team : seeds)
            if (state.Teams[team].Conference == c && field.size() < 4) field.push_back(team);
        for (int k = 0; k < 2; ++k, ++series) {
            // k = 0 pairs the conference's first and fourth teams, and k = 1 pairs the second and
            // third.
            EXPECT_EQ(state.Playoffs.HighSeed[1][series], field[k]) << "series " << series;
            EXPECT_EQ(state.Playoffs.LowSeed[1][series], field[3 - k]) << "series " << series;
        }
    }
    std::vector<int> byPriority(teams);
    // Turns each team's Priority into a list indexed by priority place.
    for (int t = 0; t < teams; ++t) byPriority[state.Teams[t].Priority] = t;
    for (int p = 1; p < teams; ++p) {
        const int before = byPriority[p - 1], after = byPriority[p];
        // Teams with the same elimination state must be ordered by rising points. Where the state
        // changes, the later team must be still in the playoffs, so every eliminated team comes
        // before every team still playing.
        if (state.Teams[before].Eliminated == state.Teams[after].Eliminated) {
            EXPECT_LE(points[before], points[after]) << "priority place " << p;
        } else {
            EXPECT_EQ(state.Teams[after].Eliminated, 0) << "priority place " << p;
        }
    }
}

// A Modern league without the shoot-out, two whole seasons. Every player starts with Experience
// 97 and Leadership 96, so two re-rates would take many of them past 99 without the limit.
TEST(SeasonCycleEndToEnd, AModernLeagueWithoutTheShootoutOverTwoSeasons) {
    const tvk::testing::FixtureSpec spec = tvk::testing::SixteenTeams(9);
    testing::PlayableLeague league(spec.Teams, spec);
    core::LeagueState& state = *league.state;
    const int teams = spec.Teams;
    for (int t = 0; t < teams; ++t) {
        state.Teams[t].Conference = league.fixture.Expected().Teams[t].Conference;
        // Each team has 50 roster places, which match team * 50 + place + 1 in Player; empty
        // places are skipped.
        for (int i = 0; i < 50; ++i) {
            core::PlayerRec p = league.Player(t, i);
            if (!core::HoldsPlayer(p)) continue;
            p.Experience = 97;
            p.Leadership = 96;
            league.SetPlayer(t, i, p);
        }
    }
    // PointSystem 1 with the shoot-out off is the rule that ModernPoints works out.
    state.League.PointSystem = 1;
    state.League.ShootoutOn = 0;
    // Format 1 gives the top 8, which matches the check of four teams per conference in
    // ExpectSeededByModernPoints.
    state.League.PlayoffFormat = 1;
    state.League.SeedDivisionLeaders = core::kFalse16;

    testing::GameDesk desk(league, 43);
    platform::Random master(9);
    SeasonCycleHooks hooks(state, league.ui, master);
    testing::RecordingView view;
    GameWindowCommands commands(desk.services, hooks, view);
    // Summed over both seasons, so a single season with overtime losses is enough to pass.
    int overtimeLosses = 0;
    for (int season = 1; season <= 2; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        // Four rounds give each team eight games in each season.
        league.WriteSchedule(ShortSeason(teams, 4));
        FullSeason(league, commands);
        ASSERT_TRUE(league.ui.AllAnswered());
        std::vector<int> points;
        for (int t = 0; t < teams; ++t) {
            // Points are read before StartPlayoffs, so the seeding is checked against the counters
            // at the end of the regular season.
            points.push_back(ModernPoints(state.Teams[t]));
            overtimeLosses += state.Teams[t].OTLosses;
        }

        league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
        league.ui.ExpectMessage("Save Current League?", MsgResult::No);
        ASSERT_TRUE(StartPlayoffs(state, league.ui));
        ExpectSeededByModernPoints(state, points);

        league.ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
        league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
        league.ui.ExpectMessage(" win the playoffs");
        league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::Yes);
        // The save name carries the season number: rerated1.lge and then rerated2.lge.
        league.ui.ExpectSaveFile(
            (league.fixture.AppDir() / ("rerated" + std::to_string(season) + ".lge")).string());
        commands.Load();
        commands.FullSeason();
        ASSERT_TRUE(league.ui.AllAnswered());
        ASSERT_EQ(state.League.SeasonComplete, core::kTrue16);

        // The second season stops after its playoffs, with no new season started.
        if (season == 2) break;
        league.ui.ExpectMessage("Start New Season", MsgResult::Yes);
        if (state.LeagueChanged) league.ui.ExpectMessage("Save Current League?", MsgResult::No);
        league.ui.ExpectSaveFile((league.fixture.AppDir() / "next.lge").string());
        ASSERT_TRUE(StartNewSeason(state, league.ui));
        ASSERT_TRUE(league.ui.AllAnswered());
    }
    EXPECT_GT(overtimeLosses, 0);  // the rule had overtime losses to count

    // Two seasons of development: every rating of every player within 0..99.
    std::vector<core::PlayerRec> players;
    // Reads records 1 to teams * 50, which covers every roster place of every team.
    league.Roster().ReadMany(1, teams * 50, players);
    for (std::size_t n = 0; n < players.size(); ++n) {
        if (!core::HoldsPlayer(players[n])) continue;
        for (std::size_t r = 0; r < core::kRatingCount; ++r)
            EXPECT_LE(players[n].*core::kRatingFields[r], 99) << players[n].Name << " rating " << r;
    }
}

}  // namespace
}  // namespace tvk::season

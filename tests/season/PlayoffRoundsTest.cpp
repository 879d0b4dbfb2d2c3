// The playoff rounds: a round's schedule, the pairs of the next round and the final, the check
// after a playoff day that closes decided series and moves on, and the end of the playoffs.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "core/records/RecordFile.h"
#include "schedule/ScheduleFile.h"
#include "season/PlayoffRounds.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// A 16-team first round with team s as high seed against team 15 - s, for s = 0 to 7, must come
// out as 56 records: seven games for each of the eight series, all scheduled even though a series
// may end early.
TEST(PlayoffRounds, TheFirstRoundOfATopSixteen) {
    core::LeagueState state;
    state.League.NumTeams = 16;
    state.Playoffs.Round = 1;
    for (int s = 0; s < 8; ++s) {
        state.Playoffs.HighSeed[0][s] = static_cast<std::uint8_t>(s);
        state.Playoffs.LowSeed[0][s] = static_cast<std::uint8_t>(15 - s);
    }
    const std::vector<core::ScheduleGameRec> games = PlayoffSchedule(state);
    ASSERT_EQ(games.size(), 56u);
    struct Block {
        int first, last;  // records
        bool highAtHome;
    };
    // Games 1 and 2 (records 1-16), 3 and 4 (17-32), 5 (33-40), 6 (41-48), 7 (49-56).
    for (const Block& b : {Block{1, 16, true}, Block{17, 32, false}, Block{33, 40, true},
                           Block{41, 48, false}, Block{49, 56, true}})
        for (int g = b.first; g <= b.last; ++g) {
            const core::ScheduleGameRec& game = games[g - 1];
            // Records cycle through the eight series, so record 20 is series (20 - 1) % 8 = 3.
            // Since HighSeed[0][s] is s here, team 3 is that series' high seed and team 12 its low
            // seed. Record 20 lies in the 17-32 block, so team 12 is at home.
            const int series = (g - 1) % 8;
            EXPECT_EQ(game.HomeTeam, b.highAtHome ? series : 15 - series) << "record " << g;
            EXPECT_EQ(game.AwayTeam, b.highAtHome ? 15 - series : series) << "record " << g;
            EXPECT_EQ(game.GameNumber, g);
            // Four records to a day, so each game number of the eight series spans two days:
            // record 20 falls on day 19 / 4 + 1 = 5.
            EXPECT_EQ(game.Day, (g - 1) / 4 + 1) << "record " << g;
            EXPECT_EQ(game.Played, 0);
            // An unplayed record carries no score and no overtime code.
            EXPECT_EQ(game.HomeScore + game.AwayScore + game.OvertimeCode, 0);
        }
}

// An 8-team fixture league in the playoffs, top 4: round index 2, T0 v T1 and T4 v T5.
struct PlayoffLeague : testing::PlayableLeague {
    // The round index counts rounds from a top 16 field. This top 4's first round (Round 1) is
    // therefore stored at index 2, and its final at index 3, as the final test shows.
    PlayoffLeague() {
        core::LeagueRec& lg = state->League;
        lg.PlayoffFormat = 2;
        lg.InPlayoffs = lg.SeasonOver = core::kTrue16;
        core::PlayoffRec& p = state->Playoffs;
        p.Round = 1;
        // The standings order puts T4 first and T0 second; this order later gives T4 home ice in
        // the final.
        const std::uint8_t seeds[8] = {4, 0, 5, 1, 2, 6, 3, 7};
        for (int k = 0; k < 8; ++k) p.Seeds[k] = seeds[k];
        p.HighSeed[2][0] = 0;
        p.LowSeed[2][0] = 1;
        p.HighSeed[2][1] = 4;
        p.LowSeed[2][1] = 5;
        // Teams outside the top 4 are marked out, so only the four playoff teams remain live.
        for (int t : {2, 3, 6, 7}) state->Teams[t].Eliminated = 1;
        EXPECT_TRUE(CreatePlayoffSchedule(*state).ok());
    }
    // Series s of round index r won by its high seed in the games of `records`.
    void HighSeedSweeps(int r, int s, const std::vector<int>& records) {
        // Each listed record is marked played with the high seed's score set to 3. The series
        // record is then set directly to a 4-win high-seed result with the low seed out, so
        // CheckPlayoffRound meets a decided series.
        for (int n : records) {
            core::ScheduleGameRec g = Game(n);
            g.Played = core::kTrue16;
            (g.HomeTeam == state->Playoffs.HighSeed[r][s] ? g.HomeScore : g.AwayScore) = 3;
            Schedule().Write(n, g);
        }
        state->Playoffs.HighWins[r][s] = 4;
        state->Playoffs.SeriesOver[r][s] = core::kTrue16;
        state->Teams[state->Playoffs.LowSeed[r][s]].Eliminated = 1;
    }
    // Reads the schedule working copy at SwapScxPath, the file CreatePlayoffSchedule writes.
    std::vector<core::ScheduleGameRec> Games() const {
        return schedule::ReadScheduleFile(schedule::SwapScxPath(*state));
    }
};

// Two series of seven give 14 records, interleaved by series. Record 1 is series 0 with T0 home
// and record 2 is series 1 with T4 home. Record 5, game 3 of series 0, goes to the low seed T1,
// following the 2-2-1-1-1 home pattern of the first test.
TEST(PlayoffRounds, CreatePlayoffScheduleReplacesTheSchedule) {
    PlayoffLeague league;
    core::LeagueState& state = *league.state;
    const std::vector<core::ScheduleGameRec> games = league.Games();
    ASSERT_EQ(games.size(), 14u);
    EXPECT_EQ(games[0].HomeTeam, 0);
    EXPECT_EQ(games[1].HomeTeam, 4);
    EXPECT_EQ(games[4].HomeTeam, 1);  // game 3 of series 0
    EXPECT_EQ(state.League.GamesPlayed, 0);
    EXPECT_EQ(state.League.ScheduleMade, core::kTrue16);

    // Without a schedule working copy the legacy one goes.
    std::filesystem::remove(schedule::SwapScxPath(state));
    // With the working copy gone and only the legacy SwapScd file present, a new schedule must
    // delete that file, write a fresh 14-record working copy and reset GamesPlayed from 5 to 0.
    tvk::testing::WriteFileBytes(state.SwapScd, "legacy");
    state.League.GamesPlayed = 5;
    ASSERT_TRUE(CreatePlayoffSchedule(state).ok());
    EXPECT_FALSE(std::filesystem::exists(state.SwapScd));
    EXPECT_EQ(league.Games().size(), 14u);
    EXPECT_EQ(state.League.GamesPlayed, 0);
}

// Series 0 owns the odd records, so its games 5 to 7 are records 9, 11 and 13. Once it is swept,
// those are closed as played with no score, while series 1's even records stay open. The round
// does not advance and no page hook fires.
TEST(PlayoffRounds, ASweptSeriesClosesItsLastThreeGames) {
    PlayoffLeague league;
    core::LeagueState& state = *league.state;
    testing::EventLog log;
    testing::LoggingHooks hooks(log);
    testing::GameDesk desk(league);
    platform::Random random(1);
    // Series 0 is records 1, 3, 5, ..., 13; its first four games are played.
    league.HighSeedSweeps(2, 0, {1, 3, 5, 7});
    CheckPlayoffRound(state, league.ui, random, desk.session, hooks);
    const std::vector<core::ScheduleGameRec> games = league.Games();
    ASSERT_EQ(games.size(), 14u);
    for (int n : {9, 11, 13}) {
        EXPECT_EQ(games[n - 1].Played, core::kTrue16) << n;
        EXPECT_EQ(games[n - 1].HomeScore + games[n - 1].AwayScore, 0) << n;
    }
    for (int n = 2; n <= 14; n += 2) EXPECT_EQ(games[n - 1].Played, 0) << n;
    EXPECT_EQ(state.Playoffs.Round, 1);
    EXPECT_TRUE(log.empty());
}

// When both series are decided, one check must write the pages once, advance Round to 2 and build
// the final at round index 3. It replaces the 14 records with the final's 7 and resets GamesPlayed
// from 8 to 0.
TEST(PlayoffRounds, TheRoundEndsWhenItsLastSeriesIsDecidedAndTheFinalFollows) {
    PlayoffLeague league;
    core::LeagueState& state = *league.state;
    testing::EventLog log;
    testing::LoggingHooks hooks(log);
    testing::GameDesk desk(league);
    platform::Random random(1);
    league.HighSeedSweeps(2, 0, {1, 3, 5, 7});
    league.HighSeedSweeps(2, 1, {2, 4, 6, 8});
    state.League.GamesPlayed = 8;
    CheckPlayoffRound(state, league.ui, random, desk.session, hooks);

    EXPECT_EQ(log, (testing::EventLog{"pages"}));
    EXPECT_EQ(state.Playoffs.Round, 2);
    // T4 stands first in the standings: home ice in the final.
    EXPECT_EQ(state.Playoffs.HighSeed[3][0], 4);
    EXPECT_EQ(state.Playoffs.LowSeed[3][0], 0);
    const std::vector<core::ScheduleGameRec> games = league.Games();
    ASSERT_EQ(games.size(), 7u);
    // Game 3 goes to the low seed's rink, here T0's.
    EXPECT_EQ(games[2].HomeTeam, 0);  // game 3
    EXPECT_EQ(state.League.GamesPlayed, 0);
    EXPECT_FALSE(desk.session.SeasonEnded);

    // The final won by T0: the playoffs are complete.
    for (int n = 1; n <= 4; ++n) {
        core::ScheduleGameRec g = league.Game(n);
        g.Played = core::kTrue16;
        (g.HomeTeam == 0 ? g.HomeScore : g.AwayScore) = 2;
        league.Schedule().Write(n, g);
    }
    state.Playoffs.LowWins[3][0] = 4;
    state.Playoffs.SeriesOver[3][0] = core::kTrue16;
    state.Teams[4].Eliminated = 1;
    // The re-rate menu item is hidden first, so the end of the playoffs can be seen making it
    // visible again.
    state.Menus.Hide("ReRatePlayers");
    // The messages are expected in this order: the winner's announcement, the re-rate question
    // answered No, a note about the re-rate option, then a save dialog answered with an empty
    // name.
    league.ui.ExpectMessage("T0 win the playoffs");
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::No);
    league.ui.ExpectMessage("The option to rerate your players");
    league.ui.ExpectSaveFile("");
    CheckPlayoffRound(state, league.ui, random, desk.session, hooks);
    EXPECT_TRUE(league.ui.AllAnswered());
    // Box 3 is the save dialog, worded for saving the re-rated league.
    EXPECT_EQ(league.ui.Boxes()[0].title, "Playoffs Complete");
    EXPECT_EQ(league.ui.Boxes()[3].text, "Save Rerated League as a New Name");
    // The second check writes the pages again, so the log holds two entries.
    EXPECT_EQ(log, (testing::EventLog{"pages", "pages"}));
    // Round 3 is one past the final. With it, the season is complete, the season-over and
    // in-playoffs flags are cleared and the session is told the season ended.
    EXPECT_EQ(state.Playoffs.Round, 3);
    EXPECT_EQ(state.League.SeasonComplete, core::kTrue16);
    EXPECT_EQ(state.League.SeasonOver, 0);
    EXPECT_EQ(state.League.InPlayoffs, 0);
    EXPECT_TRUE(desk.session.SeasonEnded);
    // The Playoffs menu is disabled, while every off-season command listed below is enabled.
    EXPECT_TRUE(state.Menus.Visible("ReRatePlayers"));
    EXPECT_FALSE(state.Menus.Enabled("Playoffs"));
    for (const char* item : {"NewSeason", "EntryDraft", "cmdSchedule", "ImportLeague",
                             "UpdateStats", "CheckWaivers", "align", "RevSched", "Trade"})
        EXPECT_TRUE(state.Menus.Enabled(item)) << item;
    EXPECT_TRUE(state.LeagueChanged);
}

// Sixteen teams after round 1 of a top 16: conference 0 is teams 0-7, conference 1 teams 8-15.
core::LeagueState SecondRound(bool seedLeaders) {
    // Standings place k is team k. The survivors are teams 1, 2, 5 and 6 in conference 0, and 8,
    // 10, 12 and 14 in conference 1.
    core::LeagueState state;
    state.League.NumTeams = 16;
    state.League.SeedDivisionLeaders = core::ToBool16(seedLeaders);
    state.Playoffs.Round = 2;
    for (int k = 0; k < 16; ++k) {
        state.Playoffs.Seeds[k] = static_cast<std::uint8_t>(k);
        state.Teams[k].Conference = k < 8 ? 0 : 1;
        state.Teams[k].Eliminated = 1;
    }
    for (int t : {1, 2, 5, 6, 8, 10, 12, 14}) state.Teams[t].Eliminated = 0;
    // SeedFlags is indexed by standings place; with places equal to team numbers, this marks teams
    // 0 and 5 as division leaders.
    state.Playoffs.SeedFlags[0] = state.Playoffs.SeedFlags[5] = core::kTrue16;
    return state;
}

// Reads the first `series` pairs of round index r as (high seed, low seed).
std::vector<std::pair<int, int>> Pairs(const core::LeagueState& state, int r, int series) {
    std::vector<std::pair<int, int>> pairs;
    for (int s = 0; s < series; ++s)
        pairs.emplace_back(state.Playoffs.HighSeed[r][s], state.Playoffs.LowSeed[r][s]);
    return pairs;
}

// Round index 1 is a top 16's second round, where each conference's four survivors play first v
// fourth and second v third. With leaders first, conference 0 orders 5, 1, 2, 6, giving (5, 6) and
// (1, 2). Without, the standings order 1, 2, 5, 6 gives (1, 6) and (2, 5).
TEST(PlayoffRounds, NextRoundPairsInStandingsOrderWithSurvivingLeadersFirst) {
    // Team 5 led its division and survived; team 0, the other leader, is out.
    core::LeagueState leaders = SecondRound(true);
    ASSERT_TRUE(NextRoundMatchups(leaders));
    EXPECT_EQ(Pairs(leaders, 1, 4),
              (std::vector<std::pair<int, int>>{{5, 6}, {1, 2}, {8, 14}, {10, 12}}));
    core::LeagueState plain = SecondRound(false);
    ASSERT_TRUE(NextRoundMatchups(plain));
    EXPECT_EQ(Pairs(plain, 1, 4),
              (std::vector<std::pair<int, int>>{{1, 6}, {2, 5}, {8, 14}, {10, 12}}));

    // Too few teams left in a conference: nothing is paired.
    core::LeagueState broken = SecondRound(false);
    // Conference 0 is left with three survivors, so the call fails and the first slot keeps its
    // default (0, 0).
    broken.Teams[6].Eliminated = 1;
    EXPECT_FALSE(NextRoundMatchups(broken));
    EXPECT_EQ(Pairs(broken, 1, 1), (std::vector<std::pair<int, int>>{{0, 0}}));
}

// The higher-placed winner gets home ice. Team 8 (place 0) is above team 0 (place 1), team 0
// (place 1) above team 9 (place 2), and team 10 (place 4) above team 3 (place 7).
TEST(PlayoffRounds, TheFinalGivesHomeIceByStandingsPlace) {
    // Standings places alternate between the conferences: team 8 + i at place 2i, team i at
    // place 2i + 1. A division-leader flag plays no part in the final.
    struct Case {
        int winner0, winner1, high;
    };
    for (const Case& c : {Case{0, 8, 8}, Case{0, 9, 0}, Case{3, 10, 10}}) {
        core::LeagueState state = SecondRound(true);
        state.Playoffs.Round = 4;  // round index 3 in a top 16
        for (int i = 0; i < 8; ++i) {
            state.Playoffs.Seeds[2 * i] = static_cast<std::uint8_t>(8 + i);
            state.Playoffs.Seeds[2 * i + 1] = static_cast<std::uint8_t>(i);
        }
        for (int t = 0; t < 16; ++t)
            state.Teams[t].Eliminated = t == c.winner0 || t == c.winner1 ? 0 : 1;
        // Every place except the expected high seed's is flagged, so if flags counted, the other
        // winner would get home ice.
        for (int k = 0; k < 16; ++k)
            state.Playoffs.SeedFlags[k] = core::ToBool16(state.Playoffs.Seeds[k] != c.high);
        ASSERT_TRUE(NextRoundMatchups(state));
        EXPECT_EQ(state.Playoffs.HighSeed[3][0], c.high) << c.winner0 << " v " << c.winner1;
        EXPECT_EQ(state.Playoffs.LowSeed[3][0], c.high == c.winner0 ? c.winner1 : c.winner0);
    }
}

}  // namespace
}  // namespace tvk::season

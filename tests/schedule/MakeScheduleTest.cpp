// The schedule making run: complete runs over many alignments, refusals, and failures that leave
// the league as it was.
#include <gtest/gtest.h>

#include "AlignedLeague.h"
#include "core/MainCommands.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordCodec.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleFile.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using tvk::testing::ReadFileBytes;
using tvk::testing::TempDir;
using tvk::testing::WriteFileBytes;
using Sizes = std::vector<std::vector<int>>;

// A league aligned in memory inside a temporary program folder, and one run's services.
struct Maker {
    TempDir dir;
    std::unique_ptr<core::LeagueState> state;
    platform::ScriptedUi ui;
    platform::Random master;
    platform::FixedClock clock{platform::DateTime{2026, 3, 2, 10, 0, 0}};
    AllotLog log{dir.Path()};
    LeagueRunServices services{ui};
    ScheduleTables tables;

    // Members are built in declaration order, so dir exists before log takes its path and ui
    // exists before services binds to it. The seed feeds master, the only source of draws, so
    // equal seeds give equal schedules.
    explicit Maker(const Sizes& sizes, std::uint64_t seed = 1, std::vector<int> numbers = {})
        : state(testing::AlignedLeague(sizes, std::move(numbers))), master(seed) {
        // AppDir is set before SetWorkingCopyPaths so that the working copy paths, Swap() among
        // them, lie inside the temporary folder.
        state->AppDir = dir.Path();
        core::SetWorkingCopyPaths(*state);
        // The legacy files the tests plant, league.scd and its kept copy, share this base name and
        // folder.
        state->LastLeague = dir / "league";
        state->Teams[0].Wins = 5;  // a season figure the league reset zeroes
        // Disabled here so that a complete run can be seen to enable it, while a refused or failed
        // run leaves it off.
        state->Menus.Disable("PlayGames");
    }
    // A negative dayTarget or variance means the defaults n / 5 and n / 4; for 16 teams that is a
    // day target of 3 and a variance of 4.
    RunResult Run(MatchupCounts counts, const std::string& gamesPerTeam, int dayTarget = -1,
                  int variance = -1) {
        int n = state->League.NumTeams;
        MakerSettings settings{counts, gamesPerTeam, dayTarget < 0 ? n / 5 : dayTarget,
                               variance < 0 ? n / 4 : variance};
        // A fresh context per run, over the maker's state, ui, random source, fixed clock, log and
        // services.
        MakerContext ctx{*state, ui, master, clock, log, services};
        return MakeSchedule(ctx, settings, tables);
    }
    // The schedule working copy that a complete run writes and the checks read back.
    fs::path Swap() const { return dir / "swp.scx"; }
};

// What a complete schedule must hold: every team its games, half of them at home, game numbers
// equal to record numbers, and no game of a team against itself.
void ExpectCompleteSchedule(const Maker& m, int gamesPerTeam, const std::string& what) {
    const int n = m.state->League.NumTeams;
    std::vector<core::ScheduleGameRec> games = ReadScheduleFile(m.Swap());
    // Each game counts for two teams, so 16 teams at 42 games each hold 16 * 42 / 2 = 336 games.
    ASSERT_EQ(static_cast<int>(games.size()), n * gamesPerTeam / 2) << what;
    std::vector<int> played(n), home(n);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const core::ScheduleGameRec& g = games[i];
        // ASSERT stops here so that a team number out of range is never used to index played or
        // home.
        ASSERT_TRUE(g.HomeTeam < n && g.AwayTeam < n && g.HomeTeam != g.AwayTeam) << what;
        // Game numbers run 1, 2, 3 and so on, in file order.
        EXPECT_EQ(g.GameNumber, static_cast<int>(i) + 1) << what;
        EXPECT_EQ(g.Played, 0);
        ++played[g.HomeTeam];
        ++played[g.AwayTeam];
        ++home[g.HomeTeam];
    }
    for (int t = 0; t < n; ++t) {
        EXPECT_EQ(played[t], gamesPerTeam) << what << " team " << t;
        // Half of each team's games at home needs an even count, which the refused-input test
        // checks is demanded.
        EXPECT_EQ(home[t], gamesPerTeam / 2) << what << " team " << t;
    }
    const core::LeagueRec& lg = m.state->League;
    EXPECT_EQ(lg.TotalGames, n * gamesPerTeam / 2) << what;
    EXPECT_EQ(lg.ScheduleMade, core::kTrue16) << what;
    EXPECT_EQ(lg.GamesPlayed, 0);
    EXPECT_TRUE(m.state->LeagueChanged);
    // Wins was set to 5 by the Maker constructor, so 0 shows the reset ran.
    EXPECT_EQ(m.state->Teams[0].Wins, 0) << "the season figures are reset";
    EXPECT_TRUE(m.state->Menus.Enabled("PlayGames"));
}

TEST(MakeSchedule, SixteenTeamsFortyTwoGames) {
    Maker m({{4, 4}, {4, 4}});
    // Season flags set beforehand so that the run can be seen to clear each of them.
    m.state->League.SeasonOver = core::kTrue16;
    m.state->League.InPlayoffs = core::kTrue16;
    m.state->League.SpareSeasonFlag = 3;
    m.state->League.ExpansionPending = core::kTrue16;  // the expansion teams are in the schedule
    // Makes the expansion draft item visible, so the run can be seen to hide and disable it.
    core::ShowExpansionDraftItem(*m.state);
    m.ui.ExpectMessage("Schedule is complete");
    ASSERT_EQ(m.Run({6, 2, 2}, "42"), RunResult::Complete);
    ExpectCompleteSchedule(m, 42, "16 teams");
    EXPECT_EQ(m.state->League.ExpansionPending, 0);
    EXPECT_FALSE(m.state->Menus.Visible("ExpansionDraft"));
    EXPECT_FALSE(m.state->Menus.Enabled("ExpansionDraft"));
    EXPECT_EQ(m.state->League.TotalGames, 336);
    EXPECT_EQ(m.state->League.SeasonOver, 0);
    EXPECT_EQ(m.state->League.InPlayoffs, 0);
    EXPECT_EQ(m.state->League.SpareSeasonFlag, 0);
    // 672 is twice the 336 games; the bar ends full.
    EXPECT_EQ(m.ui.ProgressMax(), 672);
    EXPECT_EQ(m.ui.ProgressValue(), 672);
    EXPECT_EQ(m.ui.Boxes().back().title, "");  // the application's title
    // The temporary file of the write is gone after a complete run.
    EXPECT_FALSE(fs::exists(m.dir / "swp.scx.new"));
}

TEST(MakeSchedule, SameSeedSameSchedule) {
    std::string first, second, other;
    // Two runs on seed 5 and one on seed 6; each pair points at the string that receives that
    // run's file bytes.
    for (auto [seed, out] : {std::pair{5u, &first}, {5u, &second}, {6u, &other}}) {
        Maker m({{4, 4}, {4, 4}}, seed);
        m.ui.ExpectMessage("Schedule is complete");
        ASSERT_EQ(m.Run({6, 2, 2}, "42"), RunResult::Complete);
        *out = ReadFileBytes(m.Swap());
    }
    // Equal seeds must give byte-for-byte equal files, and a different seed a different schedule.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

// Divisions of equal size, 8 to 48 teams, even match-up counts, even games per team from the
// minimum up; team numbers in alignment order and reversed.
TEST(MakeSchedule, EqualDivisionsAlwaysGiveASchedule) {
    const MatchupCounts countSets[] = {{6, 2, 2}, {2, 0, 0}, {4, 2, 0}, {2, 4, 2}, {8, 0, 4}};
    int runs = 0;
    // Two conferences of 2 or 3 divisions; n = 2 * divisions * size, so sizes run 2 to 12 with 2
    // divisions (8 to 48 teams) and 2 to 8 with 3 (12 to 48).
    for (int divisions : {2, 3})
        for (int size = 2; 2 * divisions * size <= 50; ++size) {
            const int n = 2 * divisions * size;
            Sizes sizes(2, std::vector<int>(divisions, size));
            for (const MatchupCounts& counts : countSets) {
                // A throwaway league, used only to read the minimum games for this alignment and
                // these counts.
                Maker probe(sizes);
                // Dereferenced on the premise that every count set here has a minimum.
                const int minimum = *CalcMinGames(AlignmentOf(*probe.state), counts);
                for (int extra : {0, 2, 8}) {
                    // At least 2 games, then the minimum alone, plus 2, plus 8; any total above
                    // 112 is skipped.
                    const int gp = std::max(minimum, 2) + extra;
                    if (gp > 110 + 2) continue;
                    std::vector<int> numbers;
                    // On odd runs team k gets number n - 1 - k, so the numbering is reversed.
                    if ((runs % 2) == 1)
                        for (int k = 0; k < n; ++k) numbers.push_back(n - 1 - k);
                    // The seed grows with each run, so every run draws differently.
                    Maker m(sizes, 100 + runs, numbers);
                    const std::string what = std::to_string(n) + " teams, " +
                                             std::to_string(counts.IntraDivision) + "/" +
                                             std::to_string(counts.InterDivision) + "/" +
                                             std::to_string(counts.InterConference) + ", " +
                                             std::to_string(gp) + " games";
                    // Message boxes not scripted are answered OK, so the check rests on the result
                    // and the file.
                    m.ui.SetAcceptUnexpectedOkBoxes(true);
                    // On failure the last message shown is printed with the case.
                    EXPECT_EQ(m.Run(counts, std::to_string(gp)), RunResult::Complete)
                        << what << " "
                        << (m.ui.MessageTexts().empty() ? "" : m.ui.MessageTexts().back());
                    ExpectCompleteSchedule(m, gp, what);
                    ++runs;
                }
            }
        }
}

// The default counts on balanced alignments whose divisions differ by one team.
TEST(MakeSchedule, DefaultCountsOnUnevenBalancedAlignments) {
    // Each alignment has conferences whose divisions differ by at most one team.
    const Sizes alignments[] = {
        {{5, 4}, {4, 4}},       {{3, 3, 2}, {3, 3, 3}}, {{4, 4, 3}, {4, 4, 4}},
        {{5, 5}, {5, 4}},       {{2, 1, 1}, {2, 2}},    {{7, 7}, {7, 6}},
        {{9, 8, 8}, {9, 8, 8}}, {{7, 7, 6}, {7, 7, 7}}, {{6, 5, 5}, {6, 6, 5}},
    };
    int seed = 1;
    for (const Sizes& sizes : alignments)
        for (int extra : {0, 4}) {
            Maker m(sizes, seed++);
            // The minimum for the default counts, then 4 games more.
            const int gp = *CalcMinGames(AlignmentOf(*m.state), {6, 2, 2}) + extra;
            const std::string what = ::testing::PrintToString(sizes) + " " + std::to_string(gp);
            m.ui.ExpectMessage("Schedule is complete");
            EXPECT_EQ(m.Run({6, 2, 2}, std::to_string(gp)), RunResult::Complete) << what;
            ExpectCompleteSchedule(m, gp, what);
        }
}

// The league record, the working copy and the legacy file of a league that has a schedule.
struct Before {
    std::vector<std::uint8_t> league;
    std::string swap, scd;
    bool changed;
};

// Puts a played-into schedule in place, with the flags, counts and files a run would have to
// reset.
void GiveExistingSchedule(Maker& m) {
    core::LeagueRec& lg = m.state->League;
    lg.ScheduleMade = core::kTrue16;
    lg.SeasonOver = core::kTrue16;
    lg.InPlayoffs = core::kTrue16;
    lg.GamesPlayed = 17;
    lg.TotalGames = 40;
    lg.SpareSeasonFlag = 5;
    // Cleared so that a run which changes nothing can be seen to leave it false.
    m.state->LeagueChanged = false;
    // 40 records of 31 bytes, matching TotalGames, filled with one repeated byte so any rewrite
    // shows.
    WriteFileBytes(m.Swap(), std::string(40 * 31, '\x05'));
    WriteFileBytes(m.dir / "league.scd", std::string(60, '\x01'));
}

// Captures the encoded league record, both files' bytes and the changed flag before a run.
Before Snapshot(const Maker& m) {
    return {core::Encode(m.state->League), ReadFileBytes(m.Swap()),
            ReadFileBytes(m.dir / "league.scd"), m.state->LeagueChanged};
}

void ExpectUnchanged(const Maker& m, const Before& before) {
    EXPECT_EQ(core::Encode(m.state->League), before.league);
    EXPECT_EQ(ReadFileBytes(m.Swap()), before.swap);
    EXPECT_EQ(ReadFileBytes(m.dir / "league.scd"), before.scd);
    // No kept copy of the legacy file is made.
    EXPECT_FALSE(fs::exists(m.dir / "league.scdold"));
    EXPECT_FALSE(fs::exists(m.dir / "swp.scx.new"));
    EXPECT_EQ(m.state->LeagueChanged, before.changed);
    // Still the 5 set by the Maker constructor.
    EXPECT_EQ(m.state->Teams[0].Wins, 5);
    EXPECT_FALSE(fs::exists(m.state->SwapRos)) << "no team was reset";
    EXPECT_FALSE(m.state->Menus.Enabled("PlayGames"));
}

TEST(MakeSchedule, FailedAllotmentChangesNothing) {
    // Uneven divisions with the counts {2, 4, 0} and 10 games, for which the allotment is expected
    // to fail.
    Maker m({{2, 2}, {2, 1, 1}});
    GiveExistingSchedule(m);
    const Before before = Snapshot(m);
    // The reset question is answered yes, so the failure comes after consent and must still change
    // nothing.
    m.ui.ExpectMessage("This will reset the current league.", MsgResult::Yes);
    m.ui.ExpectMessage("Attempt to allot a set of games failed.");
    EXPECT_EQ(m.Run({2, 4, 0}, "10"), RunResult::AllotFailed);
    EXPECT_EQ(m.ui.Boxes().back().title, "Game Allotment Failed");
    // The allotment fails before any progress is shown.
    EXPECT_FALSE(m.ui.ProgressShown());
    ExpectUnchanged(m, before);
}

TEST(MakeSchedule, FailedPlacementChangesNothingAndNamesTheGame) {
    // Divisions of 2, 1 and 1 teams with the counts {3, 1, 1} and 10 games, for which placement is
    // expected to fail.
    Maker m({{2, 1, 1}, {2, 1, 1}});
    GiveExistingSchedule(m);
    const Before before = Snapshot(m);
    m.ui.ExpectMessage("This will reset the current league.", MsgResult::Yes);
    m.ui.ExpectMessage(
        " in a game day without conflict.\rYou must change your schedule parameters");
    EXPECT_EQ(m.Run({3, 1, 1}, "10"), RunResult::PlaceFailed);
    const std::string text = m.ui.MessageTexts().back();
    // rfind from position 0 tests that the text starts with the quoted words; the game named in
    // between is not checked.
    EXPECT_EQ(text.rfind("Scheduler is unable to place game  ", 0), 0u) << text;
    EXPECT_EQ(m.ui.Boxes().back().title, "Make Schedule Error");
    ExpectUnchanged(m, before);
}

TEST(MakeSchedule, UnwritableScheduleChangesNothing) {
    Maker m({{4, 4}, {4, 4}});
    GiveExistingSchedule(m);
    const Before before = Snapshot(m);
    // A folder that holds an entry, at the temporary file's name, makes writing that file fail.
    fs::create_directories(m.dir / "swp.scx.new" / "blocked");
    m.ui.ExpectMessage("This will reset the current league.", MsgResult::Yes);
    m.ui.ExpectMessage("The new schedule could not be written to");
    EXPECT_EQ(m.Run({6, 2, 2}, "42"), RunResult::WriteFailed);
    // The blocking folder is removed so that ExpectUnchanged's check that swp.scx.new does not
    // exist can hold.
    fs::remove_all(m.dir / "swp.scx.new");
    ExpectUnchanged(m, before);
}

TEST(MakeSchedule, RefusedInputsChangeNothingAndAskNothing) {
    struct Case {
        Sizes sizes;
        std::string gamesPerTeam;
        std::string messagePart;
        RunResult result;
    };
    // Divisions of 5 and 4 or 5 and 3 are refused as unbalanced; an empty, non-numeric, zero or
    // 256 total is refused as not whole, and 43 as odd.
    const Case cases[] = {
        {{{5, 5}, {4, 4}}, "42", "Your league is currently unbalanced.", RunResult::Unbalanced},
        {{{5, 3}, {4, 4}}, "42", "Your league is currently unbalanced.", RunResult::Unbalanced},
        {{{4, 4}, {4, 4}}, "", "Total GP/Team must be a whole number", RunResult::BadGamesPerTeam},
        {{{4, 4}, {4, 4}},
         "4x",
         "Total GP/Team must be a whole number",
         RunResult::BadGamesPerTeam},
        {{{4, 4}, {4, 4}}, "0", "Total GP/Team must be a whole number", RunResult::BadGamesPerTeam},
        {{{4, 4}, {4, 4}},
         "256",
         "Total GP/Team must be a whole number",
         RunResult::BadGamesPerTeam},
        {{{4, 4}, {4, 4}},
         "43",
         "Total GP/Team must be an even number",
         RunResult::BadGamesPerTeam},
    };
    for (const Case& c : cases) {
        Maker m(c.sizes);
        GiveExistingSchedule(m);
        const Before before = Snapshot(m);
        m.ui.ExpectMessage(c.messagePart);
        EXPECT_EQ(m.Run({6, 2, 2}, c.gamesPerTeam), c.result) << c.gamesPerTeam;
        EXPECT_EQ(m.ui.Boxes().back().title, "Make Schedule");
        EXPECT_EQ(m.ui.Boxes().back().icon, platform::MsgIcon::Critical);
        EXPECT_FALSE(m.ui.ProgressShown());
        // No log file exists, as the refusal comes before any allotment.
        EXPECT_FALSE(fs::exists(m.log.Path()));
        ExpectUnchanged(m, before);
    }
}

TEST(MakeSchedule, NoToTheQuestionKeepsTheSchedule) {
    Maker m({{4, 4}, {4, 4}});
    GiveExistingSchedule(m);
    const Before before = Snapshot(m);
    m.ui.ExpectMessage(
        "This will reset the current league. All schedule information and "
        "accumulated stats will be lost. Continue?",
        MsgResult::No);
    EXPECT_EQ(m.Run({6, 2, 2}, "42"), RunResult::Declined);
    // The first box shown is the question, with Yes and No buttons.
    EXPECT_EQ(m.ui.Boxes()[0].buttons, platform::MsgButtons::YesNo);
    ExpectUnchanged(m, before);
}

// The legacy file is kept as a new file: an older kept copy is replaced, and a link planted at
// the kept copy's name is replaced too, never written through.
TEST(MakeSchedule, LegacyFileIsKeptAsScdoldInTheSpellingThatExists) {
    // Each case gives the legacy spelling, any older kept copy, and the name the kept copy must
    // have afterwards.
    struct Case {
        const char* legacy;  // the legacy file's name
        const char* older;   // an older kept copy, or nullptr
        bool olderIsLink;    // the older kept copy is a link to a file outside the league
        const char* kept;    // the kept copy's name afterwards
    } cases[] = {
        {"league.scd", "league.scdold", false, "league.scdold"},
        {"league.SCD", nullptr, false, "league.scdold"},
        {"league.SCD", "league.SCDOLD", false, "league.SCDOLD"},
        {"league.scd", "league.scdold", true, "league.scdold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.legacy) + (c.olderIsLink ? ", a link kept" : ""));
        Maker m({{4, 4}, {4, 4}});
        GiveExistingSchedule(m);
        // The default lowercase file is removed, so that only the case's spelling exists.
        fs::remove(m.dir / "league.scd");
        WriteFileBytes(m.dir / c.legacy, std::string(60, '\x01'));
        const fs::path outside = m.dir / "outside.txt";
        if (c.olderIsLink) {
            WriteFileBytes(outside, "not the league's");
            // A link at the kept copy's name that points to a file outside the league.
            fs::create_symlink(outside, m.dir / c.older);
        } else if (c.older) {
            WriteFileBytes(m.dir / c.older, "older copy");
        }
        m.ui.ExpectMessage("This will reset the current league.", MsgResult::Yes);
        m.ui.ExpectMessage("Schedule is complete");
        ASSERT_EQ(m.Run({6, 2, 2}, "42"), RunResult::Complete);
        EXPECT_FALSE(fs::exists(m.dir / c.legacy));
        // symlink_status does not follow links, so a link left in place would fail this.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m.dir / c.kept)));
        // The kept copy holds the legacy file's bytes.
        EXPECT_EQ(ReadFileBytes(m.dir / c.kept), std::string(60, '\x01'));
        if (c.olderIsLink) {
            // The link's target was not written through.
            EXPECT_EQ(ReadFileBytes(outside), "not the league's");
        }
        // Only the schedule's own files and the kept copy: no second spelling of either.
        int legacyFiles = 0;
        for (const auto& entry : fs::directory_iterator(m.dir.Path()))
            if (entry.path().stem() == "league") ++legacyFiles;
        EXPECT_EQ(legacyFiles, 1);
        ExpectCompleteSchedule(m, 42, "replacing a schedule");
        EXPECT_EQ(m.state->League.SeasonOver, 0);
        EXPECT_EQ(m.state->League.InPlayoffs, 0);
    }
}

}  // namespace
}  // namespace tvk::schedule

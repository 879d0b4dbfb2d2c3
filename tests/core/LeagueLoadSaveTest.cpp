// Loading and saving a league: byte-exact round trip, the normalisations of the load, the file
// faults it reports, the partial file set of the team-manager editions, and all-or-nothing saves.
#include <gtest/gtest.h>

#include <functional>

#include "LeagueFileFixture.h"
#include "core/FileTransaction.h"
#include "core/LeagueFiles.h"
#include "core/LeagueLoad.h"
#include "core/LeagueSave.h"
#include "core/MainCommands.h"
#include "core/Settings.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "platform/ui/ScriptedUi.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using platform::ScriptedUi;
using test::Ext;
using test::Fixture;
using test::Snapshot;
using test::TakeSnapshot;
using testing::MiniLeagueSpec;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// Runs once outside and once inside the playoffs; an unedited league must come back identical file
// for file, and an empty box list shows that neither the load nor the save raised a message.
TEST(LeagueLoadSave, LoadAndSaveWithoutEditsKeepsEveryFileByteForByte) {
    for (bool inPlayoffs : {false, true}) {
        Fixture f(MiniLeagueSpec{.inPlayoffs = inPlayoffs});
        Snapshot before = TakeSnapshot(f.base.parent_path());
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        EXPECT_EQ(f.state.League.NumTeams, 4);
        EXPECT_FALSE(f.state.LeagueChanged);
        EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before) << "in playoffs: " << inPlayoffs;
        EXPECT_TRUE(f.ui.Boxes().empty());
    }
}

// Repeats the round trip on fixture leagues of 8, 16 and 30 teams, loaded through LoadLg with
// default services rather than the small Fixture.
TEST(LeagueLoadSave, TheFixtureLeaguesSurviveALoadAndSaveUnchanged) {
    for (const testing::FixtureSpec& spec :
         {testing::EightTeams(3), testing::SixteenTeams(4), testing::ThirtyTeams(5)}) {
        testing::FixtureLeague fixture(spec);
        Snapshot before = TakeSnapshot(fixture.AppDir());
        LeagueState state = testing::MiniState(fixture.AppDir());
        ScriptedUi ui;
        LoadServices services;
        ASSERT_EQ(LoadLg(state, ui, services, fixture.Base()), LoadResult::Loaded);
        EXPECT_EQ(state.League.NumTeams, spec.Teams);
        // SaveLg writes to state.LastLeague, so it is pointed at the fixture's base name before
        // saving.
        state.LastLeague = fixture.Base();
        ASSERT_EQ(SaveLg(state, ui), SaveResult::Saved);
        Snapshot after = TakeSnapshot(fixture.AppDir());
        // Only names present before the load are compared, so a file the load or save adds to the
        // program folder does not fail the test.
        for (const auto& [name, bytes] : before) EXPECT_EQ(after[name], bytes) << name;
    }
}

TEST(LeagueLoadSave, LoadFillsMemoryListsSettingsAndCaption) {
    Fixture f;
    // Starts with LeagueChanged set so that the check at the end shows the load clears it.
    f.state.LeagueChanged = true;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_EQ(f.state.Teams[2].Name, testing::MiniTeamName(2));
    // The mini league gives farm team t a win count of t, so farm team 1 reads 1.
    EXPECT_EQ(f.state.FarmTeams[1].Wins, 1);
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.base);
    EXPECT_EQ(f.state.View.Caption, f.base.string());
    EXPECT_FALSE(f.state.LeagueChanged);
    // Division 0 chosen in both lists; the first team of conference 1's list is the current one.
    EXPECT_EQ(f.state.View.DivIndex, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(f.state.View.TeamIndex, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(f.state.CurrentTeam, 2);
    // The load copies each of these four league files byte for byte into its working copy in the
    // program folder.
    for (LeagueFile file : {LeagueFile::Tms, LeagueFile::Ros, LeagueFile::Coa, LeagueFile::Wvr})
        EXPECT_EQ(ReadFileBytes(WorkingCopyPath(f.state.AppDir, file)),
                  ReadFileBytes(FindLeagueFile(f.base, file)));
}

TEST(LeagueLoadSave, DivisionCountZeroReadsAsTwo) {
    Fixture f;
    // Zeroes the byte at offset 135 (26 + 97 + 12) of the league record; both conferences must
    // then read as having two divisions.
    f.SetLeagueByte(26 + 97 + 12, 0);
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_EQ(f.state.League.Conferences[0].NumDivs, 2);
    EXPECT_EQ(f.state.League.Conferences[1].NumDivs, 2);
}

TEST(LeagueLoadSave, PointSystemAboveThreeReadsAsZeroOutsideThePlayoffs) {
    for (bool inPlayoffs : {false, true}) {
        Fixture f(MiniLeagueSpec{.inPlayoffs = inPlayoffs});
        // Stores 5 at offset 430; outside the playoffs the load replaces it with 0, inside them it
        // keeps 5.
        f.SetLeagueByte(430, 5);
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        EXPECT_EQ(f.state.League.PointSystem, inPlayoffs ? 5 : 0);
    }
}

TEST(LeagueLoadSave, PendingClaimsAreClearedOnlyWithoutAWaiverFile) {
    for (bool withWaivers : {true, false}) {
        Fixture f;
        if (!withWaivers) fs::remove(Ext(f.base, "wvr"));
        // A leftover working copy of the waiver file: kept when the league has a waiver file,
        // deleted when it has none.
        WriteFileBytes(f.state.SwapWvr, "stale");
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        // Without a waiver file every pending claim is cleared; with one, team 0's claim read from
        // the team file stays set.
        EXPECT_EQ(f.state.Teams[0].ClaimPending, withWaivers ? kTrue16 : kFalse16);
        EXPECT_EQ(fs::exists(f.state.SwapWvr), withWaivers);
    }
}

TEST(LeagueLoadSave, SaveCompactsTheWaiverFile) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    std::string working;
    // Builds five 134-byte waiver records filled with 'a' to 'e'; records 1 and 3 start with a NUL
    // byte, which marks them as empty.
    for (int r = 0; r < 5; ++r) {
        std::string record(134, static_cast<char>('a' + r));
        if (r == 1 || r == 3) record[0] = '\0';
        working += record;
    }
    WriteFileBytes(f.state.SwapWvr, working);
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    // The save drops the two empty records: records 0, 2 and 4 start at offsets 0, 268 (2 * 134)
    // and 536 (4 * 134) of the working copy and end up back to back.
    EXPECT_EQ(ReadFileBytes(Ext(f.base, "wvr")),
              working.substr(0, 134) + working.substr(268, 134) + working.substr(536, 134));
}

TEST(LeagueLoadSave, ALeagueWithoutFarmFileStartsWithEmptyFarmRecords) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    // The first load fills farm team 3 with 3 wins, so the empty record checked below shows that
    // the second load reset it.
    ASSERT_EQ(f.state.FarmTeams[3].Wins, 3);
    testing::WriteMiniLeague(f.dir / "other/nofarm");
    fs::remove(f.dir / "other/nofarm.frm");
    ASSERT_EQ(LoadLg(f.state, f.ui, f.services, f.dir / "other/nofarm"), LoadResult::Loaded);
    // Comparing the encoded bytes with a default FarmRec covers every field, not just Wins.
    EXPECT_EQ(Encode(f.state.FarmTeams[3]), Encode(FarmRec{}));
    EXPECT_FALSE(fs::exists(f.state.SwapFrm));
}

TEST(LeagueLoadSave, ALeagueWithoutProspectFileLoadsEmptyLists) {
    Fixture f;
    fs::remove(Ext(f.base, "pct"));
    // A stale 2700-byte prospect working copy must be removed by a load of a league that has no
    // prospect file.
    WriteFileBytes(f.state.SwapPct, std::string(2700, 'x'));
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_FALSE(fs::exists(f.state.SwapPct));
    // Reading team 1 into slot 0 afterwards yields a default prospect record, so the missing file
    // reads as empty lists.
    loadteam(f.state, 1, 0);
    EXPECT_EQ(Encode(f.state.Prospects[0]), Encode(ProspectRec{}));
}

TEST(LeagueLoadSave, AMissingRequiredFileEndsTheProgramNamingIt) {
    // Each of these six extensions is required; deleting any one of them makes the load end the
    // program.
    for (const char* ext : {"tms", "ros", "lge", "drs", "dpk", "coa"}) {
        Fixture f;
        // The last league is recorded first, so the check below shows that a failed load leaves no
        // settings file behind.
        WriteLastLeague(f.state.AppDir, f.base);
        fs::remove(Ext(f.base, ext));
        f.ui.ExpectMessage(Ext(f.base, ext).string());
        EXPECT_EQ(f.Load(), LoadResult::ExitProgram) << ext;
        EXPECT_EQ(f.ui.Boxes().back().title, "File not found");
        EXPECT_FALSE(fs::exists(f.state.AppDir / kSettingsFile));
        // Only the working copy of the missing file is checked; it must not have been created.
        for (const LeagueFileInfo& info : AllLeagueFiles()) {
            if (std::string(info.extension) == ext) {
                EXPECT_FALSE(fs::exists(WorkingCopyPath(f.state.AppDir, info.file))) << ext;
            }
        }
    }
}

TEST(LeagueLoadSave, DamagedFilesGiveTheLoadErrorNamingTheFile) {
    struct Case {
        const char* what;
        const char* ext;
        std::function<void(Fixture&)> damage;
    };
    // Cuts a league file down to its first size bytes.
    auto cut = [](Fixture& f, const char* ext, std::size_t size) {
        std::string bytes = ReadFileBytes(Ext(f.base, ext));
        WriteFileBytes(Ext(f.base, ext), bytes.substr(0, size));
    };
    // Sizes are chosen to leave partial records: 254 * 3 leaves three team records for the
    // four-team mini league, 86 * 70 + 5 leaves 70 roster records and 5 stray bytes, 31 * 2 + 1
    // and 43 + 20 leave a partial record at the end of the coach and farm files.
    const std::vector<Case> cases = {
        {"league record shorter than 459 bytes", "lge", [&](Fixture& f) { cut(f, "lge", 300); }},
        {"fewer team records than teams", "tms", [&](Fixture& f) { cut(f, "tms", 254 * 3); }},
        {"roster's last record cut short", "ros", [&](Fixture& f) { cut(f, "ros", 86 * 70 + 5); }},
        {"coach file's last record cut short", "coa",
         [&](Fixture& f) { cut(f, "coa", 31 * 2 + 1); }},
        {"farm file's last record cut short", "frm", [&](Fixture& f) { cut(f, "frm", 43 + 20); }},
        {"team count of 51", "lge", [](Fixture& f) { f.SetLeagueByte(25, 50); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        WriteLastLeague(f.state.AppDir, f.base);
        c.damage(f);
        f.ui.ExpectMessage(Ext(f.base, c.ext).string());
        EXPECT_EQ(f.Load(), LoadResult::ExitProgram) << c.what;
        EXPECT_EQ(f.ui.Boxes().back().title, "League File Load Error") << c.what;
        // Every damage case ends with the same advice line in the message box.
        EXPECT_NE(f.ui.Boxes().back().text.find("Time to restore from your backup league files."),
                  std::string::npos);
        EXPECT_FALSE(fs::exists(f.state.AppDir / kSettingsFile)) << c.what;
    }
}

// While a schedule is made, every record of the schedule file must be a game of two different
// teams of the league, and the file must hold the season's (or the playoff round's) games; else
// the load refuses the league naming the file and the game, and changes no league file.
TEST(LeagueLoadSave, AScheduleThatCannotBePlayedIsALoadErrorNamingTheFileAndGame) {
    const std::string outside = ", which is not a team of this league (teams 0 to 7)";
    struct Case {
        const char* what;
        int records;           // games of the schedule file
        int totalGames;        // of the league record
        int badHome, badAway;  // record 3 becomes this game unless -1
        std::function<void(Fixture&)> setUp;
        std::string fault;  // empty: the league loads
    };
    // Returns a setUp that puts the league in the playoffs and writes a playoff record at record 1
    // with the given round.
    auto playoffs = [](int round) {
        return [round](Fixture& f) {
            f.EditLeague([](LeagueRec& lg) {
                lg.InPlayoffs = kTrue16;
                lg.PlayoffFormat = 1;  // top 8: round 1 has 4 series of up to 7 games
            });
            PlayoffRec record;
            record.Round = static_cast<std::uint8_t>(round);
            RecordFile(Ext(f.base, "plf"), PlayoffRec::kLength).Write(1, record);
        };
    };
    auto none = [](Fixture&) {};
    // With 8 teams the valid numbers are 0 to 7, so 8, 49, 50 and 255 all fall outside; the last
    // four cases must load.
    const std::vector<Case> cases = {
        {"home team 50", 72, 72, 50, 1, none, "game 3 names team 50" + outside},
        {"visiting team 255", 72, 72, 2, 255, none, "game 3 names team 255" + outside},
        {"team 8", 72, 72, 8, 1, none, "game 3 names team 8" + outside},
        {"team 49", 72, 72, 0, 49, none, "game 3 names team 49" + outside},
        {"team 0 against itself", 72, 72, 0, 0, none, "game 3 has team 0 playing itself"},
        {"36 of 72 games", 36, 72, -1, -1, none, "the schedule holds 36 games of the season's 72"},
        {"no schedule file", 0, 72, -1, -1, [](Fixture& f) { fs::remove(Ext(f.base, "scx")); },
         "the schedule holds 0 games of the season's 72"},
        {"27 of a playoff round's 28", 27, 72, -1, -1, playoffs(1),
         "the schedule holds 27 games of the playoff round's 28"},
        {"a whole season", 72, 72, -1, -1, none, ""},
        {"a whole playoff round", 28, 72, -1, -1, playoffs(1), ""},
        {"no schedule made", 72, 72, 50, 50,
         [](Fixture& f) { f.EditLeague([](LeagueRec& lg) { lg.ScheduleMade = kFalse16; }); }, ""},
        {"the season complete", 7, 72, -1, -1,
         [](Fixture& f) { f.EditLeague([](LeagueRec& lg) { lg.SeasonComplete = kTrue16; }); }, ""},
    };
    for (const Case& c : cases) {
        Fixture f(MiniLeagueSpec{.teams = 8, .playersPerTeam = 17});
        std::vector<std::pair<int, int>> games = test::RoundOfGames(c.records, 8);
        // Index 2 is the third record, the "game 3" of the messages; the pair is stored visitor
        // first, then home team.
        if (c.badHome >= 0) games[2] = {c.badAway, c.badHome};
        f.WriteSchedule(games, c.totalGames);
        c.setUp(f);
        WriteLastLeague(f.state.AppDir, f.base);
        Snapshot before = TakeSnapshot(f.base.parent_path());
        if (c.fault.empty()) {
            EXPECT_EQ(f.Load(), LoadResult::Loaded) << c.what;
            continue;
        }
        // The message is the schedule file's path, a colon, the fault text and a closing carriage
        // return.
        f.ui.ExpectMessage(Ext(f.base, "scx").string() + ": " + c.fault + "\r");
        EXPECT_EQ(f.Load(), LoadResult::ExitProgram) << c.what;
        EXPECT_EQ(f.ui.Boxes().back().title, "League File Load Error") << c.what;
        EXPECT_FALSE(fs::exists(f.state.AppDir / kSettingsFile)) << c.what;
        // The refused load must leave the league folder exactly as it was before the load.
        EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before) << c.what;
    }
}

// League files nobody may write load into working copies their owner can write, so the league
// plays; a save does not replace them and names the file; a file that can be written keeps its
// permissions when the save replaces it.
TEST(LeagueLoadSave, ReadOnlyLeagueFilesLoadAndPlayAndTheSaveNamesTheFile) {
    Fixture f;
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Makes every file in the league folder read-only for owner, group and others before the load.
    for (const fs::directory_entry& entry : fs::directory_iterator(f.base.parent_path()))
        fs::permissions(entry.path(), readOnly);
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    for (const fs::directory_entry& entry : fs::directory_iterator(f.state.AppDir)) {
        // Only the working copies, whose names start with "swp.", are checked for owner read and
        // write rights.
        if (entry.path().filename().string().rfind("swp.", 0) != 0) continue;
        const fs::perms perms = entry.status().permissions();
        EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none) << entry.path();
        EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none) << entry.path();
    }
    // Shows the league can be played: a roster edit of team 1 reaches its working copy even though
    // the league files stay read-only.
    loadteam(f.state, 1, 0);
    f.state.RosterBuffer[0][0].Goals = 7;
    ASSERT_TRUE(SaveTeam(f.state, 1, 0));

    f.state.LeagueChanged = true;
    Snapshot before = TakeSnapshot(f.base.parent_path());
    // The first league file the save would replace is the league record, and the message says why
    // it cannot be.
    f.ui.ExpectMessage(Ext(f.base, "lge").string() +
                       "\rThe file is read-only, so it cannot be replaced.");
    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Failed);
    EXPECT_EQ(f.ui.Boxes().back().title, "Save League");
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
    // A failed save leaves LeagueChanged set so that the edits are not marked as saved.
    EXPECT_TRUE(f.state.LeagueChanged);

    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const fs::directory_entry& entry : fs::directory_iterator(f.base.parent_path()))
        fs::permissions(entry.path(), ownerOnly);
    // The roster file gets group read on top of owner read and write, to show that a replaced file
    // keeps its own permissions.
    fs::permissions(Ext(f.base, "ros"), ownerOnly | fs::perms::group_read);
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    // Record 51 is team 1's first roster place: places are 1-based with 50 per team, so team t,
    // place s is record t * 50 + s + 1.
    EXPECT_EQ(RecordFile(Ext(f.base, "ros"), 86).Read<PlayerRec>(51).Goals, 7);
    EXPECT_EQ(fs::status(Ext(f.base, "ros")).permissions(), ownerOnly | fs::perms::group_read);
    EXPECT_EQ(fs::status(Ext(f.base, "tms")).permissions(), ownerOnly);
}

// A working copy that cannot be written is named as the working copy, not as its league file.
TEST(LeagueLoadSave, AWorkingCopyThatCannotBeWrittenIsNamedInTheSwapFileError) {
    Fixture f;
    WriteLastLeague(f.state.AppDir, f.base);
    fs::create_directory(f.state.SwapRos);
    f.ui.ExpectMessage(f.state.SwapRos.string() + ": the working copy cannot be written");
    EXPECT_EQ(f.Load(), LoadResult::ExitProgram);
    EXPECT_EQ(f.ui.Boxes().back().title, "Swap File Setup Error");
    EXPECT_EQ(f.ui.Boxes().back().text.find(Ext(f.base, "ros").string()), std::string::npos);
    EXPECT_FALSE(fs::exists(f.state.AppDir / kSettingsFile));
}

TEST(LeagueLoadSave, AFiftyTeamLeagueStoresFortyNine) {
    Fixture f(MiniLeagueSpec{.teams = 50, .playersPerTeam = 2});
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_EQ(f.state.League.NumTeams, 50);
    // Any edit would do; the year change makes this a real save of the 50-team league.
    f.state.League.CurrentYear = 2030;
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    // Offset 25 of the saved league record holds 49 for 50 teams, while the count held in memory
    // stays 50.
    EXPECT_EQ(static_cast<std::uint8_t>(ReadFileBytes(Ext(f.base, "lge"))[25]), 49);
    EXPECT_EQ(f.state.League.NumTeams, 50);
}

TEST(LeagueLoadSave, SaveDeletesTheFilesWhoseWorkingCopyIsGone) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    // Deleting the draft and trade working copies makes the save delete those league files; the
    // htr file, whose working copy remains, stays.
    fs::remove(f.state.SwapDft);
    fs::remove(f.state.SwapTra);
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    EXPECT_FALSE(fs::exists(Ext(f.base, "dft")));
    EXPECT_FALSE(fs::exists(Ext(f.base, "tra")));
    EXPECT_TRUE(fs::exists(Ext(f.base, "htr")));
}

TEST(LeagueLoadSave, ThePlayoffRecordIsWrittenOnlyInThePlayoffs) {
    for (bool inPlayoffs : {false, true}) {
        Fixture f(MiniLeagueSpec{.inPlayoffs = inPlayoffs});
        // Fills the playoff file with 388 'p' bytes, so the test can tell whether the save rewrote
        // it.
        WriteFileBytes(Ext(f.base, "plf"), std::string(388, 'p'));
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        f.state.Playoffs = PlayoffRec{};
        ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        EXPECT_EQ(ReadFileBytes(Ext(f.base, "plf")),
                  inPlayoffs ? std::string(388, '\0') : std::string(388, 'p'));
    }
}

// The record stores standings places 0-48; a league of 50 teams finds its last place again as the
// one team those places do not name.
TEST(LeagueLoadSave, TheLastStandingsPlaceOfAFiftyTeamLeagueIsTheTeamNotStored) {
    struct Case {
        int teams;
        int missing;  // the team left out of places 0-48
        int expected;
    };
    for (const Case& c : {Case{50, 17, 17}, Case{50, 49, 49}, Case{4, 3, 0}}) {
        Fixture f(MiniLeagueSpec{.teams = c.teams, .inPlayoffs = true});
        PlayoffRec stored;
        // Stores 49 places while skipping the missing team: for missing 17, places 0-16 hold teams
        // 0-16 and places 17-48 hold teams 18-49.
        for (int k = 0, t = 0; k < 49; ++k, ++t) {
            if (t == c.missing) ++t;
            // The modulo keeps t in 0-49; t only reaches 49, at the last place, when a team before
            // 49 is skipped.
            stored.Seeds[k] = static_cast<std::uint8_t>(t % 50);
            stored.SeedFlags[k] = kTrue16;
        }
        RecordFile(Ext(f.base, "plf"), PlayoffRec::kLength).Write(1, stored);
        ASSERT_EQ(f.Load(), LoadResult::Loaded) << c.teams;
        EXPECT_EQ(f.state.Playoffs.Seeds[48], stored.Seeds[48]);
        // Place 49 must become the skipped team: 17 for the first case, 49 for the second (places
        // 0-48 already hold teams 0-48), and 0 for a four-team league.
        EXPECT_EQ(f.state.Playoffs.Seeds[49], c.expected) << c.teams << " teams";
        // The restored place 49 always has its flag cleared, while places 0-48 were stored with
        // flags set.
        EXPECT_EQ(f.state.Playoffs.SeedFlags[49], kFalse16);
    }
}

TEST(LeagueLoadSave, EditsReachTheLeagueFilesOnlyWhenSaved) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    std::string tmsBefore = ReadFileBytes(Ext(f.base, "tms"));
    // Team 1's cash changes only in memory, while SaveTeam below writes team 1's roster to its
    // working copy alone.
    f.state.Teams[1].Cash = 42;
    loadteam(f.state, 1, 0);
    f.state.RosterBuffer[0][0].Goals = 9;
    ASSERT_TRUE(SaveTeam(f.state, 1, 0));
    // After SaveTeam the league's team file must still hold its old bytes.
    EXPECT_EQ(ReadFileBytes(Ext(f.base, "tms")), tmsBefore);
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    // Team records are 1-based, so Teams[1] is record 2; player record 51 is team 1's first place.
    EXPECT_EQ(RecordFile(Ext(f.base, "tms"), 254).Read<TeamRec>(2).Cash, 42);
    EXPECT_EQ(RecordFile(Ext(f.base, "ros"), 86).Read<PlayerRec>(51).Goals, 9);
}

TEST(LeagueLoadSave, UpperCaseExtensionsAreFoundAndWrittenBackInTheirSpelling) {
    Fixture f;
    for (const LeagueFileInfo& info : AllLeagueFiles()) {
        fs::path lower = Ext(f.base, info.extension);
        if (!fs::exists(lower)) continue;
        std::string upper = info.extension;
        // Renames every league file to the same name with an upper-case extension.
        for (char& c : upper) c = static_cast<char>(std::toupper(c));
        fs::rename(lower, f.base.string() + "." + upper);
    }
    Snapshot before = TakeSnapshot(f.base.parent_path());
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_EQ(f.state.League.NumTeams, 4);
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    // An identical snapshot shows both that the files were found and that the save kept their
    // upper-case names.
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
}

TEST(LeagueLoadSave, AFailedSaveLeavesEveryLeagueFileAsItWasAndNamesTheFile) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    // A real edit with LeagueChanged set, so the save actually tries to write each file.
    f.state.Teams[0].Cash = 7;
    f.state.LeagueChanged = true;
    Snapshot before = TakeSnapshot(f.base.parent_path());
    // A folder where the new schedule file would be written makes that write fail.
    fs::create_directory(f.base.string() + ".scx.tvk-new");
    f.ui.ExpectMessage(Ext(f.base, "scx").string());
    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Failed);
    // The blocking folder is removed before the comparison, so the snapshot shows only what the
    // save left behind.
    fs::remove(f.base.string() + ".scx.tvk-new");
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
    EXPECT_TRUE(f.state.LeagueChanged);
}

// A league file that cannot be replaced (a folder stands in its place) stops the save before any
// file is renamed: every league file stays as it was, and the message names that file.
TEST(LeagueLoadSave, ASaveThatCannotReplaceAFileRenamesNothingAndNamesIt) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    f.state.Teams[0].Cash = 7;
    f.state.LeagueChanged = true;
    // Replaces the prospect file with a folder of the same name.
    fs::remove(Ext(f.base, "pct"));
    fs::create_directory(Ext(f.base, "pct"));
    const Snapshot before = TakeSnapshot(f.base.parent_path());
    f.ui.ExpectMessage(Ext(f.base, "pct").string() +
                       "\rA folder of that name stands where the file belongs.\r\r"
                       "The league files were left as they were.");
    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Failed);
    // No league file renamed, no temporary file or commit record left.
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
    EXPECT_TRUE(fs::is_directory(Ext(f.base, "pct")));
    EXPECT_TRUE(f.state.LeagueChanged);

    // Once the folder is gone the same save goes through.
    fs::remove(Ext(f.base, "pct"));
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    EXPECT_EQ(RecordFile(Ext(f.base, "tms"), TeamRec::kLength).Read<TeamRec>(1).Cash, 7);
}

TEST(LeagueLoadSave, ALeagueWithoutTeamsIsNotSaved) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    Snapshot before = TakeSnapshot(f.base.parent_path());
    // Setting the team count to zero in memory is enough for both save commands to refuse.
    f.state.League.NumTeams = 0;
    f.ui.ExpectMessage("without teams");
    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Refused);
    f.ui.ExpectMessage("without teams");
    EXPECT_EQ(SaveLeagueAs(f.state, f.ui), SaveResult::Refused);
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
}

TEST(LeagueLoadSave, SaveAsWritesTheLeagueUnderTheChosenName) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    fs::create_directories(f.dir / "spring");
    // The scripted save dialog answers with a path that includes the ".lge" extension.
    f.ui.ExpectSaveFile((f.dir / "spring/Spring.lge").string());
    ASSERT_EQ(SaveLeagueAs(f.state, f.ui), SaveResult::Saved);
    EXPECT_EQ(f.ui.Boxes().back().title, "Save League As");
    // The chosen path without its extension becomes the base name, the league name and the window
    // caption.
    EXPECT_EQ(f.state.LastLeague, f.dir / "spring/Spring");
    EXPECT_EQ(f.state.LeagueName, "Spring");
    EXPECT_EQ(f.state.View.Caption, (f.dir / "spring/Spring").string());
    EXPECT_EQ(ReadFileBytes(f.dir / "spring/Spring.ros"), ReadFileBytes(Ext(f.base, "ros")));
    // The league saved last is the one the next start opens.
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.dir / "spring/Spring");
}

// A league's name typed without ".lge" in Save As or File|Load stands for its league file: the
// save writes that league, the next dialog proposes the name with its extension, and the load
// opens it. The dialogs add the extension themselves too.
TEST(LeagueLoadSave, ALeagueNamedWithoutItsExtensionIsSavedAndLoaded) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    fs::create_directories(f.dir / "spring");
    // This time the answer has no extension; the save still writes the files under that base name.
    f.ui.ExpectSaveFile((f.dir / "spring/Spring").string());
    ASSERT_EQ(SaveLeagueAs(f.state, f.ui), SaveResult::Saved);
    EXPECT_EQ(f.state.LastLeague, f.dir / "spring/Spring");
    EXPECT_EQ(ReadFileBytes(f.dir / "spring/Spring.ros"), ReadFileBytes(Ext(f.base, "ros")));
    EXPECT_EQ(f.ui.Dialogs().back().defaultExtension, "lge");

    // A league of another name with the same files, loaded by its name alone.
    for (const LeagueFileInfo& info : AllLeagueFiles())
        if (LeagueFileExists(f.dir / "spring/Spring", info.file))
            fs::copy_file(FindLeagueFile(f.dir / "spring/Spring", info.file),
                          WithExtension(f.dir / "spring/Autumn", info.extension));
    f.ui.ExpectOpenFile((f.dir / "spring/Autumn").string());
    ASSERT_EQ(FileLoad(f.state, f.ui, f.services), FileLoadResult::Loaded);
    EXPECT_TRUE(f.ui.AllAnswered());
    // The load dialog proposes the last league's file name, now with its ".lge" extension.
    EXPECT_EQ(f.ui.Dialogs().back().initialName, "Spring.lge");
    EXPECT_EQ(f.ui.Dialogs().back().defaultExtension, "lge");
    EXPECT_EQ(f.state.LastLeague, f.dir / "spring/Autumn");
    EXPECT_EQ(f.state.LeagueName, "Autumn");
}

// A settings file that cannot be written after a save (a full disk, here its new file's place
// taken) is reported; the league stays saved under its name.
TEST(LeagueLoadSave, ASaveWithNoRoomForTheSettingsFileStands) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    // A folder inside the path of the settings file's temporary file keeps that temporary file
    // from being written.
    fs::create_directories(TempFileFor(f.state.AppDir / kSettingsFile) / "taken");
    f.state.LeagueChanged = true;
    f.ui.ExpectMessage("could not be written");
    // The league files are saved, so the result is still Saved and the failure is reported only in
    // a message.
    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Save League");
    EXPECT_FALSE(f.state.LeagueChanged);
    // The settings file keeps naming the current league, which the failed settings write did not
    // change.
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.base);
}

TEST(LeagueLoadSave, SaveAsCancelledOrNotOverwritingChangesNothing) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    // A six-team league named "taken" stands where the second Save As would write.
    testing::WriteMiniLeague(f.dir / "other/taken", MiniLeagueSpec{.teams = 6});
    Snapshot before = TakeSnapshot(f.dir / "other");
    // An empty answer stands for a cancelled dialog.
    f.ui.ExpectSaveFile("");
    EXPECT_EQ(SaveLeagueAs(f.state, f.ui, "Save Rerated League as a New Name"),
              SaveResult::Cancelled);
    // The title passed to SaveLeagueAs is the one the box shows.
    EXPECT_EQ(f.ui.Boxes().back().title, "Save Rerated League as a New Name");
    f.ui.ExpectSaveFile((f.dir / "other/taken.lge").string());
    // Declining to overwrite cancels the save, which keeps the current league's name and leaves
    // "taken" untouched.
    f.ui.ExpectMessage("File Exists! Overwrite?", MsgResult::No);
    EXPECT_EQ(SaveLeagueAs(f.state, f.ui), SaveResult::Cancelled);
    EXPECT_EQ(f.state.LastLeague, f.base);
    EXPECT_EQ(TakeSnapshot(f.dir / "other"), before);
}

TEST(LeagueLoadSave, ServicesRunInTheFullEditionAndCanEndTheProgram) {
    // Replaces the full edition's services: it counts validations, enables a menu item, and can
    // reject the schedule conversion.
    struct Services : LoadServices {
        int validations = 0;
        bool convert = true;
        bool ConvertSchedCheck(LeagueState&, platform::Ui&, const fs::path& scd,
                               const fs::path&) override {
            // The schedule path handed to the conversion check ends in ".scd".
            EXPECT_EQ(scd.extension(), ".scd");
            return convert;
        }
        void ValidateLeague(LeagueState& state, platform::Ui&) override {
            ++validations;
            state.Menus.Enable("PlayGames");
        }
    };
    Fixture f;
    Services services;
    ASSERT_EQ(LoadLg(f.state, f.ui, services, f.base), LoadResult::Loaded);
    EXPECT_EQ(services.validations, 1);
    EXPECT_TRUE(f.state.Menus.Enabled("PlayGames"));
    services.convert = false;
    // A rejected conversion ends the program, and since the count stays at 1, ValidateLeague is
    // not called on that load.
    EXPECT_EQ(LoadLg(f.state, f.ui, services, f.base), LoadResult::ExitProgram);
    EXPECT_EQ(services.validations, 1);
}

// The editions other than the full one load and save only the team, roster, prospect, league and
// farm files; the league's other files are neither deleted nor overwritten by their save.
TEST(LeagueLoadSave, ManagerEditionsLoadAndSaveOnlyTheirFiles) {
    // Builds the fixture under an edition name other than the full one, in the playoffs.
    Fixture f(MiniLeagueSpec{.inPlayoffs = true}, "Quillon Plus");
    // Stale coach and draft-list working copies show that this edition's load neither rewrites nor
    // deletes them.
    WriteFileBytes(f.state.SwapCoa, "stale coaches");
    WriteFileBytes(f.state.SwapDft, "stale list");
    MenuState menusBefore = f.state.Menus;
    std::string priBefore = ReadFileBytes(Ext(f.base, "pri"));
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_EQ(ReadFileBytes(f.state.SwapCoa), "stale coaches");
    // The drs working copy is never created by this edition's load.
    EXPECT_FALSE(fs::exists(f.state.SwapDrs));
    // The load leaves each menu item enabled or disabled exactly as it was.
    for (const std::string& name : menusBefore.Names())
        EXPECT_EQ(f.state.Menus.Enabled(name), menusBefore.Enabled(name)) << name;
    // Each team's Priority matches its index, as read from the league.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(f.state.Teams[t].Priority, t);

    f.state.Teams[1].Cash = 99;
    Snapshot before = TakeSnapshot(f.base.parent_path());
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    Snapshot after = TakeSnapshot(f.base.parent_path());
    for (const auto& [name, bytes] : before) {
        // Only the team file, which holds the cash edit, may differ after the save; every other
        // file must keep its bytes.
        EXPECT_EQ(after[name] == bytes, name != "mini.tms") << name;
    }
    // The same file count shows that the save neither deleted nor added files.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(ReadFileBytes(Ext(f.base, "pri")), priBefore);
}

TEST(LeagueLoadSave, MenusAfterAFullEditionLoadFollowTheSeasonFlags) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::int16_t value;
        std::vector<std::pair<const char*, bool>> enabled;
    };
    // Each case writes a 16-bit value at a league-record offset in little-endian order; offset 0
    // leaves the record as written, and the case name labels the condition the value sets.
    const std::vector<Case> cases = {
        {"regular season",
         0,
         0,
         {{"Playoffs", false},
          {"NewSeason", false},
          {"EntryDraft", true},
          {"ConEntryDraft", false},
          {"align", true},
          {"RevSched", true},
          {"SaveAs", true},
          {"ExpansionDraft", false}}},
        {"season over", 222, -1, {{"Playoffs", true}, {"NewSeason", false}}},
        {"season complete", 421, -1, {{"NewSeason", true}, {"Playoffs", false}}},
        {"entry draft", 423, -1, {{"EntryDraft", false}, {"ConEntryDraft", true}}},
        {"entry draft flag 1", 423, 1, {{"EntryDraft", true}, {"ConEntryDraft", true}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        if (c.offset) {
            // -1 is stored as the two bytes 0xFF 0xFF; 1 is stored as 0x01 0x00.
            f.SetLeagueByte(c.offset, static_cast<std::uint8_t>(c.value & 0xFF));
            f.SetLeagueByte(c.offset + 1, static_cast<std::uint8_t>((c.value >> 8) & 0xFF));
        }
        ASSERT_EQ(f.Load(), LoadResult::Loaded) << c.what;
        for (const auto& [item, enabled] : c.enabled)
            EXPECT_EQ(f.state.Menus.Enabled(item), enabled) << c.what << ": " << item;
    }
    // A separate league sets offsets 417 and 421-424 to 0xFF together, which changes menu
    // visibility and captions as well as enabled items.
    Fixture f;
    f.SetLeagueByte(421, 0xFF);
    f.SetLeagueByte(422, 0xFF);
    f.SetLeagueByte(423, 0xFF);
    f.SetLeagueByte(424, 0xFF);
    f.SetLeagueByte(417, 0xFF);
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    EXPECT_TRUE(f.state.Menus.Visible("ReRatePlayers"));
    EXPECT_EQ(f.state.Menus.Caption("EntryDraft"), "Re-Start Entry Draft");
    EXPECT_EQ(f.state.Menus.Caption("ExpansionDraft"), "Continue Expansion Draft");
    EXPECT_TRUE(f.state.Menus.Enabled("ExpansionDraft"));
    EXPECT_TRUE(f.state.Menus.Visible("ExpansionDraft"));
}

TEST(TeamTransfer, LoadteamClearsEmptyPlacesAndReadsConditionZeroAsHundred) {
    TempDir dir;
    // Works without a league folder: the roster is written straight into the mini state's working
    // copy.
    LeagueState state = testing::MiniState(dir / "app");
    PlayerRec empty = testing::MiniPlayer("x", kRightWing, 7);
    // A NUL at the first character of a name marks the roster place as empty.
    empty.Name[0] = '\0';
    PlayerRec tired = testing::MiniPlayer("Tired One", kLeftWing, 8);
    tired.Condition = 0;
    // Writes two players as team 3's first two places; the load below reads them into buffer slot
    // 1.
    testing::WriteRoster(state.SwapRos, 3, {empty, tired});
    loadteam(state, 3, 1);
    const RosterSlot& slot = state.RosterBuffer[1];
    PlayerRec cleared;
    cleared.Condition = 100;
    // The empty place comes back as a default player record, except that its condition is 100.
    EXPECT_EQ(Encode(slot[0]), Encode(cleared));
    EXPECT_EQ(slot[1].Condition, 100);
    // The place not written in the file also reads condition 100, and the tired player keeps
    // number 8 while its condition 0 becomes 100.
    EXPECT_EQ(slot[2].Condition, 100);
    EXPECT_EQ(slot[1].Number, 8);
}

TEST(TeamTransfer, SaveTeamWritesTheTeamsRecordsOnly) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    // Places 49 and 50 are filled, but only 50 places per team (0-49) are written.
    state.RosterBuffer[0][49] = testing::MiniPlayer("Last Place", kGoalie, 30);
    state.RosterBuffer[0][50] = testing::MiniPlayer("Spare Place", kGoalie, 31);
    state.Teams[2].Name = "Gamma     ";
    state.Prospects[0].Name[5] = std::string(22, 'p');
    ASSERT_TRUE(SaveTeam(state, 2, 0));
    // Team 2 takes roster records 101-150, so the file ends after 150 records of 86 bytes and the
    // spare place 50 is never written.
    EXPECT_EQ(fs::file_size(state.SwapRos), 150u * 86);
    EXPECT_EQ(RecordFile(state.SwapRos, 86).Read<PlayerRec>(150).Number, 30);
    // Team records go up to team 2's record 3, so the team file holds 3 * 254 bytes.
    EXPECT_EQ(fs::file_size(state.SwapTms), 3u * 254);
    // Buffer slot 0's prospect list is written as team 2's prospect record, record 3.
    EXPECT_EQ(RecordFile(state.SwapPct, 2700).Read<ProspectRec>(3).Name[5], std::string(22, 'p'));
    // Team 50 and slot 2 are both refused, and SaveTeam returns false.
    EXPECT_FALSE(SaveTeam(state, 50, 0));
    EXPECT_FALSE(SaveTeam(state, 0, 2));
}

}  // namespace
}  // namespace tvk::core

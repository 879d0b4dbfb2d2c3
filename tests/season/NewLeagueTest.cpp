// File|New on a small open league: every way of stopping leaves it as it was; going through
// empties it, renames it, gives it fresh working copies and opens the alignment and options.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/FileHelpers.h"
#include "core/LeagueFiles.h"
#include "core/LeagueLoad.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/StartUp.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/Clock.h"
#include "season/AddTeam.h"
#include "season/NewLeague.h"
#include "season/ValidateLeague.h"
#include "support/SmallLeague.h"

namespace tvk::season {
namespace {

using platform::MsgResult;
using testing::ReadFileBytes;
using testing::SmallLeague;
using testing::WriteFileBytes;

// Keeps the name of each window the new-league flow opens, in the order they open, so a test can
// compare the whole sequence; ShowAlignment also runs the optional `align` callback so a test can
// act inside that window.
class RecordingWindows : public LeagueWindows {
public:
    // The name is pushed before `align` runs, so the window counts as shown even if an assertion
    // inside the callback ends it early.
    void ShowAlignment() override {
        shown.push_back("AlignLeague");
        if (align) align();
    }
    void ShowOptions() override { shown.push_back("Options"); }
    void ShowImportOptions() override { shown.push_back("ImportOptions"); }
    std::vector<std::string> shown;
    // Left empty by default, in which case the alignment window adds no teams and the new league
    // keeps zero.
    std::function<void()> align;  // what the user does in the alignment window
};

// Keeps only each report's caption; the tests check how many reports the league validation raised,
// not what they say.
struct RecordedReports : core::ReportViewer {
    std::vector<std::string> captions;
    void ShowReport(const std::string& caption, const std::string&, const std::string&) override {
        captions.push_back(caption);
    }
};

// The load's services with the league validation, as the program has them.
struct ValidatingServices : core::LoadServices {
    // The validation gets a fixed time, so what it does cannot depend on when the test runs.
    platform::FixedClock clock{{2027, 1, 2, 10, 0, 0}};
    RecordedReports reports;
    // Hooks the real season::ValidateLeague into the load, with this clock and the recording
    // viewer, so its reports can be counted afterwards.
    void ValidateLeague(core::LeagueState& state, platform::Ui& ui) override {
        season::ValidateLeague(state, ui, clock, reports);
    }
};

// Every working copy's bytes ("" for a missing one), by file name.
std::map<std::string, std::string> WorkingCopies(const core::LeagueState& state) {
    // A missing working copy maps to "", so a before/after comparison also catches a file that was
    // created or deleted; an existing empty file and a missing one compare equal.
    std::map<std::string, std::string> files;
    for (const core::LeagueFileInfo& info : core::AllLeagueFiles()) {
        const auto& path = core::SwapPath(state, info.file);
        files[info.workingCopy] = core::FileExists(path) ? ReadFileBytes(path) : "";
    }
    return files;
}

struct NewLeagueFixture {
    SmallLeague league{3};
    RecordingWindows windows;
    ValidatingServices services;
    // The database the scripted open-file dialog returns; the constructor fills it with four
    // records.
    std::filesystem::path database = league.AppDir() / "players.drs";

    // Puts the open league mid-playoffs with a made schedule, 40 games played and a draft under
    // way, so a test can tell which values creation resets and which (year 2031, deadline 70) it
    // carries over.
    NewLeagueFixture() {
        core::LeagueState& s = league.state;
        s.League.CurrentYear = 2031;
        s.League.TradeDeadline = 70;
        s.League.InPlayoffs = s.League.SeasonComplete = core::kTrue16;
        s.League.EntryDraftInProgress = core::kTrue16;
        s.League.DraftRound = 3;
        s.League.PlayoffTeams = 8;
        s.League.ScheduleMade = core::kTrue16;
        s.League.GamesPlayed = 40;
        s.LeagueGeneration = 1;  // the small league stands for one loaded before
        league.Align(0, 0, 0);
        // The league counts as named "old", so saving it writes old.* files next to the app
        // directory, as the saving test reads back.
        s.LastLeague = league.AppDir() / "old";
        s.LeagueName = "old";
        // Recognisable bytes in the old working copies: after creation they must be gone, and a
        // save must carry them into the league's files.
        for (const char* ext : {"swp.sc", "swp.wv", "swp.tr", "swp.fm"})
            WriteFileBytes(league.AppDir() / ext, "old records");
        // Two free coaches (team byte 255).
        WriteFileBytes(league.AppDir() / "default.coa",
                       std::string(30, 'C') + "\xFF" + std::string(30, 'D') + "\xFF");
        // A league template of 459 'L' bytes; the new swp.l copy must match it byte for byte.
        WriteFileBytes(league.AppDir() / "default.lge", std::string(459, 'L'));
        // Records 2 and 4 are in the league and 1 and 3 are not, so the new copy's cleared
        // InLeague flags show the reset; speeds 61 to 64 tell the records apart.
        for (std::size_t n = 1; n <= 4; ++n) {
            core::PlayerDBRec rec;
            rec.InLeague = n % 2 == 0 ? core::kTrue16 : core::kFalse16;
            rec.Player.Name = core::AsStored("Db Player " + std::to_string(n), 22);
            rec.Player.Speed = static_cast<std::uint8_t>(60 + n);
            EXPECT_TRUE(core::WriteDrsRecord(database, n, rec));
        }
    }
    core::LeagueState& State() { return league.state; }
    platform::ScriptedUi& Ui() { return league.ui; }
    // Every test goes through this call, with the scripted UI, the recording windows and the
    // validating services.
    NewLeagueResult Run() { return CreateLeague(State(), Ui(), windows, services); }
    // Scripts the three prompts up to the name in order: confirm, pick the database, enter the
    // name; std::nullopt plays a cancelled input box and "" an empty name.
    void AnswerUpToTheName(std::optional<std::string> name) {
        Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
        Ui().ExpectOpenFile(database.string());
        Ui().ExpectInput("Name of League", std::move(name));
    }
};

// For each way out, the league record, team 1, every working copy and the database must match
// their state before Run, and no window may have opened.
TEST(NewLeague, StoppingChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(NewLeagueFixture&)> arrange;
        // Matched as a substring of the last message shown, so only a stable part of the text is
        // given.
        const char* message;  // the message the stop shows, or nullptr
    };
    const std::vector<Case> cases = {
        {"No to the question",
         [](NewLeagueFixture& f) {
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::No);
         },
         nullptr},
        {"database dialog cancelled",
         [](NewLeagueFixture& f) {
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
             // An empty path is what a cancelled open-file dialog returns; the flow reports it as
             // an error in the file.
             f.Ui().ExpectOpenFile("");
             f.Ui().ExpectMessage("Errors in file");
         },
         "Errors in file"},
        {"database missing, no other tried",
         [](NewLeagueFixture& f) {
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
             f.Ui().ExpectOpenFile((f.league.AppDir() / "none.drs").string());
             // Declining to try another database ends the flow without a further message.
             f.Ui().ExpectMessage("does not exist. Would you like to try another", MsgResult::No);
         },
         nullptr},
        {"empty name", [](NewLeagueFixture& f) { f.AnswerUpToTheName(""); }, nullptr},
        {"cancelled name", [](NewLeagueFixture& f) { f.AnswerUpToTheName(std::nullopt); }, nullptr},
        {"coach template missing",
         [](NewLeagueFixture& f) {
             // Removed before the snapshots below, so the baseline already lacks the template and
             // nothing else may change.
             std::filesystem::remove(f.league.AppDir() / "default.coa");
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
             f.Ui().ExpectOpenFile(f.database.string());
             f.Ui().ExpectMessage("default.coa");
         },
         "default.coa"},
        {"database cut short",
         [](NewLeagueFixture& f) {
             // Three bytes appended after the four records make the chosen database fail its check
             // once picked; the snapshot is taken after this, so the file must stay as modified.
             WriteFileBytes(f.database, ReadFileBytes(f.database) + "xyz");
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
             f.Ui().ExpectOpenFile(f.database.string());
             f.Ui().ExpectMessage("players.drs");
         },
         "players.drs"},
        {"unnamed league, Save As cancelled",
         [](NewLeagueFixture& f) {
             // With no file name and pending changes, saving first needs Save As, and a cancelled
             // Save As dialog stops the whole flow.
             f.State().LastLeague.clear();
             f.State().LeagueChanged = true;
             f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
             f.Ui().ExpectMessage("Save Current League?", MsgResult::Yes);
             f.Ui().ExpectSaveFile("");
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so files one case removes or alters cannot leak into the next.
        NewLeagueFixture f;
        c.arrange(f);
        // Snapshots are taken after arrange, so each case is compared against the files it set up
        // itself.
        const std::vector<std::uint8_t> league = core::Encode(f.State().League);
        const std::vector<std::uint8_t> team = core::Encode(f.State().Teams[1]);
        const auto copies = WorkingCopies(f.State());
        const std::string database = ReadFileBytes(f.database);
        EXPECT_EQ(f.Run(), NewLeagueResult::Stopped);
        EXPECT_TRUE(f.Ui().AllAnswered());
        // Only stops that show a message name one; the others are checked just for the unchanged
        // state.
        if (c.message != nullptr) {
            ASSERT_FALSE(f.Ui().MessageTexts().empty());
            EXPECT_NE(f.Ui().MessageTexts().back().find(c.message), std::string::npos);
        }
        EXPECT_EQ(core::Encode(f.State().League), league);
        EXPECT_EQ(core::Encode(f.State().Teams[1]), team);
        EXPECT_EQ(WorkingCopies(f.State()), copies);
        EXPECT_EQ(ReadFileBytes(f.database), database);
        EXPECT_TRUE(f.windows.shown.empty());
    }
}

TEST(NewLeague, MakesAnEmptyUnnamedLeagueWithFreshWorkingCopies) {
    // A league of no teams in memory clears its working copies all the same.
    for (int teams : {3, 0}) {
        SCOPED_TRACE(teams);
        NewLeagueFixture f;
        // The second pass sets NumTeams to 0, so the working copies must be cleared even when no
        // team is loaded.
        f.State().League.NumTeams = static_cast<std::uint8_t>(teams);
        const std::string database = ReadFileBytes(f.database);
        // Thirty characters in; the stored name keeps only the first 25, "A League Name Of Thirty
        // C".
        f.AnswerUpToTheName("A League Name Of Thirty Chars.");
        EXPECT_EQ(f.Run(), NewLeagueResult::Created);
        EXPECT_TRUE(f.Ui().AllAnswered());

        const core::LeagueRec& lg = f.State().League;
        EXPECT_EQ(lg.Name, "A League Name Of Thirty C");
        EXPECT_EQ(f.State().View.Label3, lg.Name);
        // The created league has no file yet, so its last-league path is empty.
        EXPECT_TRUE(f.State().LastLeague.empty());
        EXPECT_EQ(lg.NumTeams, 0);
        for (auto flag :
             {lg.ScheduleMade, lg.InPlayoffs, lg.SeasonComplete, lg.EntryDraftInProgress})
            EXPECT_EQ(flag, 0);
        EXPECT_EQ(lg.GamesPlayed, 0);
        EXPECT_EQ(lg.DraftRound, 0);
        EXPECT_EQ(lg.PlayoffTeams, 0);
        EXPECT_EQ(lg.Conferences[0].Divisions[0].TeamCount, 0);
        // Year and trade deadline come from the open league (set to 2031 and 70 above), while
        // every season flag and count is zeroed.
        EXPECT_EQ(lg.CurrentYear, 2031);
        EXPECT_EQ(lg.TradeDeadline, 70);
        // Default names are space-padded to fixed widths: "CONF 2" to 12 characters, "DIV 3" to
        // 10.
        EXPECT_EQ(lg.Conferences[1].Name, "CONF 2      ");
        EXPECT_EQ(lg.Conferences[0].Divisions[2].Name, "DIV 3     ");
        EXPECT_EQ(lg.Conferences[1].NumDivs, 2);
        EXPECT_EQ(f.State().View.Label2, "CONF 2      ");
        // Teams and farm teams are reset to default-constructed records.
        EXPECT_EQ(core::Encode(f.State().Teams[0]), core::Encode(core::TeamRec{}));
        EXPECT_EQ(core::Encode(f.State().FarmTeams[1]), core::Encode(core::FarmRec{}));

        // Only the new working copies exist.
        const auto copies = WorkingCopies(f.State());
        // Every working copy except the database, coach, league and priority copies must be gone
        // from the app directory.
        for (const auto& [name, bytes] : copies) {
            if (name == "swp.dr" || name == "swp.c" || name == "swp.l" || name == "swp.pr")
                continue;
            EXPECT_FALSE(core::FileExists(f.league.AppDir() / name)) << name;
        }
        EXPECT_TRUE(core::FileExists(f.State().SwapPri));
        // The priority copy exists but is empty.
        EXPECT_EQ(copies.at("swp.pr"), "");
        EXPECT_EQ(copies.at("swp.c"), ReadFileBytes(f.league.AppDir() / "default.coa"));
        EXPECT_EQ(copies.at("swp.l"), ReadFileBytes(f.league.AppDir() / "default.lge"));
        EXPECT_EQ(ReadFileBytes(f.database), database);
        // The new database copy holds all four records in order, with names and speeds kept and
        // InLeague cleared, while the chosen file itself stays untouched.
        const auto records = core::ReadAllDrsRecords(f.State().SwapDrs);
        const auto chosen = core::ReadAllDrsRecords(f.database);
        ASSERT_EQ(records.size(), 4u);
        for (std::size_t k = 0; k < records.size(); ++k) {
            EXPECT_EQ(records[k].InLeague, 0);
            EXPECT_EQ(records[k].Player.Name, chosen[k].Player.Name);
            EXPECT_EQ(records[k].Player.Speed, chosen[k].Player.Speed);
        }
        // The alignment window opens first, then the options.
        EXPECT_EQ(f.windows.shown, (std::vector<std::string>{"AlignLeague", "Options"}));
    }
}

// The new league is open as a loaded one: whatever the menus were (no league loaded, or a league
// at the end of its season whose rosters were valid), every league-wide item is usable, the
// season items follow the new league's state, and its empty teams cannot play. Neither the
// caption nor the name the pages and box scores take is the old league's.
TEST(NewLeague, TakesTheMenusOfALoadedLeagueAndNoneOfTheOldLeaguesName) {
    // Runs once from an edition's menus with no league loaded and once from a loaded league's
    // menus with PlayGames enabled.
    for (const bool leagueBefore : {false, true}) {
        SCOPED_TRACE(leagueBefore);
        NewLeagueFixture f;
        core::MenuState& menus = f.State().Menus;
        menus.Reset();
        if (leagueBefore) {
            core::ApplyLoadedMenus(f.State());
            menus.Enable("PlayGames");
        } else {
            core::ApplyEdition(menus, "Tarvona");
        }
        f.State().AppTitle = "Tarvona";
        f.State().View.Caption = f.State().LastLeague.string();
        // The user adds three teams while the alignment window is open; an assertion failure here
        // leaves only that callback.
        f.windows.align = [&f] {
            for (const char* name : {"Hawks", "Owls", "Larks"})
                ASSERT_TRUE(AddTeam(f.State(), name, 0, 0));
        };
        f.AnswerUpToTheName("Brand New");
        EXPECT_EQ(f.Run(), NewLeagueResult::Created);
        EXPECT_TRUE(f.Ui().AllAnswered());

        for (const char* name : {"Lg",
                                 "Internet",
                                 "Draft",
                                 "Trade",
                                 "AutoAll",
                                 "LoadAutoLines",
                                 "DraftUnused",
                                 "align",
                                 "cmdSchedule",
                                 "RevSched",
                                 "ViewTeam",
                                 "ViewCoach",
                                 "GotoProspects",
                                 "FAgents",
                                 "CheckWaivers",
                                 "contracts",
                                 "ViewAllCoaches",
                                 "LgOptions",
                                 "OutputHTML",
                                 "SetRoster",
                                 "SetLines",
                                 "UpdateStats",
                                 "ImportLeague",
                                 "SaveAs",
                                 "EntryDraft"})
            EXPECT_TRUE(menus.Enabled(name)) << name;
        // PlayGames must end disabled even when it was enabled before, because the new teams are
        // empty.
        for (const char* name : {"Playoffs", "NewSeason", "ConEntryDraft", "PlayGames"})
            EXPECT_FALSE(menus.Enabled(name)) << name;
        EXPECT_EQ(f.services.reports.captions.size(), 1u);  // the three empty rosters
        // Founding teams: there is no league they could draw players from.
        EXPECT_FALSE(menus.Visible("ExpansionDraft"));
        EXPECT_EQ(f.State().League.ExpansionPending, 0);
        for (std::size_t t = 0; t < 3; ++t) EXPECT_EQ(f.State().Teams[t].ExpansionTeam, 0) << t;
        EXPECT_EQ(f.State().LeagueName, "");
        // The caption reverts to the application title set above rather than keeping the old
        // league's path.
        EXPECT_EQ(f.State().View.Caption, "Tarvona");
        EXPECT_TRUE(f.State().LastLeague.empty());
    }
}

// Once File|New has made its founding teams, a team added to them waits for its expansion draft.
TEST(NewLeague, ATeamAddedLaterIsAnExpansionTeam) {
    NewLeagueFixture f;
    f.windows.align = [&f] {
        for (const char* name : {"Hawks", "Owls"}) ASSERT_TRUE(AddTeam(f.State(), name, 0, 0));
    };
    f.AnswerUpToTheName("Brand New");
    ASSERT_EQ(f.Run(), NewLeagueResult::Created);
    // Added after Run returns, the third team is flagged as an expansion team (Teams[2]), sets
    // ExpansionPending and shows the menu item, while founding Teams[0] stays unflagged.
    ASSERT_TRUE(AddTeam(f.State(), "Larks", 0, 1));
    EXPECT_NE(f.State().League.ExpansionPending, 0);
    EXPECT_TRUE(f.State().Menus.Visible("ExpansionDraft"));
    EXPECT_EQ(f.State().Teams[0].ExpansionTeam, 0);
    EXPECT_EQ(f.State().Teams[2].ExpansionTeam, 1);
}

// With no league open (a first start, or a settings file naming none) there are no options to
// carry over: the new league takes those of the option template, as its working copy does. The
// season state is a new league's all the same.
TEST(NewLeague, WithNoLeagueOpenTheOptionsComeFromTheTemplate) {
    NewLeagueFixture f;
    // Generation 0 and a default league record mark that no league is open.
    f.State().LeagueGeneration = 0;
    f.State().League = core::LeagueRec{};
    f.State().League.NumTeams = 0;
    // The template is written from DefaultOptions with year, deadline and two season fields
    // changed, so the new league must take the first two and still zero InPlayoffs and
    // GamesPlayed.
    core::LeagueRec options = core::DefaultOptions(f.league.AppDir());
    options.CurrentYear = 2040;
    options.TradeDeadline = 65;
    options.InPlayoffs = core::kTrue16;
    options.GamesPlayed = 12;
    const std::vector<std::uint8_t> bytes = core::Encode(options);
    WriteFileBytes(f.league.AppDir() / "default.lge", std::string(bytes.begin(), bytes.end()));
    f.AnswerUpToTheName("From Nothing");
    ASSERT_EQ(f.Run(), NewLeagueResult::Created);

    const core::LeagueRec& lg = f.State().League;
    EXPECT_EQ(lg.CurrentYear, 2040);
    EXPECT_EQ(lg.TradeDeadline, 65);
    // The test leaves these unset, so these expected values are the ones DefaultOptions writes
    // into the template.
    EXPECT_EQ(lg.DraftRounds, 9);
    EXPECT_EQ(lg.InjuriesOn, core::kTrue16);
    EXPECT_EQ(lg.InjuryLevel, 5);
    EXPECT_EQ(lg.OutputPages[1], 1);
    EXPECT_EQ(lg.InPlayoffs, 0);
    EXPECT_EQ(lg.GamesPlayed, 0);
    EXPECT_EQ(lg.Name, core::AsStored("From Nothing", 25));
    EXPECT_EQ(lg.Conferences[0].Name, "CONF 1      ");
    // Creation raises the generation above 0, marking a league as loaded.
    EXPECT_GT(f.State().LeagueGeneration, 0u);
}

TEST(NewLeague, UnsavedChangesOfANamedLeagueAreSavedFirst) {
    NewLeagueFixture f;
    // A named league with changes is saved at "Save Current League?" without any save-file dialog,
    // before the database is chosen.
    f.State().LeagueChanged = true;
    f.Ui().ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
    f.Ui().ExpectMessage("Save Current League?", MsgResult::Yes);
    f.Ui().ExpectOpenFile(f.database.string());
    f.Ui().ExpectInput("Name of League", "Next");
    EXPECT_EQ(f.Run(), NewLeagueResult::Created);
    EXPECT_TRUE(f.Ui().AllAnswered());
    const auto saved = core::RecordFile(f.league.AppDir() / "old.lge", core::LeagueRec::kLength)
                           .Read<core::LeagueRec>(1);
    EXPECT_EQ(saved.Name, core::AsStored("Small League", 25));
    EXPECT_EQ(saved.NumTeams, 2);  // stored minus one
    // The "old records" bytes of the trade working copy reach old.tra, so the save ran before the
    // working copies were cleared.
    EXPECT_EQ(ReadFileBytes(f.league.AppDir() / "old.tra"), "old records");
}

}  // namespace
}  // namespace tvk::season

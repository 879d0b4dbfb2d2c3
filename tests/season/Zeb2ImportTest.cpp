// The ZEB2 import on small ZEB2 files written here: rating and position rules, the database
// search by name, refused input that changes nothing, and whole imports that load afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/DraftPicks.h"
#include "core/FileHelpers.h"
#include "core/LeagueFiles.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/StartUp.h"
#include "core/TeamTransfer.h"
#include "core/WorkingCopies.h"
#include "core/records/CoachRec.h"
#include "core/records/RecordFile.h"
#include "season/Zeb2Import.h"
#include "season/Zeb2Players.h"
#include "support/MiniLeague.h"
#include "support/SmallLeague.h"

namespace tvk::season {
namespace {

namespace fs = std::filesystem;
using core::Zeb2TeamRec;
using platform::MsgResult;
using testing::ReadFileBytes;
using testing::SmallLeague;
using testing::WriteFileBytes;

// ---- ZEB2 files ------------------------------------------------------------------------------

struct Slot {
    // Name of the slot's player; Zeb2Team pads it with NULs to 22 bytes.
    std::string name;
    std::uint8_t position = 0;
    // Copied into every rating row of the slot, including row 9 before defence overwrites it.
    std::uint8_t rating = 6;  // every rating of the slot
    // Written last into rating row 9, so it replaces the general rating there.
    std::uint8_t defence = 6;
    std::uint8_t jersey = 9;
};

// Builds one ZEB2 team record. The team name is padded with NULs to 10 bytes, the coach is "Coach
// <name>" stored at 22, and each slot fills its own column of names, positions, jerseys and
// ratings. Columns past slots.size() keep the record's defaults.
Zeb2TeamRec Zeb2Team(const std::string& name, const std::vector<Slot>& slots) {
    Zeb2TeamRec team;
    team.Name = name;
    team.Name.resize(10, '\0');
    team.CoachName = core::AsStored("Coach " + name, 22);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        team.PlayerName[i] = slots[i].name;
        team.PlayerName[i].resize(22, '\0');
        team.Position[i] = slots[i].position;
        team.Jersey[i] = slots[i].jersey;
        for (std::size_t k = 0; k < Zeb2TeamRec::kRatings; ++k)
            team.Ratings[k][i] = slots[i].rating;
        team.Ratings[9][i] = slots[i].defence;
    }
    return team;
}

// A team that the automatic roster can dress: 4 C, 4 LW, 4 RW, 8 D, 3 G and 2 more forwards in
// the pro record, a skater and a goalie in the farm record. Names "<prefix>-<i>".
std::pair<Zeb2TeamRec, Zeb2TeamRec> FullTeam(const std::string& name, const std::string& prefix) {
    // One position code per pro slot, in the order the comment above gives; 16 and 17 are the two
    // extra forwards.
    const std::uint8_t positions[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,  2, 3,
                                      3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 16, 17};
    std::vector<Slot> pro;
    // Every pro slot gets rating and defence 6 and jersey i + 1, so the jerseys run from 1 to 25.
    for (std::size_t i = 0; i < 25; ++i)
        pro.push_back({prefix + "-" + std::to_string(i), positions[i], 6, 6,
                       static_cast<std::uint8_t>(i + 1)});
    // The farm record is unnamed and holds a position-2 skater and a position-4 goalie, both rated
    // 4, with jerseys 60 and 61.
    return {Zeb2Team(name, pro),
            Zeb2Team("", {{prefix + "-f0", 2, 4, 4, 60}, {prefix + "-f1", 4, 4, 4, 61}})};
}

// Team j goes to record j + 1, because records are numbered from 1. A failed write ends only this
// helper, not the calling test.
void WriteZeb2(const fs::path& file, const std::vector<Zeb2TeamRec>& teams) {
    const core::RecordFile out(file, Zeb2TeamRec::kLength);
    for (std::size_t j = 0; j < teams.size(); ++j) ASSERT_TRUE(out.Write(j + 1, teams[j]));
}

// Speed is set per entry so that tests can tell entries apart. Experience 80 and Number 44 are
// fixed so that a kept database rating can be told apart from the 50 that a new ZEB2 player gets.
core::PlayerDBRec DbPlayer(const std::string& name, std::uint8_t position, std::uint8_t speed) {
    core::PlayerDBRec rec;
    rec.Player.Name = core::AsStored(name, 22);
    rec.Player.Position = position;
    rec.Player.Speed = speed;
    rec.Player.Scoring = 70;
    rec.Player.Experience = 80;
    rec.Player.Number = 44;
    rec.Player.Age = 30;
    return rec;
}

// ---- The rules -------------------------------------------------------------------------------

TEST(Zeb2Players, RatingsRunFrom25To99AndNoneIsZero) {
    // The pairs trace the conversion: values up to 2 rise to 25, 3 to 9 are multiplied by ten (3
    // gives 30, 9 gives 90), 10 through 254 are capped at 99, and 255 gives 0.
    const std::pair<int, int> cases[] = {{0, 25},  {2, 25},  {3, 30},   {9, 90}, {10, 99},
                                         {25, 99}, {30, 99}, {254, 99}, {255, 0}};
    for (const auto& [zeb2, ours] : cases)
        EXPECT_EQ(ConvertZeb2Rating(static_cast<std::uint8_t>(zeb2)), ours) << zeb2;
}

TEST(Zeb2Players, HandAndPositionOfANewPlayerAndOfAProspect) {
    struct Case {
        std::uint8_t position;
        std::uint8_t defence;
        int hand;
        int player;    // PlayerRec::Position of a new player
        int prospect;  // ProspectRec::Position
    };
    // In these cases, positions 16, 20 and 23 are left-handed (hand 1). Defence 255 turns position
    // 7 into 4, while position 7 with defence 6 or 0 stays 0. Position 3 keeps 3 and position 20
    // gives 4.
    const Case cases[] = {
        {0, 6, 0, 0, 0},   {16, 6, 1, 0, 0}, {3, 6, 0, 3, 3},    {20, 6, 1, 4, 4},
        {7, 255, 0, 4, 4}, {7, 6, 0, 0, 0},  {23, 255, 1, 4, 4}, {7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Zeb2TeamRec team = Zeb2Team("T", {{"Nobody", c.position, 6, c.defence, 12}});
        const core::PlayerRec p = NewZeb2Player(team, 0);
        SCOPED_TRACE(std::to_string(c.position) + "/" + std::to_string(c.defence));
        EXPECT_EQ(p.Hand, c.hand);
        EXPECT_EQ(p.Position, c.player);
        EXPECT_EQ(Zeb2ProspectPosition(team, 0), c.prospect);
    }
    // Rating 3 gives Scoring 30 and defence 255 gives Defence 0. The other fields are the fixed
    // values that every new player receives.
    const core::PlayerRec p = NewZeb2Player(Zeb2Team("T", {{"Nobody", 16, 3, 255, 12}}), 0);
    EXPECT_EQ(p.Name, core::AsStored("Nobody", 22));
    EXPECT_EQ(p.Number, 12);
    EXPECT_EQ(p.Height, 72);
    EXPECT_EQ(p.Weight, 175);
    EXPECT_EQ(p.Age, 25);
    EXPECT_EQ(p.Condition, 100);
    EXPECT_EQ(p.Intensity, 30);
    EXPECT_EQ(p.Scoring, 30);
    EXPECT_EQ(p.Defence, 0);
    EXPECT_EQ(p.Experience, 50);
    EXPECT_EQ(p.Leadership, 50);
    EXPECT_EQ(p.Salary, 0);
}

// Entries 0 to 3 have Speed equal to entry + 1, and entry 4 is an empty record. Exact matches win
// first (Smith gives 1, then 2), then a prefix match (Smithers), and a taken entry is never
// returned again. "Jo" takes Jones by prefix, so "Jones" then finds nothing. "Hidden", after the
// empty record, is never found, and "smith" shows that the case must match.
TEST(Zeb2Players, AnExactNameWinsAndEachEntryIsGivenOnce) {
    Zeb2Database db({DbPlayer("Smithers", 0, 1), DbPlayer("Smith", 0, 2), DbPlayer("Smith", 0, 3),
                     DbPlayer("Jones", 0, 4), core::PlayerDBRec{}, DbPlayer("Hidden", 0, 5)});
    struct Case {
        std::string name;
        int entry;  // -1: none
    };
    const Case cases[] = {{"Smith", 1}, {"Smith", 2},  {"Smith", 0},   {"Smith", -1},
                          {"Jo", 3},    {"Jones", -1}, {"Hidden", -1}, {"smith", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::size_t> found = db.Find(c.name);
        EXPECT_EQ(found ? static_cast<int>(*found) : -1, c.entry);
        if (found) {
            EXPECT_EQ(db.Take(*found).Speed, c.entry + 1);
        }
    }
    // Take marks an entry as in the league. The never-found entry 5 stays false.
    EXPECT_EQ(db.Records()[1].InLeague, core::kTrue16);
    EXPECT_EQ(db.Records()[5].InLeague, core::kFalse16);
}

// ---- Whole imports ---------------------------------------------------------------------------

class ScriptedWindows : public LeagueWindows {
public:
    explicit ScriptedWindows(core::LeagueState& state) : state_(state) {}
    void ShowAlignment() override {
        shown.push_back("AlignLeague");
        // The callback, when set, can change the league state the way the alignment window would,
        // for example by assigning divisions.
        if (duringAlignment) duringAlignment(state_);
    }
    void ShowOptions() override { shown.push_back("Options"); }
    void ShowImportOptions() override {
        shown.push_back("ImportOptions");
        // Writes the choice only when one was scripted, which matches accepting the dialog.
        if (keepOwnRatings) state_.KeepOwnRatings = *keepOwnRatings;
    }
    // When empty, the league's KeepOwnRatings stays as it was.
    std::optional<bool> keepOwnRatings;  // nullopt: closed without Accept
    std::function<void(core::LeagueState&)> duringAlignment;
    std::vector<std::string> shown;

private:
    core::LeagueState& state_;
};

// A two-team league is open. The ZEB2 files are zeb2 plus ".pr" or ".fm", and the new league's
// files are base plus each league extension.
struct ImportFixture {
    SmallLeague open{2};
    ScriptedWindows windows{open.state};
    core::LoadServices services;
    team::TeamState team;
    platform::FixedClock clock{{2026, 1, 5, 12, 0, 0}};
    fs::path zeb2 = open.AppDir() / "zeb" / "league";
    fs::path base = open.AppDir() / "imported";

    ImportFixture() {
        fs::create_directories(zeb2.parent_path());
        core::LeagueState& s = open.state;
        // A last league, a password, an owner and marked working copies belong to the open league,
        // so tests can check that none of them reach the imported league.
        s.LastLeague = open.AppDir() / "before";
        s.Teams[0].Password = core::AsStored("secret", 10);
        s.Teams[0].Owner = core::AsStored("Old Owner", 25);
        for (const char* name : {"swp.scx", "swp.wv", "swp.tr", "swp.e", "swp.cm", "swp.fm"})
            WriteFileBytes(open.AppDir() / name, "from the league open before");
        // The template database. Its Speeds 71 to 74 identify which entry each imported player
        // took.
        const std::vector<core::PlayerDBRec> db = {
            DbPlayer("Smithers", 1, 71), DbPlayer("Smith", 2, 72), DbPlayer("Smith", 2, 73),
            DbPlayer("Jones", 3, 74)};
        // The records are numbered from 1, so entry n is record n + 1.
        for (std::size_t n = 0; n < db.size(); ++n)
            EXPECT_TRUE(core::WriteDrsRecord(open.AppDir() / "default.drs", n + 1, db[n]));
        // The default options and a single template coach with no team are what the import starts
        // from; the .coa check later compares the new file with this template.
        EXPECT_TRUE(core::RecordFile(open.AppDir() / "default.lge", core::LeagueRec::kLength)
                        .Write(1, core::DefaultOptions(open.AppDir())));
        core::CoachRec coach;
        coach.Name = core::AsStored("Template Coach", 22);
        coach.Team = core::kNone;
        EXPECT_TRUE(core::RecordFile(open.AppDir() / "default.coa", core::CoachRec::kLength)
                        .Write(1, coach));
    }
    core::LeagueState& State() { return open.state; }
    platform::ScriptedUi& Ui() { return open.ui; }
    void Files(const std::vector<Zeb2TeamRec>& pro, const std::vector<Zeb2TeamRec>& farm) {
        WriteZeb2(zeb2.string() + ".pr", pro);
        WriteZeb2(zeb2.string() + ".fm", farm);
    }
    // The two dialogs answered: the ZEB2 file and the new league's file.
    void AnswerDialogs() {
        Ui().ExpectOpenFile(zeb2.string() + ".pr");
        Ui().ExpectSaveFile(base.string() + ".lge");
    }
    // Each call builds a new context over the same fixture members, so the state, UI and windows
    // carry what the test scripted.
    ImportResult Run() {
        ImportContext context{State(), team, Ui(), clock, services, windows};
        return ImportLeague(context);
    }
    // Each team owns 50 records in the .ros file, so team t starts at record t * 50 + 1; team 1,
    // for example, is records 51 to 100.
    std::vector<core::PlayerRec> Roster(int t) const {
        std::vector<core::PlayerRec> places;
        core::RecordFile(base.string() + ".ros", core::PlayerRec::kLength)
            .ReadMany(static_cast<std::size_t>(t) * 50 + 1, 50, places);
        return places;
    }
    // One prospect record per team, with team t at record t + 1.
    core::ProspectRec Prospects(int t) const {
        return core::RecordFile(base.string() + ".pct", core::ProspectRec::kLength)
            .Read<core::ProspectRec>(t + 1);
    }
};

TEST(Zeb2Import, PlayersOfTheDatabaseKeepTheirRatingsAndTheOthersBecomeProspects) {
    ImportFixture f;
    // An empty second record: the third team becomes team 1 with the third farm record.
    f.Files({Zeb2Team("Alpha", {{"Smith", 2}, {"Nobody Here", 7, 6, 255}, {"Smith", 2}}),
             Zeb2Team("", {{"Ignored", 0}}), Zeb2Team("Gamma", {{"Jones", 3}, {"Smith", 1}})},
            {Zeb2Team("", {{"Alpha Farm", 0}}), Zeb2Team("", {{"Skipped", 0}}),
             Zeb2Team("", {{"Jo", 3}})});
    // Keeping the database ratings sends unknown names to the prospects instead of creating new
    // players.
    f.windows.keepOwnRatings = true;
    f.AnswerDialogs();
    f.Ui().ExpectInput("Name of League", "Zeb Two League");
    ASSERT_EQ(f.Run(), ImportResult::Imported);
    EXPECT_TRUE(f.Ui().AllAnswered());
    // The options window comes before alignment, and the general Options window is never opened.
    EXPECT_EQ(f.windows.shown, (std::vector<std::string>{"ImportOptions", "AlignLeague"}));
    for (const platform::FileDialogRequest& dialog : f.Ui().Dialogs())
        EXPECT_EQ(dialog.initialDir, f.open.AppDir().string());
    // The save dialog suggests the ZEB2 file's stem with the .lge extension.
    EXPECT_EQ(f.Ui().Dialogs()[1].initialName, "league.lge");

    const core::LeagueState& s = f.State();
    EXPECT_EQ(s.LastLeague, f.base);
    EXPECT_EQ(s.League.NumTeams, 2);
    EXPECT_EQ(s.League.Name, core::AsStored("Zeb Two League", 25));
    // Team names are padded with spaces to 10 characters; the abbreviation is the first three
    // letters in capitals.
    EXPECT_EQ(s.Teams[0].Name, "Alpha     ");
    EXPECT_EQ(s.Teams[0].Abbrev, "ALP");
    EXPECT_EQ(s.Teams[0].Coach.Name, core::AsStored("Coach Alpha", 22));
    EXPECT_EQ(s.Teams[1].Name, "Gamma     ");
    // Teams have no conference until the alignment window assigns one.
    EXPECT_EQ(s.Teams[1].Conference, core::kNone);

    // Team 0 is .ros records 1-50 and .pct record 1: the two Smiths, no gap, then the farm.
    const std::vector<core::PlayerRec> alpha = f.Roster(0);
    EXPECT_EQ(alpha[0].Speed, 72);
    EXPECT_EQ(alpha[1].Speed, 73);
    EXPECT_EQ(alpha[0].Experience, 80);  // database ratings kept
    EXPECT_EQ(alpha[0].Number, 44);
    EXPECT_TRUE(core::IsPro(alpha[0].Status));
    EXPECT_EQ(alpha[2].Name[0], '\0');  // "Alpha Farm" is in no database either
    const core::ProspectRec alphaProspects = f.Prospects(0);
    EXPECT_EQ(alphaProspects.Name[0], core::AsStored("Nobody Here", 22));
    EXPECT_EQ(alphaProspects.Position[0], core::kGoalie);
    // A prospect gets salary 2500.
    EXPECT_EQ(alphaProspects.Salary[0], 2500);
    EXPECT_EQ(alphaProspects.Name[1], core::AsStored("Alpha Farm", 22));
    // Team 1: Jones exactly, the third Smith by the prefix of Smithers, "Jo" by nothing left.
    const std::vector<core::PlayerRec> gamma = f.Roster(1);
    // Jones takes entry 3 exactly. The first Smith takes Smithers by prefix, because both exact
    // Smiths were used by Alpha.
    EXPECT_EQ(gamma[0].Speed, 74);
    EXPECT_EQ(gamma[1].Speed, 71);
    EXPECT_EQ(gamma[2].Name[0], '\0');
    EXPECT_EQ(f.Prospects(1).Name[0], core::AsStored("Jo", 22));

    // The new league gets its own .drs copy of the database, with all four entries marked as in
    // the league.
    const auto db = core::ReadAllDrsRecords(f.base.string() + ".drs");
    ASSERT_EQ(db.size(), 4u);
    for (const core::PlayerDBRec& rec : db) EXPECT_EQ(rec.InLeague, core::kTrue16);
}

TEST(Zeb2Import, Zeb2RatingsMakeNewPlayersAndAnEmptyNameTakesThePath) {
    ImportFixture f;
    f.Files({Zeb2Team("Solo", {{"Smith", 2, 2},
                               {"Righty", 16, 3, 10},
                               {"Keeper", 7, 10, 255},
                               {"Big", 1, 30},
                               {"Blank", 1, 255}})},
            {Zeb2Team("", {{"Farmer", 2, 4}})});
    // With the ZEB2 ratings used, database players keep their Number (44) but take converted
    // ratings and the new-player Experience of 50.
    f.windows.keepOwnRatings = false;
    f.AnswerDialogs();
    // An empty league name makes the import use the new league's path, stored at 25 characters.
    f.Ui().ExpectInput("Name of League", "");
    ASSERT_EQ(f.Run(), ImportResult::Imported);
    EXPECT_EQ(f.State().League.Name, core::AsStored(f.base.string(), 25));
    const std::vector<core::PlayerRec> r = f.Roster(0);
    // Smith from the database with the ZEB2 ratings: 2 gives 25.
    EXPECT_EQ(r[0].Name, core::AsStored("Smith", 22));
    EXPECT_EQ(r[0].Speed, 25);
    EXPECT_EQ(r[0].Experience, 50);
    EXPECT_EQ(r[0].Number, 44);
    EXPECT_EQ(r[1].Name, core::AsStored("Righty", 22));
    EXPECT_EQ(r[1].Hand, 1);
    // Righty: position 16 gives a left-handed Centre, rating 3 gives 30 and defence 10 is capped
    // at 99.
    EXPECT_EQ(r[1].Position, core::kCentre);
    EXPECT_EQ(r[1].Speed, 30);
    EXPECT_EQ(r[1].Defence, 99);
    // Keeper: defence 255 makes a goalie with Defence 0, while rating 10 gives Speed 99.
    EXPECT_EQ(r[2].Position, core::kGoalie);
    EXPECT_EQ(r[2].Speed, 99);
    EXPECT_EQ(r[2].Defence, 0);
    EXPECT_EQ(r[3].Speed, 99);
    EXPECT_EQ(r[4].Speed, 0);
    // The farm player follows the five pro players at place 5, and rating 4 gives 40.
    EXPECT_EQ(r[5].Name, core::AsStored("Farmer", 22));
    EXPECT_EQ(r[5].Speed, 40);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(core::IsPro(r[i].Status)) << i;
}

TEST(Zeb2Import, TheImportedLeagueLoadsWithValidLinesAndNothingOfTheOldLeague) {
    ImportFixture f;
    std::vector<Zeb2TeamRec> pro, farm;
    for (int j = 0; j < 3; ++j) {
        auto [p, m] = FullTeam("Club" + std::to_string(j), "Z" + std::to_string(j));
        pro.push_back(p);
        farm.push_back(m);
    }
    f.Files(pro, farm);
    // A changed open league makes the import ask to save it first; answering No drops the changes.
    f.State().LeagueChanged = true;
    f.windows.keepOwnRatings = false;
    // The alignment window puts every team into a division.
    f.windows.duringAlignment = [](core::LeagueState& s) {
        for (std::uint8_t t = 0; t < s.League.NumTeams; ++t) {
            s.Teams[t].Conference = t % 2;
            s.Teams[t].Division = 0;
            ++s.League.Conferences[t % 2].Divisions[0].TeamCount;
        }
    };
    // Old .lge and .scx files at the new path trigger the overwrite question. The later check
    // shows that the old schedule is removed.
    WriteFileBytes(f.base.string() + ".lge", "an old league of that name");
    WriteFileBytes(f.base.string() + ".scx", "its schedule");
    f.Ui().ExpectMessage("Save Current League?", MsgResult::No);
    // The new league's name typed without ".lge": the dialog adds the extension.
    f.Ui().ExpectOpenFile(f.zeb2.string() + ".pr");
    f.Ui().ExpectSaveFile(f.base.string());
    f.Ui().ExpectMessage("File Exists! Overwrite?", MsgResult::Yes);
    f.Ui().ExpectInput("Name of League", "Three Clubs");
    ASSERT_EQ(f.Run(), ImportResult::Imported);
    EXPECT_TRUE(f.Ui().AllAnswered());
    ASSERT_EQ(f.Ui().Dialogs().size(), 2u);
    EXPECT_EQ(f.Ui().Dialogs()[1].title, "Save League As");
    EXPECT_EQ(f.Ui().Dialogs()[1].defaultExtension, "lge");
    EXPECT_FALSE(f.Ui().ProgressShown());
    // The progress maximum is 934 steps for each of the three teams, and the progress window is
    // closed by the time the import returns.
    EXPECT_EQ(f.Ui().ProgressMax(), 3 * 934);
    EXPECT_EQ(f.Ui().ProgressLabels().front(), "Importing " + f.zeb2.string());
    EXPECT_FALSE(f.State().Menus.Enabled("SaveLeague"));

    // Loaded again from the files alone, as by another program once this one has let go of it.
    f.State().Lock.Release();
    core::LeagueState loaded = testing::MiniState(f.open.AppDir() / "again");
    platform::ScriptedUi ui;
    ASSERT_EQ(core::LoadLg(loaded, ui, f.services, f.base), core::LoadResult::Loaded);
    ASSERT_EQ(loaded.League.NumTeams, 3);
    EXPECT_EQ(loaded.League.Conferences[0].Name, "Conference 1");
    EXPECT_EQ(loaded.League.Conferences[1].Divisions[2].Name, "Division 3");
    // Only team 1 has an odd index of the three, so division 0 of conference 1 holds one team.
    EXPECT_EQ(loaded.League.Conferences[1].Divisions[0].TeamCount, 1);
    for (std::uint8_t t = 0; t < 3; ++t) {
        SCOPED_TRACE(static_cast<int>(t));
        const core::TeamRec& team = loaded.Teams[t];
        // Each team gets valid lines, a priority equal to its index, and a zeroed password and
        // owner instead of the open league's values.
        EXPECT_EQ(team.LinesValid, core::kTrue16);
        EXPECT_EQ(team.Priority, t);
        EXPECT_EQ(team.Password, core::ZeroText(10));
        EXPECT_EQ(team.Owner, core::ZeroText(25));
        EXPECT_EQ(team.Conference, t % 2);
        for (std::size_t unit = 0; unit < 4; ++unit)
            for (std::uint8_t place : team.Lines[unit]) EXPECT_LT(place, 25);
        // Places 20 to 22 are the three position-4 players of FullTeam.
        EXPECT_GE(team.Lines[12][0], 20);  // a goalie starts
        EXPECT_LE(team.Lines[12][0], 22);
        loadteam(loaded, t, 0);
        int dressed = 0;
        for (std::size_t i = 0; i < 50; ++i)
            dressed += core::RosterLevel(loaded.RosterBuffer[0][i].Status) == core::kDressed;
        EXPECT_EQ(dressed, 20);
        // The farm players stay on the farm.
        EXPECT_EQ(loaded.RosterBuffer[0][25].Status, core::kFarm);
        EXPECT_EQ(loaded.RosterBuffer[0][26].Position, core::kGoalie);
        EXPECT_EQ(loaded.RosterBuffer[0][26].Status, core::kFarm);
        // Each team holds its own full table of draft picks, and the pick working copy holds one
        // table per team.
        EXPECT_EQ(core::Encode(core::ReadPickTable(loaded, t)),
                  core::Encode(core::OwnFullTable(t)));
    }
    EXPECT_EQ(core::RecordFile(loaded.SwapDpk, core::PickTableRec::kLength).RecordCount(), 3u);
    // None of these files exists for the new league, including the old .scx that was written at
    // the same path.
    for (core::LeagueFile file :
         {core::LeagueFile::Scx, core::LeagueFile::Wvr, core::LeagueFile::Tra,
          core::LeagueFile::Eml, core::LeagueFile::Csr})
        EXPECT_FALSE(core::LeagueFileExists(f.base, file)) << core::Info(file).extension;
    // The coach file is a copy of the template.
    EXPECT_EQ(ReadFileBytes(f.base.string() + ".coa"),
              ReadFileBytes(f.open.AppDir() / "default.coa"));
    // The .pri file holds one byte per team, giving the team order 0, 1, 2.
    EXPECT_EQ(core::RecordFile(f.base.string() + ".pri", 1).ReadBytes(1, 3),
              (std::vector<std::uint8_t>{0, 1, 2}));
}

TEST(Zeb2Import, RefusedInputLeavesTheOpenLeagueAsItWas) {
    struct Case {
        const char* what;
        std::function<void(ImportFixture&)> arrange;
        const char* message;  // nullptr: stopped without a message
    };
    const auto team = Zeb2Team("Alpha", {{"Smith", 2}});
    // Each case scripts one way to refuse or fail before anything changes. A case with a message
    // expects that message after the scripted dialogs.
    const std::vector<Case> cases = {
        {"ZEB2 dialog cancelled", [](ImportFixture& f) { f.Ui().ExpectOpenFile(""); }, nullptr},
        {"league dialog cancelled",
         [&](ImportFixture& f) {
             f.Files({team}, {team});
             f.Ui().ExpectOpenFile(f.zeb2.string() + ".pr");
             f.Ui().ExpectSaveFile("");
         },
         nullptr},
        {"overwrite declined",
         [&](ImportFixture& f) {
             f.Files({team}, {team});
             WriteFileBytes(f.base.string() + ".lge", "x");
             f.AnswerDialogs();
             f.Ui().ExpectMessage("File Exists! Overwrite?", MsgResult::No);
         },
         nullptr},
        {"save of the open league cancelled",
         [&](ImportFixture& f) {
             // With no last league, answering Yes opens a save dialog, and cancelling that dialog
             // stops the import.
             f.State().LastLeague.clear();
             f.State().LeagueChanged = true;
             f.Ui().ExpectMessage("Save Current League?", MsgResult::Yes);
             f.Ui().ExpectSaveFile("");
         },
         nullptr},
        {"farm file missing",
         [&](ImportFixture& f) {
             WriteZeb2(f.zeb2.string() + ".pr", {team});
             f.AnswerDialogs();
         },
         "Some ZEB2 files are missing for this league"},
        {"pro file cut short",
         [&](ImportFixture& f) {
             f.Files({team}, {team});
             // Only the first 900 bytes of the pro file are kept.
             WriteFileBytes(f.zeb2.string() + ".pr",
                            ReadFileBytes(f.zeb2.string() + ".pr").substr(0, 900));
             f.AnswerDialogs();
         },
         "league.pr is damaged"},
        {"farm file shorter",
         [&](ImportFixture& f) {
             f.Files({team, team}, {team});
             f.AnswerDialogs();
         },
         "holds fewer teams"},
        {"no named team",
         [&](ImportFixture& f) {
             f.Files({Zeb2Team("", {})}, {team});
             f.AnswerDialogs();
         },
         "holds no team"},
        {"51 teams",
         [&](ImportFixture& f) {
             // 51 teams are refused, even with matching farm records.
             f.Files(std::vector<Zeb2TeamRec>(51, team), std::vector<Zeb2TeamRec>(51, team));
             f.AnswerDialogs();
         },
         "holds 51 teams"},
        {"coach template missing",
         [&](ImportFixture& f) {
             f.Files({team}, {team});
             fs::remove(f.open.AppDir() / "default.coa");
             f.AnswerDialogs();
         },
         "default.coa"},
    };
    // Every case runs on a fresh fixture. The league, team 0, every working copy and LastLeague
    // are recorded before the run, and after Stopped they must be unchanged, with no .drs written
    // and no window shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImportFixture f;
        c.arrange(f);
        if (c.message != nullptr) f.Ui().ExpectMessage(c.message);
        const std::vector<std::uint8_t> league = core::Encode(f.State().League);
        const std::vector<std::uint8_t> team0 = core::Encode(f.State().Teams[0]);
        std::map<std::string, std::string> copies;
        for (const core::LeagueFileInfo& info : core::AllLeagueFiles())
            copies[info.workingCopy] = ReadFileBytes(core::SwapPath(f.State(), info.file));
        const fs::path last = f.State().LastLeague;
        EXPECT_EQ(f.Run(), ImportResult::Stopped);
        EXPECT_TRUE(f.Ui().AllAnswered());
        EXPECT_EQ(core::Encode(f.State().League), league);
        EXPECT_EQ(core::Encode(f.State().Teams[0]), team0);
        EXPECT_EQ(f.State().LastLeague, last);
        for (const core::LeagueFileInfo& info : core::AllLeagueFiles())
            EXPECT_EQ(ReadFileBytes(core::SwapPath(f.State(), info.file)), copies[info.workingCopy])
                << info.workingCopy;
        EXPECT_FALSE(core::FileExists(f.base.string() + ".drs"));
        EXPECT_TRUE(f.windows.shown.empty());
    }
}

TEST(Zeb2Import, ClosingTheOptionsWithoutAcceptKeepsTheChoice) {
    for (bool before : {false, true}) {
        ImportFixture f;
        f.Files({Zeb2Team("Alpha", {{"Unknown", 0}})}, {Zeb2Team("", {})});
        f.State().KeepOwnRatings = before;
        // Nothing is scripted for the options window, so the import runs with the league's earlier
        // choice.
        f.windows.keepOwnRatings.reset();
        f.AnswerDialogs();
        f.Ui().ExpectInput("Name of League", "L");
        ASSERT_EQ(f.Run(), ImportResult::Imported);
        EXPECT_EQ(f.State().KeepOwnRatings, before);
        // With the database's ratings kept the unknown player is a prospect, else a player.
        EXPECT_EQ(f.Roster(0)[0].Name[0] == '\0', before);
    }
}

TEST(Zeb2Import, ALaterFailureIsReportedAndClosesTheProgressWindow) {
    ImportFixture f;
    f.Files({Zeb2Team("Alpha", {{"Smith", 2}})}, {Zeb2Team("", {})});
    // A roster working copy in a folder that does not exist cannot be written.
    f.State().SwapRos = f.open.AppDir() / "missing" / "swp.r";
    f.windows.keepOwnRatings = true;
    f.AnswerDialogs();
    f.Ui().ExpectMessage("The import stopped: Could not write");
    EXPECT_EQ(f.Run(), ImportResult::Failed);
    EXPECT_TRUE(f.Ui().AllAnswered());
    EXPECT_FALSE(f.Ui().ProgressShown());
    EXPECT_TRUE(f.State().LeagueChanged);
    EXPECT_FALSE(core::LeagueFileExists(f.base, core::LeagueFile::Lge));
}

}  // namespace
}  // namespace tvk::season

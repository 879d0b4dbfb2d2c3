// The league options as logic: the controls taken from the league record, the clamps and
// roundings of the stored values, the draft-rounds limit, the shoot-out rule, LinesDirectory.txt
// and the games per team.
#include <gtest/gtest.h>

#include <functional>

#include "core/GamesPerTeam.h"
#include "core/LeagueOptions.h"
#include "core/LinesDirectory.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// A league state whose program folder is a fresh temporary folder, so the LinesDirectory.txt that
// SaveOptions writes there belongs to this test. 30 teams, 5 draft rounds and playoff format 1
// give the form known starting values.
struct Fixture {
    TempDir dir;
    LeagueState state;

    Fixture() {
        state.AppDir = dir.Path();
        state.League.NumTeams = 30;
        state.League.DraftRounds = 5;
        state.League.PlayoffFormat = 1;
    }
    // Each call reads the current league record again, so a form opened after a save shows the
    // stored values. "lines" is passed as the lines folder.
    OptionsForm Form() const { return OpenOptionsForm(state.League, "lines"); }
    // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on after
    // a failed save.
    void Save(const OptionsForm& form) { ASSERT_TRUE(SaveOptions(state, form).ok()); }
};

TEST(SaveOptions, ClampsAndRoundsEachNumberBox) {
    // One case names a text box through a pointer to an OptionsForm member. It gives the text
    // typed into that box, a getter that reads the stored field back as int, and the value the
    // save must store.
    struct Case {
        std::string OptionsForm::*box;
        const char* typed;
        std::function<int(const LeagueRec&)> stored;
        int expected;
    };
    auto minGP = [](const LeagueRec& l) { return int(l.WaiverMinGP); };
    auto twoWay = [](const LeagueRec& l) { return int(l.TwoWayGP); };
    auto exempt = [](const LeagueRec& l) { return int(l.WaiverAgeExempt); };
    auto unres = [](const LeagueRec& l) { return int(l.UnrestrictedAge); };
    auto deadline = [](const LeagueRec& l) { return int(l.TradeDeadline); };
    auto year = [](const LeagueRec& l) { return int(l.CurrentYear); };
    // The cases trace each box's range. MinGP stores 0..100, and "12abc" reads as its leading 12.
    // TwoWay stores 1..100. AgeExempt stores 15..40. UnrestrictedAge is raised to at least 16.
    // Deadline stores 0..100. Year stores 1..9999, and an empty box is raised to 1.
    const Case cases[] = {
        {&OptionsForm::MinGP, "150", minGP, 100},
        {&OptionsForm::MinGP, "0", minGP, 0},
        {&OptionsForm::MinGP, "-4", minGP, 0},
        {&OptionsForm::MinGP, "0.7", minGP, 0},  // below 1 counts as none
        {&OptionsForm::MinGP, "12abc", minGP, 12},
        {&OptionsForm::TwoWay, "0", twoWay, 1},
        {&OptionsForm::TwoWay, "250", twoWay, 100},
        {&OptionsForm::TwoWay, "2.5", twoWay, 2},  // a half goes to the even neighbour
        {&OptionsForm::TwoWay, "3.5", twoWay, 4},
        {&OptionsForm::AgeExempt, "10", exempt, 15},
        {&OptionsForm::AgeExempt, "45", exempt, 40},
        {&OptionsForm::UnrestrictedAge, "12", unres, 16},
        {&OptionsForm::Deadline, "120", deadline, 100},
        {&OptionsForm::Deadline, "-5", deadline, 0},
        {&OptionsForm::Year, "0", year, 1},
        {&OptionsForm::Year, "12000", year, 9999},
        {&OptionsForm::Year, "", year, 1},
    };
    // Each case gets a fresh Fixture, so a value stored by one case never becomes the starting
    // record of the next.
    for (const Case& c : cases) {
        Fixture f;
        OptionsForm form = f.Form();
        // Only the chosen box gets the typed text. Every other box keeps what OpenOptionsForm
        // read, so the save stores only this one change.
        form.*c.box = c.typed;
        f.Save(form);
        // The typed text is streamed into the failure message, so a failing case can be found
        // among the others.
        EXPECT_EQ(c.stored(f.state.League), c.expected) << c.typed;
    }
}

// TwoWay is clamped only to its own limit of 100, not against MinGP. 120 is stored as 100, and a
// later 90 is stored as 90 while MinGP stays at 100.
TEST(SaveOptions, AMinimumGPAboveTheLimitLeavesTheTwoWayValueAsTyped) {
    Fixture f;
    OptionsForm form = f.Form();
    form.MinGP = "150";
    form.TwoWay = "120";
    f.Save(form);
    EXPECT_EQ(f.state.League.WaiverMinGP, 100);
    EXPECT_EQ(f.state.League.TwoWayGP, 100);
    // The same form is saved again with only TwoWay changed, so MinGP's "150" is saved a second
    // time.
    form.TwoWay = "90";
    f.Save(form);
    EXPECT_EQ(f.state.League.TwoWayGP, 90);
}

// StoredDraftRounds gives the rounds saved, and DraftRoundsCorrection gives the text the box is
// reset to while typing, or nullopt to let the text stand. In these cases a correction appears
// only when typed rounds × teams exceeds 255. For 12 rounds of 20 teams (240 picks), 9 is stored
// but the box is not corrected. For 9 × 30 = 270, 255 / 30 = 8 is shown and stored.
TEST(DraftRounds, KeepPicksWithin255AndRoundsWithinNine) {
    struct Case {
        const char* typed;
        int teams;
        int stored;
        std::optional<std::string> whileTyping;
    };
    const Case cases[] = {
        {"9", 30, 8, "8"},            // 270 picks: the most that fit is 8
        {"9", 28, 9, std::nullopt},   // 252 picks stay
        {"", 30, 1, std::nullopt},    // empty counts as 0, stored as 1
        {"12", 20, 9, std::nullopt},  // 240 picks, but never more than 9 rounds
        {"12", 25, 9, "9"},           // 300 picks: 10 would fit, the box shows 9
        {"2.5", 30, 2, std::nullopt},
    };
    // Both functions are checked with the same inputs, so the value stored and the text shown
    // cannot drift apart.
    for (const Case& c : cases) {
        EXPECT_EQ(StoredDraftRounds(c.typed, c.teams), c.stored) << c.typed << " " << c.teams;
        EXPECT_EQ(DraftRoundsCorrection(c.typed, c.teams), c.whileTyping)
            << c.typed << " " << c.teams;
    }
}

// A switch opens checked only when its byte is exactly 1. 255 opens unchecked, and the save writes
// it back as 0.
TEST(OpenOptionsForm, PageSwitchesAreOnOnlyAtOne) {
    Fixture f;
    f.state.League.OutputPages[0] = 1;
    f.state.League.OutputPages[1] = 255;
    f.state.League.OutputPages[2] = 0;
    f.state.League.OutputPages[20] = 7;  // no box: left as it is
    OptionsForm form = f.Form();
    EXPECT_TRUE(form.Pages[0]);
    EXPECT_FALSE(form.Pages[1]);
    EXPECT_FALSE(form.Pages[2]);
    // The unedited form is saved, so each byte with a box is rewritten as 1 or 0 from that box.
    f.Save(form);
    EXPECT_EQ(f.state.League.OutputPages[0], 1);
    EXPECT_EQ(f.state.League.OutputPages[1], 0);
    EXPECT_EQ(f.state.League.OutputPages[20], 7);
}

// Point systems 2 and 3 open with the shoot-out box cleared even when ShootoutOn is 1, so the save
// stores 0. An unknown system 7 opens with Classic (0) chosen, and the save then writes 0 over the
// 7.
TEST(OpenOptionsForm, ThePointSystemDecidesTheShootOutBox) {
    struct Case {
        int system;
        int shootout;
        bool checked;
        bool enabled;
        int chosen;
    };
    const Case cases[] = {
        {0, 1, true, true, 0},  // Classic opens as stored
        {1, 1, true, true, 1},  // Modern too
        {1, 0, false, true, 1},
        {2, 1, false, false, 2},  // American and Swedish clear and disable it
        {3, 1, false, false, 3},
        {7, 1, true, true, 0},  // an unknown system leaves Classic chosen
    };
    for (const Case& c : cases) {
        Fixture f;
        f.state.League.PointSystem = static_cast<std::uint8_t>(c.system);
        f.state.League.ShootoutOn = static_cast<std::uint8_t>(c.shootout);
        OptionsForm form = f.Form();
        // kShootoutBox is the index of the shoot-out switch within the form's Sim boxes.
        EXPECT_EQ(form.Sim[kShootoutBox], c.checked) << c.system;
        EXPECT_EQ(form.ShootoutEnabled, c.enabled) << c.system;
        EXPECT_EQ(form.PointSystem, c.chosen) << c.system;
        f.Save(form);
        EXPECT_EQ(f.state.League.ShootoutOn, c.checked ? 1 : 0) << c.system;
        EXPECT_EQ(f.state.League.PointSystem, c.chosen) << c.system;
    }
}

// Choosing Classic (0) on an open form clears and disables the box, unlike opening a Classic
// record, which keeps it enabled. Going back to Modern enables it again but does not restore its
// check.
TEST(ChoosePointSystem, OnlyModernKeepsTheShootOut) {
    Fixture f;
    f.state.League.PointSystem = 1;
    f.state.League.ShootoutOn = 1;
    OptionsForm form = f.Form();
    ChoosePointSystem(form, 0);
    EXPECT_FALSE(form.Sim[kShootoutBox]);
    EXPECT_FALSE(form.ShootoutEnabled);
    ChoosePointSystem(form, 1);
    EXPECT_FALSE(form.Sim[kShootoutBox]);  // enabled, not checked
    EXPECT_TRUE(form.ShootoutEnabled);
}

// The playoff size chosen on the form reaches PlayoffFormat only while the league is not in the
// playoffs. With InPlayoffs set, the stored format stays at the fixture's 1.
TEST(SaveOptions, ThePlayoffSizeWaitsOutThePlayoffs) {
    for (bool inPlayoffs : {false, true}) {
        Fixture f;
        f.state.League.InPlayoffs = ToBool16(inPlayoffs);
        OptionsForm form = f.Form();
        EXPECT_EQ(form.PlayoffSize, 1);
        form.PlayoffSize = 2;
        f.Save(form);
        EXPECT_EQ(f.state.League.PlayoffFormat, inPlayoffs ? 1 : 2);
    }
}

// The form shows MoneyOn in Sim box 6, FarmStreakSlumpOn in kFarmStreakSlumpBox and GoalsLevel in
// Levels[1]. The save maps Sim[0] to InjuriesOn and Levels[4] to InjuryLevel.
TEST(SaveOptions, SwitchesLevelsAndHiddenFoldersTravelBack) {
    Fixture f;
    f.state.League.RootDir = "C:\\Root";  // shorter than the field: stored blank-filled
    f.state.League.MoneyOn = kTrue16;
    f.state.League.FarmStreakSlumpOn = 1;
    f.state.League.GoalsLevel = 7;
    OptionsForm form = f.Form();
    EXPECT_TRUE(form.Sim[6]);
    EXPECT_TRUE(form.Sim[kFarmStreakSlumpBox]);
    EXPECT_EQ(form.Levels[1], 7);
    form.Sim[0] = true;
    form.Levels[4] = 3;
    f.Save(form);
    // "C:\Root" is 7 characters, so 13 blanks fill it out to the 20-character field.
    EXPECT_EQ(f.state.League.RootDir, "C:\\Root             ");
    EXPECT_EQ(f.state.League.LeagueDir, std::string(20, '\0'));  // never written: as it was
    EXPECT_EQ(f.state.League.InjuriesOn, kTrue16);
    EXPECT_EQ(f.state.League.MoneyOn, kTrue16);
    EXPECT_EQ(f.state.League.FarmStreakSlumpOn, 1);
    EXPECT_EQ(f.state.League.InjuryLevel, 3);
    // A successful save marks the league record as changed.
    EXPECT_TRUE(f.state.LeagueChanged);
}

// When LinesDirectory.txt cannot be created, the save fails and names that file. No form value is
// applied: the typed year 2030 is not stored, and LeagueChanged stays false.
TEST(SaveOptions, AnUnwritableLinesFolderFileStoresNothing) {
    Fixture f;
    // dir/"missing" is never created, so the file has no folder to be created in.
    f.state.AppDir = f.dir / "missing";  // the file cannot be created there
    OptionsForm form = f.Form();
    form.Year = "2030";
    FileResult result = SaveOptions(f.state, form);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.file, f.dir / "missing" / "LinesDirectory.txt");
    EXPECT_EQ(f.state.League.CurrentYear, 0);
    EXPECT_FALSE(f.state.LeagueChanged);
}

TEST(LinesDirectory, TypedFoldersAreStoredWithoutTheirLastSeparatorAndReadBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"  D:\\Lines\\  ", "D:\\Lines"},
        {"D:\\", "D:"},
        {"/srv/lines/", "/srv/lines"},
        {"/", "/"},
        {"\\", ""},
        {"   ", ""},
        {"C:\\a\\\\", "C:\\a\\"},  // one separator only
        {"X /", "X"},              // the blank before the separator would not read back
        {"D:\\Lines \\ ", "D:\\Lines"},
        {"/ /", "/"},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(StoredLinesFolder(typed), stored) << typed;
        TempDir dir;
        ASSERT_TRUE(WriteLinesDirectory(dir.Path(), StoredLinesFolder(typed)).ok());
        EXPECT_EQ(ReadLinesDirectory(dir.Path()).folder, stored) << typed;
    }
}

// Leading blanks are skipped and an unquoted field ends at the first comma. A quoted field loses
// its quotes but keeps its comma. Only the first line counts, and an empty file gives an empty
// folder with no error.
TEST(LinesDirectory, ReadsTheFirstFieldOfTheFirstLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a,b\r\n", "C:\\a"},
        {"  /srv/lines\r\n/other\r\n", "/srv/lines"},
        {"\"/srv/a,b\"\r\n", "/srv/a,b"},
        {"", ""},
    };
    for (const auto& [content, folder] : cases) {
        TempDir dir;
        WriteFileBytes(dir / "LinesDirectory.txt", content);
        LinesDirectoryRead read = ReadLinesDirectory(dir.Path());
        EXPECT_EQ(read.folder, folder) << content;
        EXPECT_TRUE(read.error.empty());
    }
}

// A folder holding a comma is written in quotes, and other folders are written bare. Each is
// followed by CRLF, which the read accepts.
TEST(LinesDirectory, AFolderWithACommaReadsBackWhole) {
    TempDir dir;
    ASSERT_TRUE(WriteLinesDirectory(dir.Path(), "/srv/a,b").ok());
    EXPECT_EQ(ReadFileBytes(dir / "LinesDirectory.txt"), "\"/srv/a,b\"\r\n");
    EXPECT_EQ(ReadLinesDirectory(dir.Path()).folder, "/srv/a,b");
    ASSERT_TRUE(WriteLinesDirectory(dir.Path(), "D:").ok());
    EXPECT_EQ(ReadFileBytes(dir / "LinesDirectory.txt"), "D:\r\n");
}

TEST(LinesDirectory, AMissingFileIsCreatedWithTheProgramFolder) {
    TempDir dir;
    // A missing file gives a folder that tests false, unlike the empty file above, whose folder
    // compares equal to "".
    EXPECT_FALSE(ReadLinesDirectory(dir.Path()).folder);
    // OpenLinesDirectory creates the missing file holding the program folder and returns that
    // folder.
    LinesDirectoryRead opened = OpenLinesDirectory(dir.Path());
    EXPECT_EQ(opened.folder, dir.Path().string());
    EXPECT_EQ(ReadFileBytes(dir / "LinesDirectory.txt"), dir.Path().string() + "\r\n");
    EXPECT_EQ(LinesFolderPath(dir.Path(), ""), dir.Path());  // empty means the program folder
    EXPECT_EQ(LinesFolderPath(dir.Path(), "/srv"), std::filesystem::path("/srv"));
    // A relative folder is taken below the program folder, while an absolute one such as "/srv" is
    // used as it is.
    EXPECT_EQ(LinesFolderPath(dir.Path(), "lines"), dir / "lines");
}

// The result is twice TotalGames over NumTeams, with halves rounded to even. 820×2/20 = 82; 7×2/4
// = 3.5 gives 4; 3×2/4 = 1.5 gives 2; 5×2/4 = 2.5 gives 2. Zero teams gives 0.
TEST(GamesPerTeam, HalvesGoToTheEvenNeighbour) {
    const std::array<std::array<int, 3>, 5> cases = {
        {{820, 20, 82}, {5, 4, 2}, {7, 4, 4}, {3, 4, 2}, {100, 0, 0}}};
    for (const auto& [games, teams, perTeam] : cases) {
        LeagueRec league;
        league.TotalGames = static_cast<std::int16_t>(games);
        league.NumTeams = static_cast<std::uint8_t>(teams);
        EXPECT_EQ(GamesPerTeam(league), perTeam) << games << "/" << teams;
    }
}

}  // namespace
}  // namespace tvk::core

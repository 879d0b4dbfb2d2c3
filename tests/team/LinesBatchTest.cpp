// Auto Load Lines: each team's file from the lines folder, the report, and files that are refused
// or missing.
#include <gtest/gtest.h>

#include "LinesTeam.h"
#include "core/LinesDirectory.h"
#include "core/News.h"
#include "team/LinesImport.h"

namespace tvk::team {
namespace {

using testing::LinesTeam;
using testing::ReadFileBytes;

// The three teams with the lines folder named in LinesDirectory.txt.
struct Batch : LinesTeam {
    Batch() {
        // Points LinesDirectory.txt at the fixture folder. Teams 0 and 2 are then marked invalid,
        // and their first unit is blanked so that any load on them would show.
        EXPECT_TRUE(core::WriteLinesDirectory(state.AppDir, folder.string()).ok());
        for (std::uint8_t t : {0, 2}) {
            state.Teams[t].Lines[0].fill(kNoPlace);
            state.Teams[t].LinesValid = core::kFalse16;
        }
    }
    // Returns the report text. The same text appears in the last box shown.
    std::string Run() { return LoadAllLines(state, ui, clock); }
    // The report box: the last box shown.
    const platform::ScriptedUi::Shown& Report() const { return ui.Boxes().back(); }
};

TEST(LoadAllLines, AppliesTheTeamsFileAndTouchesNoOtherTeam) {
    Batch b;
    core::LinesFileRec rec = b.Export();
    // Team 1 is the Bears. The edited statuses and unit 2 prove the file's own content was
    // applied.
    rec.Status[testing::kEd] = core::kDressed;
    rec.Status[testing::kSpareCentre] = core::kScratched;
    rec.Lines[2] = {testing::kEd, testing::kBo, testing::kAl, testing::kCy, testing::kCy};
    b.Write(rec, "Bears.lns");
    const core::TeamRec team0 = b.state.Teams[0];
    b.ui.ExpectMessage("No Lines file found");

    const std::string report = b.Run();

    // Only teams with a problem are listed, one CRLF line each. A team without a name shows as
    // "Team n".
    EXPECT_EQ(report,
              "Team 0 -- No Lines file found\r\n"
              "Team 2 -- No Lines file found\r\n");
    EXPECT_EQ(b.Report().title, "Lines Loading Report");
    EXPECT_EQ(b.Report().icon, platform::MsgIcon::Information);
    // Team 1 applied and saved at once.
    EXPECT_EQ(b.files.ReadRecord<core::PlayerRec>(b.state.SwapRos, 50 + testing::kEd + 1).Status,
              200);
    const auto saved = b.files.ReadRecord<core::TeamRec>(b.state.SwapTms, 2);
    EXPECT_EQ(saved.Lines[2], rec.Lines[2]);
    EXPECT_EQ(saved.LinesValid, core::kTrue16);
    // Team 0 as it was.
    EXPECT_EQ(b.state.Teams[0].LinesValid, team0.LinesValid);
    EXPECT_EQ(b.state.Teams[0].Lines, team0.Lines);
    // After the run the current team is 1.
    EXPECT_EQ(b.state.CurrentTeam, 1);
    EXPECT_TRUE(b.state.LeagueChanged);
}

TEST(LoadAllLines, EveryTeamLoadedReportsNoError) {
    Batch b;
    b.Write(b.Export(), "Bears.lns");
    // A password of ten spaces matches the empty password written into the file.
    for (std::uint8_t t : {0, 2}) {  // blank passwords, empty lines
        b.state.Teams[t].Password = "          ";
        b.Write(b.CompleteTeam(t, ""), "Team " + std::to_string(t) + ".lns");
    }
    b.ui.ExpectMessage("No Error to Report");
    // When every team loads, the report is exactly this one phrase.
    EXPECT_EQ(b.Run(), "No Error to Report");
    EXPECT_EQ(b.state.Teams[2].LinesValid, core::kTrue16);
}

// Each case writes a Bears file that must be refused. It then takes byte snapshots of the roster,
// team, transaction and waiver files and of the Bears' lines, and after the run demands they are
// unchanged and the league is not marked changed.
TEST(LoadAllLines, ARefusedFileLeavesEveryFileByteForByte) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&, LinesTeam&)> write;
        const char* result;
    };
    const Case cases[] = {
        {"wrong length",
         [](const std::filesystem::path& path, LinesTeam& t) {
             t.Write(t.Export(), path.filename().string());
             std::string bytes = ReadFileBytes(path);
             // One byte short of the exported record.
             bytes.pop_back();
             testing::WriteFileBytes(path, bytes);
         },
         "Errors in File"},
        {"place 50 in a used slot",
         [](const std::filesystem::path& path, LinesTeam& t) {
             core::LinesFileRec rec = t.Export();
             // Unit 4 slot 2 is a used slot, and 50 is past the last of the places 0-49.
             rec.Lines[4][2] = 50;
             t.Write(rec, path.filename().string());
         },
         "Errors in File"},
        {"an injured player dressed",
         [](const std::filesystem::path& path, LinesTeam& t) {
             core::LinesFileRec rec = t.Export();
             rec.Status[testing::kFi] = core::kDressed;
             rec.Status[testing::kGus] = core::kFarm;  // would have asked about waivers
             t.Write(rec, path.filename().string());
         },
         "Fi Hurt is being dressed"},
        {"wrong password",
         [](const std::filesystem::path& path, LinesTeam& t) {
             t.Write(t.Export("Panda"), path.filename().string());
         },
         "Password Incorrect"},
        {"every player sent to the farm",
         [](const std::filesystem::path& path, LinesTeam& t) {
             core::LinesFileRec rec = t.Export();
             // Zeroing every status leaves no player dressed, as the message's counts show.
             rec.Status = {};
             t.Write(rec, path.filename().string());
         },
         "Errors in File: The file does not dress a complete game roster: 0 players dressed (0 C, "
         "0 LW, 0 RW, 0 D, 0 G); a game roster is 20 players: at least 3 C, 3 LW, 3 RW and 6 D, "
         "and 2 G."},
        {"23 players dressed",
         [](const std::filesystem::path& path, LinesTeam& t) {
             core::LinesFileRec rec = t.Export();
             // Three more players dressed makes 23, which the message splits as 5 C, 4 LW, 4 RW, 8
             // D and 2 G.
             for (std::uint8_t p : {testing::kEd, testing::kGus, testing::kHal})
                 rec.Status[p] = core::kDressed;
             t.Write(rec, path.filename().string());
         },
         "Errors in File: The file does not dress a complete game roster: 23 players dressed (5 C, "
         "4 LW, 4 RW, 8 D, 2 G); a game roster is 20 players: at least 3 C, 3 LW, 3 RW and 6 D, "
         "and 2 G."},
    };
    for (const Case& c : cases) {
        Batch b;
        c.write(b.folder / "Bears.lns", b);
        ASSERT_TRUE(
            core::AppendNews(b.state, "earlier news<BR><BR>", core::NewsLogs::Pending).ok());
        // Filled with 134 'w' bytes so that any write to the waiver file would show.
        testing::WriteFileBytes(b.state.SwapWvr, std::string(134, 'w'));
        const std::string ros = ReadFileBytes(b.state.SwapRos);
        const std::string tms = ReadFileBytes(b.state.SwapTms);
        const std::string tra = ReadFileBytes(b.state.SwapTra);
        const core::TeamRec bears = b.state.Teams[1];
        // Lets the refusal boxes pass without an expectation for each.
        b.ui.SetAcceptUnexpectedOkBoxes(true);

        const std::string report = b.Run();

        // Searched, not compared, because teams 0 and 2 add their own report lines.
        EXPECT_NE(report.find(std::string("Bears -- ") + c.result + "\r\n"), std::string::npos)
            << c.what << ": " << report;
        EXPECT_EQ(ReadFileBytes(b.state.SwapRos), ros) << c.what;
        EXPECT_EQ(ReadFileBytes(b.state.SwapTms), tms) << c.what;
        EXPECT_EQ(ReadFileBytes(b.state.SwapTra), tra) << c.what;
        EXPECT_EQ(ReadFileBytes(b.state.SwapWvr), std::string(134, 'w')) << c.what;
        EXPECT_EQ(b.state.Teams[1].Lines, bears.Lines) << c.what;
        EXPECT_EQ(b.state.Teams[1].LinesValid, bears.LinesValid) << c.what;
        EXPECT_FALSE(b.state.LeagueChanged) << c.what;
    }
}

TEST(LoadAllLines, TeamNamesCannotLeadOutOfTheLinesFolder) {
    Batch b;
    // Names are padded to ten characters, and the report shows them trimmed.
    b.state.Teams[0].Name = "../x      ";
    b.state.Teams[2].Name = "a/b       ";
    for (std::uint8_t t : {0, 2}) b.state.Teams[t].Password = "          ";
    const core::LinesFileRec rec = b.CompleteTeam(0, "");
    b.CompleteTeam(2, "");  // the same roster: the one file fits both
    // Files where the raw names would lead: beside the lines folder and in a folder under it.
    ASSERT_TRUE(WriteLinesFile(b.folder / ".." / "x.lns", rec).ok());
    std::filesystem::create_directories(b.folder / "a");
    ASSERT_TRUE(WriteLinesFile(b.folder / "a" / "b.lns", rec).ok());
    b.ui.SetAcceptUnexpectedOkBoxes(true);

    EXPECT_EQ(b.Run(),
              "../x -- No Lines file found\r\n"
              "Bears -- No Lines file found\r\n"
              "a/b -- No Lines file found\r\n");

    // Their own files are found in the lines folder under the made names.
    b.Write(rec, ".._x.lns");
    b.Write(rec, "a_b.lns");
    EXPECT_EQ(b.Run(), "Bears -- No Lines file found\r\n");
    EXPECT_EQ(b.state.Teams[0].LinesValid, core::kTrue16);
    EXPECT_EQ(b.state.Teams[2].LinesValid, core::kTrue16);
}

TEST(LoadAllLines, AMissingFolderFileIsCreatedWithTheProgramFolder) {
    Batch b;
    // With no LinesDirectory.txt, the file is recreated holding the program folder and CRLF, and
    // the search then looks there.
    std::filesystem::remove(b.state.AppDir / "LinesDirectory.txt");
    b.Write(b.Export(), "Bears.lns");  // in the lines folder: not looked at
    b.ui.SetAcceptUnexpectedOkBoxes(true);
    EXPECT_EQ(b.Run(),
              "Team 0 -- No Lines file found\r\n"
              "Bears -- No Lines file found\r\n"
              "Team 2 -- No Lines file found\r\n");
    EXPECT_EQ(ReadFileBytes(b.state.AppDir / "LinesDirectory.txt"),
              b.state.AppDir.string() + "\r\n");
    // Once the file is in the program folder, the Bears load and leave the report.
    std::filesystem::rename(b.folder / "Bears.lns", b.state.AppDir / "Bears.lns");
    EXPECT_EQ(b.Run(),
              "Team 0 -- No Lines file found\r\n"
              "Team 2 -- No Lines file found\r\n");
}

}  // namespace
}  // namespace tvk::team

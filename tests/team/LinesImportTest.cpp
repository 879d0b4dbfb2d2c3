// Applying a lines file to one team, in the Lines window and in the batch's per-team step: the
// round trip, the refusals that change nothing, promotions, waivers and the transaction text.
#include <gtest/gtest.h>

#include "LinesTeam.h"
#include "core/records/WaiverRec.h"
#include "team/GameRoster.h"
#include "team/LinesImport.h"

namespace tvk::team {
namespace {

using platform::MsgResult;
using testing::LinesTeam;

// The message of a file refused for the game roster it would leave, with the dressed counts.
std::string RosterRefusal(const std::string& counts) {
    // The carriage return splits the heading "Errors in File" from the explanation. The counts are
    // the caller's text, spliced in unchanged.
    return "Errors in File\rThe file does not dress a complete game roster: " + counts +
           "; a game roster is 20 players: at least 3 C, 3 LW, 3 RW and 6 D, and 2 G.";
}

// This takes a snapshot of all 50 places' statuses, so a test can compare the whole slot before
// and after an import.
std::array<std::uint8_t, 50> Statuses(const core::RosterSlot& slot) {
    std::array<std::uint8_t, 50> s{};
    for (std::size_t p = 0; p < 50; ++p) s[p] = slot[p].Status;
    return s;
}

// Load Lines of the window on the team's slot 0 with the file at `path`.
bool Import(LinesTeam& t, const std::filesystem::path& path) {
    // The scripted file dialog answers with `path`. An empty string stands for a cancelled dialog.
    t.ui.ExpectOpenFile(path.string());
    return ImportLinesSub(t.state, t.team, t.ui, t.clock, 0);
}

// The team's own export must leave every status as it was and write no transaction or waiver file.
// It still replaces the line buffer with the file's lines and marks the lines valid.
TEST(ImportLinesSub, TheTeamsOwnExportChangesNothingAndLogsNothing) {
    LinesTeam t;
    const auto before = Statuses(t.Slot());
    core::LinesFileRec rec = t.Export();
    const std::filesystem::path path = t.Write(rec);
    // An edit since the export: the file's lines replace it.
    t.team.LineBuffer[1] = {testing::kGus, testing::kHal, testing::kAl, testing::kBo, testing::kCy};

    EXPECT_TRUE(Import(t, path));

    EXPECT_TRUE(t.ui.AllAnswered());
    EXPECT_EQ(t.ui.Boxes().size(), 1u);  // the file dialog only: no question, no message
    EXPECT_EQ(Statuses(t.Slot()), before);
    EXPECT_EQ(t.team.LineBuffer, rec.Lines);
    EXPECT_EQ(t.state.Teams[1].LinesValid, core::kTrue16);
    // When no player moves, no pending-transactions or waiver working copy is created.
    EXPECT_FALSE(std::filesystem::exists(t.state.SwapTra));
    EXPECT_FALSE(std::filesystem::exists(t.state.SwapWvr));
}

// Each case is refused after the file dialog. Statuses, protection, the line buffer, LinesValid
// and both working copies must all stay as they were, even though the file also carries legal
// moves.
TEST(ImportLinesSub, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(core::LinesFileRec&, LinesTeam&)> change;
        std::string message;
        const char* title;
        platform::MsgIcon icon;
    };
    using platform::MsgIcon;
    const Case cases[] = {
        {"wrong password", [](core::LinesFileRec& r, LinesTeam&) { r.Password = "grizzly   "; },
         "Password Incorrect", "Import Lines", MsgIcon::Critical},
        {"never-set team password",
         [](core::LinesFileRec& r, LinesTeam& t) {
             // A never-set password is ten zero bytes. A file holding ten blanks, which is what an
             // empty typed password becomes, still must not match it.
             t.state.Teams[1].Password = std::string(10, '\0');
             r.Password = "          ";
         },
         "Password Incorrect", "Import Lines", MsgIcon::Critical},
        {"suspended player dressed",
         [](core::LinesFileRec& r, LinesTeam&) { r.Status[testing::kIvo] = core::kDressed; },
         "Trying to use a suspended player", "Bears lines are not valid", MsgIcon::None},
        {"injured player dressed",
         [](core::LinesFileRec& r, LinesTeam&) { r.Status[testing::kFi] = core::kDressed; },
         "Fi Hurt is being dressed", "Bears lines are not valid", MsgIcon::None},
        {"a suspended player after an injured one still names the suspension",
         [](core::LinesFileRec& r, LinesTeam&) {
             r.Status[testing::kFi] = core::kDressed;
             r.Status[testing::kIvo] = core::kDressed;
         },
         "Trying to use a suspended player", "Bears lines are not valid", MsgIcon::None},
        {"a slot naming an empty place",
         [](core::LinesFileRec& r, LinesTeam&) { r.Lines[2][0] = 7; }, "Errors in File",
         "Invalid File", MsgIcon::None},
        {"every player sent to the farm", [](core::LinesFileRec& r, LinesTeam&) { r.Status = {}; },
         RosterRefusal("0 players dressed (0 C, 0 LW, 0 RW, 0 D, 0 G)"), "Invalid File",
         MsgIcon::None},
        {"25 players dressed",
         [](core::LinesFileRec& r, LinesTeam& t) {
             // The 20 dressed players start as 4 C, 4 LW, 4 RW, 6 D and 2 G. The common moves
             // dress Ed and scratch the spare centre, so C stays at 4. Gus, Hal and the spare
             // centre add 2 D and 1 C, and the two extras add 2 RW. That gives 5 C, 4 LW, 6 RW, 8
             // D and 2 G, 25 in all.
             for (std::uint8_t p : {testing::kGus, testing::kHal, testing::kSpareCentre})
                 r.Status[p] = core::kDressed;
             for (int k = 0; k < 2; ++k) {
                 // Each call finds a place that is still empty, because the previous pass has just
                 // filled one.
                 const std::uint8_t p = *FirstEmptyPlace(t.state, 0);
                 t.Slot()[p] = LinesTeam::Numbered("Extra", core::kRightWing, core::kScratched, 60);
                 r.Status[p] = core::kDressed;
             }
         },
         RosterRefusal("25 players dressed (5 C, 4 LW, 6 RW, 8 D, 2 G)"), "Invalid File",
         MsgIcon::None},
        {"three goalies dressed",
         [](core::LinesFileRec& r, LinesTeam& t) {
             // With the common moves and Cy scratched, the count is exactly 20: 4 C, 4 LW, 4 RW, 5
             // D and 3 G. So a third goalie alone makes the roster fail.
             const std::uint8_t p = *FirstEmptyPlace(t.state, 0);
             t.Slot()[p] = LinesTeam::Numbered("Third", core::kGoalie, core::kScratched, 61);
             r.Status[p] = core::kDressed;
             r.Status[testing::kCy] = core::kScratched;
         },
         RosterRefusal("20 players dressed (4 C, 4 LW, 4 RW, 5 D, 3 G)"), "Invalid File",
         MsgIcon::None},
    };
    for (const Case& c : cases) {
        LinesTeam t;
        core::LinesFileRec rec = t.Export();
        // Moves that would be applied before the refusal if the file were applied in order.
        rec.Status[testing::kEd] = core::kDressed;
        rec.Status[testing::kSpareCentre] = core::kScratched;
        rec.Status[testing::kGus] = core::kFarm;
        rec.Protected[testing::kAl] = core::kTrue16;
        // This unit names Ed, a farm player in the roster before import, so applying these lines
        // early would be visible.
        rec.Lines[1] = {testing::kEd, testing::kBo, testing::kBo, testing::kCy, testing::kCy};
        c.change(rec, t);
        const std::filesystem::path path = t.Write(rec);
        const auto before = Statuses(t.Slot());
        const LineBlock lines = t.team.LineBuffer;
        const core::Bool16 valid = t.state.Teams[1].LinesValid;

        t.ui.ExpectOpenFile(path.string());
        t.ui.ExpectMessage(c.message);
        EXPECT_FALSE(ImportLinesSub(t.state, t.team, t.ui, t.clock, 0)) << c.what;

        // Only two boxes appear: the dialog and the refusal. Gus is sent to the farm in every
        // case, so the waiver question was never reached.
        ASSERT_EQ(t.ui.Boxes().size(), 2u) << c.what;
        EXPECT_EQ(t.ui.Boxes()[1].text, c.message) << c.what;
        EXPECT_EQ(t.ui.Boxes()[1].title, c.title) << c.what;
        EXPECT_EQ(t.ui.Boxes()[1].icon, c.icon) << c.what;
        EXPECT_EQ(Statuses(t.Slot()), before) << c.what;
        // Al's protection from the file is not applied when the file is refused.
        EXPECT_EQ(t.Slot()[testing::kAl].Protected, 0) << c.what;
        EXPECT_EQ(t.team.LineBuffer, lines) << c.what;
        EXPECT_EQ(t.state.Teams[1].LinesValid, valid) << c.what;
        EXPECT_FALSE(std::filesystem::exists(t.state.SwapTra)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(t.state.SwapWvr)) << c.what;
    }
}

// Hal is 20, under WaiverAgeExempt 23, so he goes to the minors with no question. No question is
// scripted, so one being asked would fail the test. Fi is injured and keeps his status even though
// the file sends him to the farm.
TEST(ImportLinesSub, AFarmPlayerDressedIsPromotedAndAnExemptProAssigned) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Status[testing::kEd] = core::kDressed;  // farm player dressed
    rec.Status[testing::kSpareCentre] = core::kScratched;
    rec.Status[testing::kHal] = core::kFarm;  // exempt pro to the farm
    rec.Status[testing::kFi] = core::kFarm;   // injured: keeps his status
    rec.Protected[testing::kCy] = core::kTrue16;

    EXPECT_TRUE(Import(t, t.Write(rec)));

    EXPECT_EQ(t.Slot()[testing::kEd].Status, core::kDressed);
    EXPECT_EQ(t.Slot()[testing::kHal].Status, core::kFarm);
    EXPECT_EQ(t.Slot()[testing::kFi].Status, core::MakeStatus(core::kScratched, 3));
    EXPECT_EQ(t.Slot()[testing::kCy].Protected, core::kTrue16);
    // The transaction text lists the assignment before the promotion.
    EXPECT_EQ(testing::ReadFileBytes(t.state.SwapTra),
              "Bears assign Hal Young to minors<BR><BR>\r\n"
              "Bears promote Ed Farm to pro roster<BR><BR> \r\n\r\n");
}

// Gus is 30 with 40 games played, at least WaiverMinGP 10 and not age-exempt, so moving him to the
// farm asks the waiver question.
TEST(ImportLinesSub, AWaiverQuestionAnsweredNoKeepsThePlayerProAndUnlisted) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Status[testing::kGus] = core::kFarm;
    const std::filesystem::path path = t.Write(rec);
    t.ui.ExpectOpenFile(path.string());
    t.ui.ExpectMessage("Put Gus Pro on waivers?", MsgResult::No);

    EXPECT_TRUE(ImportLinesSub(t.state, t.team, t.ui, t.clock, 0));

    EXPECT_TRUE(t.ui.AllAnswered());
    // Answering No leaves Gus on the pro roster, scratched, and no transaction file is written.
    EXPECT_EQ(t.Slot()[testing::kGus].Status, core::kScratched);
    EXPECT_FALSE(std::filesystem::exists(t.state.SwapTra));
}

// An empty answer from the dialog counts as cancelling. The import returns false having shown only
// the dialog.
TEST(ImportLinesSub, CancellingTheDialogChangesNothing) {
    LinesTeam t;
    t.ui.ExpectOpenFile("");
    EXPECT_FALSE(ImportLinesSub(t.state, t.team, t.ui, t.clock, 0));
    EXPECT_EQ(t.ui.Boxes().size(), 1u);
}

// This is the batch's per-team step: LoadLinesFile with roster slot 0, the file, and team 1 as the
// file's team. It reports its outcome as text, and it applies statuses and lines but not
// protection.
TEST(LoadLinesFile, AppliesStatusesAndLinesButNotProtection) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Status[testing::kEd] = core::kScratched;
    rec.Protected[testing::kAl] = core::kTrue16;
    rec.Lines[3] = {testing::kAl, testing::kEd, testing::kBo, testing::kCy, testing::kHal};
    rec.Lines[7][4] = testing::kAl;  // unused slot
    t.state.CurrentTeam = 0;

    const LinesLoadResult result = LoadLinesFile(t.state, t.ui, t.clock, 0, t.Write(rec), 1);

    EXPECT_EQ(result.text, "Loading Successful");
    EXPECT_TRUE(result.applied);
    EXPECT_EQ(t.Slot()[testing::kEd].Status, core::kScratched);
    EXPECT_EQ(t.Slot()[testing::kAl].Protected, 0);
    EXPECT_EQ(t.state.Teams[1].Lines[3], rec.Lines[3]);
    // An unused slot is cleared even when it names a real place, here Al.
    EXPECT_EQ(t.state.Teams[1].Lines[7][4], kNoPlace);
    EXPECT_EQ(t.state.Teams[1].LinesValid, core::kTrue16);
    EXPECT_TRUE(t.state.LeagueChanged);
    EXPECT_EQ(t.state.CurrentTeam, 0);  // no waiver question was needed
    EXPECT_EQ(testing::ReadFileBytes(t.state.SwapTra),
              "Bears promote Ed Farm to pro roster<BR><BR> \r\n\r\n");
}

// A status error comes back as the result text. Nothing is applied: statuses, lines, LinesValid
// and LeagueChanged all stay as they were.
TEST(LoadLinesFile, AStatusErrorIsTheResultAndNothingChanges) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Status[testing::kIvo] = core::kDressed;
    rec.Status[testing::kEd] = core::kDressed;
    rec.Lines[3].fill(testing::kAl);
    t.state.Teams[1].LinesValid = core::kFalse16;
    const auto before = Statuses(t.Slot());

    const LinesLoadResult result = LoadLinesFile(t.state, t.ui, t.clock, 0, t.Write(rec), 1);

    EXPECT_EQ(result.text, "Trying to use a suspended player");
    EXPECT_FALSE(result.applied);
    EXPECT_EQ(Statuses(t.Slot()), before);
    EXPECT_EQ(t.state.Teams[1].Lines[3][0], kNoPlace);
    EXPECT_EQ(t.state.Teams[1].LinesValid, core::kFalse16);
    EXPECT_FALSE(t.state.LeagueChanged);
}

// The waiver question's box is titled with the file team's name. CurrentTeam is switched from 2 to
// that team, and the waiver record holds team 1.
TEST(LoadLinesFile, AWaiverPlacementNamesTheFilesTeam) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Status[testing::kGus] = core::kFarm;
    t.state.CurrentTeam = 2;
    t.ui.ExpectMessage("Put Gus Pro on waivers?", MsgResult::Yes);

    const LinesLoadResult result = LoadLinesFile(t.state, t.ui, t.clock, 0, t.Write(rec), 1);

    EXPECT_EQ(result.text, "Loading Successful");
    EXPECT_EQ(t.ui.Boxes()[0].title, "Bears     ");
    EXPECT_EQ(t.state.CurrentTeam, 1);
    EXPECT_EQ(t.Slot()[testing::kGus].Status, core::kFarm);
    const auto waiver = t.files.ReadRecord<core::WaiverRec>(t.state.SwapWvr, 1);
    EXPECT_EQ(waiver.HoldingTeam, 1);
    // The placement line, then nothing of the file's own: placed on waivers is not an assignment.
    EXPECT_EQ(testing::ReadFileBytes(t.state.SwapTra),
              "Bears place Gus Pro on waivers<BR><BR>\r\n");
}

}  // namespace
}  // namespace tvk::team

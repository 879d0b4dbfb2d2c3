// The Lines window's Load Lines, Save Lines and Text Lines buttons, and what Exit and the close
// box do with their changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "TeamWindowFixture.h"
#include "core/NameText.h"
#include "team/LinesFile.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/Lines.h"

namespace tvk::team::ui {
namespace {

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::Player;

// Place 20, because the dressed twenty fill places 0 to 19 first.
constexpr std::uint8_t kFarmhand = 20;  // a healthy farm centre wearing 21
constexpr std::uint8_t kC1 = 0;         // the farmhand takes his place on the game roster

struct LinesFiles : testing::TeamWindowFixture {
    std::unique_ptr<Lines> window;

    LinesFiles() {
        DressTwenty();  // places 0-19 wear 1-20
        // Place p wears number p + 1, so a number in the text file points to place number - 1.
        for (std::uint8_t p = 0; p < 20; ++p)
            roster.At(p).Number = static_cast<std::uint8_t>(p + 1);
        core::PlayerRec farmhand = Player("Farmhand", core::kCentre, 60, 0);
        farmhand.Number = 21;
        roster.Add(farmhand);
        // The team password, 10 characters wide; Save Lines asks for it before the file dialog.
        state.Teams[2].Password = core::AsStored("Hawks", 10);
        Save();
    }
    void Open() {
        window = std::make_unique<Lines>(state, team, ui, clock);
        window->show();
    }
    // Copies the status of all 50 places in slot 0, so the tests can check they are restored.
    std::array<std::uint8_t, 50> Statuses() const {
        std::array<std::uint8_t, 50> s{};
        for (std::size_t p = 0; p < 50; ++p) s[p] = state.RosterBuffer[0][p].Status;
        return s;
    }
    // The label of line slot k; slot 20 shows the starting goalie and slot 24 a shooter.
    QString SlotText(std::size_t k) {
        return Child<QLabel>(window.get(), QString("lblPlayer(%1)").arg(k))->text();
    }
    // A complete text lines file but for shooters 2 and 3: places 1-19 and the farmhand dressed.
    std::filesystem::path TextFile() {
        // The first line lists numbers 2 to 21: 21 replaces number 1, so the farmhand is dressed
        // and place 0 is scratched.
        std::string text;
        for (int n = 2; n <= 20; ++n) text += std::to_string(n) + ",";
        text += "21\r\nignored\r\n";
        const char* units[] = {"21,5,9,13,14", "2,6,10,13,14", "3,7,11,13,14", "4,8,12,13,14",
                               "21,5,9,15,16", "2,6,10,17,18", "3,7,13,14",    "4,8,15,16",
                               "21,12,13,17",  "21,11,14,15",  "21,13,14",     "2,15,16"};
        for (const char* unit : units) text += std::string(unit) + "\r\n";
        text += "9,10,19\r\n";
        const std::filesystem::path path = files.dir / "lines.txt";
        testing::WriteFileBytes(path, text);
        return path;
    }
};

TEST(LinesWindowFiles, TextLinesThenExitAsksForCompleteLinesAndNoPutsTheStatusesBack) {
    LinesFiles f;
    f.Open();
    const auto before = f.Statuses();
    f.ui.ExpectOpenFile(f.TextFile().string());
    // The import dresses the farmhand and scratches place 0, fills the goalie slot and leaves
    // shooter slot 24 empty; List2 holds the 20 dressed players.
    Click(f.window.get(), "cmdTextLines");
    EXPECT_EQ(f.state.RosterBuffer[0][kFarmhand].Status, core::kDressed);
    EXPECT_EQ(f.state.RosterBuffer[0][kC1].Status, core::kScratched);
    EXPECT_EQ(f.SlotText(20), "G1");  // the starting goalie
    EXPECT_EQ(f.SlotText(24), "Select Shooter");
    EXPECT_EQ(Child<QListWidget>(f.window.get(), "List2")->count(), 20);
    EXPECT_TRUE(f.window->Editor().Changed());

    // Yes fails on the incomplete lines and the window stays open; No then closes it and restores
    // every status.
    f.ui.ExpectMessage("Keep Line Changes?", MsgResult::Yes);
    f.ui.ExpectMessage("Lines are not complete");
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.window->isVisible());

    f.ui.ExpectMessage("Keep Line Changes?", MsgResult::No);
    Click(f.window.get(), "cmdExit");
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Statuses(), before);
}

TEST(LinesWindowFiles, TheCloseBoxAfterATextImportPutsTheStatusesBack) {
    LinesFiles f;
    f.Open();
    const auto before = f.Statuses();
    f.ui.ExpectOpenFile(f.TextFile().string());
    Click(f.window.get(), "cmdTextLines");
    // Closing after an unsaved import shows this message and restores the statuses.
    f.ui.ExpectMessage("Changes were not saved");
    f.window->close();
    EXPECT_EQ(f.Statuses(), before);
}

TEST(LinesWindowFiles, LoadLinesShowsTheFilesLinesAndExitKeepsThem) {
    LinesFiles f;
    LineBlock lines;
    for (std::size_t u = 0; u < 12; ++u)
        for (std::size_t s = 0; s < 5; ++s) lines[u][s] = static_cast<std::uint8_t>((u + s) % 18);
    lines[12] = {18, 0, 1, 2, 3};
    // The file's roster copy dresses the farmhand and scratches place 0, matching the text import
    // above.
    core::RosterSlot players = f.state.RosterBuffer[0];
    players[kFarmhand].Status = core::kDressed;
    players[kC1].Status = core::kScratched;
    const std::filesystem::path path = f.files.dir / "Hawks.lns";
    ASSERT_TRUE(WriteLinesFile(path, MakeLinesFileRec(2, "Hawks", lines, players)).ok());
    f.Open();
    f.ui.ExpectOpenFile(path.string());
    Click(f.window.get(), "cmdLoadLines");
    EXPECT_EQ(f.SlotText(1), "C2");  // unit 0 slot 1: place 1, as the file says
    EXPECT_EQ(f.SlotText(20), "G1");
    EXPECT_EQ(f.state.RosterBuffer[0][kFarmhand].Status, core::kDressed);

    // Yes keeps the loaded lines: the statuses are stored, unit 12 starts with place 18 and the
    // lines are marked valid.
    f.ui.ExpectMessage("Keep Line Changes?", MsgResult::Yes);
    Click(f.window.get(), "cmdExit");
    EXPECT_FALSE(f.window->isVisible());
    const core::RosterSlot& stored = f.Stored();
    EXPECT_EQ(stored[kFarmhand].Status, core::kDressed);
    EXPECT_EQ(stored[kC1].Status, core::kScratched);
    EXPECT_EQ(f.state.Teams[2].Lines[12][0], 18);
    EXPECT_EQ(f.state.Teams[2].LinesValid, core::kTrue16);
}

TEST(LinesWindowFiles, SaveLinesAsksForThePasswordThenTheFile) {
    LinesFiles f;
    f.Open();
    const std::filesystem::path path = f.files.dir / "out.lns";
    // Answers the password dialog by typing "Hawks" and pressing OK when it opens.
    auto password = testing::WhenModalOpens(f.window.get(), [](QWidget* top) {
        QTest::keyClicks(Child<QLineEdit>(top, "PasswordTextbox"), "Hawks");
        Click(top, "OkBtn");
    });
    f.ui.ExpectSaveFile(path.string());
    Click(f.window.get(), "cmdSaveLines");
    EXPECT_TRUE(f.ui.AllAnswered());
    // The save dialog proposes the team name with .lns in the application folder, and the saved
    // file carries a password matching the team's.
    EXPECT_EQ(f.ui.Boxes().back().proposedName, (f.state.AppDir / "Hawks.lns").string());
    const std::optional<core::LinesFileRec> saved = ReadLinesFile(path, f.state.RosterBuffer[0]);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(PasswordMatches(*saved, f.state.Teams[2]));

    // Closing the password dialog cancels the save, so no second file dialog appears.
    auto cancel = testing::WhenModalOpens(f.window.get(), [](QWidget* top) { top->close(); });
    Click(f.window.get(), "cmdSaveLines");
    EXPECT_EQ(f.ui.Boxes().size(), 1u);  // no second file dialog
}

}  // namespace
}  // namespace tvk::team::ui

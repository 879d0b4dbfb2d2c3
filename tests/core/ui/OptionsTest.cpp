// The Options window driven offscreen: what it shows on opening, Exit, the close box, the draft
// rounds while typing, the point systems and the header and footer files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <map>

#include "core/ui/Options.h"
#include "core/ui/UserInput.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"

namespace tvk::core::ui {
namespace {

using platform::MsgResult;
using platform::ScriptedUi;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// The fixture keeps a league in a temporary folder and a scripted UI that records each message box
// and gives the scripted answers. The window is built only by Open, so a test can change the
// stored values first.
struct Fixture {
    TempDir dir;
    LeagueState state;
    ScriptedUi ui;
    std::unique_ptr<Options> window;

    // The team count defaults to 30, which the draft-rounds test varies. Every output page is set
    // to 1, which leaves all header and footer buttons enabled on opening.
    explicit Fixture(int teams = 30) {
        state.AppDir = dir.Path();
        state.LeagueName = "Alpha";
        state.League.NumTeams = static_cast<std::uint8_t>(teams);
        state.League.DraftRounds = 3;
        state.League.CurrentYear = 2024;
        state.League.OutputPages.fill(1);
    }
    void Open() {
        // The window is built from the state as it stands at this call, so each test sets its
        // stored values before Open.
        window = std::make_unique<Options>(state, ui);
        window->show();
    }
    template <class W>
    W* Find(const QString& name) const {
        // When no child has this name, a failure naming it is recorded, but the test goes on and
        // null is returned.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // A click as the user's, also on a control of a tab that is not in front.
    void Click(const QString& name) { Find<QAbstractButton>(name)->click(); }
    // The box is cleared first so the typed text replaces the shown value. The key events let
    // handlers that react while typing run, as the draft-rounds warning does.
    void Type(const QString& box, const QString& text) {
        QLineEdit* edit = Find<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
};

TEST(OptionsWindow, OpensOnTheSimulatorTabWithTheStoredValues) {
    Fixture f;
    // A page value of 255 opens with its check box off and that page's header and footer buttons
    // disabled, while pages holding 1 keep theirs enabled.
    f.state.League.OutputPages[4] = 255;
    // Only the part before the comma is shown as the lines folder.
    WriteFileBytes(f.dir / "LinesDirectory.txt", "C:\\a,b\r\n");
    f.Open();
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(f.Find<QTabWidget>("SSTab1")->currentIndex(), 4);
    EXPECT_EQ(f.Find<QLineEdit>("Text15")->text(), QStringLiteral("C:\\a"));
    EXPECT_EQ(f.Find<QLineEdit>("txtYear")->text(), QStringLiteral("2024"));
    EXPECT_FALSE(f.Find<QCheckBox>("Check4")->isChecked());
    EXPECT_FALSE(f.Find<QPushButton>("cmdHeader4")->isEnabled());
    EXPECT_FALSE(f.Find<QPushButton>("cmdFooter4")->isEnabled());
    EXPECT_TRUE(f.Find<QPushButton>("cmdHeader3")->isEnabled());
    EXPECT_TRUE(f.Find<QPushButton>("cmdFooter20")->isEnabled());
    // The window reports its options as changed right after opening, before any edit.
    EXPECT_TRUE(f.window->OptionsChanged());
    // Opening shows no message box.
    EXPECT_TRUE(f.ui.Boxes().empty());
}

// Each frame holds the buttons of one choice: no frame shows two chosen buttons, whatever the
// stored playoff size (the tree choice and the size each have their own frame).
TEST(OptionsWindow, NoFrameShowsTwoChosenButtons) {
    // Each stored playoff size 0, 1 and 2 is checked in turn; the matching Option4<size> button
    // must be the chosen one.
    for (const std::uint8_t size : {0, 1, 2}) {
        Fixture f;
        f.state.League.PlayoffFormat = size;
        f.Open();
        // Checked buttons are grouped by their parent frame, so any frame with two entries fails
        // below.
        std::map<QWidget*, QStringList> chosen;
        for (QRadioButton* button : f.window->findChildren<QRadioButton*>())
            if (button->isChecked()) chosen[button->parentWidget()] << button->objectName();
        for (const auto& [frame, buttons] : chosen)
            EXPECT_EQ(buttons.size(), 1) << buttons.join(' ').toStdString();
        EXPECT_TRUE(f.Find<QRadioButton>(QStringLiteral("Option4%1").arg(size))->isChecked());
        EXPECT_TRUE(f.Find<QRadioButton>("Option30")->isChecked());
    }
}

TEST(OptionsWindow, ExitStoresTheOptionsAndTheLinesFolder) {
    Fixture f;
    f.state.League.OutputPages[4] = 255;
    f.Open();
    // With no lines file present, opening writes one holding the league's folder and a CRLF line
    // end.
    EXPECT_EQ(ReadFileBytes(f.dir / "LinesDirectory.txt"), f.dir.Path().string() + "\r\n");
    // The surrounding spaces and the trailing slash are gone in the stored folder.
    f.Type("Text15", "  /srv/lines/ ");
    // The year is capped on Exit: 12000 is stored as 9999. The minimum games played is capped too:
    // 150 is stored as 100.
    f.Type("txtYear", "12000");
    f.Type("txtMinGP", "150");
    // Page 2 starts at 1, so this click turns it off and it is stored as 0.
    f.Click("Check2");  // off
    f.Click("cmdApply");
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(f.window->result(), QDialog::Accepted);
    EXPECT_EQ(ReadFileBytes(f.dir / "LinesDirectory.txt"), "/srv/lines\r\n");
    EXPECT_EQ(f.state.League.CurrentYear, 9999);
    EXPECT_EQ(f.state.League.WaiverMinGP, 100);
    EXPECT_EQ(f.state.League.OutputPages[2], 0);
    // The 255 of page 4 is stored back as 0.
    EXPECT_EQ(f.state.League.OutputPages[4], 0);
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_FALSE(f.window->OptionsChanged());
}

TEST(OptionsWindow, TheCloseBoxAsksAndNoKeepsEverything) {
    // Both answers to the close box are run against the same edits.
    for (MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        Fixture f;
        WriteFileBytes(f.dir / "LinesDirectory.txt", "/old\r\n");
        const LeagueRec before = f.state.League;
        f.Open();
        f.Type("Text15", "/new");
        f.Type("txtYear", "1999");
        // The script gives only the opening words of the message; the answer decides whether close
        // keeps the edits.
        f.ui.ExpectMessage("Keep Changes?", answer);
        f.window->close();
        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(f.ui.Boxes().back().title, "Keep Changes");
        EXPECT_FALSE(f.window->isVisible());
        const bool kept = answer == MsgResult::Yes;
        // No leaves both the lines file and the year as they were, and LeagueChanged stays false;
        // Yes stores both.
        EXPECT_EQ(ReadFileBytes(f.dir / "LinesDirectory.txt"), kept ? "/new\r\n" : "/old\r\n");
        EXPECT_EQ(f.state.League.CurrentYear, kept ? 1999 : before.CurrentYear);
        EXPECT_EQ(f.state.LeagueChanged, kept);
    }
}

TEST(OptionsWindow, TooManyDraftRoundsWarnWhileTyping) {
    struct Case {
        int teams;
        bool warned;
        const char* shown;
    };
    // With 30 teams, 9 rounds make 270 picks, above 255, so the box warns and shows 8 (240 picks).
    // With 28 teams, 9 rounds make 252, so 9 stays with no warning.
    for (const Case& c : {Case{30, true, "8"}, Case{28, false, "9"}}) {
        Fixture f(c.teams);
        f.Open();
        if (c.warned) f.ui.ExpectMessage("You can only draft a maximum of 255 players");
        f.Type("txtDraftRounds", "9");
        EXPECT_TRUE(f.ui.AllAnswered()) << c.teams;
        EXPECT_EQ(f.ui.Boxes().size(), c.warned ? 1u : 0u) << c.teams;
        if (c.warned) {
            EXPECT_EQ(f.ui.Boxes()[0].text,
                      "You can only draft a maximum of 255 players\rper draft or maximum 9 draft "
                      "rounds.");
            EXPECT_EQ(f.ui.Boxes()[0].title, "Options");
            EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Exclamation);
        }
        EXPECT_EQ(f.Find<QLineEdit>("txtDraftRounds")->text().toStdString(), c.shown);
        // An empty rounds box is stored as 1 on Exit.
        f.Type("txtDraftRounds", "");
        f.Click("cmdApply");
        EXPECT_EQ(f.state.League.DraftRounds, 1);
    }
}

TEST(OptionsWindow, ThePointSystemSwitchesTheShootOutBox) {
    Fixture f;
    // Under point system 3 the shootout box opens unchecked and disabled, even with shootouts
    // stored as on.
    f.state.League.PointSystem = 3;  // Swedish
    f.state.League.ShootoutOn = 1;
    f.Open();
    QCheckBox* shootout = f.Find<QCheckBox>("chkSim9");
    EXPECT_FALSE(shootout->isChecked());
    EXPECT_FALSE(shootout->isEnabled());
    EXPECT_TRUE(f.Find<QRadioButton>("optPointSystem3")->isChecked());
    // System 1 enables the box; the click checks it, so 1 is stored for shootouts.
    f.Click("optPointSystem1");
    EXPECT_TRUE(shootout->isEnabled());
    f.Click("chkSim9");
    f.Click("cmdApply");
    EXPECT_EQ(f.state.League.PointSystem, 1);
    EXPECT_EQ(f.state.League.ShootoutOn, 1);
}

TEST(OptionsWindow, HeaderAndFooterButtonsEditTheLeaguesFiles) {
    Fixture f;
    f.Open();
    std::vector<std::string> edited;
    for (const char* button : {"cmdHeader3", "cmdFooter20"}) {
        // The zero timer is set before the click and fires inside the modal loop of the text
        // window that the click opens. It rejects the window, so no file is written.
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<UserInput*>(QApplication::activeModalWidget());
            if (editor == nullptr) return ADD_FAILURE() << "the text window was not shown";
            edited.push_back(editor->windowTitle().toStdString());
            editor->reject();
        });
        f.Click(button);
    }
    // Each window's title is the file it edits: HEADERS/<league>.hd<page> for headers and
    // .ft<page> for footers.
    const std::filesystem::path headers = f.dir / "HEADERS";
    EXPECT_EQ(edited, (std::vector<std::string>{(headers / "Alpha.hd3").string(),
                                                (headers / "Alpha.ft20").string()}));
}

}  // namespace
}  // namespace tvk::core::ui

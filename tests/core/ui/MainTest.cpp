// The main window driven offscreen: start-up in the editions, the lists and the current team,
// renaming the league, the menus as the state gives them, the registered actions, shut-down.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/MenuLayout.h"
#include "core/Settings.h"
#include "core/ui/AboutTVK.h"
#include "core/ui/Main.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core::ui {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using platform::ScriptedUi;
using testing::TempDir;

// Each test gets its own temp directory with an app folder, an optional eight-team mini league
// recorded as the last league, and a Main built over the shared state, scripted UI and load
// services with version 2.0.7.
struct Fixture {
    TempDir dir;
    LeagueState state;
    ScriptedUi ui;
    LoadServices services;
    std::unique_ptr<Main> main;

    // The title selects the edition; with withLeague false no last league is written, so start-up
    // finds no league to load.
    explicit Fixture(const std::string& title = "Tarvona", bool withLeague = true) {
        state.AppDir = dir / "app";
        state.AppTitle = title;
        fs::create_directories(state.AppDir);
        if (withLeague) {
            testing::WriteMiniLeague(dir / "lg/mini", testing::MiniLeagueSpec{.teams = 8});
            EXPECT_TRUE(WriteLastLeague(state.AppDir, dir / "lg/mini"));
        }
        main = std::make_unique<Main>(state, ui, services, AppVersion{2, 0, 7});
    }
    // Clearing LeagueChanged before the close keeps it from asking whether to save, a box the
    // scripted UI has not been told to expect.
    ~Fixture() {
        if (main && main->isVisible()) {
            state.LeagueChanged = false;
            main->close();
        }
    }
    template <class W>
    W* Find(const char* name) const {
        W* w = main->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Returns the item texts of the named list widget in row order.
    QStringList Texts(const char* list) const {
        QStringList texts;
        auto* w = Find<QListWidget>(list);
        for (int i = 0; i < w->count(); ++i) texts << w->item(i)->text();
        return texts;
    }
};

// The window title is the league's path, and the league, conference, division and team names keep
// the trailing padding they have when stored.
TEST(MainWindow, StartUpShowsTheLeagueItsDivisionsAndTeams) {
    Fixture f;
    ASSERT_TRUE(f.main->RunStartUp());
    f.main->show();
    EXPECT_EQ(f.main->windowTitle().toStdString(), (f.dir / "lg/mini").string());
    EXPECT_EQ(f.Find<QLabel>("Label3")->text(), QStringLiteral("Mini League              "));
    EXPECT_EQ(f.Find<QLabel>("Label1")->text(), QStringLiteral("East        "));
    EXPECT_EQ(f.Find<QLabel>("Label2")->text(), QStringLiteral("West        "));
    EXPECT_EQ(f.Texts("lstDivs0"), (QStringList{"Div 0     ", "Div 1     "}));
    EXPECT_EQ(f.Texts("lstDivs1"), (QStringList{"Div 2     ", "Div 3     "}));
    // Teams appear in team order with their names as stored.
    EXPECT_EQ(f.Texts("lstTeams0"), (QStringList{"Team A    ", "Team C    "}));
    EXPECT_EQ(f.Texts("lstTeams1"), (QStringList{"Team E    ", "Team G    "}));
    EXPECT_EQ(f.Find<QListWidget>("lstDivs0")->currentRow(), 0);
    EXPECT_EQ(f.state.CurrentTeam, 4);
}

TEST(MainWindow, ChoosingDivisionsAndTeamsSetsTheCurrentTeam) {
    Fixture f;
    ASSERT_TRUE(f.main->RunStartUp());
    f.main->show();
    auto* divs = f.Find<QListWidget>("lstDivs1");
    // Row 1 of the second conference's divisions is Div 3, whose teams are F and H.
    divs->setCurrentRow(1);
    EXPECT_EQ(f.Texts("lstTeams1"), (QStringList{"Team F    ", "Team H    "}));
    EXPECT_EQ(f.state.CurrentTeam, 4);  // a new division keeps the current team
    // Counting Team A as team 0, clicking Team H makes team 7 current.
    auto* teams = f.Find<QListWidget>("lstTeams1");
    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {},
                      teams->visualItemRect(teams->item(1)).center());
    EXPECT_EQ(f.state.CurrentTeam, 7);

    int shown = -1;
    // DisplayTeam records the current team at the moment it runs, so a double click on Team C must
    // run it after team 2 has become current.
    f.main->SetAction("DisplayTeam", [&](QWidget*) { shown = f.state.CurrentTeam; });
    auto* left = f.Find<QListWidget>("lstTeams0");
    QPoint second = left->visualItemRect(left->item(1)).center();
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(left->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(shown, 2);
}

TEST(MainWindow, DoubleClickOnTheLeagueNameRenamesIt) {
    Fixture f;
    ASSERT_TRUE(f.main->RunStartUp());
    f.main->show();
    // The scripted UI answers the input prompt with the new name; the label shows it padded to 25
    // characters, the same width as the stored name, and the league is marked as changed.
    f.ui.ExpectInput("New League Name", std::string("Northern Circuit"));
    QTest::mouseDClick(f.Find<QLabel>("Label3"), Qt::LeftButton);
    EXPECT_EQ(f.Find<QLabel>("Label3")->text(), QStringLiteral("Northern Circuit         "));
    EXPECT_TRUE(f.state.LeagueChanged);
}

TEST(MainWindow, EveryMenuItemCarriesItsCaptionAndShortcut) {
    // No league is loaded, so this checks the menus as they are built; every item from MainMenus
    // must exist under its name, carry its caption and shortcut text, and belong to its own menu.
    Fixture f("Tarvona", false);
    for (const MenuDef& menu : MainMenus()) {
        QMenu* qmenu = f.main->Menu(std::string(menu.name));
        ASSERT_NE(qmenu, nullptr) << menu.name;
        EXPECT_EQ(qmenu->title().toStdString(), menu.caption);
        for (const MenuItemDef& item : menu.items) {
            QAction* action = f.main->Item(std::string(item.name));
            ASSERT_NE(action, nullptr) << item.name;
            EXPECT_EQ(action->objectName().toStdString(), item.name);
            EXPECT_EQ(action->text().toStdString(), item.caption);
            EXPECT_EQ(action->shortcut().toString().toStdString(), item.shortcut) << item.name;
            EXPECT_TRUE(qmenu->actions().contains(action));
        }
    }
}

// Each edition hides whole menus through each menu's own action and hides some single items, while
// Info stays visible in every edition.
TEST(MainWindow, TheEditionDecidesWhichMenusShow) {
    struct Case {
        const char* title;
        std::vector<const char*> hiddenMenus, shownItems, hiddenItems;
    };
    const std::vector<Case> cases = {
        {"Tarvona", {"Tools"}, {"CreateLeague", "Trade", "AutoAll"}, {"TradeWorkshop"}},
        {"Quillon",
         {"Lg", "Internet", "Draft", "Tools"},
         {"LoadLeague", "ViewTeam", "SetLines"},
         {"SaveAs", "Trade", "TradeWorkshop", "AutoAll", "GotoProspects"}},
        {"Quillon Plus",
         {"Lg", "Internet", "Draft", "Tools"},
         {"Trade", "TradeWorkshop"},
         {"SaveAs", "CreateLeague"}},
        {"Vantori", {"Lg", "Coach", "Internet", "Draft"}, {"CreateLeague", "LgTransfer"}, {}},
    };
    for (const Case& c : cases) {
        Fixture f(c.title, false);
        // Start-up without a league shows message boxes, so the scripted UI accepts OK boxes it
        // was not told about.
        f.ui.SetAcceptUnexpectedOkBoxes(true);
        ASSERT_TRUE(f.main->RunStartUp());
        for (const char* menu : c.hiddenMenus)
            EXPECT_FALSE(f.main->Menu(menu)->menuAction()->isVisible()) << c.title << " " << menu;
        for (const char* item : c.shownItems)
            EXPECT_TRUE(f.main->Item(item)->isVisible()) << c.title << " " << item;
        for (const char* item : c.hiddenItems)
            EXPECT_FALSE(f.main->Item(item)->isVisible()) << c.title << " " << item;
        EXPECT_TRUE(f.main->Menu("Info")->menuAction()->isVisible());
    }
}

TEST(MainWindow, MenusAfterTheLoadAndWithoutALeague) {
    {
        Fixture f;
        ASSERT_TRUE(f.main->RunStartUp());
        // After a load, editing items are enabled while Save League, New Season, Playoffs and
        // Continue Entry Draft stay disabled.
        for (const char* item : {"Trade", "align", "RevSched", "SetRoster", "LgOptions", "SaveAs"})
            EXPECT_TRUE(f.main->Item(item)->isEnabled()) << item;
        for (const char* item : {"SaveLeague", "NewSeason", "Playoffs", "ConEntryDraft"})
            EXPECT_FALSE(f.main->Item(item)->isEnabled()) << item;
        EXPECT_EQ(f.main->Item("EntryDraft")->text(), QStringLiteral("Begin Entry Draft"));
    }
    {
        Fixture f("Tarvona", false);
        // With no league, start-up shows both messages and still returns true.
        f.ui.ExpectMessage("TVK was unable to find default league files.");
        f.ui.ExpectMessage("did not reveal any league files.");
        ASSERT_TRUE(f.main->RunStartUp());
        // The labels keep their placeholder texts, the lists stay empty, and among the items
        // checked only Load League is enabled.
        EXPECT_EQ(f.Find<QLabel>("Label3")->text(), QStringLiteral("League Name"));
        EXPECT_EQ(f.Find<QLabel>("Label1")->text(), QStringLiteral("Conference 1"));
        EXPECT_EQ(f.Find<QListWidget>("lstDivs0")->count(), 0);
        for (const char* item : {"Trade", "SetRoster", "SaveAs", "PlayGames"})
            EXPECT_FALSE(f.main->Item(item)->isEnabled()) << item;
        EXPECT_TRUE(f.main->Item("LoadLeague")->isEnabled());
    }
}

TEST(MainWindow, AMissingLeagueFileEndsTheProgramAtStartUp) {
    // Removing one league file makes start-up show a File not found box naming that path and
    // return false, and no settings file is written.
    Fixture f;
    fs::remove(f.dir / "lg/mini.ros");
    f.ui.ExpectMessage((f.dir / "lg/mini.ros").string());
    EXPECT_FALSE(f.main->RunStartUp());
    EXPECT_EQ(f.ui.Boxes()[0].title, "File not found");
    EXPECT_FALSE(fs::exists(f.state.AppDir / kSettingsFile));
}

// Trigger runs an item's registered action only after the item's own checks: an unregistered item
// does nothing and a disabled item does nothing.
TEST(MainWindow, ItemsRunTheirRegisteredActionsAfterTheirChecks) {
    Fixture f;
    ASSERT_TRUE(f.main->RunStartUp());
    std::vector<std::string> ran;
    for (const char* name : {"Trade", "FAgents", "DraftUnused", "ViewTeam", "align"})
        f.main->SetAction(name, [&ran, name](QWidget*) { ran.emplace_back(name); });
    f.main->Trigger("GotoProspects");  // nothing registered: nothing happens
    // FAgents and DraftUnused also set DraftMode, to 4 and to 1, besides running their actions.
    f.main->Trigger("FAgents");
    EXPECT_EQ(f.state.DraftMode, 4);
    f.main->Trigger("DraftUnused");
    EXPECT_EQ(f.state.DraftMode, 1);
    // Once the schedule is made and the season is over, Trade shows a deadline message instead of
    // running its action.
    f.state.League.ScheduleMade = kTrue16;
    f.state.League.SeasonOver = kTrue16;
    f.ui.ExpectMessage("Trade Deadline Has Expired");
    f.main->Trigger("Trade");
    f.state.Menus.Disable("ViewTeam");
    f.main->Trigger("ViewTeam");  // disabled: does nothing
    // align also moves DivIndex[1] to 1.
    f.main->Trigger("align");
    EXPECT_EQ(f.state.View.DivIndex[1], 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"FAgents", "DraftUnused", "align"}));
    // AllAnswered shows that the deadline message really was shown.
    EXPECT_TRUE(f.ui.AllAnswered());
}

TEST(MainWindow, ShutDownAsksPerEditionAndStaysOpenWhenTheSaveIsCancelled) {
    // With the league changed, closing asks whether to save in every edition except Quillon;
    // answering No lets the window close.
    for (const char* title : {"Tarvona", "Quillon", "Quillon Plus", "Vantori"}) {
        Fixture f(title);
        f.ui.SetAcceptUnexpectedOkBoxes(true);
        ASSERT_TRUE(f.main->RunStartUp());
        f.main->show();
        f.state.LeagueChanged = true;
        bool asks = std::string(title) != "Quillon";
        if (asks) f.ui.ExpectMessage("Save League Changes?", MsgResult::No);
        EXPECT_TRUE(f.main->close()) << title;
        EXPECT_TRUE(f.ui.AllAnswered()) << title;
    }
    Fixture f;
    ASSERT_TRUE(f.main->RunStartUp());
    f.main->show();
    // With no last-league path, answering Yes asks for a file name; the scripted save dialog
    // returns an empty name, so close returns false and the window stays open.
    f.state.LastLeague.clear();
    f.state.LeagueChanged = true;
    f.ui.ExpectMessage("Save League Changes?", MsgResult::Yes);
    f.ui.ExpectSaveFile("");
    EXPECT_FALSE(f.main->close());
    EXPECT_TRUE(f.main->isVisible());
}

// The main window's activation rule (Save and Save As disabled, Continue Entry Draft as the
// entry draft stands) runs when a window of the program closes, and the main window is then the
// active window again; a box that closes, or a window that closes over another modal window of
// the program, leaves the main window's items as they were.
TEST(MainWindow, AWindowOfTheProgramThatClosesGivesTheMainWindowBackItsActivation) {
    // Each case opens a window from the ViewTeam action, begins the entry draft inside it and
    // closes it; applied says whether the main window's activation rule should then have run.
    struct Case {
        const char* what;
        std::function<void(Fixture&)> open;  // opens a window in which the draft begins, closes it
        bool applied;
    };
    auto beginDraft = [](Fixture& f) { f.state.League.EntryDraftInProgress = kTrue16; };
    const Case cases[] = {
        {"modal window",
         [&](Fixture& f) {
             // The dialog is accepted from a zero-delay timer, so it closes only after exec's
             // event loop is already running.
             QDialog window(f.main.get());
             QTimer::singleShot(0, &window, [&] {
                 beginDraft(f);
                 window.accept();
             });
             window.exec();
         },
         true},
        {"modeless window",
         [&](Fixture& f) {
             // WA_DeleteOnClose frees the window when it closes; waiting until it is active makes
             // the main window lose activation and then get it back.
             auto* window = new QWidget(f.main.get(), Qt::Window);
             window->setAttribute(Qt::WA_DeleteOnClose);
             window->show();
             window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(window));
             beginDraft(f);
             window->close();
         },
         true},
        {"window over another modal window",
         [&](Fixture& f) {
             // The inner dialog closes back to the outer one, so the rule must not run yet; it
             // runs only when the outer dialog closes onto the main window.
             QDialog outer(f.main.get());
             QTimer::singleShot(0, &outer, [&] {
                 QDialog inner(&outer);
                 QTimer::singleShot(0, &inner, [&] {
                     beginDraft(f);
                     inner.accept();
                 });
                 inner.exec();
                 EXPECT_FALSE(f.state.Menus.Enabled("ConEntryDraft"));  // the outer one goes on
                 outer.accept();
             });
             outer.exec();
         },
         true},
        {"box",
         [&](Fixture& f) {
             // A closing message box does not run the rule, so Save As stays enabled and Continue
             // Entry Draft stays disabled.
             QMessageBox box(QMessageBox::Information, "Entry Draft", "Draft", QMessageBox::Ok,
                             f.main.get());
             QTimer::singleShot(0, &box, [&] {
                 beginDraft(f);
                 box.accept();
             });
             box.exec();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        ASSERT_TRUE(f.main->RunStartUp());
        f.main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.main.get()));
        // Save As is enabled first so that its being disabled afterwards shows the rule ran; an
        // enabled Continue Entry Draft shows the rule saw the draft begun inside the window.
        f.state.Menus.Enable("SaveAs");
        f.main->SetAction("ViewTeam", [&](QWidget*) { c.open(f); });
        f.main->Trigger("ViewTeam");
        EXPECT_EQ(f.state.Menus.Enabled("ConEntryDraft"), c.applied);
        EXPECT_EQ(f.state.Menus.Enabled("SaveAs"), !c.applied);
        if (c.applied) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f.main.get()));
        }
    }
}

TEST(MainWindow, AboutShowsTitleAndVersionAndHasNoSystemInformation) {
    Fixture f("Tarvona", false);
    bool seen = false;
    // The about box is modal, so its checks run from a zero-delay timer that finds it as the
    // active modal widget; its title and version come from the fixture's title and version 2.0.7.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<AboutTVK*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        seen = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tarvona"));
        EXPECT_EQ(about->findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Tarvona"));
        EXPECT_EQ(about->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version 2.0.7"));
        // The system information button shows an unavailable message rather than any system
        // details.
        f.ui.ExpectMessage("System Information Is Unavailable At This Time");
        QTest::mouseClick(about->findChild<QWidget*>("cmdSysInfo"), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    });
    f.main->Trigger("About");
    // If the timer never found the about box, seen stays false and the test fails.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f.ui.AllAnswered());
}

}  // namespace
}  // namespace tvk::core::ui

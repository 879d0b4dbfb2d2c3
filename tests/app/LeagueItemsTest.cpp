// Align League, File|New and Import ZEB2 Teams as the program wires them: the windows they open in
// turn, the main window's lists, labels and menus afterwards, and an open game window's lists.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppContext.h"
#include "AppServices.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "SeasonWindows.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/Settings.h"
#include "core/StartUp.h"
#include "core/records/RecordFile.h"
#include "core/records/Zeb2TeamRec.h"
#include "core/ui/Main.h"
#include "core/ui/Options.h"
#include "core/ui/UserInput.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "season/ui/AlignLeague.h"
#include "season/ui/Games.h"
#include "season/ui/ImportOptions.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::app {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;

struct Program : RunningProgram {
    // Started on the mini league, or (withLeague false) with no league to open.
    explicit Program(bool withLeague = true) : RunningProgram({.teams = 8}) {
        testing::WriteFileBytes(state.AppDir / "default.coa", std::string(30, 'C') + "\xFF");
        core::PlayerDBRec player;
        player.Player.Name = core::AsStored("Known Player", 22);
        EXPECT_TRUE(core::WriteDrsRecord(state.AppDir / "default.drs", 1, player));
        if (!withLeague) {
            fs::remove(state.AppDir / core::kSettingsFile);
            ui.ExpectMessage("TVK was unable to find default league files.");
            ui.ExpectMessage("did not reveal any league files.");
        }
        Start();
    }
};

// Runs `act` on each modal window of type W as it opens, in turn, while the watch lives.
template <class W>
class EachModal {
public:
    explicit EachModal(std::function<void(W*)> act) : act_(std::move(act)) { Poll(); }
    ~EachModal() { *alive_ = false; }
    int Seen() const { return seen_; }

private:
    void Poll() {
        QTimer::singleShot(0, [this, alive = alive_] {
            if (!*alive) return;
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (window != nullptr && window != last_) {
                last_ = window;
                ++seen_;
                act_(window);
            }
            Poll();
        });
    }
    std::function<void(W*)> act_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    W* last_ = nullptr;
    int seen_ = 0;
};

void Click(QWidget* window, const char* name) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
}

// The files of `folder`, sorted.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(LeagueItems, AlignLeagueFromTheMenuChoosesTheFirstDivisionLeftAndTheSecondRight) {
    Program p;
    ASSERT_TRUE(p.main->Item("align")->isEnabled());
    EachModal<season::AlignLeague> align([&](season::AlignLeague* window) {
        // Taking a team out of its division changes the league.
        QTest::mouseClick(window->findChild<QLineEdit*>("Text10"), Qt::LeftButton);
        Click(window, "cmdExit");
    });
    p.main->Trigger("align");
    EXPECT_EQ(align.Seen(), 1);
    EXPECT_EQ(p.state.View.DivIndex, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(p.state.LeagueChanged);
    EXPECT_FALSE(p.state.Menus.Enabled("SaveAs"));
    EXPECT_EQ(p.state.Teams[0].Conference, core::kNone);
}

// File|New, from no league and from a loaded one, opens the alignment, the options and (for the
// empty teams) the validation's report, and leaves a league to work on: its teams can be filled
// and saved, its empty rosters cannot play, and nothing carries the old league's name.
TEST(LeagueItems, NewOpensTheAlignmentThenTheOptionsAndLeavesALeagueToWorkOn) {
    for (const bool withLeague : {false, true}) {
        SCOPED_TRACE(withLeague);
        Program p(withLeague);
        std::vector<std::string> opened;
        EachModal<season::AlignLeague> align([&](season::AlignLeague* window) {
            opened.push_back("AlignLeague");
            for (const char* name : {"Hawks", "Owls"}) {
                p.ui.ExpectInput("New Team Name", name);
                Click(window, "cmdAdd");
            }
            Click(window, "cmdExit");
        });
        EachModal<core::ui::Options> options([&](core::ui::Options* window) {
            opened.push_back("Options");
            window->findChild<QAbstractButton*>("cmdApply")->click();
        });
        EachModal<core::ui::UserInput> report([&](core::ui::UserInput* window) {
            opened.push_back(window->windowTitle().toStdString());
            window->reject();
        });
        p.ui.ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
        p.ui.ExpectOpenFile((p.state.AppDir / "default.drs").string());
        p.ui.ExpectInput("Name of League", "Brand New");
        p.main->Trigger("CreateLeague");
        EXPECT_TRUE(p.ui.AllAnswered());
        EXPECT_EQ(opened,
                  (std::vector<std::string>{"AlignLeague", "Options", "Invalid Rosters Detected"}));
        EXPECT_EQ(p.state.League.NumTeams, 2);
        EXPECT_EQ(p.state.Teams[0].Name, "Hawks     ");
        EXPECT_EQ(p.state.View.Label3, core::AsStored("Brand New", 25));
        EXPECT_EQ(p.state.View.DivIndex, (std::array<int, 2>{1, 1}));
        EXPECT_TRUE(p.state.LastLeague.empty());
        EXPECT_EQ(p.state.LeagueName, "");
        EXPECT_EQ(p.main->windowTitle(), QStringLiteral("Tarvona"));
        for (const char* item : {"AutoAll", "DraftUnused", "SaveAs", "SetRoster", "SetLines",
                                 "Trade", "align", "cmdSchedule", "LgOptions"})
            EXPECT_TRUE(p.main->Item(item)->isEnabled()) << item;
        // Its teams are founding teams: no expansion draft waits for them.
        EXPECT_FALSE(p.main->Item("ExpansionDraft")->isVisible());
        EXPECT_EQ(p.state.League.ExpansionPending, 0);
        for (const char* item : {"PlayGames", "NewSeason", "Playoffs", "ConEntryDraft"})
            EXPECT_FALSE(p.main->Item(item)->isEnabled()) << item;
        // Without a league open before, the options are the template's, not a record of zeros;
        // with one, they carry over from it.
        const core::LeagueRec optionTemplate = core::DefaultOptions(p.state.AppDir);
        EXPECT_EQ(p.state.League.CurrentYear, withLeague ? 2024 : optionTemplate.CurrentYear);
        EXPECT_EQ(p.state.League.DraftRounds, withLeague ? 3 : optionTemplate.DraftRounds);
        EXPECT_EQ(p.state.League.TradeDeadline, 80);
        EXPECT_EQ(p.state.League.AutoOutput, withLeague ? 0 : optionTemplate.AutoOutput);
    }
}

// An open game window follows the league: after File|Load of another league and after File|New
// its lists name the teams now in memory (a row is a team index), selected as in a fresh window,
// and nothing of the session before carries over (the last game, a stop asked for, reports held).
// The new league's teams have no players yet, so their exhibition is refused.
TEST(LeagueItems, AnOpenGameWindowFollowsTheLeagueLoadedOrMade) {
    Program p;
    SetSeasonActions(*p.main, p.context, p.team);
    p.state.Menus.Enable("PlayGames");  // the test's load services do not validate rosters
    p.main->Trigger("PlayGames");
    QPointer<QWidget> games = p.main->findChild<QWidget*>("Games");
    auto* window = dynamic_cast<season::Games*>(games.data());
    ASSERT_NE(window, nullptr);
    sim::GameSession& session = window->Commands().Session();
    // An exhibition, a key pressed after it, and what a run leaves only while it lasts.
    auto leaveASession = [&] {
        p.ui.ExpectMessage("ex1.html)");
        Click(games, "cmdExhibition");
        EXPECT_TRUE(p.ui.AllAnswered());
        EXPECT_NE(session.LastGame, nullptr);
        QTest::keyClick(games, Qt::Key_Space);
        EXPECT_TRUE(session.StopRequested);
        session.MultiDayRun = session.ExhibitionGame = true;
        session.CurrentGameNumber = 3;
        session.FailedFiles.push_back("a box score");
        session.HeldMessages.emplace_back("Output HTML", "held back");
    };
    auto expectAFreshSession = [&] {
        EXPECT_EQ(session.LastGame, nullptr);
        EXPECT_FALSE(session.StopRequested);
        EXPECT_FALSE(session.MultiDayRun);
        EXPECT_FALSE(session.ExhibitionGame);
        EXPECT_EQ(session.CurrentGameNumber, 0);
        EXPECT_TRUE(session.FailedFiles.empty());
        EXPECT_TRUE(session.HeldMessages.empty());
    };
    auto* visitors = games->findChild<QListWidget*>("List1");
    auto* homes = games->findChild<QListWidget*>("List2");
    auto shown = [&] {
        std::vector<std::string> names;
        for (int row = 0; row < visitors->count(); ++row)
            names.push_back(visitors->item(row)->text().toStdString());
        EXPECT_EQ(homes->count(), visitors->count());
        return names;
    };
    ASSERT_EQ(shown().size(), 8u);
    visitors->setCurrentRow(7);
    homes->setCurrentRow(6);
    leaveASession();

    const fs::path other = p.dir / "lg2" / "other";
    testing::WriteMiniLeague(other, {.teams = 4});
    p.ui.ExpectMessage("Save Current League?", MsgResult::No);  // the exhibition changed it
    p.ui.ExpectOpenFile(other.string() + ".lge");
    p.main->Trigger("LoadLeague");
    EXPECT_TRUE(p.ui.AllAnswered());
    ASSERT_EQ(p.state.League.NumTeams, 4);
    ASSERT_FALSE(games.isNull());
    EXPECT_EQ(shown(),
              (std::vector<std::string>{testing::MiniTeamName(0), testing::MiniTeamName(1),
                                        testing::MiniTeamName(2), testing::MiniTeamName(3)}));
    EXPECT_EQ(visitors->currentRow(), 0);
    EXPECT_EQ(homes->currentRow(), 1);
    expectAFreshSession();
    leaveASession();

    EachModal<season::AlignLeague> align([&](season::AlignLeague* window) {
        for (const char* name : {"Hawks", "Owls"}) {
            p.ui.ExpectInput("New Team Name", name);
            Click(window, "cmdAdd");
        }
        Click(window, "cmdExit");
    });
    EachModal<core::ui::Options> options([](core::ui::Options* window) {
        window->findChild<QAbstractButton*>("cmdApply")->click();
    });
    EachModal<core::ui::UserInput> report([](core::ui::UserInput* window) { window->reject(); });
    p.ui.ExpectMessage("Do you want to create a new league?", MsgResult::Yes);
    p.ui.ExpectMessage("Save Current League?", MsgResult::No);
    p.ui.ExpectOpenFile((p.state.AppDir / "default.drs").string());
    p.ui.ExpectInput("Name of League", "Brand New");
    p.main->Trigger("CreateLeague");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Hawks     ", "Owls      "}));
    ASSERT_FALSE(games.isNull());
    expectAFreshSession();

    const std::string noPlayers =
        " cannot play an exhibition game:\r- only 0 of 20 players available"
        "\r- only 0 of the 3 required Centres available"
        "\r- only 0 of the 3 required Left Wingers available"
        "\r- only 0 of the 3 required Right Wingers available"
        "\r- only 0 of 5 required Defencemen available"
        "\r- only 0 of 2 required Goaltenders available";
    const std::vector<fs::path> pages = Listing(p.state.AppDir / "TRANSFER");
    p.ui.ExpectMessage("Hawks" + noPlayers + "\r\rOwls" + noPlayers);
    Click(games, "cmdExhibition");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.ui.Boxes().back().title, "Exhibition Game");
    EXPECT_EQ(Listing(p.state.AppDir / "TRANSFER"), pages);  // no box score
    EXPECT_EQ(session.LastGame, nullptr);

    p.ui.ExpectSaveFile("");  // the game window saves on closing: the new league has no name
    games->close();
    EXPECT_TRUE(p.ui.AllAnswered());
}

TEST(LeagueItems, ImportOpensItsOptionsAndTheAlignmentAndLoadsTheNewLeague) {
    Program p;
    core::Zeb2TeamRec team;
    team.Name = std::string("Imported") + std::string(2, '\0');
    const std::uint8_t positions[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 0, 1, 2};
    for (std::size_t i = 0; i < 20; ++i) {
        team.PlayerName[i] = core::AsStored("Zeb Player " + std::to_string(i), 22);
        team.Position[i] = positions[i];
        for (std::size_t k = 0; k < 11; ++k) team.Ratings[k][i] = 6;
    }
    const fs::path zeb2 = p.dir / "zeb" / "league";
    fs::create_directories(zeb2.parent_path());
    for (const char* ext : {".pr", ".fm"})
        ASSERT_TRUE(
            core::RecordFile(zeb2.string() + ext, core::Zeb2TeamRec::kLength).Write(1, team));
    std::vector<std::string> opened;
    EachModal<season::ImportOptions> importOptions([&](season::ImportOptions* window) {
        opened.push_back("ImportOptions");
        QTest::mouseClick(window->findChild<QWidget*>("Option11"), Qt::LeftButton);
        Click(window, "cmdAccept");
    });
    EachModal<season::AlignLeague> align([&](season::AlignLeague* window) {
        opened.push_back("AlignLeague");
        Click(window, "cmdExit");
    });
    p.ui.SetAcceptUnexpectedOkBoxes(true);
    p.ui.ExpectOpenFile(zeb2.string() + ".pr");
    p.ui.ExpectSaveFile((p.dir / "lg" / "imported.lge").string());
    p.ui.ExpectInput("Name of League", "Imported League");
    p.main->Trigger("ImportLeague");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(opened, (std::vector<std::string>{"ImportOptions", "AlignLeague"}));
    EXPECT_FALSE(p.state.KeepOwnRatings);
    EXPECT_EQ(p.state.LastLeague, p.dir / "lg" / "imported");
    EXPECT_EQ(p.state.View.Caption, (p.dir / "lg" / "imported").string());
    EXPECT_EQ(p.state.View.Label3, core::AsStored("Imported League", 25));
    EXPECT_EQ(p.state.League.NumTeams, 1);
    EXPECT_EQ(p.state.Teams[0].LinesValid, core::kTrue16);
    EXPECT_EQ(core::ReadLastLeague(p.state.AppDir), p.dir / "lg" / "imported");
}

}  // namespace
}  // namespace tvk::app

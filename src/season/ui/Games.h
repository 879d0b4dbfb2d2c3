// The game window "Simulate Games": the next game day on twenty labels, and the buttons that play
// one day, several days, the full season or an exhibition game, and rest every team.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "season/GameWindowCommands.h"
#include "season/GameWindowView.h"
#include "season/SeasonHooks.h"
#include "sim/PlayGame.h"
#include "team/TeamState.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tvk::season {

class Games : public QWidget, public GameWindowView {
public:
    // Builds the window and runs its load: date, team lists, the next day's games. Its games
    // draw from a generator seeded with `seed`. The window deletes itself when closed.
    Games(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
          team::TeamState& team, SeasonHooks& hooks, std::uint64_t seed, QWidget* parent = nullptr);
    ~Games() override;

    GameWindowCommands& Commands() { return *commands_; }

    // The league's season changed while the window was open (the playoffs started, a new season
    // began): whether the season has ended and the next day's games are taken again.
    void Reload();

    // The main window has done something that may have changed the league: after a load, File|New
    // or an import the window shows the league now in memory as a fresh window would (date, both
    // lists, the next day's games); the team lists always name the league's teams, so no row
    // stands for a team that is not there. Nothing happens during a run.
    void FollowLeague();

    // GameWindowView
    void HideAll() override;
    void Show(int index, const std::string& text) override;
    void MarkInProgress(int index, bool inProgress) override;
    void ShowDayProgress(const std::string& text) override;
    void HideDayProgress() override;
    void BetweenDays() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // The window's load: date, lists, then the commands' Open (a session started afresh and the
    // next day's games).
    void LoadWindow();
    void FillLists();
    bool ListsShowTheTeams() const;
    void KeepInFront();
    // Runs a button's command unless a run is already under way (clicks during a run are
    // ignored; only a key press counts then).
    template <class F>
    void Guarded(F command);

    sim::GameSession session_;
    sim::GameServices services_;
    std::unique_ptr<GameWindowCommands> commands_;
    bool busy_ = false;
    bool closeAfterRun_ = false;
    std::uint32_t shownGeneration_ = 0;  // the state's LeagueGeneration the window shows

    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    std::array<QLabel*, kGameLabels> gameHeader_{};
    QLineEdit* bulkText_ = nullptr;
};

}  // namespace tvk::season

// The main window: the league name, each conference's division and team lists, and the menus.
// It renders the menu state and the view of the league state on every change; its own commands
// run the core's logic, and every item whose window or procedure lives in another subsystem runs
// the action that the program registered for it by control name (an item without one does
// nothing).
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <string>

#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/FileLock.h"
#include "platform/Ui.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace tvk::core::ui {

// What a menu item (or "DisplayTeam", a double-click on a team) opens or runs, given the main
// window as the parent of any window it shows.
using MainAction = std::function<void(QWidget* parent)>;

struct AppVersion {
    int major = 1;
    int minor = 0;
    int revision = 0;
};

class Main : public QMainWindow {
    Q_OBJECT

public:
    Main(LeagueState& state, platform::Ui& ui, LoadServices& services, AppVersion version = {},
         QWidget* parent = nullptr);
    ~Main() override;

    // Registers the action of the item with control name `name`, replacing an earlier one.
    void SetAction(const std::string& name, MainAction action);
    bool HasAction(const std::string& name) const;

    // Start-up, as the window's load, given the outcome of the instance lock: false when the
    // program must end at once (a second copy, a lock that failed, a league that failed to
    // load); the window is then not to be shown.
    bool RunStartUp(const platform::LockResult& instance = {});

    // Runs the item as a click on it would, when it is visible and enabled in its menu.
    void Trigger(const std::string& name);

    QAction* Item(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;

    LeagueState& State() { return state_; }

    // Closes the program without asking to save (a league that failed to load).
    void EndProgram();

signals:
    // An item's command has run (Trigger): the league may have changed under the program's other
    // windows, or another league may have taken its place.
    void CommandDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class WindowWatch;

    // The main window's activation rule (see WindowWatch).
    void Activated();
    void BuildControls();
    void BuildMenus();
    void Render();
    void RenderMenus();
    void RenderLists();
    void Run(const std::string& name);
    bool RunAction(const std::string& name);
    void RunBuiltIn(const std::string& name);
    void OnDivisionChosen(int c, int row);
    void OnTeamChosen(int c, int row);
    void OnTeamDoubleClicked(int c, int row);

    LeagueState& state_;
    platform::Ui& ui_;
    LoadServices& services_;
    AppVersion version_;
    std::map<std::string, MainAction, std::less<>> actions_;
    std::map<std::string, QAction*, std::less<>> items_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    QLabel* label3_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QListWidget* divs_[2] = {nullptr, nullptr};
    QListWidget* teams_[2] = {nullptr, nullptr};
    bool exiting_ = false;
    bool rendering_ = false;
    WindowWatch* watch_ = nullptr;  // a child of the window
};

}  // namespace tvk::core::ui

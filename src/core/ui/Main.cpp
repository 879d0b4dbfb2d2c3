// The main window: controls, menus built from the menu layout, rendering of the state, commands.
#include "core/ui/Main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "core/LeagueSave.h"
#include "core/MainCommands.h"
#include "core/MainLists.h"
#include "core/MenuLayout.h"
#include "core/StartUp.h"
#include "core/ui/AboutTVK.h"
#include "platform/ui/QtUi.h"

namespace tvk::core::ui {

namespace {

// A text field of a record for the screen: its bytes as stored, up to a zero character.
QString FieldText(const std::string& field) {
    // find gives npos when there is no zero byte, and substr(0, npos) then keeps the whole field.
    // For example, "Hawks" followed by five zero bytes shows as "Hawks"; trailing blanks are kept.
    return platform::ScreenText(field.substr(0, field.find('\0')));
}

QString Utf8(std::string_view text) {
    // The view's length is passed explicitly, so the text need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The boxes and the progress window belong to whoever asked for them; only the program's own
// windows count for the main window's activation.
bool IsBox(const QWidget* window) {
    return qobject_cast<const QMessageBox*>(window) || qobject_cast<const QFileDialog*>(window) ||
           qobject_cast<const QInputDialog*>(window) ||
           dynamic_cast<const platform::ProgressWindow*>(window) != nullptr;
}

// A window of the program other than the main window: a top-level window or dialog (not a menu,
// tooltip or box).
bool IsProgramWindow(const QWidget* window, const QWidget* main) {
    // Excludes the main window itself, child widgets that are not windows, and the boxes above.
    if (window == main || !window->isWindow() || IsBox(window)) return false;
    const Qt::WindowType type = window->windowType();
    // Only plain windows and dialogs pass; popups, tooltips and other window types are rejected.
    return type == Qt::Window || type == Qt::Dialog;
}

// True while a modal window of the program other than `closing` is open: the window it came from
// goes on, not the main window.
bool AnotherModalWindowOpen(const QWidget* closing, const QWidget* main) {
    // The window being hidden is skipped, since it may still report itself visible and modal at
    // this point.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != closing && w->isVisible() && w->isModal() && IsProgramWindow(w, main)) return true;
    return false;
}

// Replaces the list's items when they differ from `texts` (with item data `data`).
void SetItems(QListWidget* list, const QStringList& texts, const std::vector<int>& data) {
    // The list is rebuilt only when a text or an item's data differs. An unchanged list is left
    // untouched. data must hold at least as many entries as texts.
    bool same = list->count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = list->item(i)->text() == texts[i] &&
               list->item(i)->data(Qt::UserRole).toInt() == data[static_cast<std::size_t>(i)];
    if (same) return;
    list->clear();
    for (int i = 0; i < texts.size(); ++i) {
        auto* item = new QListWidgetItem(texts[i], list);
        item->setData(Qt::UserRole, data[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

// The main window's activation, as the program's windows come and go (watched for every window
// of the program): when the main window is first shown; when the user returns to it from another
// window of the program that stays open; and when a window of the program closes and no other
// modal window of it is left, in which case the main window also takes the activation back. A
// box, the end of a box or the return from another program does not count.
class Main::WindowWatch : public QObject {
public:
    // Parented to the main window so it dies with it. It filters the whole application, so it sees
    // events for every window.
    explicit WindowWatch(Main& main) : QObject(&main), main_(main) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // It always returns false: it only watches and never swallows an event.
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        if (event->type() == QEvent::WindowActivate)
            Activated(window);
        else if (event->type() == QEvent::Hide && !event->spontaneous())
            Hidden(window);
        return false;
    }

private:
    void Activated(QWidget* window) {
        if (window != &main_) {
            if (IsProgramWindow(window, &main_)) lastOther_ = window;
            return;
        }
        // lastOther_ is a QPointer, so a deleted window reads as null. A window that was merely
        // hidden fails the isVisible test.
        const bool fromOpenWindow = lastOther_ && lastOther_->isVisible();
        lastOther_ = nullptr;
        // The first activation always reaches Main::Activated. Later ones count only when the user
        // comes back from a program window that is still open.
        if (!shownBefore_ || fromOpenWindow) main_.Activated();
        shownBefore_ = true;
    }

    void Hidden(QWidget* window) {
        // Nothing happens for boxes and non-program windows, while the main window is hidden, or
        // while another modal program window remains.
        if (!IsProgramWindow(window, &main_) || !main_.isVisible() ||
            AnotherModalWindowOpen(window, &main_))
            return;
        lastOther_ = nullptr;
        main_.Activated();
        // Once the closing window is gone: the main window comes to the front and takes the
        // keyboard, so its shortcuts work at once.
        QTimer::singleShot(0, &main_, [this] {
            if (QApplication::activeModalWidget() != nullptr || !main_.isVisible()) return;
            main_.raise();
            main_.activateWindow();
        });
    }

    Main& main_;
    QPointer<QWidget> lastOther_;  // the program window active last, other than the main window
    bool shownBefore_ = false;
};

// BuildControls and BuildMenus must run before the first Render, which uses the labels, lists,
// menus_ and items_ they fill.
Main::Main(LeagueState& state, platform::Ui& ui, LoadServices& services, AppVersion version,
           QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(ui), services_(services), version_(version) {
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    BuildControls();
    BuildMenus();
    setFixedSize(620, 470);
    // Centres the window on the primary screen's available area; with no screen, Qt's placement is
    // kept.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // From here on, any change to the menu state or the view redraws the window.
    state_.Menus.SetObserver([this] { Render(); });
    state_.View.Observer = [this] { Render(); };
    Render();
    // The watcher comes last, so construction itself produces no activation.
    watch_ = new WindowWatch(*this);
}

void Main::Activated() {
    OnMainActivated(state_);
}

Main::~Main() {
    // Deleting the watcher first means windows hidden during teardown do not call Activated. The
    // observers are cleared so that later state changes do not call Render on a destroyed window.
    delete watch_;  // no window that closes from here on is a return to this one
    state_.Menus.SetObserver(nullptr);
    state_.View.Observer = nullptr;
}

void Main::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainBackground"));
    // Mouse tracking lets MouseMove reach eventFilter without a button held down.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    central->setStyleSheet(
        QStringLiteral("#MainBackground { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #0b2545, stop:0.55 #13315c, stop:1 #dbe9f4); }"
                       "#MainBackground QLabel { color: white; }"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(18, 14, 18, 18);
    label3_ = new QLabel(central);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setAlignment(Qt::AlignCenter);
    QFont big = label3_->font();
    big.setPointSize(20);
    big.setBold(true);
    label3_->setFont(big);
    label3_->installEventFilter(this);
    layout->addWidget(label3_);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    // Column 0 and column 1 each get a bold label, a division list and a team list. The team list
    // takes the remaining height.
    for (int c = 0; c < 2; ++c) {
        auto* column = new QVBoxLayout;
        QLabel* label = new QLabel(central);
        label->setObjectName(c == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"));
        QFont bold = label->font();
        bold.setPointSize(12);
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
        (c == 0 ? label1_ : label2_) = label;
        divs_[c] = new QListWidget(central);
        divs_[c]->setObjectName(QStringLiteral("lstDivs%1").arg(c));
        divs_[c]->setFixedHeight(76);
        teams_[c] = new QListWidget(central);
        teams_[c]->setObjectName(QStringLiteral("lstTeams%1").arg(c));
        column->addWidget(label);
        column->addWidget(divs_[c]);
        column->addWidget(teams_[c], 1);
        columns->addLayout(column);
        // Clicking the row that is already current emits no currentRowChanged, so itemClicked
        // repeats the selection for that case.
        connect(divs_[c], &QListWidget::currentRowChanged, this,
                [this, c](int row) { OnDivisionChosen(c, row); });
        connect(divs_[c], &QListWidget::itemClicked, this,
                [this, c](QListWidgetItem* item) { OnDivisionChosen(c, divs_[c]->row(item)); });
        connect(teams_[c], &QListWidget::currentRowChanged, this,
                [this, c](int row) { OnTeamChosen(c, row); });
        connect(teams_[c], &QListWidget::itemClicked, this,
                [this, c](QListWidgetItem* item) { OnTeamChosen(c, teams_[c]->row(item)); });
        connect(teams_[c], &QListWidget::itemDoubleClicked, this,
                [this, c](QListWidgetItem* item) { OnTeamDoubleClicked(c, teams_[c]->row(item)); });
    }
    layout->addLayout(columns, 1);
    setCentralWidget(central);
}

void Main::BuildMenus() {
    for (const MenuDef& def : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(Utf8(def.caption));
        menu->setObjectName(Utf8(def.name));
        menu->menuAction()->setObjectName(Utf8(def.name));
        // Menus are keyed by their definition name. RenderMenus and Menu look them up with the
        // same key.
        menus_[std::string(def.name)] = menu;
        for (const MenuItemDef& itemDef : def.items) {
            QAction* item = menu->addAction(Utf8(itemDef.caption));
            item->setObjectName(Utf8(itemDef.name));
            if (!itemDef.shortcut.empty()) item->setShortcut(QKeySequence(Utf8(itemDef.shortcut)));
            std::string name(itemDef.name);
            // The item name is captured by value. Every item goes through Trigger, which checks
            // the menu state first.
            connect(item, &QAction::triggered, this, [this, name] { Trigger(name); });
            items_[name] = item;
        }
    }
}

void Main::SetAction(const std::string& name, MainAction action) {
    actions_[name] = std::move(action);
}

bool Main::HasAction(const std::string& name) const {
    auto it = actions_.find(name);
    // An entry holding an empty function counts as no action.
    return it != actions_.end() && it->second;
}

QAction* Main::Item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* Main::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

bool Main::RunStartUp(const platform::LockResult& instance) {
    // Every result other than ExitProgram keeps the program running. Setting exiting_ lets the
    // following close skip the ShutDown question.
    if (StartUp(state_, ui_, services_, instance) != StartUpResult::ExitProgram) return true;
    exiting_ = true;
    return false;
}

// ---- Rendering -------------------------------------------------------------------------------

void Main::Render() {
    // Setting text or rows can feed back into the state observers. This guard stops the nested
    // Render, and the selection handlers also ignore signals while it is set.
    if (rendering_) return;
    rendering_ = true;
    setWindowTitle(QString::fromStdString(state_.View.Caption));
    label3_->setText(FieldText(state_.View.Label3));
    label1_->setText(FieldText(state_.View.Label1));
    label2_->setText(FieldText(state_.View.Label2));
    RenderMenus();
    RenderLists();
    rendering_ = false;
}

void Main::RenderMenus() {
    for (const MenuDef& def : MainMenus()) {
        const MenuItemState& menuState = state_.Menus.Item(def.name);
        QAction* menuAction = menus_[std::string(def.name)]->menuAction();
        menuAction->setVisible(menuState.Visible);
        menuAction->setEnabled(menuState.Enabled);
        // Captions come from the state on every render, so renamed items update the menu bar.
        menuAction->setText(platform::ScreenText(menuState.Caption));
        for (const MenuItemDef& itemDef : def.items) {
            const MenuItemState& itemState = state_.Menus.Item(itemDef.name);
            QAction* item = items_[std::string(itemDef.name)];
            item->setVisible(itemState.Visible);
            item->setEnabled(itemState.Enabled);
            item->setText(platform::ScreenText(itemState.Caption));
        }
    }
}

void Main::RenderLists() {
    for (int c = 0; c < 2; ++c) {
        // Signals stay blocked while the lists are rebuilt and their rows set, so rendering never
        // calls SelectDivision or SelectTeam. The blockers are released at the end of each column.
        QSignalBlocker blockDivs(divs_[c]);
        QSignalBlocker blockTeams(teams_[c]);
        QStringList divisions;
        std::vector<int> divisionData;
        for (const std::string& name : DivisionsOf(state_, c)) {
            // A division item's data is its position in the list.
            divisionData.push_back(static_cast<int>(divisions.size()));
            divisions << FieldText(name);
        }
        SetItems(divs_[c], divisions, divisionData);
        divs_[c]->setCurrentRow(state_.View.DivIndex[c]);
        QStringList teams;
        // A team item's data is the team's index into state_.Teams, which is also used to fetch
        // its name.
        std::vector<int> teamData = TeamsOfDivision(state_, c, state_.View.DivIndex[c]);
        for (int t : teamData) teams << FieldText(state_.Teams[t].Name);
        SetItems(teams_[c], teams, teamData);
        teams_[c]->setCurrentRow(state_.View.TeamIndex[c]);
    }
}

// ---- Events ----------------------------------------------------------------------------------

void Main::OnDivisionChosen(int c, int row) {
    // Ignore row changes that Render itself causes.
    if (!rendering_) SelectDivision(state_, c, row);
}

void Main::OnTeamChosen(int c, int row) {
    if (!rendering_) SelectTeam(state_, c, row);
}

void Main::OnTeamDoubleClicked(int c, int row) {
    // Selecting first makes DisplayTeam act on the double-clicked team. This calls RunAction
    // directly, bypassing Trigger's menu-state checks.
    SelectTeam(state_, c, row);
    RunAction("DisplayTeam");
}

void Main::closeEvent(QCloseEvent* event) {
    // Once exiting_ is set, the window closes without asking ShutDown. A refused ShutDown keeps
    // the window open.
    if (exiting_ || ShutDown(state_, ui_)) {
        exiting_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void Main::mouseMoveEvent(QMouseEvent* event) {
    // Any mouse move over the main window disables SaveLeague in the menu state.
    state_.Menus.Disable("SaveLeague");
    QMainWindow::mouseMoveEvent(event);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
    // Double-clicking the title label renames the league; the event is consumed.
    if (watched == label3_ && event->type() == QEvent::MouseButtonDblClick) {
        RenameLeague(state_, ui_);
        return true;
    }
    if (watched == centralWidget() && event->type() == QEvent::MouseMove)
        state_.Menus.Disable("SaveLeague");
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands --------------------------------------------------------------------------------

void Main::Trigger(const std::string& name) {
    const MenuItemState& item = state_.Menus.Item(name);
    // An item runs only when it and the menu holding it are both visible and enabled in the league
    // state, whatever the QAction shows.
    if (!item.Visible || !item.Enabled) return;
    for (const MenuDef& menu : MainMenus())
        for (const MenuItemDef& def : menu.items)
            if (def.name == name &&
                (!state_.Menus.Visible(menu.name) || !state_.Menus.Enabled(menu.name)))
                return;
    RunBuiltIn(name);
    // CommandDone is emitted even when RunBuiltIn ended without doing anything.
    emit CommandDone();
}

bool Main::RunAction(const std::string& name) {
    auto it = actions_.find(name);
    if (it == actions_.end() || !it->second) return false;
    it->second(this);
    return true;
}

void Main::RunBuiltIn(const std::string& name) {
    if (name == "LoadLeague") {
        // A load that ends with ExitProgram closes the program without the ShutDown question.
        if (FileLoad(state_, ui_, services_) == FileLoadResult::ExitProgram) EndProgram();
    } else if (name == "SaveLeague") {
        (void)SaveLeague(state_, ui_);
    } else if (name == "SaveAs") {
        (void)SaveLeagueAs(state_, ui_);
    } else if (name == "exit") {
        close();
    } else if (name == "About") {
        // exec blocks until the About box is closed.
        AboutTVK about(state_.AppTitle, version_, ui_, this);
        about.exec();
    } else if (!HasAction(name)) {
        // Items without a built-in handler and without a registered action do nothing.
        return;  // an item whose window is not part of the program yet
    } else if (name == "database") {
        if (PlayerDatabaseAvailable(state_, ui_)) RunAction(name);
    } else if (name == "Trade") {
        if (TradeAllowed(state_, ui_)) RunAction(name);
    } else if (name == "cmdSchedule") {
        if (MakeScheduleAllowed(state_, ui_)) RunAction(name);
    } else if (name == "ConEntryDraft") {
        if (ContinueEntryDraft(state_, ui_)) RunAction(name);
    } else if (name == "FAgents" || name == "DraftUnused") {
        // DraftMode is set before the registered action runs: 4 for FAgents, 1 for DraftUnused.
        state_.DraftMode = name == "FAgents" ? 4 : 1;
        RunAction(name);
    } else if (name == "align") {
        RunAction(name);
        // AfterAlignLeague runs after the align action has returned.
        AfterAlignLeague(state_);
    } else {
        RunAction(name);
    }
}

void Main::EndProgram() {
    // exiting_ must be set before close, so closeEvent accepts at once.
    exiting_ = true;
    close();
}

}  // namespace tvk::core::ui

// The game window: its controls, the key preview that stops a run, and the save on closing.
#include "season/ui/Games.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/Text.h"
#include "platform/ui/QtUi.h"

namespace tvk::season {

namespace {

QPushButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture,
                           const char* role) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setToolTip(role);
    return button;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
    }
}

}  // namespace

Games::Games(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
             team::TeamState& team, SeasonHooks& hooks, std::uint64_t seed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      session_(seed),
      services_{state, ui, clock, team, session_, &state.Menus} {
    setObjectName("Games");
    setWindowTitle("Simulate Games");
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    commands_ = std::make_unique<GameWindowCommands>(services_, hooks, *this);
    adjustSize();
    setFixedSize(sizeHint());
    LoadWindow();
    if (parent != nullptr) move(parent->geometry().center() - rect().center());
}

Games::~Games() = default;

void Games::Reload() {
    if (!busy_) commands_->Load();
}

void Games::FollowLeague() {
    if (busy_) return;
    if (services_.State.LeagueGeneration != shownGeneration_)
        LoadWindow();
    else if (!ListsShowTheTeams())
        FillLists();
}

void Games::LoadWindow() {
    shownGeneration_ = services_.State.LeagueGeneration;
    dateLabel_->setText(QString::fromStdString(platform::DayDateText(services_.Clock.Now())));
    FillLists();
    commands_->Open();
}

void Games::BuildControls() {
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list2_ = new QListWidget(this);
    list2_->setObjectName("List2");
    dateLabel_ = new QLabel("Today's Date", this);
    dateLabel_->setObjectName("DateLabel");
    auto* gameDay = new QLabel("Today's Games", this);
    gameDay->setObjectName("lblGameDay");
    progressLabel_ = new QLabel(this);
    progressLabel_->setObjectName("GameProgressLabel");
    progressLabel_->hide();

    auto* labels = new QGridLayout;
    for (int i = 0; i < kGameLabels; ++i) {
        auto* label = new QLabel("Game", this);
        label->setObjectName(QString("GameHeader%1").arg(i));
        label->setAutoFillBackground(true);
        label->setMinimumWidth(220);
        // A hidden label keeps its place, so the two columns stand still from day to day.
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
        labels->addWidget(label, i % 10, i / 10);
        gameHeader_[i] = label;
    }

    auto* one = PictureButton(this, "MultipleGames", QStyle::SP_MediaPlay, "One game day");
    bulkText_ = new QLineEdit("10", this);
    bulkText_->setObjectName("BulkGameTextbox");
    bulkText_->setMaximumWidth(50);
    auto* bulk = PictureButton(this, "BulkGameButton", QStyle::SP_MediaSeekForward,
                               "Game days as many as the number");
    auto* season = PictureButton(this, "Command5", QStyle::SP_MediaSkipForward, "Full Season");
    auto* rest =
        PictureButton(this, "cmdHelp", QStyle::SP_DialogApplyButton, "Rest day for all teams");
    auto* exhibition =
        PictureButton(this, "cmdExhibition", QStyle::SP_ArrowRight, "Exhibition game");
    auto* exit = PictureButton(this, "cmdExit", QStyle::SP_DialogCloseButton, "Exit");

    connect(one, &QPushButton::clicked, this,
            [this] { Guarded([this] { commands_->OneGameDay(); }); });
    connect(bulk, &QPushButton::clicked, this, [this] {
        Guarded([this] { commands_->SeveralGameDays(platform::LeagueText(bulkText_->text())); });
    });
    connect(season, &QPushButton::clicked, this,
            [this] { Guarded([this] { commands_->FullSeason(); }); });
    connect(rest, &QPushButton::clicked, this,
            [this] { Guarded([this] { commands_->RestAllTeams(); }); });
    connect(exhibition, &QPushButton::clicked, this, [this] {
        Guarded([this] { commands_->Exhibition(list1_->currentRow(), list2_->currentRow()); });
    });
    connect(exit, &QPushButton::clicked, this, [this] { close(); });

    auto* top = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    lists->addWidget(list1_);
    lists->addWidget(list2_);
    top->addLayout(lists);
    auto* middle = new QVBoxLayout;
    middle->addWidget(gameDay);
    middle->addLayout(labels);
    middle->addWidget(progressLabel_);
    middle->addStretch();
    top->addLayout(middle);
    top->addWidget(dateLabel_, 0, Qt::AlignTop | Qt::AlignRight);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(one);
    bottom->addWidget(bulkText_);
    bottom->addWidget(bulk);
    bottom->addWidget(season);
    bottom->addWidget(rest);
    bottom->addWidget(exhibition);
    bottom->addWidget(exit);
    bottom->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Key preview: the window sees every key press before its controls do.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

namespace {

// The lists' texts: every team's name, in team index order, so a row is a team index.
QStringList TeamNames(const core::LeagueState& state) {
    QStringList names;
    for (std::uint8_t t = 0; t < state.League.NumTeams && t < core::kMaxTeams; ++t)
        names << platform::ScreenText(state.Teams[t].Name);
    return names;
}

}  // namespace

void Games::FillLists() {
    const QStringList names = TeamNames(services_.State);
    for (QListWidget* list : {list1_, list2_}) {
        list->clear();
        list->addItems(names);
    }
    list1_->setCurrentRow(0);
    list2_->setCurrentRow(list2_->count() > 1 ? 1 : 0);
}

bool Games::ListsShowTheTeams() const {
    const QStringList names = TeamNames(services_.State);
    for (const QListWidget* list : {list1_, list2_}) {
        if (list->count() != names.size()) return false;
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() != names[row]) return false;
    }
    return true;
}

template <class F>
void Games::Guarded(F command) {
    if (busy_) return;
    busy_ = true;
    // Between game days the program takes in its events; see eventFilter for what it honours.
    qApp->installEventFilter(this);
    {
        // Its questions and dialogs stay over this window, even where the window system has
        // activated the main window after the box before.
        const platform::BoxOwner owner(this);
        command();
    }
    qApp->removeEventFilter(this);
    busy_ = false;
    KeepInFront();
    if (closeAfterRun_) close();
}

void Games::HideAll() {
    for (QLabel* label : gameHeader_) label->hide();
}

void Games::Show(int index, const std::string& text) {
    if (index < 0 || index >= kGameLabels) return;
    gameHeader_[index]->setText(platform::ScreenText(text));
    gameHeader_[index]->show();
}

void Games::MarkInProgress(int index, bool inProgress) {
    if (index < 0 || index >= kGameLabels) return;
    QPalette palette = gameHeader_[index]->palette();
    palette.setColor(QPalette::Window, inProgress ? Qt::yellow : Qt::white);
    gameHeader_[index]->setPalette(palette);
    gameHeader_[index]->repaint();
}

void Games::ShowDayProgress(const std::string& text) {
    progressLabel_->setText(QString::fromStdString(text));
    progressLabel_->show();
    progressLabel_->repaint();
}

void Games::HideDayProgress() {
    progressLabel_->hide();
}

void Games::BetweenDays() {
    KeepInFront();
    QApplication::processEvents();
}

// During a run the game window shows its progress and asks its questions: whatever came to the
// front meanwhile (the main window), it goes back to the front. The user's own switch to another
// program (no window of this one active) is left alone.
void Games::KeepInFront() {
    raise();
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this && QApplication::activeModalWidget() == nullptr)
        activateWindow();
}

bool Games::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) commands_->RequestStop();
    // While a command runs, a key press is all the program honours: other input and the closing
    // of other windows are dropped, except in a box the command itself shows.
    if (busy_ && QApplication::activeModalWidget() == nullptr &&
        (IsUserInput(type) || (type == QEvent::Close && watched != this)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void Games::keyPressEvent(QKeyEvent* event) {
    commands_->RequestStop();
    QWidget::keyPressEvent(event);
}

void Games::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // Closing in the middle of a run: stop it after the current day, then close.
        commands_->RequestStop();
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    commands_->Close();
    event->accept();
}

}  // namespace tvk::season

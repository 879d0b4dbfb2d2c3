// The schedule review window: two team lists, six game lines with their scroll bar and the paging
// buttons.
#include "schedule/ui/RevSchedule.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/LeagueState.h"
#include "platform/ui/QtUi.h"
#include "schedule/ScheduleFile.h"

namespace tvk::schedule {

namespace {

// The list is capped both by the league's team count and by the table size; a count of 0 or less
// gives no names.
std::vector<std::string> TeamNames(const core::LeagueState& state) {
    std::vector<std::string> names;
    for (int t = 0; t < state.League.NumTeams && t < static_cast<int>(core::kMaxTeams); ++t)
        names.push_back(state.Teams[t].Name);
    return names;
}

}  // namespace

RevSchedule::RevSchedule(const core::LeagueState& state, QWidget* parent)
    : QDialog(parent), review_(SwapScxPath(state), TeamNames(state)) {
    setObjectName(QStringLiteral("RevSchedule"));
    setWindowTitle(QStringLiteral("Review Schedule"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* lists = new QHBoxLayout;
    const std::vector<std::string> names = TeamNames(state);
    // Both lists hold every team in the same order, so a row number is passed to the review as a
    // team number.
    for (int i = 0; i < 2; ++i) {
        lstTeam_[i] = new QListWidget;
        lstTeam_[i]->setObjectName(QStringLiteral("lstTeam%1").arg(i));
        for (const std::string& name : names)  // entry index = team number
            lstTeam_[i]->addItem(platform::ScreenText(name));
        lists->addWidget(lstTeam_[i]);
    }

    // The game lines: white bold text on a dark panel.
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("GamePanel"));
    panel->setAutoFillBackground(true);
    QPalette dark = panel->palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x30, 0x50));
    dark.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(dark);
    auto* lines = new QVBoxLayout(panel);
    // A result longer than the six lines scrolls: by the bar beside them or the mouse wheel.
    vsGames_ = new QScrollBar(Qt::Vertical);
    vsGames_->setObjectName(QStringLiteral("vsGames"));
    // A step of one game and a page of six make the bar's value the index of the first game shown.
    vsGames_->setSingleStep(1);
    vsGames_->setPageStep(kReviewLines);
    QSizePolicy keepBar = vsGames_->sizePolicy();
    keepBar.setRetainSizeWhenHidden(true);
    vsGames_->setSizePolicy(keepBar);
    // The bar keeps its room while hidden and appears only when a result has more than six games.
    vsGames_->hide();
    auto* pane = new QHBoxLayout;
    pane->setSpacing(0);
    pane->addWidget(panel, 1);
    pane->addWidget(vsGames_);
    // The panel's events pass through eventFilter, which forwards the wheel to the bar.
    panel->installEventFilter(this);
    for (int k = 0; k < kReviewLines; ++k) {
        gameLabel_[k] = new QLabel;
        gameLabel_[k]->setObjectName(QStringLiteral("GameLabel%1").arg(k));
        QFont bold = gameLabel_[k]->font();
        bold.setBold(true);
        gameLabel_[k]->setFont(bold);
        gameLabel_[k]->setMinimumWidth(320);
        // Hidden labels keep their place, so a short page does not move the ones shown.
        QSizePolicy keep = gameLabel_[k]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        gameLabel_[k]->setSizePolicy(keep);
        gameLabel_[k]->hide();
        lines->addWidget(gameLabel_[k]);
    }

    cmdSchedule_ = new QPushButton(QStringLiteral("Review Schedule"));
    cmdSchedule_->setObjectName(QStringLiteral("cmdSchedule"));
    cmdMore_ = new QPushButton(QStringLiteral("More"));
    cmdMore_->setObjectName(QStringLiteral("cmdMore"));
    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    // More keeps its room while hidden, so the buttons do not shift as it comes and goes.
    QSizePolicy keep = cmdMore_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    cmdMore_->setSizePolicy(keep);
    cmdMore_->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSchedule_);
    buttons->addWidget(cmdMore_);
    buttons->addStretch();
    buttons->addWidget(cmdExit_);

    auto* all = new QVBoxLayout(this);
    all->addLayout(lists);
    all->addLayout(pane);
    all->addLayout(buttons);

    // The first two teams are picked before the signals are connected, so these picks do not
    // restart the review.
    if (!names.empty()) lstTeam_[0]->setCurrentRow(0);
    if (names.size() > 1) lstTeam_[1]->setCurrentRow(1);
    for (QListWidget* list : lstTeam_)
        connect(list, &QListWidget::currentRowChanged, this, &RevSchedule::TeamPicked);
    // Review Schedule and More do the same thing: each asks for the page after the last one shown,
    // and a new pick of teams makes that the first page.
    connect(cmdSchedule_, &QPushButton::clicked, this, &RevSchedule::ShowGames);
    connect(cmdMore_, &QPushButton::clicked, this, &RevSchedule::ShowGames);
    connect(vsGames_, &QScrollBar::valueChanged, this, &RevSchedule::ScrollTo);
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::close);
}

void RevSchedule::TeamPicked() {
    review_.Restart();
    cmdMore_->hide();
}

void RevSchedule::ShowGames() {
    const int a = lstTeam_[0]->currentRow();
    const int b = lstTeam_[1]->currentRow();
    // With no row picked in a list, an empty page clears the lines, More and the bar.
    if (a < 0 || b < 0) {
        Show(ReviewPage{});
        return;
    }
    Show(review_.ShowGames(a, b));
}

void RevSchedule::ScrollTo(int first) {
    const int a = lstTeam_[0]->currentRow();
    const int b = lstTeam_[1]->currentRow();
    // The page then begins with game `first`, and a later More continues after it.
    if (a >= 0 && b >= 0) Show(review_.ShowGamesFrom(a, b, first));
}

void RevSchedule::Show(const ReviewPage& page) {
    // Every label is hidden first, so a short page leaves no lines from the page before; a page
    // holds at most six games, one per label.
    for (QLabel* label : gameLabel_) label->hide();
    for (std::size_t k = 0; k < page.Games.size(); ++k) {
        gameLabel_[k]->setText(platform::ScreenText(page.Games[k]));
        gameLabel_[k]->show();
    }
    cmdMore_->setVisible(page.More);
    // Without the blocker, setValue below would emit valueChanged, and ScrollTo would load the
    // page again.
    const QSignalBlocker quiet(vsGames_);
    // With 14 games the range is 0 .. 13, and the value is the index of the page's first game;
    // with no games it is 0 .. 0.
    vsGames_->setRange(0, std::max(page.Total - 1, 0));
    vsGames_->setValue(page.First);
    vsGames_->setVisible(page.Total > kReviewLines);
}

bool RevSchedule::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the game lines scrolls them as over the bar.
    if (event->type() == QEvent::Wheel && vsGames_->isVisible()) {
        // The same event goes to the bar, which scrolls and, through ScrollTo, shows the new page;
        // returning true keeps the panel from handling it as well.
        QCoreApplication::sendEvent(vsGames_, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvk::schedule

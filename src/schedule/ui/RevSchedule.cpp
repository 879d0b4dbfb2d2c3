// The schedule review window: two team lists, six game lines and the paging buttons.
#include "schedule/ui/RevSchedule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LeagueState.h"
#include "platform/ui/QtUi.h"
#include "schedule/ScheduleFile.h"

namespace tvk::schedule {

namespace {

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
    all->addWidget(panel);
    all->addLayout(buttons);

    if (!names.empty()) lstTeam_[0]->setCurrentRow(0);
    if (names.size() > 1) lstTeam_[1]->setCurrentRow(1);
    for (QListWidget* list : lstTeam_)
        connect(list, &QListWidget::currentRowChanged, this, &RevSchedule::TeamPicked);
    connect(cmdSchedule_, &QPushButton::clicked, this, &RevSchedule::ShowGames);
    connect(cmdMore_, &QPushButton::clicked, this, &RevSchedule::ShowGames);
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::close);
}

void RevSchedule::TeamPicked() {
    review_.Restart();
    cmdMore_->hide();
}

void RevSchedule::ShowGames() {
    const int a = lstTeam_[0]->currentRow();
    const int b = lstTeam_[1]->currentRow();
    for (QLabel* label : gameLabel_) label->hide();
    if (a < 0 || b < 0) return;
    const ReviewPage page = review_.ShowGames(a, b);
    for (std::size_t k = 0; k < page.Games.size(); ++k) {
        gameLabel_[k]->setText(platform::ScreenText(page.Games[k]));
        gameLabel_[k]->show();
    }
    cmdMore_->setVisible(page.More);
}

}  // namespace tvk::schedule

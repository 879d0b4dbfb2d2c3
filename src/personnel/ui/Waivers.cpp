// The Waivers window's controls and their clicks, handed to the waiver wire.
#include "personnel/ui/Waivers.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/NameText.h"
#include "platform/ui/QtUi.h"

namespace tvk::personnel::ui {
namespace {

// Buttons are made without autoDefault, so Enter does not press Claim or Recall by accident.
QPushButton* Button(const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Both lists share a fixed-pitch font, so the column spacing in the entry texts lines up.
QListWidget* List(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumSize(200, 260);
    return list;
}

}  // namespace

Waivers::Waivers(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                 QWidget* parent)
    : QDialog(parent), state_(state), wire_(state, ui, clock) {
    setObjectName(QStringLiteral("Waivers"));
    setWindowTitle(QStringLiteral("Waivers"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstTeams_ = List("lstTeams");
    lstPlayers_ = List("lstPlayers");
    cmdClaim_ = Button("Claim Player", "cmdClaim");
    cmdRecall_ = Button("Recall Player", "cmdRecall");
    chkPriority_ = Button("Set Priority", "chkPriority");
    // A checkable button reports its new state through toggled, so one button both starts and ends
    // the priority edit.
    chkPriority_->setCheckable(true);
    cmdHelp_ = Button("Set Draft Order", "cmdHelp");
    cmdExit_ = Button("Exit", "cmdExit");

    auto* teams = new QVBoxLayout;
    teams->addWidget(new QLabel(QStringLiteral("Priority")));
    teams->addWidget(lstTeams_);
    auto* players = new QVBoxLayout;
    players->addWidget(new QLabel(QStringLiteral("Players on waivers")));
    players->addWidget(lstPlayers_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdClaim_, cmdRecall_, chkPriority_, cmdHelp_, cmdExit_})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* all = new QHBoxLayout(this);
    all->addLayout(teams);
    all->addLayout(players);
    all->addLayout(buttons);

    // Only the row reaches TeamClicked; the team number it stands for is looked up by the wire
    // from its own Rows order.
    connect(lstTeams_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { TeamClicked(lstTeams_->row(item)); });
    // Clicking a player only re-evaluates Recall, because that depends on the row.
    connect(lstPlayers_, &QListWidget::itemClicked, this, [this] { UpdateButtons(); });
    // Claim and Recall pass the current row as an index into the wire's Players order, then
    // rebuild the list, which also resets the buttons.
    connect(cmdClaim_, &QPushButton::clicked, this, [this] {
        const int row = lstPlayers_->currentRow();
        if (row < 0) return;
        wire_.Claim(static_cast<std::size_t>(row));
        ShowPlayers();
    });
    connect(cmdRecall_, &QPushButton::clicked, this, [this] {
        const int row = lstPlayers_->currentRow();
        if (row < 0) return;
        wire_.Recall(static_cast<std::size_t>(row));
        ShowPlayers();
    });
    // The first press starts the edit and the second ends it. The caption follows the state, the
    // team list is redrawn in the wire's current order, and the buttons are updated, since Recall
    // stays off while editing.
    connect(chkPriority_, &QPushButton::toggled, this, [this](bool pushed) {
        if (pushed) {
            wire_.StartPriorityEdit();
        } else {
            wire_.EndPriorityEdit();
        }
        chkPriority_->setText(pushed ? QStringLiteral("Save Priority")
                                     : QStringLiteral("Set Priority"));
        ShowTeams();
        UpdateButtons();
    });
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { wire_.SetDraftOrder(); });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);

    // Load runs before the first drawing. Recall starts disabled even though ShowPlayers has
    // already set it. waiversLoading_ is cleared last, so TeamClicked ignores rows until the
    // window is built.
    wire_.Load();
    ShowTeams();
    ShowPlayers();
    cmdRecall_->setEnabled(false);
    waiversLoading_ = false;
}

// Each row shows the team whose number Rows gives at that position and stores that number under
// Qt::UserRole.
void Waivers::ShowTeams() {
    lstTeams_->clear();
    for (std::uint8_t t : wire_.Rows()) {
        auto* item = new QListWidgetItem(
            platform::ScreenText(core::AsStored(state_.Teams[t].Name, 10)), lstTeams_);
        item->setData(Qt::UserRole, t);
    }
    // Outside editing the selected row is the listed team's.
    if (wire_.Editing() || !wire_.ListedTeam()) return;
    // Selects the row holding the listed team: with Rows {3, 0, 1} and listed team 0, row 1
    // becomes current.
    const auto& rows = wire_.Rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == *wire_.ListedTeam()) lstTeams_->setCurrentRow(static_cast<int>(r));
}

// Rebuilds the waived players from the wire and makes the first one current when there is any, so
// Claim and Recall have a row to act on.
void Waivers::ShowPlayers() {
    lstPlayers_->clear();
    for (const WaivedEntry& entry : wire_.Players()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.name), lstPlayers_);
        item->setData(Qt::UserRole, static_cast<qulonglong>(entry.record));
    }
    if (lstPlayers_->count() > 0) lstPlayers_->setCurrentRow(0);
    UpdateButtons();
}

// Claim is enabled by the wire alone. Recall needs no priority edit in progress, a current row,
// and the wire's RecallAllowed for that row.
void Waivers::UpdateButtons() {
    cmdClaim_->setEnabled(wire_.ClaimEnabled());
    const int row = lstPlayers_->currentRow();
    cmdRecall_->setEnabled(!wire_.Editing() && row >= 0 &&
                           wire_.RecallAllowed(static_cast<std::size_t>(row)));
}

// A click is ignored during loading or when there is no row. During a priority edit only the team
// order is redrawn; otherwise the players of the clicked team are shown.
void Waivers::TeamClicked(int row) {
    if (waiversLoading_ || row < 0) return;
    wire_.ClickTeamRow(static_cast<std::size_t>(row));
    if (wire_.Editing()) {
        ShowTeams();
        return;
    }
    ShowPlayers();
}

}  // namespace tvk::personnel::ui

// The match window: the heading, the unsorted list and its three buttons.
#include "personnel/ui/FindMatch.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "team/ui/PlayerInfo.h"

namespace tvk::personnel::ui {

FindMatch::FindMatch(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), match_(state, ui) {
    setObjectName(QStringLiteral("FindMatch"));
    // The title "No Match" stays until MatchProspect replaces it with the result of a lookup.
    setWindowTitle(QStringLiteral("No Match"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    label1_ = new QLabel(QStringLiteral("Find match for "));
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont bold = label1_->font();
    bold.setBold(true);
    label1_->setFont(bold);

    listPlayers_ = new QListWidget;
    listPlayers_->setObjectName(QStringLiteral("listPlayers"));
    listPlayers_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listPlayers_->setMinimumSize(240, 300);

    cmdMatch_ = new QPushButton(QStringLiteral("Use Selected"));
    cmdMatch_->setObjectName(QStringLiteral("cmdMatch"));
    cmdManual_ = new QPushButton(QStringLiteral("Manual Create"));
    cmdManual_->setObjectName(QStringLiteral("cmdManual"));
    cmdCancel_ = new QPushButton(QStringLiteral("Exit"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdMatch_, cmdManual_, cmdCancel_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(listPlayers_);
    body->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addWidget(label1_);
    all->addLayout(body);

    connect(cmdMatch_, &QPushButton::clicked, this, &FindMatch::UseSelected);
    connect(listPlayers_, &QListWidget::itemDoubleClicked, this, &FindMatch::UseSelected);
    connect(cmdManual_, &QPushButton::clicked, this, &FindMatch::ManualCreate);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Load fills the entries. Each list row's index equals its entry's index, and the entry's
    // record is kept under UserRole.
    match_.Load();
    for (const MatchEntry& entry : match_.Entries()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), listPlayers_);
        item->setData(Qt::UserRole, static_cast<qulonglong>(entry.record));
    }
    // The first row is preselected when there are entries. MatchProspect may later move or clear
    // it.
    if (listPlayers_->count() > 0) listPlayers_->setCurrentRow(0);
}

void FindMatch::SetHeading(const std::string& text) {
    label1_->setText(platform::ScreenText(text));
}

void FindMatch::MatchProspect(const std::string& storedName) {
    const std::optional<std::size_t> entry = match_.FindEntry(storedName);
    // A found entry becomes the current row. When nothing is found, both the current row and the
    // selection are cleared, so Chosen returns nullopt.
    if (entry) {
        listPlayers_->setCurrentRow(static_cast<int>(*entry));
        setWindowTitle(QStringLiteral("Name has been matched"));
    } else {
        listPlayers_->setCurrentRow(-1);
        listPlayers_->clearSelection();
        setWindowTitle(QStringLiteral("No match has been found"));
    }
}

std::optional<std::size_t> FindMatch::Chosen() const {
    const int row = listPlayers_->currentRow();
    // A choice needs a current row that is also selected, so a current row without a highlight
    // counts as no choice.
    if (row < 0 || !listPlayers_->item(row)->isSelected()) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void FindMatch::UseSelected() {
    // The window closes only when the match logic accepts the choice, otherwise it stays open.
    if (match_.UseSelected(Chosen())) accept();
}

void FindMatch::ManualCreate() {
    // ManualCreate receives a callback that opens the player card modally. The window closes only
    // when ManualCreate reports that a player was added.
    const bool added = match_.ManualCreate([this] {
        team::ui::PlayerInfo card(state_, ui_, this);
        card.exec();
    });
    if (added) accept();
}

}  // namespace tvk::personnel::ui

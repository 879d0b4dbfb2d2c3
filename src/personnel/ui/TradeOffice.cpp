// The Trade Office window: its two halves, the lists' selections handed to the desk, the cash
// boxes and the three buttons.
#include "personnel/ui/TradeOffice.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Edition.h"
#include "core/NameText.h"
#include "platform/ui/QtUi.h"

namespace tvk::personnel::ui {
namespace {

// Builds the per-side object names: ("cboTeam", 1) gives "cboTeam1", so the two sides' controls
// differ only by the index suffix.
QString Indexed(const char* name, std::size_t k) {
    return QString::fromLatin1(name) + QString::number(k);
}

// MultiSelection lets each click toggle one entry without clearing the others, so several players,
// prospects and picks can be put into one trade.
QListWidget* MultiSelectList(const QString& name) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumSize(190, 150);
    return list;
}

// Rebuilds a list from the desk's items in their order, keeping each item's data under
// Qt::UserRole and restoring its selected flag; setting the flags fires itemSelectionChanged,
// which is why ShowSide raises showing_ around this call.
void Fill(QListWidget* list, const std::vector<TradeItem>& items) {
    list->clear();
    for (const TradeItem& item : items) {
        auto* entry = new QListWidgetItem(platform::ScreenText(item.text), list);
        entry->setData(Qt::UserRole, static_cast<qulonglong>(item.data));
        entry->setSelected(item.selected);
    }
}

// Copies selection back by position: row r sets items[r].selected, so the list must keep the order
// Fill gave it; stopping at the shorter of the two counts keeps the index inside both.
void Take(const QListWidget* list, std::vector<TradeItem>& items) {
    for (int row = 0; row < list->count() && row < static_cast<int>(items.size()); ++row)
        items[static_cast<std::size_t>(row)].selected = list->item(row)->isSelected();
}

}  // namespace

// desk_ is built in the initialiser list, so the lambdas below can use it, but it holds no teams
// until Load at the end.
TradeOffice::TradeOffice(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), desk_(state, ui) {
    setObjectName(QStringLiteral("TradeOffice"));
    setWindowTitle(QStringLiteral("Trade Office"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    cmdAssess_ = new QPushButton(QStringLiteral("Assess Trade"));
    cmdAssess_->setObjectName(QStringLiteral("cmdAssess"));
    cmdExecute_ = new QPushButton(QStringLiteral("Execute Trade"));
    cmdExecute_->setObjectName(QStringLiteral("cmdExecute"));
    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {cmdAssess_, cmdExecute_, cmdExit_}) {
        // Without autoDefault off, Enter in the window would press one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* all = new QVBoxLayout(this);
    for (std::size_t k = 0; k < kTradeSides; ++k) all->addWidget(BuildSide(k));
    all->addLayout(buttons);

    // The team boxes can only be filled once BuildSide has made them; row t holds team t, which is
    // the index the activated handler passes to SelectTeam.
    for (std::size_t k = 0; k < kTradeSides; ++k)
        for (int t = 0; t < state.League.NumTeams; ++t)
            sides_[k].team->addItem(platform::ScreenText(core::AsStored(state.Teams[t].Name, 10)));
    // Execute Trade is hidden whenever IsPlusEdition returns true for the application title.
    cmdExecute_->setVisible(!core::IsPlusEdition(state.AppTitle));

    // Both buttons first take the selections of both sides, so the desk works on exactly what the
    // lists show.
    connect(cmdAssess_, &QPushButton::clicked, this, [this] {
        for (std::size_t k = 0; k < kTradeSides; ++k) TakeSelections(k);
        desk_.Assess();
    });
    connect(cmdExecute_, &QPushButton::clicked, this, [this] {
        for (std::size_t k = 0; k < kTradeSides; ++k) TakeSelections(k);
        // The sides are redrawn only when Execute reports true; after a refused trade the lists
        // keep their selections.
        if (desk_.Execute())
            for (std::size_t k = 0; k < kTradeSides; ++k) ShowSide(k);
    });
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::reject);

    // Load must come before ShowSide, which reads desk_.Side(k) to fill every control.
    desk_.Load();
    for (std::size_t k = 0; k < kTradeSides; ++k) ShowSide(k);
}

QWidget* TradeOffice::BuildSide(std::size_t k) {
    SideControls& c = sides_[k];
    auto* box =
        new QGroupBox(k == 0 ? QStringLiteral("First team") : QStringLiteral("Second team"));
    c.team = new QComboBox;
    c.team->setObjectName(Indexed("cboTeam", k));
    c.team->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    c.cash = new QLineEdit(QStringLiteral("0"));
    c.cash->setObjectName(Indexed("txtCash", k));
    // The cash box is read-only and filtered: a mouse press on it calls EnterCash instead of
    // typing.
    c.cash->setReadOnly(true);
    c.cash->installEventFilter(this);
    c.players = MultiSelectList(Indexed("lstPlayers", k));
    c.players->setMinimumWidth(240);  // a whole 22-character name
    c.prospects = MultiSelectList(Indexed("lstProspects", k));
    c.picks = MultiSelectList(Indexed("lstPicks", k));

    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Team")), 0, 0);
    grid->addWidget(c.team, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cash")), 0, 2, Qt::AlignRight);
    grid->addWidget(c.cash, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Players")), 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Prospects")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Draft Picks")), 1, 3);
    grid->addWidget(c.players, 2, 0, 1, 2);
    grid->addWidget(c.prospects, 2, 2);
    grid->addWidget(c.picks, 2, 3);

    // activated fires only on a user's choice, not on ShowSide's setCurrentIndex, so this redraw
    // cannot call itself again.
    connect(c.team, &QComboBox::activated, this, [this, k](int index) {
        desk_.SelectTeam(k, static_cast<std::uint8_t>(index));
        ShowSide(k);
    });
    for (QListWidget* list : {c.players, c.prospects, c.picks})
        connect(list, &QListWidget::itemSelectionChanged, this, [this, k] {
            // Selection signals from a refill in ShowSide are ignored; only the user's clicks
            // reach the desk.
            if (!showing_) TakeSelections(k);
        });
    return box;
}

// Puts side k's team, lists and cash text on screen from the desk, guarded by showing_ so the
// refills are not read back as choices.
void TradeOffice::ShowSide(std::size_t k) {
    const TradeSide& side = desk_.Side(k);
    SideControls& c = sides_[k];
    showing_ = true;
    c.team->setCurrentIndex(side.team);
    Fill(c.players, side.players);
    Fill(c.prospects, side.prospects);
    Fill(c.picks, side.picks);
    c.cash->setText(QString::fromStdString(CashBoxText(side)));
    showing_ = false;
}

void TradeOffice::TakeSelections(std::size_t k) {
    TradeSide& side = desk_.Side(k);
    Take(sides_[k].players, side.players);
    Take(sides_[k].prospects, side.prospects);
    Take(sides_[k].picks, side.picks);
}

// A mouse press on either cash box lets the desk take the amount, then redraws only that box;
// returning true keeps the press from the line edit. Every other event goes to QDialog.
bool TradeOffice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t k = 0; k < kTradeSides; ++k)
            if (watched == sides_[k].cash) {
                desk_.EnterCash(k);
                sides_[k].cash->setText(QString::fromStdString(CashBoxText(desk_.Side(k))));
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvk::personnel::ui

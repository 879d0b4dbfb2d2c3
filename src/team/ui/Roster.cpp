// The game roster window: three sorted lists with the move buttons between them, the position and
// protection toggles, the status line, the detail row and Auto, Add Player and Exit.
#include "team/ui/Roster.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "team/PlayerDetail.h"
#include "team/ui/PlayerInfo.h"
#include "team/ui/RosterServices.h"

namespace tvk::team::ui {
namespace {

// Index p is the position number passed to SetPositionShown when toggle p is clicked.
constexpr std::array<const char*, core::kPositionCount> kPositionCaptions = {"C", "LW", "RW", "D",
                                                                             "G"};
// Button b is cast to RosterMove in Move, so this order must match that enum. Each arrow points
// toward the destination list as it is laid out.
constexpr std::array<const char*, 4> kMoveCaptions = {"Scratch >", "< Dress", "To Farm >",
                                                      "< To Pros"};
constexpr std::array<const char*, core::kRatingCount> kRatingHeads = {
    "IT", "SP", "ST", "EN", "DU", "DI", "SK", "PA", "PC", "DF", "SC", "EX", "LD"};
// Indexed by level: 0 is the farm, 1 the scratches and 2 the game roster. The layout shows them in
// reverse, with the game roster on the left.
constexpr std::array<const char*, kRosterLists> kListHeads = {"Farm Roster", "Scratches",
                                                              "Game Roster"};
// Each item carries its player's roster place under this role. The lists are sorted and filtered,
// so handlers read the place from the item instead of trusting the row number.
constexpr int kPlaceRole = Qt::UserRole;

QLineEdit* Box(const QString& name, int width) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// services_ may be null. In that case Add Player still runs BeginAdd and EndAdd but opens nothing.
Roster::Roster(core::LeagueState& state, TeamState& team, platform::Ui& ui,
               const platform::Clock& clock, RosterServices* services, QWidget* parent)
    : QDialog(parent),
      state_(state),
      ui_(ui),
      roster_(state, team, ui, clock),
      services_(services) {
    setObjectName(QStringLiteral("Roster"));
    setWindowTitle(QStringLiteral("Set Game Roster"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    label1_ = new QLabel;
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont big = label1_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    label1_->setFont(big);

    // A fixed-pitch font keeps the columns inside each entry's text aligned.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Extended selection lets several players move in one press. All three lists share the click
    // handlers, which identify the player through kPlaceRole.
    for (std::size_t level = 0; level < kRosterLists; ++level) {
        list1_[level] = new QListWidget;
        list1_[level]->setObjectName(QStringLiteral("List1(%1)").arg(level));
        list1_[level]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list1_[level]->setFont(fixed);
        list1_[level]->setMinimumSize(210, 330);
        connect(list1_[level], &QListWidget::itemClicked, this, &Roster::Clicked);
        connect(list1_[level], &QListWidget::itemDoubleClicked, this, &Roster::DoubleClicked);
    }
    for (int b = 0; b < 4; ++b) {
        cmdMovePlayer_[b] = new QPushButton(QString::fromLatin1(kMoveCaptions[b]));
        cmdMovePlayer_[b]->setObjectName(QStringLiteral("cmdMovePlayer(%1)").arg(b));
        connect(cmdMovePlayer_[b], &QPushButton::clicked, this, [this, b] { Move(b); });
    }
    auto column = [](QLabel* head, QWidget* body) {
        auto* box = new QVBoxLayout;
        box->addWidget(head);
        box->addWidget(body);
        return box;
    };
    auto buttonPair = [](QPushButton* a, QPushButton* b) {
        auto* box = new QVBoxLayout;
        box->addStretch();
        box->addWidget(a);
        box->addWidget(b);
        box->addStretch();
        return box;
    };
    // Left to right: game roster, Scratch/Dress pair, scratches, To Farm/To Pros pair, farm.
    auto* lists = new QHBoxLayout;
    lists->addLayout(column(Heading(QString::fromLatin1(kListHeads[2])), list1_[2]));
    lists->addLayout(buttonPair(cmdMovePlayer_[0], cmdMovePlayer_[1]));
    lists->addLayout(column(Heading(QString::fromLatin1(kListHeads[1])), list1_[1]));
    lists->addLayout(buttonPair(cmdMovePlayer_[2], cmdMovePlayer_[3]));
    lists->addLayout(column(Heading(QString::fromLatin1(kListHeads[0])), list1_[0]));

    auto* toggles = new QHBoxLayout;
    // All toggles start checked. A click tells roster_ to show or hide that position and redraws
    // the lists.
    for (std::uint8_t p = 0; p < core::kPositionCount; ++p) {
        check1_[p] = new QCheckBox(QString::fromLatin1(kPositionCaptions[p]));
        check1_[p]->setObjectName(QStringLiteral("Check1(%1)").arg(p));
        check1_[p]->setChecked(true);
        toggles->addWidget(check1_[p]);
        connect(check1_[p], &QCheckBox::clicked, this, [this, p](bool on) {
            roster_.SetPositionShown(p, on);
            RenderLists();
        });
    }
    chkProtect_ = new QCheckBox(QStringLiteral("Protect"));
    chkProtect_->setObjectName(QStringLiteral("chkProtect"));
    toggles->addSpacing(20);
    toggles->addWidget(chkProtect_);
    toggles->addStretch();
    label5_ = new QLabel;
    label5_->setObjectName(QStringLiteral("Label5"));
    toggles->addWidget(label5_);
    // With Protect on, a double click toggles protection instead of opening the player card (see
    // DoubleClicked).
    connect(chkProtect_, &QCheckBox::clicked, this, [this](bool on) {
        roster_.SetProtectionView(on);
        RenderLists();
    });

    // The detail row of the selected player.
    auto* detail = new QGridLayout;
    detail->setHorizontalSpacing(2);
    txtName_ = Box(QStringLiteral("txtName"), 170);
    txtName_->setAlignment(Qt::AlignLeft);
    txtPos_ = Box(QStringLiteral("txtPos"), 34);
    txtAge_ = Box(QStringLiteral("txtAge"), 34);
    txtHand_ = Box(QStringLiteral("txtHand"), 34);
    detail->addWidget(txtName_, 1, 0);
    detail->addWidget(Heading(QStringLiteral("POS")), 0, 1);
    detail->addWidget(txtPos_, 1, 1);
    detail->addWidget(Heading(QStringLiteral("AG")), 0, 2);
    detail->addWidget(txtAge_, 1, 2);
    detail->addWidget(Heading(QStringLiteral("HD")), 0, 3);
    detail->addWidget(txtHand_, 1, 3);
    // Headings go in row 0 and boxes in row 1, at column 4 + r. Overall takes column 17, after the
    // rating columns.
    for (std::size_t r = 0; r < core::kRatingCount; ++r) {
        txtRating_[r] = Box(QStringLiteral("txtRating(%1)").arg(r), 34);
        detail->addWidget(Heading(QString::fromLatin1(kRatingHeads[r])), 0, 4 + int(r));
        detail->addWidget(txtRating_[r], 1, 4 + int(r));
        // The filter redraws the row when a box loses focus. Enter commits the value through
        // RatingEntered.
        txtRating_[r]->installEventFilter(this);
        connect(txtRating_[r], &QLineEdit::returnPressed, this,
                [this, r] { RatingEntered(static_cast<int>(r)); });
    }
    txtOverall_ = Box(QStringLiteral("txtOverall"), 34);
    detail->addWidget(Heading(QStringLiteral("OV")), 0, 17);
    detail->addWidget(txtOverall_, 1, 17);

    cmdAuto_ = new QPushButton(QStringLiteral("Auto"));
    cmdAuto_->setObjectName(QStringLiteral("cmdAuto"));
    cmdAdd_ = new QPushButton(QStringLiteral("Add Player"));
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAuto_);
    buttons->addWidget(cmdAdd_);
    buttons->addStretch();
    buttons->addWidget(cmdExit_);
    // With autoDefault off, Enter in a rating box commits the rating without also pressing a
    // button.
    for (QPushButton* b : {cmdMovePlayer_[0], cmdMovePlayer_[1], cmdMovePlayer_[2],
                           cmdMovePlayer_[3], cmdAuto_, cmdAdd_, cmdExit_})
        b->setAutoDefault(false);
    connect(cmdAuto_, &QPushButton::clicked, this, &Roster::Auto);
    connect(cmdAdd_, &QPushButton::clicked, this, &Roster::Add);
    connect(cmdExit_, &QPushButton::clicked, this, &Roster::Exit);

    auto* all = new QVBoxLayout(this);
    all->addWidget(label1_);
    all->addLayout(lists);
    all->addLayout(toggles);
    all->addLayout(detail);
    all->addLayout(buttons);

    // Add Player visibility is decided once. Load must run before the title and lists are first
    // drawn.
    cmdAdd_->setVisible(roster_.AddPlayerShown());
    roster_.Load();
    label1_->setText(platform::ScreenText(roster_.Title()));
    RenderLists();
}

// Rebuilds all three lists from scratch, so any selection is cleared on every redraw. The status
// line is refreshed at the same time.
void Roster::RenderLists() {
    for (std::size_t level = 0; level < kRosterLists; ++level) {
        QListWidget* list = list1_[level];
        list->clear();
        for (const RosterEntry& entry : roster_.List(level)) {
            auto* item = new QListWidgetItem(platform::ScreenText(entry.text), list);
            item->setData(kPlaceRole, entry.place);
        }
    }
    label5_->setText(QString::fromStdString(roster_.StatusLine()));
}

// If DetailRow returns nothing, the previous player's values stay in the boxes. Only rating boxes
// 9 and 10 change editability: they are read-only for a non-skater.
void Roster::ShowRosterPlayer(std::uint8_t place) {
    const std::optional<PlayerDetail> row = DetailRow(state_, place);
    if (!row) return;
    txtName_->setText(platform::ScreenText(row->name));
    txtPos_->setText(QString::fromStdString(row->pos));
    txtAge_->setText(QString::fromStdString(row->age));
    txtHand_->setText(QString::fromStdString(row->hand));
    for (std::size_t r = 0; r < core::kRatingCount; ++r)
        txtRating_[r]->setText(QString::fromStdString(row->ratings[r]));
    txtOverall_->setText(QString::fromStdString(row->overall));
    for (std::size_t r : {std::size_t{9}, std::size_t{10}})
        txtRating_[r]->setReadOnly(!row->skater);
}

// Example: button 0 (Scratch) reads the game roster, list 2; button 3 (To Pros) reads the farm,
// list 0; buttons 1 and 2 read the scratches, list 1. Selected places are collected in row order,
// and an empty selection is still passed on.
void Roster::Move(int button) {
    // The button acts on its source list: the game roster, the scratches, or the farm.
    const std::size_t from = button == 0 ? 2 : button == 3 ? 0 : 1;
    std::vector<std::uint8_t> places;
    QListWidget* list = list1_[from];
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            places.push_back(static_cast<std::uint8_t>(list->item(row)->data(kPlaceRole).toUInt()));
    // The button index becomes the RosterMove value, so it relies on the order of kMoveCaptions.
    roster_.Move(static_cast<RosterMove>(button), places);
    RenderLists();
}

void Roster::Auto() {
    roster_.Auto();
    RenderLists();
}

// The heading from BeginAdd is what the add-player service shows. EndAdd runs whether or not a
// service exists.
void Roster::Add() {
    const std::string heading = roster_.BeginAdd();
    if (services_ != nullptr) services_->AddPlayer(this, heading);
    roster_.EndAdd();
    RenderLists();
}

// Select records the choice in roster_ before the detail row is drawn.
void Roster::Clicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    const auto place = static_cast<std::uint8_t>(item->data(kPlaceRole).toUInt());
    roster_.Select(place);
    ShowRosterPlayer(place);
}

// Clicked runs first, then the player is taken from state_.CurrentPlayer rather than from the
// item. In the protection view, the lists are redrawn only when ToggleProtection reports a change.
// Otherwise the player card opens, and AfterCard runs before the lists and the detail row are
// redrawn.
void Roster::DoubleClicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    Clicked(item);
    const std::uint8_t place = state_.CurrentPlayer;
    if (roster_.ProtectionView()) {
        if (roster_.ToggleProtection(place)) RenderLists();
        return;
    }
    PlayerInfo card(state_, ui_, this);
    card.exec();
    roster_.AfterCard();
    RenderLists();
    ShowRosterPlayer(place);
}

// The box text is converted with LeagueText. The row is redrawn only when EnterRating accepts the
// value; a refused entry stays visible until the box loses focus.
void Roster::RatingEntered(int index) {
    if (roster_.EnterRating(static_cast<std::size_t>(index),
                            platform::LeagueText(txtRating_[index]->text())))
        ShowRosterPlayer(state_.CurrentPlayer);
}

// Never consumes an event; everything is passed on to QDialog::eventFilter.
bool Roster::eventFilter(QObject* watched, QEvent* event) {
    // A rating box that loses the focus shows the player as he stands, dropping a rejected entry.
    if (event->type() == QEvent::FocusOut)
        for (QLineEdit* box : txtRating_)
            if (watched == box) ShowRosterPlayer(state_.CurrentPlayer);
    return QDialog::eventFilter(watched, event);
}

// closing_ is set before roster_.Exit, so a later reject does not also run CloseBox.
void Roster::Exit() {
    closing_ = true;
    roster_.Exit();
    accept();
}

// The close box and Escape run CloseBox, not roster_.Exit, and only if neither path has run yet.
void Roster::reject() {
    if (!closing_) {
        closing_ = true;
        roster_.CloseBox();
    }
    QDialog::reject();
}

}  // namespace tvk::team::ui

// The lines window: the player list with its filters, the three views of four unit boxes, the
// special slots, the chosen player's assignments and ratings, the averages of the highlighted
// unit, and the buttons.
#include "team/ui/Lines.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "team/PlayerDetail.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/PlayerInfo.h"
#include "team/ui/TeamPassword.h"

namespace tvk::team::ui {
namespace {

// One caption per position index p, in the order of the filter buttons Check1(p).
constexpr std::array<const char*, core::kPositionCount> kPositionCaptions = {"C", "LW", "RW", "D",
                                                                             "G"};
// One heading per rating, in the order of txtRating_ and txtLnAvgRating_.
constexpr std::array<const char*, core::kRatingCount> kRatingHeads = {
    "IT", "SP", "ST", "EN", "DU", "DI", "SK", "PA", "PC", "DF", "SC", "EX", "LD"};
// The item data role that stores each list item's roster place, read back in Clicked.
constexpr int kPlaceRole = Qt::UserRole;
// Rows per unit box. Each box's five slot labels are numbered 5 × box + row.
constexpr std::size_t kRows = 5;

QLineEdit* Box(const QString& name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFixedWidth(34);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A hidden slot label keeps its space, so the grid does not shift when DisplayLines hides some
// slots.
void KeepPlaceWhenHidden(QWidget* w) {
    QSizePolicy keep = w->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keep);
}

ClickLabel* SlotLabel(std::size_t k) {
    auto* label = new ClickLabel;
    label->setObjectName(QStringLiteral("lblPlayer(%1)").arg(k));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(160);
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    KeepPlaceWhenHidden(label);
    return label;
}

}  // namespace

// The clock is kept for LoadLines. The editor holds all line state, and this window only draws it.
Lines::Lines(core::LeagueState& state, TeamState& team, platform::Ui& ui,
             const platform::Clock& clock, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), clock_(clock), editor_(state, team, ui) {
    setObjectName(QStringLiteral("Lines"));
    setWindowTitle(QStringLiteral("Edit Lines"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    label6_ = new ClickLabel;
    label6_->setObjectName(QStringLiteral("Label6"));
    QFont big = label6_->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    label6_->setFont(big);
    // A click on the title refreshes the editor and redraws the slots, the list and the selection.
    connect(label6_, &ClickLabel::clicked, this, &Lines::Refresh);

    // The player list, its filters and the views.
    list2_ = new QListWidget;
    list2_->setObjectName(QStringLiteral("List2"));
    // A fixed-width font keeps the columns of the list text lined up.
    list2_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list2_->setMinimumWidth(210);
    connect(list2_, &QListWidget::itemClicked, this, &Lines::Clicked);
    connect(list2_, &QListWidget::itemDoubleClicked, this, &Lines::DoubleClicked);
    auto* filters = new QHBoxLayout;
    for (std::uint8_t p = 0; p < core::kPositionCount; ++p) {
        check1_[p] = new QPushButton(QString::fromLatin1(kPositionCaptions[p]));
        check1_[p]->setObjectName(QStringLiteral("Check1(%1)").arg(p));
        check1_[p]->setCheckable(true);
        check1_[p]->setChecked(true);
        check1_[p]->setAutoDefault(false);
        check1_[p]->setFixedWidth(36);
        filters->addWidget(check1_[p]);
        // Each filter button switches its position in the editor, then the list is rebuilt.
        connect(check1_[p], &QPushButton::clicked, this, [this, p](bool on) {
            editor_.SetPositionShown(p, on);
            RenderList();
        });
    }
    optEven_ = new QRadioButton(QStringLiteral("Even"));
    optEven_->setObjectName(QStringLiteral("optEven"));
    optPP_ = new QRadioButton(QStringLiteral("PP"));
    optPP_->setObjectName(QStringLiteral("optPP"));
    optPK_ = new QRadioButton(QStringLiteral("PK"));
    optPK_->setObjectName(QStringLiteral("optPK"));
    optEven_->setChecked(true);
    auto* views = new QHBoxLayout;
    const std::array<std::pair<QRadioButton*, LinesView>, 3> viewButtons = {
        {{optEven_, LinesView::Even}, {optPP_, LinesView::PP}, {optPK_, LinesView::PK}}};
    for (const auto& [button, view] : viewButtons) {
        views->addWidget(button);
        // The structured binding is copied into its own capture; C++17 does not allow a structured
        // binding to be captured directly.
        connect(button, &QRadioButton::clicked, this, [this, view = view] {
            editor_.SetView(view);
            RenderView();
        });
    }
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Select Player")));
    left->addWidget(list2_);
    left->addLayout(filters);
    left->addLayout(views);

    // The four unit boxes with the slot captions beside their rows.
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(3);
    for (std::size_t b = 0; b < kBoxes; ++b) {
        label1_[b] = new ClickLabel;
        label1_[b]->setObjectName(QStringLiteral("Label1(%1)").arg(b));
        // Clicking a box caption changes the highlighted unit, so only the bold captions and the
        // averages are redrawn.
        connect(label1_[b], &ClickLabel::clicked, this, [this, b] {
            editor_.ClickBoxCaption(b);
            RenderHighlight();
        });
    }
    for (std::size_t row = 0; row < kSlotCaptions; ++row) {
        label2_[row] = new QLabel;
        label2_[row]->setObjectName(QStringLiteral("Label2(%1)").arg(row));
        label2_[row]->setMinimumWidth(24);
    }
    for (std::size_t k = 0; k < kSlotLabels; ++k) {
        lblPlayer_[k] = SlotLabel(k);
        connect(lblPlayer_[k], &ClickLabel::clicked, this, [this, k] { SlotClicked(k); });
    }
    // Each half has a caption row at `top`, then kRows slot rows. Half 1 starts at row 7, so for
    // its row s = 2 the grid row is 10, with slots 12 and 17 and caption Label2(7).
    for (std::size_t half = 0; half < 2; ++half) {
        const int top = static_cast<int>(half * (kRows + 2));
        boxes->addWidget(label1_[half * 2], top, 1);
        boxes->addWidget(label1_[half * 2 + 1], top, 2);
        for (std::size_t s = 0; s < kRows; ++s) {
            const int row = top + 1 + static_cast<int>(s);
            boxes->addWidget(label2_[half * kRows + s], row, 0);
            boxes->addWidget(lblPlayer_[5 * (half * 2) + s], row, 1);
            boxes->addWidget(lblPlayer_[5 * (half * 2 + 1) + s], row, 2);
        }
    }
    // Row 6 lies between the two halves and serves as a 10-pixel gap.
    boxes->setRowMinimumHeight(static_cast<int>(kRows + 1), 10);

    // The special slots.
    auto* special = new QVBoxLayout;
    special->addWidget(new QLabel(QStringLiteral("Starting Goalie")));
    // Slot 20 is the starting goalie and slot 21 the extra skater; slots 22 up to kSlotLabels form
    // the shootout lineup.
    special->addWidget(lblPlayer_[20]);
    special->addWidget(new QLabel(QStringLiteral("Extra Skater")));
    special->addWidget(lblPlayer_[21]);
    auto* shootout = new QLabel(QStringLiteral("Shootout Lineup"));
    const QString shootoutTip =
        QStringLiteral("Selects the top three shooters to be used in the shootout.");
    shootout->setToolTip(shootoutTip);
    special->addWidget(shootout);
    for (std::size_t k = 22; k < kSlotLabels; ++k) {
        lblPlayer_[k]->setToolTip(shootoutTip);
        special->addWidget(lblPlayer_[k]);
    }
    special->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(boxes);
    top->addLayout(special);

    // The chosen player: his assignments, his ratings, and the highlighted unit's averages.
    lblPlyrStat17_ = new QLabel(QStringLiteral("Assigned to"));
    lblPlyrStat17_->setObjectName(QStringLiteral("lblPlyrStat(17)"));
    lblLineString_ = new QLabel(QStringLiteral("No Assignments"));
    lblLineString_->setObjectName(QStringLiteral("lblLineString"));
    lblLineString_->setToolTip(QStringLiteral(
        "Line Assignments Notation: TLP - Type:Even/Powerplay/PenKill \u00b7 L - Line Number"
        "\u00b7 P-Position"));
    auto* assigned = new QHBoxLayout;
    assigned->addWidget(lblPlyrStat17_);
    assigned->addWidget(lblLineString_);
    assigned->addStretch();

    auto* detail = new QGridLayout;
    detail->setHorizontalSpacing(2);
    txtPos_ = Box(QStringLiteral("txtPos"));
    txtAge_ = Box(QStringLiteral("txtAge"));
    txtHand_ = Box(QStringLiteral("txtHand"));
    const std::array<std::pair<const char*, QLineEdit*>, 3> person = {
        {{"POS", txtPos_}, {"AG", txtAge_}, {"HD", txtHand_}}};
    // POS, AG and HD take columns 1 to 3. The ratings start at column 4, and with 13 ratings OV
    // lands in column 17. Row 1 holds the chosen player and row 2 the unit's averages.
    for (int c = 0; c < 3; ++c) {
        detail->addWidget(Heading(QString::fromLatin1(person[c].first)), 0, c + 1);
        detail->addWidget(person[c].second, 1, c + 1);
    }
    detail->addWidget(new QLabel(QStringLiteral("Line Average")), 2, 0);
    for (std::size_t r = 0; r < core::kRatingCount; ++r) {
        const int col = 4 + static_cast<int>(r);
        txtRating_[r] = Box(QStringLiteral("txtRating(%1)").arg(r));
        txtLnAvgRating_[r] = Box(QStringLiteral("txtLnAvgRating(%1)").arg(r));
        detail->addWidget(Heading(QString::fromLatin1(kRatingHeads[r])), 0, col);
        detail->addWidget(txtRating_[r], 1, col);
        detail->addWidget(txtLnAvgRating_[r], 2, col);
    }
    txtOverall_ = Box(QStringLiteral("txtOverall"));
    txtLnOverall_ = Box(QStringLiteral("txtLnOverall"));
    detail->addWidget(Heading(QStringLiteral("OV")), 0, 17);
    detail->addWidget(txtOverall_, 1, 17);
    detail->addWidget(txtLnOverall_, 2, 17);
    // Column 18 takes any extra width, so the boxes stay packed to the left.
    detail->setColumnStretch(18, 1);

    cmdTextLines_ = new QPushButton(QStringLiteral("Text Lines"));
    cmdTextLines_->setObjectName(QStringLiteral("cmdTextLines"));
    cmdAuto_ = new QPushButton(QStringLiteral("Auto"));
    cmdAuto_->setObjectName(QStringLiteral("cmdAuto"));
    cmdLoadLines_ = new QPushButton(QStringLiteral("Load Lines"));
    cmdLoadLines_->setObjectName(QStringLiteral("cmdLoadLines"));
    cmdSaveLines_ = new QPushButton(QStringLiteral("Save Lines"));
    cmdSaveLines_->setObjectName(QStringLiteral("cmdSaveLines"));
    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    auto* buttons = new QHBoxLayout;
    // With autoDefault off, pressing Enter does not trigger one of these buttons.
    for (QPushButton* b : {cmdTextLines_, cmdAuto_, cmdLoadLines_, cmdSaveLines_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    cmdExit_->setAutoDefault(false);
    buttons->addWidget(cmdExit_);
    connect(cmdAuto_, &QPushButton::clicked, this, &Lines::Auto);
    connect(cmdLoadLines_, &QPushButton::clicked, this, &Lines::LoadLines);
    connect(cmdSaveLines_, &QPushButton::clicked, this, &Lines::SaveLines);
    connect(cmdTextLines_, &QPushButton::clicked, this, &Lines::TextLines);
    connect(cmdExit_, &QPushButton::clicked, this, &Lines::Exit);

    auto* all = new QVBoxLayout(this);
    all->addWidget(label6_);
    all->addLayout(top);
    all->addLayout(assigned);
    all->addLayout(detail);
    all->addLayout(buttons);

    // The editor decides whether the Text Lines button is offered.
    cmdTextLines_->setVisible(editor_.TextLinesShown());
    // The editor must load before the title and the first render, since all of them read from it.
    editor_.Load();
    label6_->setText(platform::ScreenText(editor_.Title()));
    RenderList();
    RenderView();
    ShowSelection();
}

void Lines::AddPlayers() {
    editor_.AddPlayers();
    RenderList();
}

void Lines::ReadLineAssgts() {
    editor_.ReadLineAssgts();
    if (editor_.Selected()) ShowPlayer(*editor_.Selected());
}

void Lines::DisplayLines() {
    for (std::size_t k = 0; k < kSlotLabels; ++k) {
        lblPlayer_[k]->setText(platform::ScreenText(editor_.SlotLabel(k)));
        lblPlayer_[k]->setVisible(editor_.SlotLabelShown(k));
    }
}

// The list is rebuilt from scratch, with the editor's selected place made current again. The
// filter buttons are then set from the editor, which may have changed them.
void Lines::RenderList() {
    list2_->clear();
    for (const LinesEntry& entry : editor_.Players()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), list2_);
        item->setData(kPlaceRole, entry.place);
        if (editor_.Selected() == entry.place) list2_->setCurrentItem(item);
    }
    for (std::uint8_t p = 0; p < core::kPositionCount; ++p)
        check1_[p]->setChecked(editor_.PositionShown(p));
}

// New box and row captions for the chosen view, followed by the slots and the highlight, which
// depend on the view.
void Lines::RenderView() {
    for (std::size_t b = 0; b < kBoxes; ++b)
        label1_[b]->setText(QString::fromStdString(editor_.BoxCaption(b)));
    for (std::size_t row = 0; row < kSlotCaptions; ++row)
        label2_[row]->setText(QString::fromStdString(editor_.SlotCaption(row)));
    DisplayLines();
    RenderHighlight();
}

// The averages hold kRatingCount ratings followed by the overall average in the last entry.
void Lines::RenderHighlight() {
    for (std::size_t b = 0; b < kBoxes; ++b) {
        QFont font = label1_[b]->font();
        font.setBold(editor_.HighlightedBox() == b);
        label1_[b]->setFont(font);
    }
    const auto& averages = editor_.Averages();
    for (std::size_t r = 0; r < core::kRatingCount; ++r)
        txtLnAvgRating_[r]->setText(QString::fromStdString(averages[r]));
    txtLnOverall_->setText(QString::fromStdString(averages[core::kRatingCount]));
}

// When DetailRow gives nothing, every field keeps what it showed before, the assignment text
// included.
void Lines::ShowPlayer(std::uint8_t place) {
    const std::optional<PlayerDetail> row = DetailRow(state_, place);
    if (!row) return;
    lblLineString_->setText(QString::fromStdString(editor_.Assignment(place)));
    txtPos_->setText(QString::fromStdString(row->pos));
    txtAge_->setText(QString::fromStdString(row->age));
    txtHand_->setText(QString::fromStdString(row->hand));
    for (std::size_t r = 0; r < core::kRatingCount; ++r)
        txtRating_[r]->setText(QString::fromStdString(row->ratings[r]));
    txtOverall_->setText(QString::fromStdString(row->overall));
}

// Without a selected player, the assignment caption and the detail fields are left as they are.
void Lines::ShowSelection() {
    if (!editor_.Selected()) return;
    lblPlyrStat17_->setText(platform::ScreenText(editor_.AssignedCaption()));
    ShowPlayer(*editor_.Selected());
}

void Lines::Clicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    // The roster place comes from the item data set in RenderList, not from the item's row.
    editor_.Select(static_cast<std::uint8_t>(item->data(kPlaceRole).toUInt()));
    ShowSelection();
}

void Lines::DoubleClicked(QListWidgetItem* item) {
    if (item == nullptr) return;
    Clicked(item);
    // The click selects the player first, and then his card opens modally.
    PlayerInfo card(state_, ui_, this);
    card.exec();
}

void Lines::SlotClicked(std::size_t k) {
    // When the editor rejects the click, nothing is redrawn. Otherwise the slots, the averages and
    // the selected player are shown again.
    if (!editor_.ClickSlot(k)) return;
    DisplayLines();
    RenderHighlight();
    ShowPlayer(*editor_.Selected());
}

// The automatic lines can change the list, the slots and the chosen player's assignments, so all
// of them are redrawn.
void Lines::Auto() {
    editor_.Auto();
    RenderList();
    DisplayLines();
    ShowSelection();
}

void Lines::LoadLines() {
    // The slots are redrawn only when the editor reports that lines were loaded.
    if (editor_.LoadLines(clock_)) DisplayLines();
}

void Lines::SaveLines() {
    // The password dialog is handed to the editor, which decides whether to use it.
    TeamPassword password(this);
    editor_.SaveLines(password);
}

void Lines::TextLines() {
    // A failed or cancelled text import leaves the window as it was.
    if (!editor_.TextImport()) return;
    RenderList();
    DisplayLines();
    ShowSelection();
}

void Lines::Refresh() {
    editor_.Refresh();
    DisplayLines();
    RenderList();
    ShowSelection();
}

// closing_ is set while the editor handles the exit, so a reject() arriving meanwhile does not run
// CloseBox. It is cleared again when the editor declines, so the close box works afterwards.
void Lines::Exit() {
    closing_ = true;
    if (!editor_.Exit()) {
        closing_ = false;
        return;
    }
    accept();
}

// Escape and the close box both end here, and CloseBox runs once. After an accepted Exit, closing_
// keeps it from running at all.
void Lines::reject() {
    if (!closing_) {
        closing_ = true;
        editor_.CloseBox();
    }
    QDialog::reject();
}

}  // namespace tvk::team::ui

// The player database editor window: the list, the boxes (taken when they lose the focus) and the
// buttons, handed to the editor logic.
#include "personnel/ui/frmPlayerDB.h"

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

namespace tvk::personnel::ui {
namespace {

// One label per rating index i, shown above txtRating_[i] in the ratings row.
constexpr std::array<const char*, core::kRatingCount> kRatingLabels = {
    "IT", "SP", "ST", "EN", "DU", "DI", "SK", "PA", "PC", "DF", "SC", "EX", "LD"};

// Buttons are made without autoDefault, so only Exit, made default below, answers Enter.
QPushButton* Button(const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Every box text passes through ScreenText; eventFilter converts the other way with LeagueText
// when a box is left.
void SetText(QLineEdit* edit, const std::string& text) {
    edit->setText(platform::ScreenText(text));
}

}  // namespace

frmPlayerDB::frmPlayerDB(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), editor_(state, ui) {
    setObjectName(QStringLiteral("frmPlayerDB"));
    setWindowTitle(QStringLiteral("Player Database"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    lstPlayers_ = new QListWidget;
    lstPlayers_->setObjectName(QStringLiteral("lstPlayers"));
    lstPlayers_->setFont(fixed);
    lstPlayers_->setMinimumSize(220, 320);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(new QLabel(QStringLiteral("Players")));
    listColumn->addWidget(lstPlayers_);

    // Each AddBox call registers the box in boxes_ with its kind, so its FocusOut reaches LeaveBox
    // and ClearPlayerFields empties it.
    txtName_ = AddBox("txtName", DBBox::Name);
    txtName_->setFont(fixed);
    txtPos_ = AddBox("txtPos", DBBox::Pos);
    txtAge_ = AddBox("txtAge", DBBox::Age);
    txtHand_ = AddBox("txtHand", DBBox::Hand);
    txtNumber_ = AddBox("txtNumber", DBBox::Number);
    txtHeight_ = AddBox("txtHeight", DBBox::Height);
    txtWeight_ = AddBox("txtWeight", DBBox::Weight);
    txtContract_ = AddBox("txtContract", DBBox::Contract);
    txtSalary_ = AddBox("txtSalary", DBBox::Salary);
    txtBirthplace_ = AddBox("txtBirthplace", DBBox::Birthplace);
    for (std::size_t i = 0; i < core::kRatingCount; ++i)
        txtRating_[i] = AddBox(("txtRating" + std::to_string(i)).c_str(), DBBox::Rating, i);
    // The overall box does not go through AddBox: it is not in boxes_, is never sent to LeaveBox,
    // and is cleared separately.
    txtOverall_ = new QLineEdit;
    txtOverall_->setObjectName(QStringLiteral("txtOverall"));
    txtOverall_->setReadOnly(true);

    // Personal data in one row, the ratings and OV in another, each box under its label.
    auto* personal = new QGridLayout;
    // Each personal field gets its own column, with the label in row 0 and the box in row 1;
    // column advances once per pair.
    const std::pair<const char*, QLineEdit*> data[] = {
        {"POS", txtPos_},      {"AG", txtAge_},        {"HD", txtHand_},
        {"NUM", txtNumber_},   {"HGT", txtHeight_},    {"WGT", txtWeight_},
        {"CON", txtContract_}, {"SALARY", txtSalary_}, {"BP", txtBirthplace_},
    };
    int column = 0;
    for (const auto& [label, edit] : data) {
        personal->addWidget(new QLabel(QString::fromLatin1(label)), 0, column);
        personal->addWidget(edit, 1, column++);
    }
    auto* ratings = new QGridLayout;
    for (std::size_t i = 0; i < core::kRatingCount; ++i) {
        ratings->addWidget(new QLabel(QString::fromLatin1(kRatingLabels[i])), 0, int(i));
        ratings->addWidget(txtRating_[i], 1, int(i));
    }
    // OV takes the column after the last rating, index kRatingCount.
    ratings->addWidget(new QLabel(QStringLiteral("OV")), 0, int(core::kRatingCount));
    ratings->addWidget(txtOverall_, 1, int(core::kRatingCount));
    for (QLineEdit* edit : txtRating_) edit->setMaximumWidth(40);
    txtOverall_->setMaximumWidth(40);

    // The & marks the Alt-key letter of each caption.
    QPushButton* cmdAdd = Button("&Add Player", "cmdAdd");
    QPushButton* cmdUpdate = Button("&Update Player", "cmdUpdate");
    QPushButton* cmdDelete = Button("&Delete Player", "cmdDelete");
    QPushButton* cmdClear = Button("&Clear DB", "cmdClear");
    QPushButton* cmdOutput = Button("&Output List", "cmdOutput");
    QPushButton* cmdMerge = Button("&Merge DB", "cmdMerge");
    QPushButton* cmdExit = Button("E&xit", "cmdExit");
    cmdExit->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdDelete, cmdClear, cmdOutput, cmdMerge, cmdExit})
        buttons->addWidget(b);

    auto* editColumn = new QVBoxLayout;
    editColumn->addWidget(txtName_);
    editColumn->addLayout(personal);
    editColumn->addLayout(ratings);
    editColumn->addStretch();
    editColumn->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addLayout(listColumn);
    all->addLayout(editColumn);

    // A click tells the editor which row was chosen; ShowPlayer then draws the editor's working
    // record.
    connect(lstPlayers_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        editor_.ClickEntry(static_cast<std::size_t>(lstPlayers_->row(item)));
        ShowPlayer();
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        editor_.Add();
        ShowList();
    });
    // After Update the list is rebuilt, and the boxes are redrawn only if the editor still has a
    // selection.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] {
        editor_.Update();
        ShowList();
        if (editor_.Selected()) ShowPlayer();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        // When Delete reports false, nothing on screen changes; otherwise the list is rebuilt and
        // the boxes emptied.
        if (!editor_.Delete()) return;
        ShowList();
        ClearPlayerFields();
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        editor_.ClearDB();
        ShowList();
    });
    connect(cmdOutput, &QPushButton::clicked, this, [this] { editor_.OutputList(); });
    connect(cmdMerge, &QPushButton::clicked, this, [this] { editor_.MergeDB(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    // The editor loads its list before the first ShowList, which reads Entries.
    editor_.LoadPlayerList();
    ShowList();
}

// Installing the filter routes the box's FocusOut to eventFilter; rating is 0 for every box that
// is not a rating.
QLineEdit* frmPlayerDB::AddBox(const char* name, DBBox kind, std::size_t rating) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->installEventFilter(this);
    boxes_.push_back({edit, kind, rating});
    return edit;
}

// Rebuilds the list from Entries under showing_. The editor's selected index is used directly as
// the row, so Entries order is the list order; with no selection the list is left with no current
// row.
void frmPlayerDB::ShowList() {
    showing_ = true;
    lstPlayers_->clear();
    for (const DBEntry& entry : editor_.Entries()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), lstPlayers_);
        item->setData(Qt::UserRole, static_cast<qulonglong>(entry.record));
    }
    if (const std::optional<std::size_t> selected = editor_.Selected())
        lstPlayers_->setCurrentRow(static_cast<int>(*selected));
    showing_ = false;
}

// Draws the editor's working record into the boxes; when ShowDBPlayer gives nothing, the boxes
// keep their texts. showing_ makes eventFilter ignore FocusOut while the boxes are being set.
void frmPlayerDB::ShowPlayer() {
    const std::optional<DBBoxTexts> texts = ShowDBPlayer(editor_.WorkingRecord());
    if (!texts) return;
    showing_ = true;
    SetText(txtName_, texts->name);
    for (std::size_t i = 0; i < core::kRatingCount; ++i) SetText(txtRating_[i], texts->ratings[i]);
    // The defence and scoring boxes are read-only for a goalie and editable otherwise; eventFilter
    // passes over read-only boxes.
    for (std::size_t i : {kDefenceRating, kScoringRating})
        txtRating_[i]->setReadOnly(texts->goalie);
    SetText(txtOverall_, texts->overall);
    SetText(txtAge_, texts->age);
    SetText(txtHand_, texts->hand);
    SetText(txtPos_, texts->pos);
    SetText(txtNumber_, texts->number);
    SetText(txtHeight_, texts->height);
    SetText(txtWeight_, texts->weight);
    SetText(txtContract_, texts->contract);
    SetText(txtSalary_, texts->salary);
    SetText(txtBirthplace_, texts->birthplace);
    showing_ = false;
}

// Empties every registered box plus the overall box, leaving the read-only flags as they were.
void frmPlayerDB::ClearPlayerFields() {
    for (const Box& box : boxes_) box.edit->clear();
    txtOverall_->clear();
}

// On FocusOut outside a redraw, the box's kind, rating index and text go to LeaveBox, and every
// box is redrawn from the working record when it answers Show. The event still passes to QDialog,
// so focus handling goes on.
bool frmPlayerDB::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !showing_)
        for (const Box& box : boxes_)
            if (watched == box.edit) {
                // A box locked for a goalie takes nothing.
                if (box.edit->isReadOnly()) break;
                const BoxOutcome outcome =
                    editor_.LeaveBox(box.kind, box.rating, platform::LeagueText(box.edit->text()));
                if (outcome == BoxOutcome::Show) ShowPlayer();
                break;
            }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvk::personnel::ui

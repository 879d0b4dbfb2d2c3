// The draft window: its controls, their rendering from the board, and the clicks passed on.
#include "personnel/ui/DraftNew.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "personnel/ui/ViewProspects.h"
#include "platform/ui/QtUi.h"

namespace tvk::personnel::ui {
namespace {

// Each list item carries its entry's key under this role.
constexpr int kKeyRole = Qt::UserRole;

QLabel* NamedLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* NamedButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QListWidget* NamedList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMinimumSize(200, 320);
    return list;
}

// Fill rebuilds the list and makes `row` current. For row −1 there is no current item, and
// clearSelection removes any leftover highlight. clear and setCurrentRow both emit
// currentRowChanged, which is why RenderLists sets rendering_ around these calls.
void Fill(QListWidget* list, const std::vector<BoardEntry>& entries, int row) {
    list->clear();
    for (const BoardEntry& entry : entries) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), list);
        item->setData(kKeyRole, static_cast<qulonglong>(entry.key));
    }
    list->setCurrentRow(row);
    if (row < 0) list->clearSelection();
}

}  // namespace

DraftNew::DraftNew(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                   QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), board_(state, ui, random) {
    setObjectName(QStringLiteral("DraftNew"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    label1_ = NamedLabel("Label1", QStringLiteral("Teams"));
    label2_ = NamedLabel("Label2", QStringLiteral("Unassigned Players"));
    listTeams_ = NamedList("listTeams");
    listPlayers_ = NamedList("listPlayers");

    // The entry draft's pick labels, in the place of the team list.
    pickLabels_ = new QWidget;
    auto* picks = new QGridLayout(pickLabels_);
    lblTeam_ = NamedLabel("lblTeam", {});
    label4_ = NamedLabel("Label4", {});
    label7_ = NamedLabel("Label7", {});
    label8_ = NamedLabel("Label8", {});
    // Only the four value labels are bold. The captions Next Pick, Owned by and Overall stay
    // plain.
    QFont bold = lblTeam_->font();
    bold.setBold(true);
    for (QLabel* value : {lblTeam_, label4_, label7_, label8_}) value->setFont(bold);
    // "Next Pick", the pick's number within the round and its team; its holder; its overall number.
    picks->addWidget(NamedLabel("Label5", QStringLiteral("Next Pick")), 0, 0);
    // Row 0 shows the pick's number in the round in column 1 and its team in column 2. Row 1 shows
    // the owner in column 2, and row 2 shows the overall number in column 1.
    picks->addWidget(label8_, 0, 1);
    picks->addWidget(lblTeam_, 0, 2);
    picks->addWidget(NamedLabel("Label3", QStringLiteral("Owned by")), 1, 0);
    picks->addWidget(label4_, 1, 2);
    picks->addWidget(NamedLabel("Label6", QStringLiteral("Overall")), 2, 0);
    picks->addWidget(label7_, 2, 1);
    // The stretch in column 3 and row 3 keeps the pick grid packed into the top-left corner.
    picks->setColumnStretch(3, 1);
    picks->setRowStretch(3, 1);

    // This starting text is replaced by board_.NumRandoms() when Render runs at the end of the
    // constructor.
    numRandoms_ = new QLineEdit(QStringLiteral("20"));
    numRandoms_->setObjectName(QStringLiteral("NumRandoms"));
    numRandoms_->setMaximumWidth(50);
    addRandom_ = NamedButton("AddRandom", QStringLiteral("Add Random"));
    cmdAdd_ = NamedButton("cmdAdd", QStringLiteral("Add to Team"));
    cmdDelete_ = NamedButton("cmdDelete", QStringLiteral("Delete"));
    QPushButton* cmdOutput = NamedButton("cmdOutput", QStringLiteral("Output"));
    QPushButton* cmdProspect = NamedButton("cmdProspect", QStringLiteral("Check Prospects"));
    QPushButton* cmdExit = NamedButton("cmdExit", QStringLiteral("Exit"));

    auto* left = new QVBoxLayout;
    left->addWidget(label1_);
    left->addWidget(listTeams_);
    left->addWidget(pickLabels_);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(cmdAdd_);
    middle->addWidget(cmdDelete_);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(label2_);
    right->addWidget(listPlayers_);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addLayout(middle);
    lists->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(numRandoms_);
    buttons->addWidget(addRandom_);
    buttons->addStretch();
    for (QPushButton* b : {cmdOutput, cmdProspect, cmdExit}) buttons->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(lists);
    all->addLayout(buttons);

    // Without the rendering_ check, a re-render would send rows back into the board. For example,
    // clear() would report row −1 and drop the board's team selection.
    connect(listTeams_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!rendering_) board_.SelectTeam(row);
    });
    connect(listPlayers_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!rendering_) board_.SelectPlayer(row);
    });
    connect(listPlayers_, &QListWidget::itemDoubleClicked, this, [this] {
        board_.DoubleClick();
        AfterAction();
    });
    // textEdited fires only when the user types, not on setText, so Render writing NumRandoms does
    // not call back into the board.
    connect(numRandoms_, &QLineEdit::textEdited, this,
            [this](const QString& text) { board_.SetNumRandoms(platform::LeagueText(text)); });
    connect(cmdAdd_, &QPushButton::clicked, this, [this] {
        board_.Add();
        AfterAction();
    });
    connect(cmdDelete_, &QPushButton::clicked, this, [this] {
        board_.Delete();
        AfterAction();
    });
    connect(addRandom_, &QPushButton::clicked, this, [this] {
        // The box's text is passed again at click time, so AddRandom uses the count that is shown.
        board_.SetNumRandoms(platform::LeagueText(numRandoms_->text()));
        board_.AddRandom();
        AfterAction();
    });
    connect(cmdOutput, &QPushButton::clicked, this, [this] { board_.Output(); });
    connect(cmdProspect, &QPushButton::clicked, this, &DraftNew::CheckProspects);
    // Exit accepts, and the done override closes the board.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    // Load must come before the visibility flags are read. The team list, pick labels and Delete
    // button are shown or hidden only here, once for the window's life.
    board_.Load();
    const bool entryDraft = board_.PickLabelsShown();
    listTeams_->setVisible(board_.TeamListShown());
    pickLabels_->setVisible(entryDraft);
    cmdDelete_->setVisible(board_.DeleteShown());
    Render();
}

void DraftNew::Render() {
    setWindowTitle(platform::ScreenText(board_.Caption()));
    label1_->setText(platform::ScreenText(board_.TeamsHeading()));
    label2_->setText(platform::ScreenText(board_.PlayersHeading()));
    // The pick labels are refreshed only in the entry draft, where they are visible.
    if (board_.PickLabelsShown()) {
        const EntryDraft& draft = board_.Draft();
        lblTeam_->setText(platform::ScreenText(draft.NextPickLabel()));
        label4_->setText(platform::ScreenText(draft.OwnerLabel()));
        label7_->setText(platform::ScreenText(draft.OverallLabel()));
        label8_->setText(platform::ScreenText(draft.PickInRoundLabel()));
    }
    // Add to Team and Add Random are enabled only while the board offers a pick.
    const bool offered = board_.PickOffered();
    cmdAdd_->setEnabled(offered);
    addRandom_->setEnabled(offered);
    numRandoms_->setText(platform::ScreenText(board_.NumRandoms()));
    RenderLists();
}

void DraftNew::RenderLists() {
    rendering_ = true;
    Fill(listTeams_, board_.TeamEntries(), board_.TeamRow());
    Fill(listPlayers_, board_.PlayerEntries(), board_.PlayerRow());
    rendering_ = false;
}

void DraftNew::AfterAction() {
    // When an action has closed the board, for example after the last pick, the window is accepted
    // instead of redrawn.
    if (board_.Closed()) {
        accept();
        return;
    }
    Render();
}

void DraftNew::CheckProspects() {
    // The prospects window is modal. After it closes, the board gets AfterProspects and then the
    // window is re-rendered from the board.
    ViewProspects prospects(state_, ui_, this);
    prospects.exec();
    board_.AfterProspects();
    Render();
}

void DraftNew::done(int result) {
    // accept and reject both end in done, so Close runs on every way out before the dialog ends.
    board_.Close();
    QDialog::done(result);
}

}  // namespace tvk::personnel::ui

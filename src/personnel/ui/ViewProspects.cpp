// The prospect window: its controls, the Delete key, and the activation through FindMatch.
#include "personnel/ui/ViewProspects.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "personnel/ui/FindMatch.h"
#include "platform/ui/QtUi.h"

namespace tvk::personnel::ui {
namespace {

// Buttons are made without autoDefault, so Enter in the list does not press one of them.
QPushButton* NamedButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

ViewProspects::ViewProspects(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), list_(state, ui) {
    setObjectName(QStringLiteral("ViewProspects"));
    setWindowTitle(QStringLiteral("Prospects"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    cboTeam_ = new QComboBox;
    cboTeam_->setObjectName(QStringLiteral("cboTeam"));
    lstPlayers_ = new QListWidget;
    lstPlayers_->setObjectName(QStringLiteral("lstPlayers"));
    lstPlayers_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstPlayers_->setMinimumSize(220, 320);
    // The filter lets the Delete key in the list act like the Delete button.
    lstPlayers_->installEventFilter(this);

    QPushButton* cmdActivate = NamedButton("cmdActivate", QStringLiteral("Activate"));
    QPushButton* cmdDelete = NamedButton("cmdDelete", QStringLiteral("Delete"));
    QPushButton* cmdAdd = NamedButton("cmdAdd", QStringLiteral("Add"));
    QPushButton* cmdExit = NamedButton("cmdExit", QStringLiteral("Exit"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdActivate, cmdDelete, cmdAdd, cmdExit}) buttons->addWidget(b);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(lstPlayers_);
    body->addLayout(buttons);
    auto* all = new QVBoxLayout(this);
    all->addWidget(cboTeam_);
    all->addLayout(body);

    // Load must run before TeamNames and RenderList, which read what it loaded.
    list_.Load();
    for (const std::string& name : list_.TeamNames()) cboTeam_->addItem(platform::ScreenText(name));
    // The first team is shown when there is one; an empty combo gets -1, meaning no current entry.
    cboTeam_->setCurrentIndex(cboTeam_->count() > 0 ? 0 : -1);
    RenderList();

    connect(cboTeam_, &QComboBox::activated, this, [this](int index) {
        // A negative index would turn into a large team number in the uint8_t cast, so it is
        // dropped.
        if (index < 0) return;
        list_.ChooseTeam(static_cast<std::uint8_t>(index));
        RenderList();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &ViewProspects::Add);
    connect(cmdDelete, &QPushButton::clicked, this, &ViewProspects::Delete);
    connect(cmdActivate, &QPushButton::clicked, this, &ViewProspects::Activate);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

// Rows follow the order of Entries, so a row number from the list is the index ProspectList
// expects; each item also keeps its slot under Qt::UserRole.
void ViewProspects::RenderList() {
    lstPlayers_->clear();
    for (const ProspectEntry& entry : list_.Entries()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), lstPlayers_);
        item->setData(Qt::UserRole, static_cast<qulonglong>(entry.slot));
    }
}

// The current row can stay set after its entry has been deselected, so a row counts only when it
// is both current and selected.
std::optional<std::size_t> ViewProspects::SelectedRow() const {
    const int row = lstPlayers_->currentRow();
    if (row < 0 || !lstPlayers_->item(row)->isSelected()) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void ViewProspects::Add() {
    list_.Add();
    RenderList();
}

void ViewProspects::Delete() {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) return;
    list_.Delete(*row);
    RenderList();
}

// The match window is built before BeginActivate and loads its list from the database working
// copy. When BeginActivate gives no name, the method returns without EndActivate. Otherwise the
// name sets the heading and the preselection, the modal run ends, EndActivate follows, and the
// list is redrawn.
void ViewProspects::Activate() {
    const std::optional<std::size_t> row = SelectedRow();
    if (!row) return;
    FindMatch match(state_, ui_, this);
    const std::optional<std::string> name = list_.BeginActivate(*row);
    if (!name) return;
    match.SetHeading(*name);
    match.MatchProspect(*name);
    match.exec();
    list_.EndActivate();
    RenderList();
}

// The Delete key is consumed even with nothing selected, so the list widget never handles it.
// After a deletion, the current row goes back to the first entry if any remain.
bool ViewProspects::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstPlayers_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (!SelectedRow()) return true;
        Delete();
        if (lstPlayers_->count() > 0) lstPlayers_->setCurrentRow(0);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Exit (accept), Escape and the close button (reject) all end in done, so Close runs on every way
// out of the window.
void ViewProspects::done(int result) {
    list_.Close();
    QDialog::done(result);
}

}  // namespace tvk::personnel::ui

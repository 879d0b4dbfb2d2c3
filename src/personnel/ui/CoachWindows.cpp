// The coach windows: their boxes, lists and buttons, handed to the coach logic.
#include "personnel/ui/CoachWindows.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/QtUi.h"

namespace tvk::personnel::ui {
namespace {

// The three tables run in parallel by index: each box's object name, its row caption, and the
// CoachBox value passed to BoxClicked. Index 4 is the salary box, whose caption in kBoxLabels is
// not used because BoxForm takes that row's label from the caller.
constexpr std::array<const char*, 5> kBoxNames = {"txtOF", "txtDF", "txtEX", "txtLD", "txtSAL"};
constexpr std::array<const char*, 5> kBoxLabels = {"OF", "DF", "EX", "LD", "Salary"};
constexpr std::array<CoachBox, 5> kBoxes = {CoachBox::OF, CoachBox::DF, CoachBox::EX, CoachBox::LD,
                                            CoachBox::SAL};
constexpr std::size_t kSalaryBox = 4;

QPushButton* Button(const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, a focused button does not become the dialog's default, so Enter in a
    // box does not click it.
    b->setAutoDefault(false);
    return b;
}

// The five boxes in a form, the salary's label given by the caller.
QFormLayout* BoxForm(std::array<QLineEdit*, 5>& boxes, QLabel* salaryLabel, QObject* filter) {
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QLineEdit;
        boxes[i]->setObjectName(QString::fromLatin1(kBoxNames[i]));
        // The dialog itself is the filter, so its eventFilter sees every mouse press on each of
        // the five boxes.
        boxes[i]->installEventFilter(filter);
        // The salary row takes the caller's label, so ListCoaches can pass lblStatus_ and later
        // turn that caption into the coach's status text.
        if (i == kSalaryBox) {
            form->addRow(salaryLabel, boxes[i]);
        } else {
            form->addRow(QString::fromLatin1(kBoxLabels[i]), boxes[i]);
        }
    }
    return form;
}

}  // namespace

// ---- ListCoaches ---------------------------------------------------------------------------

ListCoaches::ListCoaches(core::LeagueState& state, platform::Ui& ui, Purpose purpose,
                         QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), coaches_(state, ui) {
    setObjectName(QStringLiteral("ListCoaches"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(purpose == Purpose::Hire ? QStringLiteral("Hire Coach")
                                            : QStringLiteral("View All Coaches"));

    lstCoaches_ = new QListWidget;
    lstCoaches_->setObjectName(QStringLiteral("lstCoaches"));
    // A fixed-width font gives every character the same width, so entry texts padded into columns
    // stay lined up.
    lstCoaches_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstCoaches_->setMinimumSize(220, 280);
    lblStatus_ = new QLabel(QStringLiteral("Salary"));
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    // lblStatus_ starts as the "Salary" caption and is overwritten by ShowDetails with the
    // selected coach's status.
    QFormLayout* form = BoxForm(boxes_, lblStatus_, this);

    cmdSelect_ = Button("Use Selected", "cmdSelect");
    // Use Selected is visible only when hiring, and DoubleClicked reads this visibility to choose
    // between hiring and refusing.
    cmdSelect_->setVisible(purpose == Purpose::Hire);
    QPushButton* cmdCreate = Button("Create New", "cmdCreate");
    QPushButton* cmdDelete = Button("Delete", "cmdDelete");
    QPushButton* cmdSave = Button("Save", "cmdSaveLines");
    QPushButton* cmdCancel = Button("Exit", "cmdCancel");
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {cmdSelect_, cmdCreate, cmdDelete, cmdSave, cmdCancel})
        buttons->addWidget(b);
    buttons->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(buttons);
    auto* all = new QHBoxLayout(this);
    all->addWidget(lstCoaches_);
    all->addLayout(right);

    // The clicked row is passed as an index into Entries, which works because ShowList adds one
    // item per entry in that order. The boxes are then refreshed from the new selection.
    connect(lstCoaches_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        coaches_.Select(static_cast<std::size_t>(lstCoaches_->row(item)));
        ShowDetails();
    });
    connect(lstCoaches_, &QListWidget::itemDoubleClicked, this, [this] { DoubleClicked(); });
    // Hire, Create and Delete can change the coaches, so each rebuilds the whole list, which also
    // re-reads the selection and the boxes.
    connect(cmdSelect_, &QPushButton::clicked, this, [this] {
        coaches_.HireCoach();
        ShowList();
    });
    connect(cmdCreate, &QPushButton::clicked, this, [this] {
        coaches_.Create();
        ShowList();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        coaches_.Delete();
        ShowList();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { coaches_.SaveCoaches(); });
    // Exit goes through the reject override so SaveCoaches runs before the window closes.
    connect(cmdCancel, &QPushButton::clicked, this, &ListCoaches::reject);

    // UpdateCoaches runs before the first ShowList, so the list is built from the updated entries.
    coaches_.UpdateCoaches();
    ShowList();
}

void ListCoaches::ShowList() {
    lstCoaches_->clear();
    for (const CoachEntry& entry : coaches_.Entries()) {
        auto* item = new QListWidgetItem(platform::ScreenText(entry.text), lstCoaches_);
        item->setData(Qt::UserRole, static_cast<qulonglong>(entry.number));
    }
    // clear() drops the selection, so the model's selected row is put back. With nothing selected,
    // no row is current.
    if (const std::optional<std::size_t> selected = coaches_.Selected())
        lstCoaches_->setCurrentRow(static_cast<int>(*selected));
    ShowDetails();
}

void ListCoaches::ShowDetails() {
    const std::optional<CoachDetails> details = coaches_.DisplayCoaches();
    // With no details, the boxes and caption keep whatever they last showed.
    if (!details) return;
    for (std::size_t i = 0; i < kCoachRatings; ++i)
        boxes_[i]->setText(QString::fromStdString(details->ratings[i]));
    boxes_[kSalaryBox]->setText(QString::fromStdString(details->salary));
    lblStatus_->setText(platform::ScreenText(details->status));
}

void ListCoaches::DoubleClicked() {
    // In Hire mode a double-click hires the coach, the same as Use Selected.
    if (!cmdSelect_->isHidden()) {
        coaches_.HireCoach();
        ShowList();
        return;
    }
    // In View All mode the message is shown and the window closes through reject, which still
    // saves.
    ui_.MessageBox("You may only hire and fire coaches from Coach | Rosters | Coach Info",
                   "List Coaches", platform::MsgIcon::Information, platform::MsgButtons::OK);
    reject();
}

void ListCoaches::reject() {
    // Saving before the base reject covers every way out that ends in reject, such as the Exit
    // button, the title bar and Escape.
    coaches_.SaveCoaches();
    QDialog::reject();
}

bool ListCoaches::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t i = 0; i < boxes_.size(); ++i)
            if (watched == boxes_[i]) {
                // BoxClicked gets the box's kind and its text in league form, and returns the text
                // to show, which replaces the box's text.
                const std::string shown =
                    coaches_.BoxClicked(kBoxes[i], platform::LeagueText(boxes_[i]->text()));
                boxes_[i]->setText(platform::ScreenText(shown));
            }
    // The press is not consumed, so the box still receives it after BoxClicked has run.
    return QDialog::eventFilter(watched, event);
}

// ---- DisplayCoach --------------------------------------------------------------------------

DisplayCoach::DisplayCoach(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui) {
    setObjectName(QStringLiteral("DisplayCoach"));
    setWindowTitle(QStringLiteral("Coach"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lblName_ = new QLabel(QStringLiteral("Name of coach"));
    lblName_->setObjectName(QStringLiteral("lblName"));
    QFont bold = lblName_->font();
    bold.setBold(true);
    lblName_->setFont(bold);
    // Here the salary caption is a plain label that never changes.
    QFormLayout* form = BoxForm(boxes_, new QLabel(QStringLiteral("Salary")), this);
    // The boxes are read-only, and eventFilter also intercepts presses on them.
    for (QLineEdit* box : boxes_) box->setReadOnly(true);

    QPushButton* cmdHire = Button("Hire New", "cmdHire");
    QPushButton* cmdExit = Button("Exit", "cmdExit");
    QPushButton* cmdCreate = Button("Create", "cmdCreate");
    cmdCreate->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHire);
    buttons->addWidget(cmdExit);
    buttons->addWidget(cmdCreate);

    auto* all = new QVBoxLayout(this);
    all->addWidget(lblName_);
    all->addLayout(form);
    all->addLayout(buttons);

    // Hiring opens a modal ListCoaches in Hire mode. Show runs after exec returns because the
    // team's coach may have changed.
    connect(cmdHire, &QPushButton::clicked, this, [this] {
        ListCoaches list(state_, ui_, ListCoaches::Purpose::Hire, this);
        list.exec();
        Show();
    });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    Show();
}

void DisplayCoach::Show() {
    const CoachCard card = ShowCoach(state_);
    if (!card.shown) {
        // The design texts, also when the team has lost its coach while the list was open.
        lblName_->setText(QStringLiteral("Name of coach"));
        for (QLineEdit* box : boxes_) box->clear();
        return;
    }
    lblName_->setText(platform::ScreenText(card.name));
    for (std::size_t i = 0; i < kCoachRatings; ++i)
        boxes_[i]->setText(QString::fromStdString(card.ratings[i]));
    boxes_[kSalaryBox]->setText(QString::fromStdString(card.salary));
}

bool DisplayCoach::eventFilter(QObject* watched, QEvent* event) {
    // A press on any of the five boxes shows RefuseCoachEdit's message. Returning true consumes
    // the event, so the box never gets the click.
    if (event->type() == QEvent::MouseButtonPress &&
        std::find(boxes_.begin(), boxes_.end(), watched) != boxes_.end()) {
        RefuseCoachEdit(ui_);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tvk::personnel::ui

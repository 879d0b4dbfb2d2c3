// The alignment window: its controls, and the commands it runs on clicks.
#include "season/ui/AlignLeague.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

namespace tvk::season {

namespace {

// Created without a parent; the dialog takes ownership once the layout holding it is installed on
// it.
QListWidget* NamedList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

// With autoDefault off, pressing Enter does not click whichever button has focus.
QPushButton* Button(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Clearing and refilling emits currentRowChanged; Render sets rendering_ first so that Run drops
// those signals. Row -1 leaves no row current.
void FillList(QListWidget* list, const std::vector<std::string>& texts, int row) {
    list->clear();
    for (const std::string& text : texts) list->addItem(platform::ScreenText(text));
    list->setCurrentRow(row);
}

}  // namespace

// BuildControls must come before Render, because Render writes into every control. The signals
// that the first Render triggers are dropped by Run while rendering_ is set.
AlignLeague::AlignLeague(core::LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), commands_(state, ui) {
    setObjectName(QStringLiteral("AlignLeague"));
    setWindowTitle(QStringLiteral("League Alignment"));
    // Only a title and a close box, with no minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BuildControls();
    commands_.Open();
    Render();
}

void AlignLeague::BuildControls() {
    lstConf_ = NamedList("lstConf");
    lstDivs_ = NamedList("lstDivs");
    lstTeams_ = NamedList("lstTeams");
    lstConf_->setMaximumHeight(56);
    lstDivs_->setMaximumHeight(76);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Conference")));
    left->addWidget(lstConf_);
    left->addWidget(new QLabel(QStringLiteral("Division")));
    left->addWidget(lstDivs_);
    auto* frame = new QGroupBox(QStringLiteral("Divs per conf"));
    sldDivsPerConf_ = new QSlider(Qt::Horizontal);
    sldDivsPerConf_->setObjectName(QStringLiteral("sldDivsPerConf"));
    // One page step moves the slider by one division. The labels beside it read 2 and 3.
    sldDivsPerConf_->setRange(kMinDivsPerConf, kMaxDivsPerConf);
    sldDivsPerConf_->setPageStep(1);
    sldDivsPerConf_->setTickPosition(QSlider::TicksBelow);
    sldDivsPerConf_->setToolTip(
        QStringLiteral("Select how many divisions in each conference for your league"));
    auto* sliderRow = new QHBoxLayout(frame);
    sliderRow->addWidget(new QLabel(QStringLiteral("2")));
    sliderRow->addWidget(sldDivsPerConf_);
    sliderRow->addWidget(new QLabel(QStringLiteral("3")));
    left->addWidget(frame);

    auto* middle = new QVBoxLayout;
    lblDivisions_ = new QLabel(QStringLiteral("Division Teams"));
    lblDivisions_->setObjectName(QStringLiteral("lblDivisions"));
    middle->addWidget(lblDivisions_);
    // There is one read-only box per slot in text1_. The boxes take no focus and report clicks
    // through eventFilter, which turns a mouse press on box i into ClickBox(i).
    for (std::size_t i = 0; i < text1_.size(); ++i) {
        text1_[i] = new QLineEdit;
        // The boxes are named Text10, Text11 and so on, by index.
        text1_[i]->setObjectName(QStringLiteral("Text1%1").arg(i));
        text1_[i]->setReadOnly(true);
        text1_[i]->setFocusPolicy(Qt::NoFocus);
        text1_[i]->setCursor(Qt::PointingHandCursor);
        text1_[i]->installEventFilter(this);
        middle->addWidget(text1_[i]);
    }
    middle->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Unassigned Teams")));
    right->addWidget(lstTeams_);
    auto* buttons = new QGridLayout;
    QPushButton* cmdAdd = Button("cmdAdd", "Add Team");
    QPushButton* cmdDelete = Button("cmdDelete", "Delete Team");
    QPushButton* cmdRenameConf = Button("cmdRenameConf", "Rename CONF");
    QPushButton* cmdRenameDiv = Button("cmdRenameDiv", "Rename DIV");
    QPushButton* cmdExit = Button("cmdExit", "OK");
    buttons->addWidget(cmdAdd, 0, 0);
    buttons->addWidget(cmdDelete, 0, 1);
    buttons->addWidget(cmdRenameConf, 1, 0);
    buttons->addWidget(cmdRenameDiv, 1, 1);
    buttons->addWidget(cmdExit, 2, 0, 1, 2);
    right->addLayout(buttons);

    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(middle);
    all->addLayout(right);

    // Every control change goes through Run, which runs the command and then redraws the whole
    // window from commands_.
    connect(lstConf_, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { commands_.ChooseConference(row); }); });
    connect(lstDivs_, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { commands_.ChooseDivision(row); }); });
    connect(lstTeams_, &QListWidget::currentRowChanged, this,
            [this](int row) { Run([&] { commands_.ChooseUnassigned(row); }); });
    connect(sldDivsPerConf_, &QSlider::valueChanged, this,
            [this](int value) { Run([&] { commands_.SliderMoved(value); }); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { Run([&] { commands_.AddTeam(); }); });
    connect(cmdDelete, &QPushButton::clicked, this,
            [this] { Run([&] { commands_.DeleteTeam(); }); });
    connect(cmdRenameConf, &QPushButton::clicked, this,
            [this] { Run([&] { commands_.RenameConference(); }); });
    connect(cmdRenameDiv, &QPushButton::clicked, this,
            [this] { Run([&] { commands_.RenameDivision(); }); });
    // OK accepts the dialog, and done() then runs the closing step.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
}

template <class F>
void AlignLeague::Run(F command) {
    if (rendering_) return;  // a list or the slider set from code
    // After each command the window is redrawn from commands_, so the controls keep no choices of
    // their own between commands.
    command();
    Render();
}

void AlignLeague::Render() {
    // rendering_ stays set through the whole refill, so the signals that setCurrentRow and
    // setValue emit do not call back into commands_.
    rendering_ = true;
    FillList(lstConf_, commands_.ConferenceNames(), commands_.ChosenConference());
    FillList(lstDivs_, commands_.DivisionNames(), commands_.ChosenDivision());
    std::vector<std::string> unassigned;
    for (const AlignLeagueCommands::Unassigned& entry : commands_.UnassignedTeams())
        unassigned.push_back(entry.Name);
    FillList(lstTeams_, unassigned, commands_.ChosenUnassigned());
    lblDivisions_->setText(platform::ScreenText(commands_.DivisionCaption()));
    // Every box is rewritten on each render from BoxText, by index.
    for (std::size_t i = 0; i < text1_.size(); ++i)
        text1_[i]->setText(platform::ScreenText(commands_.BoxText(static_cast<int>(i))));
    sldDivsPerConf_->setValue(commands_.SliderValue());
    rendering_ = false;
}

bool AlignLeague::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse press on one of the boxes is taken. Returning true consumes it, and all other
    // events go to the base handler.
    if (event->type() == QEvent::MouseButtonPress)
        for (std::size_t i = 0; i < text1_.size(); ++i)
            if (watched == text1_[i]) {
                Run([&] { commands_.ClickBox(static_cast<int>(i)); });
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void AlignLeague::done(int result) {
    // A second call to done() still reaches QDialog::done, but closed_ makes it skip Close. Close
    // runs before the base class ends exec().
    if (!closed_) {
        closed_ = true;
        commands_.Close();
    }
    QDialog::done(result);
}

}  // namespace tvk::season

// The Options window: its six tabs, the handlers of its controls, Exit and the close box.
#include "core/ui/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/LinesDirectory.h"
#include "core/PageFiles.h"
#include "core/ui/UserInput.h"

namespace tvk::core::ui {

namespace {

// Index of the Simulator page in the order the constructor adds the tabs: General 0, Output 1,
// Playoffs 2, Files 3, Simulator 4. Reordering the addTab calls would open the window on another
// page.
constexpr int kSimulatorTab = 4;

// A caption's position is the page number. That number indexes check_, header_, footer_ and
// form.Pages, and it is passed to HeaderFile and FooterFile. So the order here must match the
// order those files and the form use.
const std::array<const char*, kPageBoxes> kPageCaptions = {
    "Latest Results",
    "Standings",
    "Team Rosters",
    "League Leaders",
    "Team Scoring",
    "Injury Report",
    "Financial Reports",
    "Team Prospects",
    "Schedule",
    "Team Lines",
    "Individual Leaders",
    "Waivers",
    "Team Statistics",
    "Player Vitals",
    "Coach Ratings",
    "Transactions",
    "General Managers Page",
};

// index is the slot in chkSim_ and form.Sim, not the position on screen. That is why the table
// below can show slot 8 third while slot 2 comes fourth. An empty tip means the box gets no
// tooltip.
struct SimBox {
    std::size_t index;
    const char* caption;
    const char* tip;
};
// Top to bottom.
const std::array<SimBox, kSimSwitches> kSimBoxes = {{
    {0, "Injuries",
     "Simulator marks players unavailable for sustained periods for injuries occurring during "
     "game play."},
    {1, "Active Farm League",
     "Farm teams play games with boxscores attached to major league team boxscores."},
    {8, "Farm Streak/Slump",
     "Farm Players experience hot and cold streaks during the season of play."},
    {2, "Suspensions",
     "Simulator marks players unavailable for suspendable offences during game play."},
    {3, "Streak/Slump", "Players experience hot and cold streaks during the season of play."},
    {4, "Experience/Leadership",
     "Pl;ayers experience and leadership affect the outcome of game play."},
    {5, "Coach Affects Play", "Team coach ratings affect the outcome of game scores."},
    {6, "Money", "Financial management features are enabled."},
    {7, "Waivers", "Waiver rules apply to teams for promotion and demotion to minor leagues."},
    {9, "Rule 89(b) Shoot-Out", ""},
}};

// A caption's position is the slider's slot, which is also its slot in form.Levels.
const std::array<const char*, kLevels> kLevelCaptions = {"Shots", "Goals", "Penalties/Suspensions",
                                                         "Finances", "Injuries"};
// A caption's position is the PointSystem value stored in the form and handed to
// ChoosePointSystem.
const std::array<const char*, kPointSystems> kPointCaptions = {
    "Classic:  2-0-1-2-0", "Modern: 2-0-1-2-1", "American:  2-0-0-2-0", "Swedish:   3-0-1-2-1"};
// A caption's position is the PlayoffSize value stored in the form.
const std::array<const char*, kPlayoffSizes> kSizeCaptions = {"Top 16 Teams", "Top 8 Teams",
                                                              "Top 4 Teams"};

// Builds an indexed object name by appending the decimal index, so Name("Check", 3) gives
// "Check3".
QString Name(const char* name, std::size_t index) {
    return QString::fromLatin1(name) + QString::number(index);
}

// No validator is set, so any text can be typed. The value stays a string all the way into the
// form.
QLineEdit* NumberBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(80);
    return box;
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

// The steps run in a fixed order: read the lines folder, open the form, build every tab, then fill
// the controls. Show touches controls on every page, so it can only run once all the Build
// functions are done.
Options::Options(LeagueState& state, platform::Ui& ui, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui) {
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options"));
    // Keeps just a title and a close box, so the only ways out are Exit and reject.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    LinesDirectoryRead folder = OpenLinesDirectory(state_.AppDir);
    // A failed read of the lines folder is reported, but the window still opens. value_or then
    // passes an empty folder to OpenOptionsForm.
    if (!folder.error.empty()) ui_.MessageBox(folder.error, "Options", platform::MsgIcon::Critical);
    // opened_ keeps the form as loaded. Form() starts from this copy, so fields with no control on
    // the window are saved unchanged.
    opened_ = OpenOptionsForm(state_.League, folder.folder.value_or(""));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(BuildGeneral(), QStringLiteral("&General"));
    tabs_->addTab(BuildOutput(), QStringLiteral("&Output"));
    tabs_->addTab(BuildPlayoffs(), QStringLiteral("&Playoffs"));
    tabs_->addTab(BuildFiles(), QStringLiteral("&Files"));
    tabs_->addTab(BuildSimulator(), QStringLiteral("&Simulator"));
    tabs_->addTab(BuildTransactions(), QStringLiteral("&Transactions"));
    auto* cmdApply = new QPushButton(QStringLiteral("Exit"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    connect(cmdApply, &QPushButton::clicked, this, &Options::Exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdApply);
    layout->addLayout(buttons);

    // setChecked does not emit clicked, so the check and radio handlers stay quiet here. Slider
    // valueChanged and draft-rounds textChanged do fire, which means DraftRoundsChanged can
    // already warn and correct during this call.
    Show(opened_);
    tabs_->setCurrentIndex(kSimulatorTab);
    // Filling the folder box counts as a change, so the window holds changes from the start.
    optionsChanged_ = true;
}

QWidget* Options::BuildGeneral() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    txtYear_ = NumberBox("txtYear");
    form->addRow(QStringLiteral("Current Year"), txtYear_);
    return page;
}

QWidget* Options::BuildOutput() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // slot indexes header_ and footer_, while number is the page handed to EditPageFile. They are
    // equal for ordinary pages and differ only for boxscores. number is captured by value, so each
    // button edits its own page.
    auto pair = [&](std::size_t slot, int number, int row, int column) {
        header_[slot] = new QPushButton(QStringLiteral("HDR"));
        header_[slot]->setObjectName(Name("cmdHeader", number));
        footer_[slot] = new QPushButton(QStringLiteral("FTR"));
        footer_[slot]->setObjectName(Name("cmdFooter", number));
        connect(header_[slot], &QPushButton::clicked, this,
                [this, number] { EditPageFile(number, true); });
        connect(footer_[slot], &QPushButton::clicked, this,
                [this, number] { EditPageFile(number, false); });
        grid->addWidget(header_[slot], row, column + 1);
        grid->addWidget(footer_[slot], row, column + 2);
    };
    for (std::size_t i = 0; i < kPageBoxes; ++i) {
        // Pages 0 to 8 fill rows 0 to 8 of column 0, and the rest restart at row 0 of column 3.
        // For example, i = 12 lands on row 3, column 3, with its HDR button in column 4 and its
        // FTR button in column 5.
        const int row = static_cast<int>(i < 9 ? i : i - 9);
        const int column = i < 9 ? 0 : 3;
        check_[i] = new QCheckBox(QString::fromLatin1(kPageCaptions[i]));
        check_[i]->setObjectName(Name("Check", i));
        connect(check_[i], &QCheckBox::clicked, this,
                [this, i] { PageClicked(static_cast<int>(i)); });
        grid->addWidget(check_[i], row, column);
        pair(i, static_cast<int>(i), row, column);
    }
    // The last listed caption, i = 16, sits on row 7 of the right column, which leaves row 8 free
    // for Boxscores.
    grid->addWidget(new QLabel(QStringLiteral("Boxscores")), 8, 3);
    // The boxscore pair has no check box. Show and PageClicked only loop over the first kPageBoxes
    // slots, so these two buttons are never disabled.
    pair(kPageBoxes, kBoxScorePage, 8, 3);
    checkAuto_ = new QCheckBox(QStringLiteral("Auto Output"));
    checkAuto_->setObjectName(QStringLiteral("checkAuto"));
    connect(checkAuto_, &QCheckBox::clicked, this, &Options::MarkChanged);
    // Spans the three columns of the left block.
    grid->addWidget(checkAuto_, 9, 0, 1, 3);
    return page;
}

// The tree and the playoff size are two choices, each with its own frame, so that the one chosen
// button of each is not taken for two choices of one.
QWidget* Options::BuildPlayoffs() {
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("Playoffs"));
    auto* choices = new QVBoxLayout(frame);
    auto* treeFrame = new QGroupBox(QStringLiteral("Playoff Tree"));
    treeFrame->setObjectName(QStringLiteral("fraTree"));
    auto* column = new QVBoxLayout(treeFrame);
    // One exclusive group per frame. The conference button is the only member of its group, so
    // once checked it cannot be unchecked by clicking it.
    auto* tree = new QButtonGroup(treeFrame);
    treeByConference_ = new QRadioButton(QStringLiteral("Playoff Tree Determined by Conference"));
    treeByConference_->setObjectName(QStringLiteral("Option30"));
    treeByConference_->setChecked(true);
    tree->addButton(treeByConference_);
    // option4_ is read when the button is clicked, which is after the loop below has built it.
    // Choosing this tree turns seeding back on and selects "Top 8 Teams", slot 1.
    connect(treeByConference_, &QRadioButton::clicked, this, [this] {
        check3_->setEnabled(true);
        option4_[1]->setChecked(true);
        MarkChanged();
    });
    column->addWidget(treeByConference_);
    check3_ = new QCheckBox(QStringLiteral("Seed Division Leaders"));
    check3_->setObjectName(QStringLiteral("Check3"));
    connect(check3_, &QCheckBox::clicked, this, &Options::MarkChanged);
    column->addWidget(check3_);
    choices->addWidget(treeFrame);
    auto* sizeFrame = new QGroupBox(QStringLiteral("Playoff Teams"));
    sizeFrame->setObjectName(QStringLiteral("fraSize"));
    auto* sizeColumn = new QVBoxLayout(sizeFrame);
    auto* sizes = new QButtonGroup(sizeFrame);
    for (int i = 0; i < kPlayoffSizes; ++i) {
        option4_[i] = new QRadioButton(QString::fromLatin1(kSizeCaptions[i]));
        option4_[i]->setObjectName(Name("Option4", i));
        sizes->addButton(option4_[i]);
        connect(option4_[i], &QRadioButton::clicked, this, &Options::MarkChanged);
        sizeColumn->addWidget(option4_[i]);
    }
    choices->addWidget(sizeFrame);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

QWidget* Options::BuildFiles() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    linesFolder_ = new QLineEdit;
    linesFolder_->setObjectName(QStringLiteral("Text15"));
    linesFolder_->setMinimumWidth(320);
    form->addRow(QStringLiteral("Lines Directory"), linesFolder_);
    return page;
}

QWidget* Options::BuildSimulator() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    auto* boxes = new QVBoxLayout;
    // Slots are filled by box.index, not by loop position. Each slot from 0 to 9 appears once in
    // kSimBoxes, so every chkSim_ entry is set before Show reads them.
    for (const SimBox& box : kSimBoxes) {
        QCheckBox* check = new QCheckBox(QString::fromLatin1(box.caption));
        check->setObjectName(Name("chkSim", box.index));
        // Tests the first character, so a tip that is an empty string adds no tooltip (as for the
        // shoot-out box).
        if (box.tip[0] != '\0') check->setToolTip(QString::fromLatin1(box.tip));
        connect(check, &QCheckBox::clicked, this, &Options::MarkChanged);
        chkSim_[box.index] = check;
        boxes->addWidget(check);
    }
    boxes->addStretch();
    columns->addLayout(boxes);

    auto* right = new QVBoxLayout;
    auto* sliders = new QGridLayout;
    for (std::size_t i = 0; i < kLevels; ++i) {
        slider_[i] = new QSlider(Qt::Horizontal);
        slider_[i]->setObjectName(Name("Slider", i));
        // valueChanged fires on every step while dragging, and also when Show sets the loaded
        // value, so each of these marks the window changed.
        slider_[i]->setRange(0, kMaxLevel);
        slider_[i]->setTickPosition(QSlider::TicksBelow);
        connect(slider_[i], &QSlider::valueChanged, this, &Options::MarkChanged);
        const int row = static_cast<int>(i);
        sliders->addWidget(new QLabel(QString::fromLatin1(kLevelCaptions[i])), row, 0);
        sliders->addWidget(new QLabel(QStringLiteral("-")), row, 1);
        sliders->addWidget(slider_[i], row, 2);
        sliders->addWidget(new QLabel(QStringLiteral("+")), row, 3);
    }
    right->addLayout(sliders);
    auto* points = new QGroupBox(QStringLiteral("Point System"));
    auto* pointColumn = new QVBoxLayout(points);
    pointColumn->addWidget(new QLabel(QStringLiteral("Points as awarded for W-L-T-OTW-OTL:")));
    auto* group = new QButtonGroup(points);
    for (int i = 0; i < kPointSystems; ++i) {
        optPointSystem_[i] = new QRadioButton(QString::fromLatin1(kPointCaptions[i]));
        optPointSystem_[i]->setObjectName(Name("optPointSystem", i));
        group->addButton(optPointSystem_[i]);
        // Unlike the other radios, this runs PointSystemChosen, which can change the shoot-out box
        // as well as marking the window changed.
        connect(optPointSystem_[i], &QRadioButton::clicked, this,
                [this, i] { PointSystemChosen(i); });
        pointColumn->addWidget(optPointSystem_[i]);
    }
    right->addWidget(points);
    right->addStretch();
    columns->addLayout(right);
    return page;
}

QWidget* Options::BuildTransactions() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto heading = [](const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    txtDraftRounds_ = NumberBox("txtDraftRounds");
    connect(txtDraftRounds_, &QLineEdit::textChanged, this, &Options::DraftRoundsChanged);
    chkLottery_ = new QCheckBox(QStringLiteral("Lottery"));
    chkLottery_->setObjectName(QStringLiteral("chkLottery"));
    txtUnresAge_ = NumberBox("txtUnresAge");
    txtMinGP_ = NumberBox("txtMinGP");
    txtAgeExempt_ = NumberBox("txtAgeExempt");
    txt2Way_ = NumberBox("txt2Way");
    txtDeadline_ = NumberBox("txtDeadline");
    int row = 0;
    // row is captured by reference, so each line takes the next grid row after any heading placed
    // above it.
    auto line = [&](const char* caption, QWidget* box, const char* after) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        grid->addWidget(box, row, 1);
        if (after != nullptr) grid->addWidget(new QLabel(QString::fromLatin1(after)), row, 2);
        ++row;
    };
    grid->addWidget(heading("DRAFT"), row++, 0);
    line("Draft Rounds", txtDraftRounds_, nullptr);
    grid->addWidget(chkLottery_, row++, 1);
    grid->addWidget(heading("FREE AGENTS"), row++, 0);
    line("Unrestricted Age", txtUnresAge_, nullptr);
    grid->addWidget(heading("WAIVERS"), row++, 0);
    line("Minimum GP", txtMinGP_, nullptr);
    line("Age Exemption", txtAgeExempt_, nullptr);
    line("2-way Con After", txt2Way_, "GP");
    grid->addWidget(heading("TRADES"), row++, 0);
    line("Trade Deadline", txtDeadline_, "% GP");
    // Pushes all rows to the top and the spare width to the right of column 2.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// form.PlayoffSize must lie in 0..kPlayoffSizes-1 and form.PointSystem in 0..kPointSystems-1,
// because both are used directly as array indexes.
void Options::Show(const OptionsForm& form) {
    check3_->setChecked(form.SeedDivisionLeaders);
    for (std::size_t i = 0; i < kPageBoxes; ++i) {
        check_[i]->setChecked(form.Pages[i]);
        header_[i]->setEnabled(form.Pages[i]);
        footer_[i]->setEnabled(form.Pages[i]);
    }
    checkAuto_->setChecked(form.AutoOutput);
    for (std::size_t i = 0; i < kLevels; ++i) slider_[i]->setValue(form.Levels[i]);
    linesFolder_->setText(QString::fromStdString(form.LinesFolder));
    chkLottery_->setChecked(form.Lottery);
    txtDraftRounds_->setText(QString::fromStdString(form.DraftRounds));
    for (std::size_t i = 0; i < kSimSwitches; ++i) chkSim_[i]->setChecked(form.Sim[i]);
    // The shoot-out box's enabled state is kept apart from its checked state, and Form reads both
    // back.
    chkSim_[kShootoutBox]->setEnabled(form.ShootoutEnabled);
    txtDeadline_->setText(QString::fromStdString(form.Deadline));
    txtUnresAge_->setText(QString::fromStdString(form.UnrestrictedAge));
    txt2Way_->setText(QString::fromStdString(form.TwoWay));
    txtMinGP_->setText(QString::fromStdString(form.MinGP));
    txtAgeExempt_->setText(QString::fromStdString(form.AgeExempt));
    txtYear_->setText(QString::fromStdString(form.Year));
    option4_[form.PlayoffSize]->setChecked(true);
    optPointSystem_[form.PointSystem]->setChecked(true);
}

// If no radio in a group is checked, the loop leaves the loaded value from opened_ in place. If
// more than one were checked, the last one would win.
OptionsForm Options::Form() const {
    OptionsForm form = opened_;
    form.Year = Text(txtYear_);
    for (std::size_t i = 0; i < kPageBoxes; ++i) form.Pages[i] = check_[i]->isChecked();
    form.AutoOutput = checkAuto_->isChecked();
    form.SeedDivisionLeaders = check3_->isChecked();
    for (int i = 0; i < kPlayoffSizes; ++i)
        if (option4_[i]->isChecked()) form.PlayoffSize = i;
    form.LinesFolder = linesFolder_->text().toStdString();
    for (std::size_t i = 0; i < kSimSwitches; ++i) form.Sim[i] = chkSim_[i]->isChecked();
    // ShootoutEnabled is read back from the box's enabled state, so whatever Show or
    // PointSystemChosen set is what gets stored.
    form.ShootoutEnabled = chkSim_[kShootoutBox]->isEnabled();
    for (std::size_t i = 0; i < kLevels; ++i) form.Levels[i] = slider_[i]->value();
    for (int i = 0; i < kPointSystems; ++i)
        if (optPointSystem_[i]->isChecked()) form.PointSystem = i;
    form.DraftRounds = Text(txtDraftRounds_);
    form.Lottery = chkLottery_->isChecked();
    form.UnrestrictedAge = Text(txtUnresAge_);
    form.MinGP = Text(txtMinGP_);
    form.AgeExempt = Text(txtAgeExempt_);
    form.TwoWay = Text(txt2Way_);
    form.Deadline = Text(txtDeadline_);
    return form;
}

// A page's HDR and FTR buttons are usable only while its box is ticked. The click signal only
// fires for user clicks, so Show sets the same state itself.
void Options::PageClicked(int page) {
    const bool on = check_[page]->isChecked();
    header_[page]->setEnabled(on);
    footer_[page]->setEnabled(on);
    MarkChanged();
}

// Builds the whole form from the current controls and lets ChoosePointSystem adjust it. Only the
// shoot-out box's checked and enabled state is copied back to the window.
void Options::PointSystemChosen(int system) {
    OptionsForm form = Form();
    ChoosePointSystem(form, system);
    chkSim_[kShootoutBox]->setChecked(form.Sim[kShootoutBox]);
    chkSim_[kShootoutBox]->setEnabled(form.ShootoutEnabled);
    MarkChanged();
}

// Runs on every textChanged, including Show's setText. An empty optional means the text is
// accepted as typed.
void Options::DraftRoundsChanged() {
    std::optional<std::string> corrected =
        DraftRoundsCorrection(Text(txtDraftRounds_), state_.League.NumTeams);
    if (!corrected) return;
    // \r serves as the line break in the message text.
    ui_.MessageBox(
        "You can only draft a maximum of 255 players\rper draft or maximum 9 draft "
        "rounds.",
        "Options", platform::MsgIcon::Exclamation, platform::MsgButtons::OK);
    // setText emits textChanged again, so the handler also runs on the corrected text.
    txtDraftRounds_->setText(QString::fromStdString(*corrected));
}

void Options::EditPageFile(int number, bool header) {
    // Picks the header or footer file of the page number bound to the clicked button, and opens it
    // for editing with this window as the parent.
    UserInput::EditFile(header ? HeaderFile(state_, number) : FooterFile(state_, number), ui_,
                        this);
}

// Saves the full form built from the controls. On failure optionsChanged_ stays set, so closing
// the window will ask again.
bool Options::Store() {
    FileResult stored = SaveOptions(state_, Form());
    if (!stored) {
        ui_.MessageBox(stored.Message() + "\rThe options were not stored.", "Options",
                       platform::MsgIcon::Critical);
        return false;
    }
    optionsChanged_ = false;
    return true;
}

// The window stays open when storing fails.
void Options::Exit() {
    if (Store()) accept();
}

// Escape and the close box end up here. With no changes pending the window closes without asking.
void Options::reject() {
    if (optionsChanged_) {
        const platform::MsgResult answer =
            ui_.MessageBox("Keep Changes?", "Keep Changes", platform::MsgIcon::Question,
                           platform::MsgButtons::YesNo);
        // Yes with a failed store keeps the window open. No throws away the changes and closes.
        if (answer == platform::MsgResult::Yes && !Store()) return;
    }
    QDialog::reject();
}

}  // namespace tvk::core::ui

// The schedule maker window. It reads its boxes, calls the schedule logic and shows the result;
// the working tables of a run are its members.
#include "schedule/ui/Schedule.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/LeagueState.h"
#include "platform/Text.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "schedule/Alignment.h"

namespace tvk::schedule {

namespace {

constexpr int kMostGamesPerTeam = 110;

const char* const kMinimumsTip =
    "These parameters govern the minimum number of matchups between teams, based on thier "
    "division and and conference alignment.";
const char* const kVarianceTip =
    "These parameters govern how the random nature of the schedule is governed. The tighter they "
    "are the less probability a schedule will be generated quickly. If these are too tight it "
    "could fail.";
const char* const kSpreadTip = "These are mid-season spreads between team schedules.";

}  // namespace

Schedule::Schedule(const MakerContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Schedule"));
    setWindowTitle(QStringLiteral("Create Schedule"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // With this attribute, closing the window by Exit, by the title bar or after a complete run
    // also deletes it, so nothing may use the object after close().
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWindow();
    LoadSettings();
}

Schedule::Setting Schedule::AddSetting(QGridLayout* grid, int row, const QString& label,
                                       const QString& tooltip, const QString& boxName,
                                       const QString& barName, int step) {
    auto* caption = new QLabel(label);
    caption->setToolTip(tooltip);
    Setting s;
    s.box = new QLineEdit;
    s.box->setObjectName(boxName);
    // Example: Intra-division starts with its bar on -6, so its box shows 6.
    s.box->setReadOnly(true);  // only the bar changes the number
    s.box->setFixedWidth(44);
    s.box->setAlignment(Qt::AlignRight);
    s.bar = new QScrollBar(Qt::Vertical);
    s.bar->setObjectName(barName);
    // Each setting's step is fixed here: 2 for the four match-up and games-per-team settings, 1
    // for the rest. The page step is 1 for every bar.
    s.bar->setSingleStep(step);
    s.bar->setPageStep(1);
    // The bar is sized to the height of its box.
    s.bar->setFixedSize(17, s.box->sizeHint().height());
    grid->addWidget(caption, row, 0);
    grid->addWidget(s.box, row, 1);
    grid->addWidget(s.bar, row, 2);
    // The pointer is copied out because `s` is a local that is returned by value; the lambda must
    // not capture it.
    QLineEdit* box = s.box;
    connect(s.bar, &QScrollBar::valueChanged, box,
            [box](int value) { box->setText(QString::number(-value)); });
    return s;
}

// The bar's value is the negated number, so that the up arrow raises the number.
void Schedule::SetRange(const Setting& s, int low, int high, int value) {
    // An earlier CalcMinGames may have turned the Total GP/Team bar upside down, so every new
    // range first restores the normal look.
    s.bar->setInvertedAppearance(false);
    s.bar->setRange(-high, -low);
    // setValue clamps into the new range. Reading the value back gives the number that was
    // actually kept, so the box shows it even when the value is unchanged and valueChanged is not
    // emitted.
    s.bar->setValue(-value);
    s.box->setText(QString::number(-s.bar->value()));
}

void Schedule::BuildWindow() {
    auto* minimums = new QGroupBox(QStringLiteral("Schedule Minimums"));
    minimums->setToolTip(QString::fromUtf8(kMinimumsTip));
    auto* minimumsGrid = new QGridLayout(minimums);
    vsDiv_ = AddSetting(minimumsGrid, 0, QStringLiteral("Intra-division"),
                        QStringLiteral("Minimum number of games division rivals play."),
                        QStringLiteral("vsDiv"), QStringLiteral("VScroll10"), 2);
    vsConf_ = AddSetting(minimumsGrid, 1, QStringLiteral("Inter-division"),
                         QStringLiteral("Minimum number of games a team should play teams in same "
                                        "conference but other divisions."),
                         QStringLiteral("vsConf"), QStringLiteral("VScroll11"), 2);
    vsLg_ = AddSetting(minimumsGrid, 2, QStringLiteral("Inter-conference"),
                       QStringLiteral("Minimum number of games team should play teams in the "
                                      "other conference."),
                       QStringLiteral("vsLg"), QStringLiteral("VScroll12"), 2);
    gpTeam_ = AddSetting(minimumsGrid, 3, QStringLiteral("Total GP/Team"),
                         QStringLiteral("Maximum number of games each team will play. Teams with "
                                        "fewer than this number of games by calculation  of "
                                        "factors above will be topped up to this number."),
                         QStringLiteral("GPTeam"), QStringLiteral("VScroll22"), 2);

    auto* variance = new QGroupBox(QStringLiteral("In-season Variance"));
    variance->setToolTip(QString::fromUtf8(kVarianceTip));
    auto* varianceGrid = new QGridLayout(variance);
    gpDay_ = AddSetting(varianceGrid, 0, QStringLiteral("GP/Day Target"),
                        QStringLiteral("Average number of games per schedule game day desired."),
                        QStringLiteral("GPDay"), QStringLiteral("VScroll20"), 1);
    variance_ = AddSetting(
        varianceGrid, 1, QStringLiteral("GP/Day Variance"),
        QStringLiteral("Amount of variance from the above number of games per day should be "
                       "allowed (ie: target of 8 with variance of 6 means between 2 and 14 games "
                       "per schedule day)."),
        QStringLiteral("Variance"), QStringLiteral("VScroll21"), 1);

    auto* spread = new QGroupBox(QStringLiteral("Season hi-low spread"));
    spread->setToolTip(QString::fromUtf8(kSpreadTip));
    auto* spreadGrid = new QGridLayout(spread);
    totalGp_ = AddSetting(spreadGrid, 0, QStringLiteral("Total GP"),
                          QStringLiteral("The widest spread between the team with the most games "
                                         "and the team with the fewest at any point in the "
                                         "schedule."),
                          QStringLiteral("txtVarTotalGP"), QStringLiteral("VScroll23"), 1);
    homeGp_ = AddSetting(spreadGrid, 1, QStringLiteral("Home GP"),
                         QStringLiteral("The widest spread between the team with the most home "
                                        "games and the team with the fewest at any point in the "
                                        "schedule."),
                         QStringLiteral("txtVarHomeGP"), QStringLiteral("VScroll24"), 1);

    chkExhibition_ = new QCheckBox(QStringLiteral("Exhibition Schedule"));
    chkExhibition_->setObjectName(QStringLiteral("chkExhibition"));
    chkExhibition_->setToolTip(
        QStringLiteral("If this is clicked, only exhibition games will be played - no playoffs."));
    cmdNewSchedule_ = new QPushButton(QStringLiteral("Make Schedule"));
    cmdNewSchedule_->setObjectName(QStringLiteral("cmdNewSchedule"));
    cmdNewSchedule_->setToolTip(
        QStringLiteral("Attempt to generate a schedule based on the above paramters."));
    cmdExit_ = new QPushButton(QStringLiteral("Exit"));
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));

    auto* left = new QVBoxLayout;
    left->addWidget(minimums);
    left->addWidget(chkExhibition_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(variance);
    right->addWidget(spread);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNewSchedule_);
    buttons->addStretch();
    buttons->addWidget(cmdExit_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(buttons);
    // The window keeps the size its layout asks for and cannot be resized.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Each change of a match-up count recomputes the minimum games per team. loading_ stays true
    // until LoadSettings has set every range, so the setup is not recomputed once per count.
    for (const Setting* s : {&vsDiv_, &vsConf_, &vsLg_})
        connect(s->box, &QLineEdit::textChanged, this, [this] {
            if (!loading_) CalcMinGames();
        });
    QScrollBar* totalBar = totalGp_.bar;
    // This keeps the Total GP bar on the number in its box. When the value equals the bar's own,
    // setValue emits nothing, so the box and bar do not call each other in a loop.
    connect(totalGp_.box, &QLineEdit::textChanged, totalBar,
            [totalBar](const QString& text) { totalBar->setValue(-text.toInt()); });
    QScrollBar* gpTeamBar = gpTeam_.bar;
    // Only the Total GP/Team bar gets reversed steps, and ReverseSteps does nothing unless that
    // bar is shown upside down.
    connect(gpTeamBar, &QScrollBar::actionTriggered, this,
            [gpTeamBar](int action) { ReverseSteps(gpTeamBar, action); });
    // clicked fires only on a user click. The setChecked(false) in LoadSettings therefore leaves
    // League.ExhibitionSchedule untouched.
    connect(chkExhibition_, &QCheckBox::clicked, this, &Schedule::ExhibitionClicked);
    connect(cmdNewSchedule_, &QPushButton::clicked, this, &Schedule::MakeScheduleClicked);
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::close);
}

// Every opening starts from these values, computed from the league as it is now. The minimum
// games per team is computed once, at the end, rather than for each count as it is set.
void Schedule::LoadSettings() {
    const int n = ctx_.State.League.NumTeams;
    // Kept for LastTeamIndex(), taken from the team count at the time the window opens.
    lastTeamIndex_ = n - 1;
    SetRange(vsDiv_, 2, 16, 6);
    SetRange(vsConf_, 0, 10, 2);
    SetRange(vsLg_, 0, 10, 2);
    // A day's target is read as an unsigned number, so it starts at 0 for leagues of 8 or 9.
    SetRange(gpDay_, std::max(0, n / 10 - 1), n / 2 - 1, n / 5);
    // Example with 20 teams: GP/Day Target runs 1 to 9 starting at 4, and GP/Day Variance runs 0
    // to 9 starting at 5.
    SetRange(variance_, 0, n / 2 - 1, n / 4);
    SetRange(totalGp_, 2, 10, 5);
    SetRange(homeGp_, 2, 10, 4);
    chkExhibition_->setChecked(false);
    loading_ = false;
    CalcMinGames();
}

int Schedule::Number(const Setting& s) const {
    // The box text is what the bar last wrote, read back through the league text conversion.
    return static_cast<int>(platform::ReadNumber(platform::LeagueText(s.box->text())));
}

void Schedule::CalcMinGames() {
    const MatchupCounts counts{Number(vsDiv_), Number(vsConf_), Number(vsLg_)};
    // The counts are read from the boxes, not from the bars.
    const std::optional<int> minimum = schedule::CalcMinGames(AlignmentOf(ctx_.State), counts);
    // An empty result brings up the message about assigning divisions, and Total GP/Team keeps its
    // previous range and number.
    if (!minimum) {
        ctx_.Ui.MessageBox("Assign all teams to divisions first", "Make Schedule",
                           platform::MsgIcon::Critical, platform::MsgButtons::OK);
        return;
    }
    if (*minimum <= kMostGamesPerTeam) {
        // Example: a minimum of 82 gives Total GP/Team a range of 82 to 110, starting at 82.
        SetRange(gpTeam_, *minimum, kMostGamesPerTeam, *minimum);
        return;
    }
    // Above the usual most the bar runs from the minimum down to 110: its up arrow lowers the
    // number (see ReverseSteps).
    SetRange(gpTeam_, kMostGamesPerTeam, *minimum, *minimum);
    gpTeam_.bar->setInvertedAppearance(true);
}

// A bar shown upside down moves the other way on every step, arrows and page steps alike.
void Schedule::ReverseSteps(QScrollBar* bar, int action) {
    if (!bar->invertedAppearance()) return;
    int move = 0;
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            move = -bar->singleStep();
            break;
        case QAbstractSlider::SliderSingleStepSub:
            move = bar->singleStep();
            break;
        case QAbstractSlider::SliderPageStepAdd:
            move = -bar->pageStep();
            break;
        case QAbstractSlider::SliderPageStepSub:
            move = bar->pageStep();
            break;
        default:
            return;
    }
    // On actionTriggered Qt has already moved the slider position but not yet the value.
    // Recomputing from value() replaces that move with one in the opposite direction. Example: at
    // -118 with step 2, an add action lands on -120 instead of -116.
    bar->setSliderPosition(bar->value() + move);
}

void Schedule::ExhibitionClicked(bool checked) {
    ctx_.State.League.ExhibitionSchedule = core::ToBool16(checked);
}

void Schedule::MakeScheduleClicked() {
    MakerSettings settings;
    settings.Counts = {Number(vsDiv_), Number(vsConf_), Number(vsLg_)};
    // Games per team is passed as the box text, not as a number.
    settings.GamesPerTeamText = platform::LeagueText(gpTeam_.box->text());
    settings.DayTarget = Number(gpDay_);
    settings.Variance = Number(variance_);
    // tables_ belongs to the window, so each run works in the same member tables. A run that does
    // not complete leaves the window open and brings it back to the front.
    if (MakeSchedule(ctx_, settings, tables_) == RunResult::Complete) {
        close();
        return;
    }
    activateWindow();
}

}  // namespace tvk::schedule

// The player card and its status editor driven offscreen: the goalie's card, the statistics
// without shots, jersey numbers, the limits of every edit, the farm salary, injuries and
// suspensions, release with kept edits, and the edition that edits nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "TeamWindowFixture.h"
#include "core/LeagueCodes.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/PlayerInfo.h"

namespace tvk::team::ui {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched;

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::Player;
using testing::TeamWindowFixture;

// Fixture that owns one PlayerInfo card. Open can be called again for the same place after an
// exit, which builds a new card over the edited buffer.
struct CardTest : TeamWindowFixture {
    std::unique_ptr<PlayerInfo> card;

    // The card receives only state and ui, so the place reaches it through CurrentPlayer, which
    // has to be set before construction.
    PlayerInfo& Open(std::uint8_t place) {
        state.CurrentPlayer = place;
        card = std::make_unique<PlayerInfo>(state, ui);
        card->show();
        return *card;
    }
    ClickLabel* Label(const QString& name) { return Child<ClickLabel>(card.get(), name); }
    QString Text(const QString& name) { return Label(name)->text(); }
    // Sends the press and the release as separate events carrying the given button. In these tests
    // the left button steps values up, and the right and middle buttons step them down.
    void Press(const QString& name, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(Label(name), button);
        QTest::mouseRelease(Label(name), button);
    }
    // Closes the card, keeping the edits when asked.
    void ExitKeeping() {
        // The question has to be queued before the click that raises it; AllAnswered then confirms
        // that it was actually asked.
        ui.ExpectMessage("Keep Changes?", MsgResult::Yes);
        Click(card.get(), "Command1");
        EXPECT_TRUE(ui.AllAnswered());
    }
    // Collects all thirteen heading labels, lblStatHead(0) to lblStatHead(12), in order.
    QStringList Headings() {
        QStringList all;
        for (int i = 0; i < 13; ++i)
            all << Child<QLabel>(card.get(), QString("lblStatHead(%1)").arg(i))->text();
        return all;
    }
    bool StatShown(int i) { return Label(QString("lblStat(%1)").arg(i))->isVisible(); }
};

// The goalie card uses goalie headings and figures. GAA is 25 * 60 / 600 = 2.50 and Sv% is (300 -
// 25) / 300 = 0.9167, shown as 0.917. Defence 40 and Scoring 30 display as N/A but must survive an
// unrelated save.
TEST(PlayerCard, AGoaliesCardShowsHisFiguresAndKeepsHisSkaterSkills) {
    CardTest f;
    core::PlayerRec g = Player("Net Minder", kGoalie, 70, kDressed);
    g.Defence = 40;
    g.Scoring = 30;
    g.GP = 12;
    core::GoalieWins(g) = 7;
    core::GoalieLosses(g) = 4;
    core::GoalieTies(g) = 1;
    core::GoalsAgainst(g) = 25;
    core::GoalieMinutes(g) = 600;
    core::ShotsAgainst(g) = 300;
    core::GoaliePIM(g) = 2;
    g.Assists = 1;
    core::Shutouts(g) = 3;
    const std::uint8_t place = f.roster.Add(g);
    f.Open(place);

    EXPECT_EQ(f.Headings(), (QStringList{"GP", "W", "L", "T", "GA", "GAA", "PIM", "As", "SO", "",
                                         "Shots", "Sv%", "Hits"}));
    QStringList values;
    for (int i = 0; i < 12; ++i) values << f.Text(QString("lblStat(%1)").arg(i));
    EXPECT_EQ(values,
              (QStringList{"12", "7", "4", "1", "25", "2.50", "2", "1", "3", "", "300", "0.917"}));
    // Heading 9 is blank, and its value and the Hits column (12) are hidden for a goalie.
    EXPECT_FALSE(f.StatShown(9));
    EXPECT_FALSE(f.StatShown(12));
    EXPECT_FALSE(Child<QLabel>(f.card.get(), "lblStatHead(12)")->isVisible());
    EXPECT_EQ(f.Text("lblSkill(9)"), "N/A");
    EXPECT_EQ(f.Text("lblSkill(10)"), "N/A");

    // A left press raises the age by one; the value is 29 here, against 27 after the right press
    // in the release test.
    f.Press("lblAge");
    f.ExitKeeping();
    const core::PlayerRec& saved = f.state.RosterBuffer[0][place];
    EXPECT_EQ(saved.Defence, 40);
    EXPECT_EQ(saved.Scoring, 30);
    EXPECT_EQ(saved.Age, 29);
    // Stored reads the saved roster, so Keep writes the team file and not only the buffer.
    EXPECT_EQ(f.Stored()[place].Defence, 40);  // the team was saved
}

// Covers divisions with a zero divisor. With no minutes, GAA shows "0". With no shots against, Sv%
// shows "N/A", while 10 shots and 2 goals give 8 / 10 = 0.800. A skater's Sh% is 2 / 8 = 25.0, or
// "0.0" with no shots.
TEST(PlayerCard, FiguresWithoutShots) {
    struct Case {
        std::uint8_t position;
        int shots, goals, minutes;
        const char* first;  // GAA, or a skater's Sh%
        const char* second;
    };
    const Case cases[] = {
        {kGoalie, 0, 0, 0, "0", "N/A"},     // no shots against
        {kGoalie, 10, 2, 0, "0", "0.800"},  // shots against but no minutes
        {kCentre, 0, 0, 0, "0.0", ""},      // a skater without a shot
        {kCentre, 8, 2, 0, "25.0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + std::to_string(c.shots));
        CardTest f;
        core::PlayerRec p = Player("Someone", c.position, 60, 100);
        p.Shots = static_cast<std::int16_t>(c.shots);
        // Goalie figures are set through the accessor functions, and skater goals through the
        // Goals field.
        if (c.position == kGoalie) {
            core::GoalsAgainst(p) = static_cast<std::int16_t>(c.goals);
            core::GoalieMinutes(p) = static_cast<std::int16_t>(c.minutes);
        } else {
            p.Goals = static_cast<std::uint8_t>(c.goals);
        }
        f.Open(f.roster.Add(p));
        if (c.position == kGoalie) {
            EXPECT_EQ(f.Text("lblStat(5)"), c.first);
            EXPECT_EQ(f.Text("lblStat(11)"), c.second);
        } else {
            EXPECT_EQ(f.Text("lblStat(11)"), c.first);
            EXPECT_EQ(f.Headings()[11], "Sh%");
        }
    }
}

// Numbers 13 and 14 are taken. A left press from 12 skips to 15, and 99 wraps to 1. A right press
// from 1 wraps to 99, and from 16 goes to 15. A middle press from 15 steps down past 14 and 13 to
// 12.
TEST(PlayerCard, JerseyNumbersSkipTheTakenOnesAndWrap) {
    struct Case {
        std::uint8_t from;
        Qt::MouseButton button;
        const char* to;
    };
    const Case cases[] = {{12, Qt::LeftButton, "15"},
                          {1, Qt::RightButton, "99"},
                          {99, Qt::LeftButton, "1"},
                          {16, Qt::RightButton, "15"},
                          {15, Qt::MiddleButton, "12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from));
        CardTest f;
        for (std::uint8_t n : {13, 14}) {
            core::PlayerRec other = Player("Other " + std::to_string(n), kCentre, 60);
            other.Number = n;
            f.roster.Add(other);
        }
        core::PlayerRec p = Player("Numbered", kCentre, 60);
        p.Number = c.from;
        f.Open(f.roster.Add(p));
        f.Press("lblNum", c.button);
        EXPECT_EQ(f.Text("lblNum"), c.to);
    }
}

// Pressed values stop at their limits: age 15 to 45, and height 66 to 84 inches, shown in feet and
// inches (84 is 7 ft 0). Typed values are clamped: contract 0 to 10, weight 130 to 255, ratings 25
// to 99. Halves show as typed but are stored as the even neighbour: 7.5 becomes 8 and 72.5 becomes
// 72.
TEST(PlayerCard, EveryEditStaysWithinItsLimits) {
    struct Case {
        const char* what;
        const char* label;
        Qt::MouseButton button;
        std::optional<std::string> typed;  // the input box's answer, for typed values
        const char* shown;
        // A pointer to a PlayerRec byte member lets one loop check any edited field.
        std::uint8_t core::PlayerRec::*field;
        int stored;
    };
    const Case cases[] = {
        {"age up at 45", "lblAge", Qt::LeftButton, {}, "45", &core::PlayerRec::Age, 45},
        {"age down at 15", "lblAge", Qt::RightButton, {}, "15", &core::PlayerRec::Age, 15},
        {"height up at 84",
         "lblHeight",
         Qt::LeftButton,
         {},
         "7 ft 0",
         &core::PlayerRec::Height,
         84},
        {"height down at 66",
         "lblHeight",
         Qt::RightButton,
         {},
         "5 ft 6",
         &core::PlayerRec::Height,
         66},
        {"contract 15", "lblContract", Qt::LeftButton, "15", "10", &core::PlayerRec::Contract, 10},
        {"contract -3", "lblContract", Qt::LeftButton, "-3", "0", &core::PlayerRec::Contract, 0},
        {"contract 7.5", "lblContract", Qt::LeftButton, "7.5", "7.5", &core::PlayerRec::Contract,
         8},
        {"weight 300", "lblWeight", Qt::LeftButton, "300", "255", &core::PlayerRec::Weight, 255},
        {"weight 100", "lblWeight", Qt::LeftButton, "100", "130", &core::PlayerRec::Weight, 130},
        {"rating 10", "lblSkill(0)", Qt::LeftButton, "10", "25", &core::PlayerRec::Intensity, 25},
        {"rating 120", "lblSkill(6)", Qt::LeftButton, "120", "99", &core::PlayerRec::Skating, 99},
        {"rating 72.5", "lblSkill(9)", Qt::LeftButton, "72.5", "72.5", &core::PlayerRec::Defence,
         72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CardTest f;
        core::PlayerRec p = Player("Limited", kDefenceman, 60, kScratched);
        // Starting at the limit in the pressed direction means one press tests the clamp. Typed
        // cases use the left button, so for them age and height start at the upper limits.
        p.Age = c.button == Qt::LeftButton ? 45 : 15;
        p.Height = c.button == Qt::LeftButton ? 84 : 66;
        p.Weight = 200;
        p.Contract = 3;
        const std::uint8_t place = f.roster.Add(p);
        f.Open(place);
        if (c.typed) f.ui.ExpectInput("", *c.typed);
        f.Press(c.label, c.button);
        EXPECT_EQ(f.Text(c.label).toStdString(), c.shown);
        f.ExitKeeping();
        // Checks the kept value in the working roster buffer.
        EXPECT_EQ(f.state.RosterBuffer[0][place].*c.field, c.stored);
    }
}

// Both an empty answer and a cancelled box (nullopt) leave the player untouched. Command1
// therefore asks no question, and the two input boxes are the only boxes recorded.
TEST(PlayerCard, AnEmptyAnswerChangesNothing) {
    CardTest f;
    f.Open(f.roster.Add(Player("Quiet", kCentre, 60)));
    f.ui.ExpectInput("Enter Player Weight", "");
    f.ui.ExpectInput("New Rating", std::nullopt);
    f.Press("lblWeight");
    f.Press("lblSkill(3)");
    Click(f.card.get(), "Command1");  // no question: nothing changed
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().size(), 2u);
}

// With TwoWayGP 50 and GP 10, status 0 shows 123,457 / 10 = 12,345.7 cut to 12,345, while status
// 100 shows the whole figure. Both keep the typed 123,457 in the buffer.
TEST(PlayerCard, AFarmPlayersSalaryIsShownInTenthsAndKeptWhole) {
    struct Case {
        std::uint8_t status;
        const char* shown;
    };
    const Case cases[] = {{0, "12,345"}, {100, "123,457"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CardTest f;
        f.state.League.TwoWayGP = 50;
        core::PlayerRec p = Player("Two Way", kCentre, 60, c.status);
        p.GP = 10;
        const std::uint8_t place = f.roster.Add(p);
        f.Open(place);
        f.ui.ExpectInput("Enter New Pro Salary", "123,457");
        f.Press("lblSalary");
        EXPECT_EQ(f.Text("lblSalary").toStdString(), c.shown);
        f.ExitKeeping();
        EXPECT_EQ(f.state.RosterBuffer[0][place].Salary, 123457);

        // Saving the card again, the salary untouched, keeps every dollar of it.
        f.Open(place);
        f.Press("lblHand");
        f.ExitKeeping();
        EXPECT_EQ(f.state.RosterBuffer[0][place].Salary, 123457);
    }
}

// Option 0 is Healthy, 3 is a three-week injury and 4 a one-month injury. A new injury sets
// condition 60, and healing from 4 restores 100. The suspension text is clamped to 0..255: 300
// becomes 255, and -4 becomes 0, shown as Healthy.
TEST(PlayerCard, TheStatusEditorSetsInjuryClassConditionAndSuspension) {
    struct Case {
        std::uint8_t status, condition;
        int option;
        const char* suspension;
        const char* sts;
        const char* con;
        std::uint8_t storedStatus, storedSuspension;
    };
    const Case cases[] = {
        {kDressed, 100, 3, "0", "Injured 3W", "60", core::MakeStatus(kDressed, 3), 0},
        {core::MakeStatus(kScratched, 4), 50, 0, "0", "Healthy", "100", kScratched, 0},
        {core::MakeStatus(kScratched, 4), 50, 4, "0", "Injured 1M", "50",
         core::MakeStatus(kScratched, 4), 0},  // the class as it was: condition kept
        {kScratched, 95, 0, "7", "Suspended 7 games", "95", kScratched, 7},
        {kScratched, 95, 0, "300", "Suspended 255 games", "95", kScratched, 255},
        {kScratched, 95, 0, "-4", "Healthy", "95", kScratched, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sts) + " from " + std::to_string(c.status));
        CardTest f;
        core::PlayerRec p = Player("Patient", kCentre, 60, c.status);
        p.Condition = c.condition;
        const std::uint8_t place = f.roster.Add(p);
        f.Open(place);
        // The callback drives the modal editor that the status press opens; the press could not
        // return without it.
        const auto watch = testing::WhenModalOpens(f.card.get(), [&](QWidget* editor) {
            EXPECT_EQ(editor->windowTitle(), "Status Editor");
            auto* option = Child<QRadioButton>(editor, QString("Option1(%1)").arg(c.option));
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            auto* susp = Child<QLineEdit>(editor, "txtSusp");
            susp->setText(QString::fromLatin1(c.suspension));
            Click(editor, "cmdExit");
        });
        f.Press("lblStatus");
        EXPECT_EQ(f.Text("lblStatus").toStdString(), c.sts);
        EXPECT_EQ(f.Text("lblCondition").toStdString(), c.con);
        // Only a changed record makes Command1 ask the keep question, so unchanged cases close
        // with a plain click.
        const bool changed = c.storedStatus != c.status || c.storedSuspension != 0;
        if (changed)
            f.ExitKeeping();
        else
            Click(f.card.get(), "Command1");
        EXPECT_EQ(f.state.RosterBuffer[0][place].Status, c.storedStatus);
        EXPECT_EQ(f.state.RosterBuffer[0][place].Suspension, c.storedSuspension);
    }
}

// A second opening of the editor shows the suspension typed the first time with Healthy selected.
// Closing it from the title bar leaves the status as the first edit set it.
TEST(PlayerCard, TheStatusEditorOpensOnWhatWasEnteredBefore) {
    CardTest f;
    f.Open(f.roster.Add(Player("Twice", kCentre, 60, kScratched)));
    const auto first = testing::WhenModalOpens(f.card.get(), [&](QWidget* editor) {
        Child<QLineEdit>(editor, "txtSusp")->setText("4");
        Click(editor, "cmdExit");
    });
    f.Press("lblStatus");
    const auto second = testing::WhenModalOpens(f.card.get(), [&](QWidget* editor) {
        EXPECT_EQ(Child<QLineEdit>(editor, "txtSusp")->text(), "4");
        EXPECT_TRUE(Child<QRadioButton>(editor, "Option1(0)")->isChecked());
        editor->close();  // the title bar changes nothing
    });
    f.Press("lblStatus");
    EXPECT_EQ(f.Text("lblStatus"), "Suspended 4 games");
}

// The right press lowers the age to 27 before Release. The confirmation comes first, titled
// Release Player, then the keep question. Both the age and the pending mark reach the buffer and
// the saved file.
TEST(PlayerCard, ReleaseThenKeepSavesTheEditsAndTheMark) {
    CardTest f;
    const std::uint8_t place = f.roster.Add(Player("Let Go", kRightWing, 60, kScratched));
    f.Open(place);
    f.Press("lblAge", Qt::RightButton);
    f.ui.ExpectMessage("Release Let Go               ", MsgResult::Yes);
    f.ui.ExpectMessage("Keep Changes?", MsgResult::Yes);
    Click(f.card.get(), "cmdRelease");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Release Player");
    EXPECT_FALSE(f.card->isVisible());
    EXPECT_EQ(f.state.RosterBuffer[0][place].Age, 27);
    EXPECT_EQ(f.state.RosterBuffer[0][place].ReleasePending, 1);
    EXPECT_EQ(f.Stored()[place].ReleasePending, 1);
    EXPECT_TRUE(f.state.LeagueChanged);
}

// A No at the release confirmation leaves the card visible and sets no release mark.
TEST(PlayerCard, ReleaseAnsweredNoLeavesTheCardOpen) {
    CardTest f;
    const std::uint8_t place = f.roster.Add(Player("Stays", kRightWing, 60, kScratched));
    f.Open(place);
    f.ui.ExpectMessage("Release Stays", MsgResult::No);
    Click(f.card.get(), "cmdRelease");
    EXPECT_TRUE(f.card->isVisible());
    EXPECT_EQ(f.state.RosterBuffer[0][place].ReleasePending, 0);
}

// In the "Quillon" edition every editable label, with the left button and with a right press on
// age, opens nothing. The card closes without a question, and the encoded record compares byte for
// byte with the one taken before.
TEST(PlayerCard, InTheEditionQuillonNothingChanges) {
    CardTest f;
    f.state.AppTitle = "Quillon";
    core::PlayerRec p = Player("Read Only", kCentre, 60, kScratched);
    p.Number = 9;
    const std::uint8_t place = f.roster.Add(p);
    const core::PlayerRec before = f.state.RosterBuffer[0][place];
    f.Open(place);
    for (const char* value :
         {"lblAge", "lblHeight", "lblPos", "lblNum", "lblHand", "lblExperience", "lblBirthplace",
          "lblContract", "lblSalary", "lblWeight", "lblSkill(0)", "lblStatus"})
        f.Press(value);
    f.Press("lblAge", Qt::RightButton);
    EXPECT_EQ(f.Text("lblNum"), "9");
    Click(f.card.get(), "Command1");
    EXPECT_TRUE(f.ui.Boxes().empty());  // no input box, no editor, no question
    // Compares the full encoded records, which covers fields that the card never shows.
    EXPECT_EQ(core::Encode(f.state.RosterBuffer[0][place]), core::Encode(before));
    // Release works in every edition.
    f.Open(place);
    // After the reopen the release still goes through, even though no other edit was allowed.
    f.ui.ExpectMessage("Release Read Only", MsgResult::Yes);
    Click(f.card.get(), "cmdRelease");
    EXPECT_EQ(f.state.RosterBuffer[0][place].ReleasePending, 1);
}

}  // namespace
}  // namespace tvk::team::ui

// The game roster window driven offscreen: the status line, the scratches, the moves and their
// refusals, Auto, the protection view and its limits, the two editable ratings, Add Player, the
// close box, and Exit read back from the working copies.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "TeamWindowFixture.h"
#include "core/records/PlayerDBRec.h"
#include "core/records/RecordFile.h"
#include "core/records/TeamRec.h"
#include "team/ui/Roster.h"
#include "team/ui/RosterServices.h"

namespace tvk::team::ui {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched;

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::Player;
using testing::TeamWindowFixture;

struct RosterTest : TeamWindowFixture {
    std::unique_ptr<Roster> window;

    Roster& Open(RosterServices* services = nullptr) {
        window = std::make_unique<Roster>(state, team, ui, clock, services);
        window->show();
        return *window;
    }
    // List1(0) holds farm players, List1(1) the scratches, and List1(2) the dressed players, as
    // the injured-player and move tests read them.
    QListWidget* List(int level) {
        return Child<QListWidget>(window.get(), QString("List1(%1)").arg(level));
    }
    QString StatusLine() { return Child<QLabel>(window.get(), "Label5")->text(); }
    // Move 0 sends dressed players to the scratches, 1 dresses scratches, 2 sends players to the
    // farm and 3 brings farm players up to the pros.
    void Press(int move) { Click(window.get(), QString("cmdMovePlayer(%1)").arg(move)); }
};

// A third goalie in place 0, instead of C1, still counts 20 players but is not complete, and 21
// dressed players are not complete either. Hiding goalies through Check1(4) removes G1's entry but
// leaves the status line as it was.
TEST(RosterWindow, StatusLineSaysWhetherTheGameRosterIsComplete) {
    struct Case {
        const char* what;
        bool goalieForCentre;
        bool extraCentre;
        const char* line;
    };
    const Case cases[] = {
        {"3 C, 3 LW, 3 RW, 6 D, 2 G and three more", false, false, "Roster Complete"},
        {"a third goalie in a skater's place", true, false, "20 Total Players"},
        {"21 dressed", false, true, "21 Total Players"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RosterTest f;
        f.DressTwenty();
        if (c.goalieForCentre) f.roster.At(0) = Player("G9", kGoalie, 60, kDressed);
        if (c.extraCentre) f.roster.Add(Player("C9", kCentre, 60, kDressed));
        f.Open();
        EXPECT_EQ(f.StatusLine().toStdString(), c.line);
        EXPECT_EQ(f.List(2)->count(), c.extraCentre ? 21 : 20);
        // Hiding a position hides its entries, not its count.
        QTest::mouseClick(Child<QCheckBox>(f.window.get(), "Check1(4)"), Qt::LeftButton);
        EXPECT_EQ(f.StatusLine().toStdString(), c.line);
        EXPECT_EQ(testing::Row(f.List(2), "G1"), -1);
    }
}

// Injured players open in the scratches even when dressed or on the farm. The farm one, at place
// 1, is rewritten as a scratch that keeps its injury of 2.
TEST(RosterWindow, InjuredPlayersOpenAmongTheScratches) {
    RosterTest f;
    f.roster.Add(Player("Dressed Hurt", kCentre, 60, core::MakeStatus(kDressed, 3)));
    f.roster.Add(Player("Farm Hurt", kLeftWing, 60, core::MakeStatus(kFarm, 2)));
    f.roster.Add(Player("Farm Fit", kLeftWing, 60, kFarm));
    f.Open();
    EXPECT_EQ(testing::Texts(f.List(1)), (QStringList{"Dressed Hurt", "Farm Hurt"}));
    EXPECT_EQ(testing::Texts(f.List(0)), (QStringList{"Farm Fit"}));
    EXPECT_EQ(f.state.RosterBuffer[0][1].Status,
              core::MakeStatus(kScratched, 2));  // on the pro roster from now on
}

// Twenty-four players with status 100 and a holdout start the pros. Farm A makes 25, so ProCount
// ends at 25 and the holdout is not counted. Farm B and Farm C are refused under a single critical
// box.
TEST(RosterWindow, ToProsStopsAtTwentyFivePlayersAndHoldoutsDoNotCount) {
    RosterTest f;
    for (int i = 0; i < 24; ++i)
        f.roster.Add(Player("Pro " + std::to_string(10 + i), kCentre, 60, 100));
    core::PlayerRec holdout = Player("Holdout", kCentre, 60, kScratched);
    holdout.Suspension = core::kHoldout;
    f.roster.Add(holdout);
    for (const char* name : {"Farm A", "Farm B", "Farm C"})
        f.roster.Add(Player(name, kRightWing, 60, 0));
    f.Open();
    testing::SelectEntries(f.List(0), {"Farm A", "Farm B", "Farm C"});
    f.ui.ExpectMessage("Roster is full");

    f.Press(3);

    EXPECT_TRUE(f.ui.AllAnswered());
    ASSERT_EQ(f.ui.Boxes().size(), 1u);
    EXPECT_EQ(f.ui.Boxes()[0].title, "Set Roster");
    EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(testing::Texts(f.List(0)), (QStringList{"Farm B", "Farm C"}));
    EXPECT_GE(testing::Row(f.List(1), "Farm A"), 0);
    EXPECT_EQ(f.window->Logic().ProCount(), 25);
}

// Boxes come in the list's alphabetical order, one for each refused player. Only Able is dressed.
TEST(RosterWindow, DressRefusesEachInjuredOrSuspendedScratch) {
    RosterTest f;
    f.roster.Add(Player("Able", kCentre, 60, kScratched));
    f.roster.Add(Player("Bruised", kCentre, 60, core::MakeStatus(kScratched, 4)));
    core::PlayerRec banned = Player("Banned", kCentre, 60, kScratched);
    banned.Suspension = 3;
    f.roster.Add(banned);
    core::PlayerRec leave = Player("Leave", kCentre, 60, kScratched);
    leave.Suspension = core::kPersonalReasons;
    f.roster.Add(leave);
    f.Open();
    testing::SelectEntries(f.List(1), {"Able", "Bruised", "Banned", "Leave"});
    f.ui.ExpectMessage("Banned is unavailable");
    f.ui.ExpectMessage("Bruised is unavailable");
    f.ui.ExpectMessage("Leave is unavailable");

    f.Press(1);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(testing::Texts(f.List(2)), (QStringList{"Able"}));
    // Names are held padded, and the box text trims the padding.
    EXPECT_EQ(f.ui.Boxes()[0].text, "Banned is unavailable");  // the name without its blanks
    // The same players cannot go down to the farm either.
    testing::SelectEntries(f.List(1), {"Bruised"});
    f.ui.ExpectMessage("Bruised cannot be sent to farm");
    f.Press(2);
    EXPECT_TRUE(f.ui.AllAnswered());
}

// Four centres, four left wings, three right wings, six defencemen and two goalies make 19 farm
// players. Auto reports only the total shortage, moves nobody and leaves the editor unchanged.
TEST(RosterWindow, AutoNamesOnlyWhatTheOrganisationLacks) {
    RosterTest f;
    for (int i = 0; i < 4; ++i) f.roster.Add(Player("C" + std::to_string(i), kCentre, 60, 0));
    for (int i = 0; i < 4; ++i) f.roster.Add(Player("L" + std::to_string(i), kLeftWing, 60, 0));
    for (int i = 0; i < 3; ++i) f.roster.Add(Player("R" + std::to_string(i), kRightWing, 60, 0));
    for (int i = 0; i < 6; ++i) f.roster.Add(Player("D" + std::to_string(i), kDefenceman, 60, 0));
    for (int i = 0; i < 2; ++i) f.roster.Add(Player("G" + std::to_string(i), kGoalie, 60, 0));
    f.Open();
    f.ui.ExpectMessage("Not enough players:");

    Click(f.window.get(), "cmdAuto");

    ASSERT_EQ(f.ui.Boxes().size(), 1u);
    EXPECT_EQ(f.ui.Boxes()[0].text, "Not enough players:\r- only 19 of 20 players available\r");
    EXPECT_EQ(f.ui.Boxes()[0].title, "Auto Roster");
    EXPECT_FALSE(f.window->Logic().Changed());
    EXPECT_EQ(f.List(0)->count(), 19);

    // With a twentieth player Auto dresses twenty.
    RosterTest g;
    g.DressTwenty();
    for (int i = 0; i < 20; ++i) g.roster.At(i).Status = kFarm;
    g.Open();
    Click(g.window.get(), "cmdAuto");
    EXPECT_EQ(g.StatusLine().toStdString(), "Roster Complete");
    EXPECT_TRUE(g.window->Logic().Changed());
}

// Zed is double-clicked in the scratches with the protection view on. Two goalies allow eight
// forwards. One goalie with ten forwards allows five defencemen but not a second goalie. Six
// defencemen cap forwards at nine.
TEST(RosterWindow, ProtectionFollowsTheLimitsOfTheFourSchemes) {
    struct Case {
        int goalies, defence, forwards;
        std::uint8_t candidate;
        bool accepted;
    };
    const Case cases[] = {
        {2, 3, 7, kCentre, true},       // the eighth forward beside two goalies
        {2, 3, 8, kLeftWing, false},    // the ninth
        {1, 0, 10, kGoalie, false},     // no second goalie beside ten forwards
        {1, 4, 10, kDefenceman, true},  // one goalie, ten forwards and five defencemen
        {1, 5, 10, kDefenceman, false},
        {0, 6, 9, kRightWing, false},  // six defencemen leave room for nine forwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.goalies) + " G, " + std::to_string(c.defence) + " D, " +
                     std::to_string(c.forwards) + " F");
        RosterTest f;
        auto protect = [&](const std::string& name, std::uint8_t pos) {
            core::PlayerRec p = Player(name, pos, 60, 100);
            p.Protected = core::kTrue16;
            f.roster.Add(p);
        };
        for (int i = 0; i < c.goalies; ++i) protect("G" + std::to_string(i), kGoalie);
        for (int i = 0; i < c.defence; ++i) protect("D" + std::to_string(i), kDefenceman);
        // i % 3 cycles through position codes 0, 1 and 2 for the forwards.
        for (int i = 0; i < c.forwards; ++i)
            protect("F" + std::to_string(i), static_cast<std::uint8_t>(i % 3));
        const std::uint8_t place = f.roster.Add(Player("Zed", c.candidate, 60, 100));
        f.Open();
        // The protection view has to be on; otherwise a double-click does not protect.
        QTest::mouseClick(Child<QCheckBox>(f.window.get(), "chkProtect"), Qt::LeftButton);

        // The third argument makes this a double-click, as the star test's comment uses it.
        testing::ClickEntry(f.List(1), "Zed", true);

        EXPECT_EQ(f.state.RosterBuffer[0][place].Protected != 0, c.accepted);
        EXPECT_EQ(f.List(1)->item(testing::Row(f.List(1), "Zed"))->text().startsWith('*'),
                  c.accepted);
        EXPECT_EQ(f.window->Logic().Changed(), c.accepted);
    }
}

// Stars appear only in the protection view and sort first. Rookie is starred without being
// protected. Unprotecting Kept drops its star and moves it below the starred entries.
TEST(RosterWindow, TheStarMarksProtectedPlayersAndRookiesOnlyInTheProtectionView) {
    RosterTest f;
    core::PlayerRec kept = Player("Kept", kCentre, 60, kScratched);
    kept.Protected = core::kTrue16;
    core::PlayerRec rookie = Player("Rookie", kCentre, 60, kScratched);
    rookie.Rookie = core::kTrue16;
    f.roster.Add(kept);
    f.roster.Add(rookie);
    f.roster.Add(Player("Plain", kCentre, 60, kScratched));
    f.Open();
    EXPECT_EQ(testing::Texts(f.List(1)), (QStringList{"Kept", "Plain", "Rookie"}));
    QTest::mouseClick(Child<QCheckBox>(f.window.get(), "chkProtect"), Qt::LeftButton);
    EXPECT_EQ(testing::Texts(f.List(1)), (QStringList{"*Kept", "*Rookie", "Plain"}));
    // A protected player double-clicked loses his protection.
    testing::ClickEntry(f.List(1), "Kept", true);
    EXPECT_EQ(f.state.RosterBuffer[0][0].Protected, core::kFalse16);
    EXPECT_EQ(testing::Texts(f.List(1)), (QStringList{"*Rookie", "Kept", "Plain"}));
}

// Values typed for a skater's defence outside 15..99.99 are rejected and leave 60. Fractions are
// cut, not rounded: 72.6 becomes 72 and 99.9 becomes 99. The editor reports changed only when the
// stored value differs from 60.
TEST(RosterWindow, DefenceTypedForASkaterMustLieFrom15ToBelow100) {
    struct Case {
        const char* typed;
        std::uint8_t stored;
    };
    const Case cases[] = {{"14", 60}, {"100", 60}, {"72.6", 72}, {"15", 15}, {"99.9", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RosterTest f;
        f.roster.Add(Player("Skater", kDefenceman, 60, kScratched));
        f.roster.Add(Player("Goalie", kGoalie, 60, kScratched));
        f.Open();
        testing::ClickEntry(f.List(1), "Skater");
        auto* df = Child<QLineEdit>(f.window.get(), "txtRating(9)");
        EXPECT_FALSE(df->isReadOnly());
        df->setFocus();
        df->selectAll();
        QTest::keyClicks(df, c.typed);
        QTest::keyClick(df, Qt::Key_Return);
        EXPECT_EQ(f.state.RosterBuffer[0][0].Defence, c.stored);
        EXPECT_EQ(f.window->Logic().Changed(), c.stored != 60);
        // A goalie's two skills read "na" and cannot be typed into.
        testing::ClickEntry(f.List(1), "Goalie");
        EXPECT_EQ(df->text(), "na");
        EXPECT_TRUE(df->isReadOnly());
    }
}

// After a move, the close box shows only a notice. The file still holds C1 dressed, and the league
// is not marked changed.
TEST(RosterWindow, TheCloseBoxAfterAChangeWritesNothing) {
    RosterTest f;
    f.DressTwenty();
    f.Save();
    f.Open();
    testing::SelectEntries(f.List(2), {"C1"});
    f.Press(0);
    f.ui.ExpectMessage("Changes were not saved");

    f.window->close();

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Edit Roster");
    EXPECT_EQ(f.Stored()[0].Status, kDressed);
    EXPECT_FALSE(f.state.LeagueChanged);
}

TEST(RosterWindow, ExitWithoutChangesAsksNothing) {
    RosterTest f;
    f.DressTwenty();
    f.Open();
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.ui.Boxes().empty());
    EXPECT_FALSE(f.window->isVisible());
}

// Lines that held a player who is no longer dressed are cleared to 255 on exit. C1 (place 0)
// leaves Lines[0][0] and both 0s in row 12, and the released player leaves Lines[4][0]. LinesValid
// is then false. The roster is still saved after the incomplete notice.
TEST(RosterWindow, ExitKeepsMovesReleasesAndTheLinesOfPlayersStillDressed) {
    RosterTest f;
    f.DressTwenty();  // C1 at place 0, C2 at place 1
    const std::uint8_t released = f.roster.Add(Player("Gone Guy", kCentre, 70, kScratched));
    core::TeamRec& rec = f.state.Teams[2];
    rec.Lines[0] = {0, 1, 4, 12, 13};
    rec.Lines[12] = {18, 0, 0, 1, 2};
    rec.Lines[4][0] = released;
    rec.LinesValid = core::kTrue16;
    f.Save();
    f.Open();

    // C1 goes to the scratches; Gone Guy is released on his card.
    testing::SelectEntries(f.List(2), {"C1"});
    f.Press(0);
    // The card opens modally on the double-click. The callback queues the release answer and
    // presses Release inside it.
    const auto watch = testing::WhenModalOpens(f.window.get(), [&](QWidget* card) {
        f.ui.ExpectMessage("Release Gone Guy", MsgResult::Yes);
        Click(card, "cmdRelease");
    });
    testing::ClickEntry(f.List(1), "Gone Guy", true);
    EXPECT_EQ(testing::Row(f.List(1), "Gone Guy"), -1);

    f.ui.ExpectMessage("Keep Roster Changes?", MsgResult::Yes);
    f.ui.ExpectMessage("Roster not complete");
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.ui.AllAnswered());

    const core::RosterSlot& stored = f.Stored();
    EXPECT_EQ(stored[0].Status, kScratched);
    EXPECT_EQ(stored[1].Status, kDressed);
    EXPECT_FALSE(core::HoldsPlayer(stored[released]));
    // The released player moves to the database swap file as its only record, marked as out of the
    // league. The padded name is checked on its first eight characters.
    const auto db = core::RecordFile(f.state.SwapDrs, core::PlayerDBRec::kLength);
    ASSERT_EQ(db.RecordCount(), 1u);
    const auto dbRec = db.Read<core::PlayerDBRec>(1);
    EXPECT_EQ(dbRec.InLeague, core::kFalse16);
    EXPECT_EQ(dbRec.Player.Name.substr(0, 8), "Gone Guy");
    const auto team =
        core::RecordFile(f.state.SwapTms, core::TeamRec::kLength).Read<core::TeamRec>(3);
    EXPECT_EQ(team.Lines[0], (std::array<std::uint8_t, 5>{255, 1, 4, 12, 13}));
    EXPECT_EQ(team.Lines[12], (std::array<std::uint8_t, 5>{18, 255, 255, 1, 2}));
    EXPECT_EQ(team.Lines[4][0], 255);
    EXPECT_EQ(team.LinesValid, core::kFalse16);
    EXPECT_TRUE(f.state.LeagueChanged);
}

// Stands in for the match window: puts a database player into the first empty place.
struct OneNewcomer : RosterServices {
    core::PlayerRec player;
    std::string heading;
    // Records the heading and fills the first place without a player. After DressTwenty that is
    // place 20, which the test reads back. With no free place nothing is added.
    void AddPlayer(QWidget*, const std::string& shown) override {
        heading = shown;
        for (auto& place : state->RosterBuffer[0])
            if (!core::HoldsPlayer(place)) {
                place = player;
                return;
            }
    }
    // Has to be set before Open, since AddPlayer writes through it.
    core::LeagueState* state = nullptr;
};

// Whatever status the newcomer brings, the player settles on the farm, or in the scratches when
// injured, keeping injury 3. The record is written at once, so a No at Exit does not undo it.
TEST(RosterWindow, AnAddedPlayerJoinsTheFarmWhateverStatusHeBrings) {
    struct Case {
        std::uint8_t status;
        MsgResult keep;
        std::uint8_t settled;
    };
    const Case cases[] = {
        {kDressed, MsgResult::No, kFarm},
        {kDressed, MsgResult::Yes, kFarm},
        {core::MakeStatus(kDressed, 3), MsgResult::No, core::MakeStatus(kScratched, 3)},
        {core::MakeStatus(kDressed, 3), MsgResult::Yes, core::MakeStatus(kScratched, 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.keep == MsgResult::Yes ? " kept" : " not kept"));
        RosterTest f;
        f.DressTwenty();
        OneNewcomer add;
        add.state = &f.state;
        add.player = Player("New Kid", kCentre, 60, c.status);
        f.Open(&add);
        EXPECT_TRUE(Child<QPushButton>(f.window.get(), "cmdAdd")->isVisible());

        Click(f.window.get(), "cmdAdd");

        EXPECT_EQ(add.heading.substr(0, 19), "Add player to Hawks");
        EXPECT_EQ(f.state.CurrentPlayer, 99);
        EXPECT_FALSE(f.state.ActivatingProspect);
        EXPECT_EQ(f.Stored()[20].Status, c.settled);  // written at once
        // The settled level divided by kScratched picks the list that must hold the newcomer: a
        // farm player lands in List1(0) and an injured one in the scratches.
        EXPECT_GE(testing::Row(f.List(core::RosterLevel(c.settled) / core::kScratched), "New Kid"),
                  0);
        f.ui.ExpectMessage("Keep Roster Changes?", c.keep);
        Click(f.window.get(), "cmdExit");
        EXPECT_EQ(f.Stored()[20].Status, c.settled);
    }
}

// With this program name the window hides the Add button.
TEST(RosterWindow, AddPlayerIsHiddenForTheTeamManagerPrograms) {
    RosterTest f;
    f.state.ExeName = "quillon-plus";
    f.Open();
    EXPECT_FALSE(Child<QPushButton>(f.window.get(), "cmdAdd")->isVisible());
}

}  // namespace
}  // namespace tvk::team::ui

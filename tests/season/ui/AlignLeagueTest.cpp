// The league alignment window driven offscreen: assigning and removing teams, the schedule
// question, adding and deleting teams with what moves in the working copies, the divisions per
// conference, renaming, and the main window's lists after closing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <memory>

#include "core/DraftPicks.h"
#include "core/MainCommands.h"
#include "core/NameText.h"
#include "core/records/CoachRec.h"
#include "core/records/FreeAgentOffersRec.h"
#include "core/records/RecordFile.h"
#include "core/records/SplitStatsRec.h"
#include "core/records/WaiverRec.h"
#include "season/ui/AlignLeague.h"
#include "support/SmallLeague.h"

namespace tvk::season {
namespace {

using core::kNone;
using platform::MsgResult;
using testing::ReadFileBytes;
using testing::SmallLeague;

class AlignLeagueTest : public ::testing::Test {
protected:
    // Make replaces any earlier league, so the loop tests call window.reset() at the end of each
    // pass: the old window is gone before the league it was built over is destroyed.
    SmallLeague& Make(int teams) {
        league = std::make_unique<SmallLeague>(teams);
        return *league;
    }
    // Make must run first, since the window is built over league's state and ui; showing it lets
    // QTest's clicks reach its widgets.
    void Open() {
        window = std::make_unique<AlignLeague>(State(), league->ui);
        window->show();
    }
    core::LeagueState& State() { return league->state; }
    template <class W>
    W* Child(const QString& name) const {
        // A missing widget is recorded as a failed expectation naming it, and the pointer is
        // returned as found.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void ClickBox(int i) {
        // Boxes are named "Text1" followed by their index, so ClickBox(5) clicks "Text15" and
        // ClickBox(0) clicks "Text10".
        QTest::mouseClick(Child<QLineEdit>(QString("Text1%1").arg(i)), Qt::LeftButton);
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
    }
    std::string BoxText(int i) const {
        return window->findChild<QLineEdit*>(QString("Text1%1").arg(i))->text().toStdString();
    }
    // Texts keep the stored field padding, so a ten-character name field shows "bears" as "bears
    // ".
    std::vector<std::string> ListTexts(const char* name) const {
        std::vector<std::string> texts;
        auto* list = window->findChild<QListWidget*>(name);
        for (int k = 0; k < list->count(); ++k)
            texts.push_back(list->item(k)->text().toStdString());
        return texts;
    }
    // The team in the current row of the unassigned list is the one a later box click or cmdDelete
    // acts on.
    void ChooseUnassigned(int row) { Child<QListWidget>("lstTeams")->setCurrentRow(row); }
    int TeamCount(int c, int d) { return State().League.Conferences[c].Divisions[d].TeamCount; }
    // Reads the table back through ReadPickTable, so the checks see what the window wrote rather
    // than a copy in the test.
    core::PickTableRec Picks(int t) { return core::ReadPickTable(State(), t); }

    // Declared before window, so at the end of each test the window is destroyed before the league
    // it refers to.
    std::unique_ptr<SmallLeague> league;
    std::unique_ptr<AlignLeague> window;
};

// Only team 0 is aligned, so teams 1 to 3 start unassigned.
TEST_F(AlignLeagueTest, AssigningAndRemovingKeepsTheCountAndTheSortedList) {
    SmallLeague& l = Make(4);
    l.Align(0, 0, 0);
    State().Teams[1].Name = core::AsStored("Wolves", 10);
    State().Teams[2].Name = core::AsStored("bears", 10);
    State().Teams[3].Name = core::AsStored("Hawks", 10);
    Open();
    EXPECT_EQ(window->windowTitle(), "League Alignment");
    // "bears" sorts before "Hawks" although lowercase letters come after uppercase in ASCII, so
    // the list is sorted without regard to case.
    EXPECT_EQ(ListTexts("lstTeams"),
              (std::vector<std::string>{"bears     ", "Hawks     ", "Wolves    "}));
    EXPECT_EQ(ListTexts("lstConf"), (std::vector<std::string>{"CONF 1      ", "CONF 2      "}));
    EXPECT_EQ(BoxText(0), "Team 0    ");
    // On opening, the first unassigned team is already chosen.
    ASSERT_EQ(Child<QListWidget>("lstTeams")->currentRow(), 0);

    // Row 1 of the sorted list ["bears", "Hawks", "Wolves"] is team 3.
    ChooseUnassigned(1);  // Hawks
    // Box 1 is empty, so the chosen team is placed there and the division's count goes from 1 to
    // 2.
    ClickBox(1);
    EXPECT_EQ(BoxText(1), "Hawks     ");
    EXPECT_EQ(State().Teams[3].Conference, 0);
    EXPECT_EQ(State().Teams[3].Division, 0);
    EXPECT_EQ(TeamCount(0, 0), 2);
    EXPECT_EQ(ListTexts("lstTeams"), (std::vector<std::string>{"bears     ", "Wolves    "}));
    EXPECT_TRUE(State().LeagueChanged);

    // Clicking a filled box sends its team back: the count drops to 1, both placements become
    // kNone and Hawks returns to its sorted place.
    ClickBox(1);
    EXPECT_EQ(BoxText(1), "");
    EXPECT_EQ(TeamCount(0, 0), 1);
    EXPECT_EQ(State().Teams[3].Conference, kNone);
    EXPECT_EQ(State().Teams[3].Division, kNone);
    EXPECT_EQ(ListTexts("lstTeams"),
              (std::vector<std::string>{"bears     ", "Hawks     ", "Wolves    "}));
}

// Each pass builds its own league with both teams aligned and a schedule already made.
TEST_F(AlignLeagueTest, TheScheduleQuestionComesBeforeAnyBoxClick) {
    struct Case {
        MsgResult answer;
        bool scheduleAfter;
    };
    for (const Case& c : {Case{MsgResult::Yes, false}, Case{MsgResult::No, true}}) {
        SmallLeague& l = Make(2);
        l.Align(0, 0, 0);
        l.Align(1, 0, 0);
        State().League.ScheduleMade = core::kTrue16;
        Open();
        l.ui.ExpectMessage("This will disrupt current schedule! Continue?", c.answer);
        // A Yes answer clears the schedule, yet the click still moves nothing and leaves
        // LeagueChanged false.
        ClickBox(5);  // an empty box with no unassigned team to put there
        EXPECT_TRUE(l.ui.AllAnswered());
        EXPECT_EQ(State().League.ScheduleMade != 0, c.scheduleAfter);
        EXPECT_EQ(TeamCount(0, 0), 2);
        EXPECT_FALSE(State().LeagueChanged);
        window.reset();
    }
}

TEST_F(AlignLeagueTest, DeletingTeamThreeOfTenMovesTheLaterTeamsDown) {
    SmallLeague& l = Make(10);
    // Teams 3 and 8 stay unassigned; teams 0 to 4 go to conference 0 and 5 to 9 to conference 1,
    // with the division alternating by parity.
    for (int t = 0; t < 10; ++t)
        if (t != 3 && t != 8) l.Align(t, t < 5 ? 0 : 1, t % 2);
    // Team 7 holds team 3's pick of round 5 in place of its own; team 9 holds one of team 5's.
    core::PickTableRec seven = core::OwnFullTable(7);
    // The third field is the team whose pick it is and the fourth is its holder; round index 4 is
    // round 5.
    seven.Picks[5] = core::PickRec{0, 4, 3, 7, core::kTrue16};
    ASSERT_TRUE(core::WritePickTable(State(), 7, seven));
    core::PickTableRec nine = core::OwnFullTable(9);
    // Entry 60 lies past the 54 entries of a full own table, which leaves entries 55 to 59 empty.
    nine.Picks[60] = core::PickRec{2, 1, 5, 9, core::kTrue16};
    ASSERT_TRUE(core::WritePickTable(State(), 9, nine));
    testing::WriteFileBytes(State().SwapEml,
                            " 2 ,two@example.org\r\n 3 ,three@example.org\r\n"
                            " 5 ,five@example.org\r\n 9 ,nine@example.org\r\n"
                            " 12 ,twelve@example.org\r\n");
    // Team 5 comes after the deleted team 3, so the current team is expected to move down to 4.
    State().CurrentTeam = 5;
    Open();
    // The unassigned list names teams 3 and 8; row 0 picks team 3 for deletion.
    ASSERT_EQ(ListTexts("lstTeams"), (std::vector<std::string>{"Team 3    ", "Team 8    "}));
    ChooseUnassigned(0);
    Click("cmdDelete");

    EXPECT_EQ(State().League.NumTeams, 9);
    EXPECT_TRUE(State().LeagueChanged);
    EXPECT_EQ(State().CurrentTeam, 4);
    for (int t = 0; t < 9; ++t) {
        // Teams before 3 keep their index and later ones move down one, so new team 6 was team 7.
        const int old = t < 3 ? t : t + 1;
        SCOPED_TRACE("team " + std::to_string(t));
        EXPECT_EQ(State().Teams[t].Name, SmallLeague::TeamName(old));
        EXPECT_EQ(core::Condense(State().FarmTeams[t].Name), "Farm " + std::to_string(old));
        EXPECT_EQ(l.RosterNames(t)[0], core::Condense(SmallLeague::PlayerName(old, 0)));
        EXPECT_EQ(l.ProspectName(t), "Prospect " + std::to_string(old));
        // Priorities run 8 down to 0 across the nine teams left.
        EXPECT_EQ(State().Teams[t].Priority, 8 - t);
        const core::PickTableRec table = Picks(t);
        for (std::size_t e = 1; e <= core::PicksHeld(table); ++e) {
            // Entries are checked up to PicksHeld, so a valid pick left beyond an empty entry
            // would show here as a hole.
            EXPECT_NE(table.Picks[e].Valid, 0) << "hole at entry " << e;
            // With nine teams left, indices stop at 8, so no pick may still name team 9.
            EXPECT_NE(table.Picks[e].OriginalTeam, 9);
        }
    }
    // The vacated tenth slot is cleared: 50 blank roster names, no prospect and an empty pick
    // table.
    EXPECT_EQ(l.RosterNames(9), std::vector<std::string>(50, ""));
    EXPECT_EQ(l.ProspectName(9), "");
    EXPECT_EQ(core::Encode(Picks(9)), core::Encode(core::PickTableRec{}));
    // Team 7, now 6: its own 53 picks without team 3's, no hole.
    EXPECT_EQ(core::PicksHeld(Picks(6)), 53u);
    EXPECT_EQ(core::FirstFreePickEntry(Picks(6)), 54u);
    EXPECT_EQ(core::Encode(Picks(6).Picks[5]),
              core::Encode(core::PickRec{0, 5, 6, 6, core::kTrue16}));
    // Team 9, now 8: team 5's pick names team 4, after its own pick of that year and round.
    const core::PickTableRec eight = Picks(8);
    // 54 own picks plus team 5's, which is moved up from entry 60 to entry 21, just after the
    // holder's own pick of year 2 and round index 1.
    EXPECT_EQ(core::PicksHeld(eight), 55u);
    EXPECT_EQ(core::Encode(eight.Picks[20]),
              core::Encode(core::PickRec{2, 1, 8, 8, core::kTrue16}));
    EXPECT_EQ(core::Encode(eight.Picks[21]),
              core::Encode(core::PickRec{2, 1, 4, 8, core::kTrue16}));
    EXPECT_EQ(core::Encode(Picks(0)), core::Encode(core::OwnFullTable(0)));

    // Team 3's line is dropped, 5 and 9 become 4 and 8, and 12 names no team and is dropped too.
    EXPECT_EQ(ReadFileBytes(State().SwapEml),
              " 2 ,two@example.org\r\n 4 ,five@example.org\r\n 8 ,nine@example.org\r\n");
    // No file whose name contains ".moved" is left in the application folder once the deletion is
    // over.
    for (const auto& entry : std::filesystem::directory_iterator(l.AppDir()))
        EXPECT_EQ(entry.path().filename().string().find(".moved"), std::string::npos);
    // The file keeps ten entries: nine priorities and a zero for the cleared slot.
    EXPECT_EQ(l.PriorityFile(), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    const std::vector<core::CoachRec> coaches = [&] {
        std::vector<core::CoachRec> all;
        // Eleven coach records are read, starting at record 1.
        core::RecordFile(State().SwapCoa, core::CoachRec::kLength).ReadMany(1, 11, all);
        return all;
    }();
    // The coach of team 3 (record 4) is left without a team, later coaches follow their teams down
    // one, and record 11 has no team.
    const std::vector<int> coachTeams = {0, 1, 2, kNone, 3, 4, 5, 6, 7, 8, kNone};
    for (std::size_t k = 0; k < coachTeams.size(); ++k)
        EXPECT_EQ(coaches[k].Team, coachTeams[k]) << "coach record " << k + 1;
    for (int i = 0; i < 3; ++i) {
        // Players of the deleted team 3 leave the league; those of team 4, now team 3, stay in it.
        EXPECT_EQ(l.InLeague(SmallLeague::PlayerName(3, i)), 0);
        EXPECT_EQ(l.InLeague(SmallLeague::PlayerName(4, i)), core::kTrue16);
    }

    // The window goes on pointing at the same teams.
    ASSERT_EQ(ListTexts("lstTeams"), (std::vector<std::string>{"Team 8    "}));
    EXPECT_EQ(Child<QListWidget>("lstTeams")->currentRow(), -1);
    ChooseUnassigned(0);
    // Placing it must update the renumbered team 7, not the stale index 8.
    ClickBox(9);
    EXPECT_EQ(State().Teams[7].Conference, 0);
    EXPECT_EQ(BoxText(9), "Team 8    ");
}

TEST_F(AlignLeagueTest, DeletingTheLastOrTheOnlyTeam) {
    struct Case {
        int teams;
    };
    for (const Case& c : {Case{3}, Case{1}}) {
        SCOPED_TRACE(c.teams);
        SmallLeague& l = Make(c.teams);
        // e is the last index: 2 for three teams and 0 for a one-team league, where team 0 deletes
        // itself.
        const int e = c.teams - 1;
        core::PickTableRec zero = core::OwnFullTable(0);
        // Team 0 holds an extra pick from team e at entry 55, beyond its own 54.
        zero.Picks[55] = core::PickRec{1, 1, static_cast<std::uint8_t>(e), 0, core::kTrue16};
        ASSERT_TRUE(core::WritePickTable(State(), 0, zero));
        testing::WriteFileBytes(State().SwapEml, " 0 ,first@example.org\r\n " + std::to_string(e) +
                                                     " ,last@example.org\r\n");
        State().CurrentTeam = static_cast<std::uint8_t>(e);
        Open();
        ChooseUnassigned(e);
        Click("cmdDelete");
        EXPECT_EQ(State().League.NumTeams, e);
        // The current team was the one deleted, so it falls back to 0.
        EXPECT_EQ(State().CurrentTeam, 0);
        EXPECT_EQ(core::Encode(Picks(e)), core::Encode(core::PickTableRec{}));
        EXPECT_EQ(l.RosterNames(e), std::vector<std::string>(50, ""));
        for (int t = 0; t < e; ++t) {
            // Removing team e's pick leaves each remaining team its own 54.
            EXPECT_EQ(core::PicksHeld(Picks(t)), 54u);
            EXPECT_EQ(State().Teams[t].Name, SmallLeague::TeamName(t));
        }
        // With one team, both e-mail lines name team 0, so the file ends up empty.
        EXPECT_EQ(ReadFileBytes(State().SwapEml), e > 0 ? " 0 ,first@example.org\r\n" : "");
        EXPECT_EQ(ListTexts("lstTeams").size(), static_cast<std::size_t>(e));
        window.reset();
    }
}

TEST_F(AlignLeagueTest, ARefusedDeletionChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(core::LeagueState&)> arrange;
        const char* reason;
    };
    // Writes record 2 as zero bytes except one byte at offset at, so each case blocks deletion
    // through a single non-zero byte.
    auto writeRecord = [](const std::filesystem::path& file, std::size_t length, std::size_t at,
                          std::uint8_t value) {
        std::vector<std::uint8_t> bytes(length, 0);
        bytes[at] = value;
        ASSERT_TRUE(core::RecordFile(file, length).WriteBytes(2, bytes));
    };
    const std::vector<Case> cases = {
        {"playoffs", [](core::LeagueState& s) { s.League.InPlayoffs = core::kTrue16; },
         "The league is in the playoffs."},
        {"waivers",
         [&](core::LeagueState& s) { writeRecord(s.SwapWvr, core::WaiverRec::kLength, 0, 'A'); },
         "Players are on the waiver wire."},
        {"split statistics",
         [&](core::LeagueState& s) {
             writeRecord(s.SwapCsr, core::SplitStatsRec::kLength, 1, 'A');
         },
         "split statistics"},
        {"offers",
         [&](core::LeagueState& s) {
             writeRecord(s.SwapFas, core::FreeAgentOffersRec::kLength, 700, 3);
         },
         "Free-agent offers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallLeague& l = Make(3);
        // Each case sets one condition that must block the deletion, shown by a message containing
        // the reason text.
        c.arrange(State());
        // Roster and pick files are read before the attempt so they can be compared byte for byte
        // afterwards.
        const std::string roster = ReadFileBytes(State().SwapRos);
        const std::string picks = ReadFileBytes(State().SwapDpk);
        Open();
        ChooseUnassigned(1);
        l.ui.ExpectMessage(c.reason);
        Click("cmdDelete");
        EXPECT_TRUE(l.ui.AllAnswered());
        EXPECT_EQ(State().League.NumTeams, 3);
        EXPECT_FALSE(State().LeagueChanged);
        EXPECT_EQ(ReadFileBytes(State().SwapRos), roster);
        EXPECT_EQ(ReadFileBytes(State().SwapDpk), picks);
        EXPECT_EQ(ListTexts("lstTeams").size(), 3u);
        window.reset();
    }
}

TEST_F(AlignLeagueTest, AddingATeamToAFullLeagueOrDivisionIsRefused) {
    struct Case {
        int teams;
        int aligned;  // into conference 0, division 0
        const char* message;
    };
    // Fifty teams fill the league; with eleven, ten aligned into conference 0 division 0 fill the
    // division that cmdAdd places a new team in.
    for (const Case& c :
         {Case{50, 0, "already has 50 teams"}, Case{11, 10, "already has 10 teams"}}) {
        SCOPED_TRACE(c.teams);
        SmallLeague& l = Make(c.teams);
        for (int t = 0; t < c.aligned; ++t) l.Align(t, 0, 0);
        const std::string priority = ReadFileBytes(State().SwapPri);
        Open();
        l.ui.ExpectMessage(c.message);
        Click("cmdAdd");  // no name is asked for
        EXPECT_TRUE(l.ui.AllAnswered());
        EXPECT_EQ(State().League.NumTeams, c.teams);
        EXPECT_FALSE(State().LeagueChanged);
        // The priority file is left untouched byte for byte.
        EXPECT_EQ(ReadFileBytes(State().SwapPri), priority);
        window.reset();
    }
}

TEST_F(AlignLeagueTest, ALongNameIsCutAndTheNewTeamComesFirstInPriority) {
    SmallLeague& l = Make(3);
    Open();
    // The answer is longer than the ten-character name field.
    l.ui.ExpectInput("New Team Name", "Longer Than Ten");
    Click("cmdAdd");
    const core::TeamRec& team = State().Teams[3];
    EXPECT_EQ(State().League.NumTeams, 4);
    // The name keeps its first ten characters and the abbreviation the first three.
    EXPECT_EQ(team.Name, "Longer Tha");
    EXPECT_EQ(team.Abbrev, "Lon");
    EXPECT_EQ(team.ExpansionTeam, 1);
    EXPECT_EQ(team.Conference, 0);
    EXPECT_EQ(team.Division, 0);
    EXPECT_EQ(TeamCount(0, 0), 1);
    EXPECT_EQ(BoxText(0), "Longer Tha");
    // The new team takes priority 0 and the three old teams move up to 3, 2 and 1.
    EXPECT_EQ(team.Priority, 0);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(State().Teams[t].Priority, 3 - t);
    EXPECT_EQ(l.PriorityFile(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(core::Encode(Picks(3)), core::Encode(core::OwnFullTable(3)));
    EXPECT_EQ(l.RosterNames(3), std::vector<std::string>(50, ""));
    EXPECT_EQ(l.ProspectName(3), "");
    EXPECT_TRUE(State().Menus.Enabled("ExpansionDraft"));
    EXPECT_TRUE(State().LeagueChanged);
}

// A team added waits for the expansion draft. Added when no expansion is pending, it starts a
// new one: the teams already in the league (all marked as added, as a new league's are) stop
// being expansion teams and the draft begins afresh; added while one is pending, it joins it.
TEST_F(AlignLeagueTest, AddedTeamsWaitForAnExpansionDraftOfTheirOwn) {
    // The three teams start marked as added and the draft as started; only whether an expansion is
    // pending differs between the passes.
    for (const bool pendingBefore : {false, true}) {
        SCOPED_TRACE(pendingBefore);
        SmallLeague& l = Make(3);
        for (int t = 0; t < 3; ++t) State().Teams[t].ExpansionTeam = 1;
        State().League.ExpansionDraftStarted = 1;
        State().League.ExpansionPending = pendingBefore ? core::kTrue16 : core::kFalse16;
        State().Menus.SetCaption("ExpansionDraft", "Continue Expansion Draft");
        Open();
        l.ui.ExpectInput("New Team Name", "Hawks");
        Click("cmdAdd");
        EXPECT_NE(State().League.ExpansionPending, 0);
        EXPECT_EQ(State().Teams[3].ExpansionTeam, 1);
        // Without a pending expansion the old teams lose the mark and the draft restarts; with
        // one, both are kept.
        for (int t = 0; t < 3; ++t) EXPECT_EQ(State().Teams[t].ExpansionTeam, pendingBefore);
        EXPECT_EQ(State().League.ExpansionDraftStarted, pendingBefore ? 1 : 0);
        EXPECT_TRUE(State().Menus.Visible("ExpansionDraft"));
        EXPECT_TRUE(State().Menus.Enabled("ExpansionDraft"));
        EXPECT_EQ(State().Menus.Caption("ExpansionDraft"),
                  pendingBefore ? "Continue Expansion Draft" : "Begin E&xpansion Draft");
        window.reset();
    }
}

TEST_F(AlignLeagueTest, TheEighthTeamEnablesMakeScheduleAndTheSecondTradePlayers) {
    // The league starts with no teams, so each add goes to conference 0 division 0.
    SmallLeague& l = Make(0);
    State().Menus.Disable("cmdSchedule");
    State().Menus.Disable("Trade");
    Open();
    for (int n = 1; n <= 8; ++n) {
        l.ui.ExpectInput("New Team Name", "Club " + std::to_string(n));
        Click("cmdAdd");
        // Trade is enabled from the second team on and Make Schedule from the eighth.
        EXPECT_EQ(State().Menus.Enabled("Trade"), n >= 2) << n;
        EXPECT_EQ(State().Menus.Enabled("cmdSchedule"), n >= 8) << n;
    }
    EXPECT_EQ(BoxText(7), "Club 8    ");
    EXPECT_EQ(TeamCount(0, 0), 8);
}

TEST_F(AlignLeagueTest, AReductionIsRefusedWhileATeamSitsInADivisionToGo) {
    struct Case {
        bool hawksInDivision3;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SmallLeague& l = Make(2);
        // Every conference gets three divisions; in one pass team 1, named Hawks, sits in division
        // 3 of conference 1.
        for (auto& conf : State().League.Conferences) conf.NumDivs = 3;
        State().Teams[1].Name = core::AsStored("Hawks", 10);
        if (c.hawksInDivision3) l.Align(1, 0, 2);
        Open();
        auto* slider = Child<QSlider>("sldDivsPerConf");
        ASSERT_EQ(slider->value(), 3);
        // The expected message is matched as the window words it.
        if (c.hawksInDivision3)
            l.ui.ExpectMessage(
                "the following teams have been pulled out of thie respective "
                "divisions:\r\rCONF 1->DIV 3->Hawks     ");
        slider->setValue(2);
        EXPECT_TRUE(l.ui.AllAnswered());
        // A refused reduction puts the slider back to 3 and leaves the division count and the list
        // unchanged.
        EXPECT_EQ(slider->value(), c.hawksInDivision3 ? 3 : 2);
        EXPECT_EQ(State().League.Conferences[1].NumDivs, c.hawksInDivision3 ? 3 : 2);
        EXPECT_EQ(ListTexts("lstDivs").size(), c.hawksInDivision3 ? 3u : 2u);
        EXPECT_EQ(State().LeagueChanged, !c.hawksInDivision3);
        window.reset();
    }
}

TEST_F(AlignLeagueTest, RaisingTheDivisionsNamesThemNewDivAgainAfterLowering) {
    // An empty league, so the division count can change without teams in the way.
    Make(0);
    Open();
    auto* slider = Child<QSlider>("sldDivsPerConf");
    for (int round = 0; round < 2; ++round) {
        slider->setValue(3);
        EXPECT_EQ(State().League.Conferences[0].NumDivs, 3);
        // Each new third division gets NewDiv followed by its conference number.
        EXPECT_EQ(State().League.Conferences[0].Divisions[2].Name, "NewDiv1   ");
        EXPECT_EQ(State().League.Conferences[1].Divisions[2].Name, "NewDiv2   ");
        EXPECT_EQ(ListTexts("lstDivs").back(), "NewDiv1   ");
        slider->setValue(2);
        EXPECT_EQ(State().League.Conferences[1].NumDivs, 2);
        // The name written here after lowering is replaced by the default again when the divisions
        // are raised on the next round.
        State().League.Conferences[0].Divisions[2].Name = core::AsStored("Old", 10);
    }
}

TEST_F(AlignLeagueTest, RenamingCutsToTheFieldWidths) {
    SmallLeague& l = Make(0);
    Open();
    l.ui.ExpectInput("New Conference Name?", "Conference East");
    Click("cmdRenameConf");
    // Conference names are cut to twelve characters and division names to ten.
    EXPECT_EQ(State().League.Conferences[0].Name, "Conference E");
    EXPECT_EQ(State().View.Label1, "Conference E");
    l.ui.ExpectInput("New Division Name?", "Atlantic Division");
    Click("cmdRenameDiv");
    EXPECT_EQ(State().League.Conferences[0].Divisions[0].Name, "Atlantic D");
    EXPECT_EQ(Child<QLabel>("lblDivisions")->text(), "Atlantic D");
    // An empty answer leaves the division name as it was.
    l.ui.ExpectInput("New Division Name?", "");
    Click("cmdRenameDiv");
    EXPECT_EQ(State().League.Conferences[0].Divisions[0].Name, "Atlantic D");
    EXPECT_TRUE(l.ui.AllAnswered());
}

TEST_F(AlignLeagueTest, ClosingChoosesTheSecondDivisionsThenTheMenuItemItsOwn) {
    SmallLeague& l = Make(4);
    // Teams 0 and 1 go to conference 0 and teams 2 and 3 to conference 1, split across divisions 0
    // and 1.
    for (int t = 0; t < 4; ++t) l.Align(t, t / 2, t % 2);
    State().League.ExpansionPending = core::kTrue16;
    core::ShowExpansionDraftItem(State());
    Open();
    Click("cmdExit");
    // File|New and the import leave the lists as the window does.
    EXPECT_EQ(State().View.DivIndex, (std::array<int, 2>{1, 1}));
    // The teams added go on waiting for their draft.
    EXPECT_EQ(State().League.ExpansionPending, core::kTrue16);
    EXPECT_TRUE(State().Menus.Visible("ExpansionDraft"));
    EXPECT_TRUE(State().Menus.Enabled("ExpansionDraft"));
    // The menu item then chooses the first division on the left.
    core::AfterAlignLeague(State());
    // Only the left index goes back to division 0; the right stays at 1.
    EXPECT_EQ(State().View.DivIndex, (std::array<int, 2>{0, 1}));
}

}  // namespace
}  // namespace tvk::season

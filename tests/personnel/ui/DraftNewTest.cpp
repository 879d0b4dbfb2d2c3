// The draft window driven offscreen in its four modes: captions, headings, lists and their item
// data, the selection restored after "Add to Team", "Add Random", and the close of the entry draft.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "personnel/DraftLeague.h"
#include "personnel/DraftListFile.h"
#include "personnel/ui/DraftNew.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using testing::Child;
using testing::Click;
using testing::Player;

// The Random is seeded so Add Random draws the same players on every run; the window is rebuilt by
// each Open call.
struct DraftWindow : testing::DraftLeague {
    platform::Random random{5};
    std::unique_ptr<DraftNew> window;

    explicit DraftWindow(int teams = 4) : DraftLeague(teams) {}

    // DraftMode is set before the window is built, so the window built here is the one for that
    // mode.
    DraftNew& Open(std::uint8_t mode) {
        state.DraftMode = mode;
        window = std::make_unique<DraftNew>(state, ui, random);
        window->show();
        return *window;
    }
    QListWidget* Teams() { return Child<QListWidget>(window.get(), "listTeams"); }
    QListWidget* Players() { return Child<QListWidget>(window.get(), "listPlayers"); }
    QString Text(const char* label) { return Child<QLabel>(window.get(), label)->text(); }
    bool Shown(const char* name) { return Child<QWidget>(window.get(), name)->isVisible(); }
    // Reads the Qt::UserRole value of each row: the record or team number the window attached to
    // the entry, which the tests compare with the file records.
    std::vector<qulonglong> Keys(QListWidget* list) {
        std::vector<qulonglong> keys;
        for (int r = 0; r < list->count(); ++r)
            keys.push_back(list->item(r)->data(Qt::UserRole).toULongLong());
        return keys;
    }
    // Returns the current row only when that item is also selected, since a list can have a
    // current row with nothing selected; otherwise -1.
    int Selected(QListWidget* list) {
        const int row = list->currentRow();
        return row >= 0 && list->item(row)->isSelected() ? row : -1;
    }
    // Selects the whole box and then types, so the text replaces what the box held through key
    // events as a user's typing would.
    void SetRandoms(const QString& text) {
        auto* box = Child<QLineEdit>(window.get(), "NumRandoms");
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // `count` database players on no roster, "Free 1" ...
    void Database(int count) {
        std::vector<core::PlayerDBRec> recs;
        for (int i = 1; i <= count; ++i)
            recs.push_back(testing::Unassigned("Free " + std::to_string(i), core::kCentre));
        WriteDatabase(recs);
    }
};

TEST(DraftNewWindow, ModeOneListsTheUnassignedPlayersAndRestoresTheSelection) {
    DraftWindow f;
    f.Database(3);
    core::PlayerDBRec taken = testing::Unassigned("Taken", core::kCentre);
    taken.InLeague = core::kTrue16;
    // Record 2 is overwritten with a player already in the league, so only records 1 and 3 are
    // offered and their keys are the database record numbers.
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 2, taken));
    f.Open(1);

    EXPECT_EQ(f.window->windowTitle(), "Assign Unused Players");
    EXPECT_EQ(f.Text("Label1"), "Teams");
    EXPECT_EQ(f.Text("Label2"), "Unassigned Players");
    EXPECT_TRUE(f.Shown("cmdDelete"));
    EXPECT_TRUE(f.Shown("listTeams"));
    EXPECT_FALSE(f.Shown("lblTeam"));
    // Team names keep their stored padding in the list text, here to ten characters.
    EXPECT_EQ(f.Teams()->item(2)->text(), "Cats      ");
    EXPECT_EQ(f.Keys(f.Teams()), (std::vector<qulonglong>{0, 1, 2, 3}));
    EXPECT_EQ(f.Selected(f.Teams()), 0);
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Free 1", "Free 3"}));
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{1, 3}));  // database records
    EXPECT_EQ(f.Selected(f.Players()), 0);

    // The last entry selected: after the move the new last one is.
    f.Teams()->setCurrentRow(2);
    f.Players()->setCurrentRow(1);
    f.ui.ExpectMessage("Free 3 added to the Cats      ");
    Click(f.window.get(), "cmdAdd");
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Free 1"}));
    EXPECT_EQ(f.Selected(f.Players()), 0);
    // The only entry selected: nothing is selected afterwards.
    f.ui.ExpectMessage("Free 1 added to the Cats      ");
    Click(f.window.get(), "cmdAdd");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Players()->count(), 0);
    EXPECT_EQ(f.Selected(f.Players()), -1);
    EXPECT_EQ(f.Names(2), (std::vector<std::string>{"Free 3", "Free 1"}));
    // With the list empty and nothing selected, the click must neither assign nor show a message.
    Click(f.window.get(), "cmdAdd");  // nothing selected: nothing happens
    EXPECT_TRUE(f.ui.AllAnswered());
}

TEST(DraftNewWindow, ADeletionListsTheDatabaseAnew) {
    DraftWindow f;
    f.Database(4);
    f.Open(1);
    f.Players()->setCurrentRow(1);
    f.ui.ExpectMessage("Are you sure you want to delete Free 2?", platform::MsgResult::Yes);
    // The confirmation is answered Yes; the list is rebuilt from the database afterwards rather
    // than only losing a row.
    Click(f.window.get(), "cmdDelete");
    // The records after the deleted one have moved down: the keys follow them.
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Free 1", "Free 3", "Free 4"}));
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{1, 2, 3}));
    // The selection stays on row 1, which now holds Free 3, so the next add shows whether the key
    // follows the moved record.
    EXPECT_EQ(f.Selected(f.Players()), 1);
    // Assigning the entry now at row 1 assigns Free 3, the record it names.
    f.ui.ExpectMessage("Free 3 added to the Ants");
    Click(f.window.get(), "cmdAdd");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Names(0), (std::vector<std::string>{"Free 3"}));
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 2).InLeague, core::kTrue16);
}

TEST(DraftNewWindow, AProspectActivatedMeanwhileLeavesTheUnassignedList) {
    DraftWindow f;
    f.Database(3);
    // Free 2 is placed as a prospect of team 1 before the window opens, so it also appears in the
    // unassigned list at row 1.
    core::loadteam(f.state, 1, 0);
    f.state.Prospects[0].Name[0] = core::AsStored("Free 2", 22);
    ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
    f.Open(1);
    f.Players()->setCurrentRow(2);
    // The prospects window is modal, so its team choice, activation and exit all happen inside
    // this callback; the Find Match window opened by Activate is modal inside it in turn.
    const auto watch = testing::WhenModalOpens(f.window.get(), [&](QWidget* prospects) {
        auto* teams = Child<QComboBox>(prospects, "cboTeam");
        teams->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make
        // the window load Bees' prospects.
        emit teams->activated(1);
        Child<QListWidget>(prospects, "lstPlayers")->setCurrentRow(0);
        const auto match = testing::WhenModalOpens(prospects, [&](QWidget* findMatch) {
            f.ui.ExpectMessage("Free 2 added to the Bees");
            Click(findMatch, "cmdMatch");
        });
        Click(prospects, "cmdActivate");
        Click(prospects, "cmdExit");
    });

    Click(f.window.get(), "cmdProspect");

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Names(1), (std::vector<std::string>{"Free 2"}));
    // The list is read again: Free 2 can no longer be assigned a second time.
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Free 1", "Free 3"}));
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{1, 3}));
    // Row 2 was selected before and the list now has two entries, so the selection falls to the
    // new last row, 1.
    EXPECT_EQ(f.Selected(f.Players()), 1);
}

TEST(DraftNewWindow, AddRandomWithNothingToMakeOrTooManyAsked) {
    struct Case {
        const char* asked;
        const char* boxAfter;
        int picks;
    };
    // Asked "0" makes no picks; "30" is cut to 25 and the box is rewritten to say so; "2.5" makes
    // 2 picks and leaves the text as typed.
    const Case cases[] = {{"0", "0", 0}, {"30", "25", 25}, {"2.5", "2.5", 2}};
    for (const Case& c : cases) {
        DraftWindow f;
        f.Database(40);
        f.Open(1);
        f.Players()->setCurrentRow(5);
        f.SetRandoms(c.asked);
        f.ui.ExpectMessage("Bulk Random Players Assigned to Ants");

        Click(f.window.get(), "AddRandom");

        EXPECT_TRUE(f.ui.AllAnswered()) << c.asked;
        EXPECT_EQ(f.ui.Boxes().size(), 1u) << c.asked;  // no box per player
        EXPECT_EQ(f.ui.Boxes()[0].title, "Bulk Random Players Assigned");
        const std::string summary = f.ui.Boxes()[0].text;
        // The summary has one carriage return for its title line and one per pick: for "30", 25
        // picks give 26.
        EXPECT_EQ(std::count(summary.begin(), summary.end(), '\r'), c.picks + 1) << c.asked;
        EXPECT_EQ(Child<QLineEdit>(f.window.get(), "NumRandoms")->text(), c.boxAfter);
        EXPECT_EQ(f.Names(0).size(), static_cast<std::size_t>(c.picks)) << c.asked;
        EXPECT_EQ(f.Players()->count(), 40 - c.picks);
        // After the bulk add the selection moves from Ants to the next team and the player
        // selection returns to row 5.
        EXPECT_EQ(f.Selected(f.Teams()), 1) << c.asked;    // the next team
        EXPECT_EQ(f.Selected(f.Players()), 5) << c.asked;  // the selection restored
    }
}

TEST(DraftNewWindow, AddRandomStopsWhenTheListIsEmpty) {
    DraftWindow f;
    f.Database(3);
    f.Open(1);
    f.SetRandoms("5");
    // Asking 5 with 3 players takes all three, and once the list empties no summary box is shown
    // and the team selection is not advanced.
    Click(f.window.get(), "AddRandom");
    EXPECT_TRUE(f.ui.Boxes().empty());  // no summary
    EXPECT_EQ(f.Players()->count(), 0);
    EXPECT_EQ(f.Names(0).size(), 3u);
    EXPECT_EQ(f.Selected(f.Teams()), 0);  // the team selection stays
}

TEST(DraftNewWindow, ModeTwoShowsThePickAndClosingRewritesEveryPickTable) {
    DraftWindow f;
    std::string reason;
    // Draft-list records are numbered from 1; marking record 1 drafted leaves records 2 and 3 to
    // be offered, and PickInRound 1 makes this the second pick of the round.
    ASSERT_TRUE(ReplaceDraftList(f.state.SwapDft, {"Ann Lee", "Bo Day", "Cy Fox"}, reason));
    core::DraftListRec done = ReadDraftListRecord(f.state.SwapDft, 1);
    done.Drafted = core::kTrue16;
    ASSERT_TRUE(WriteDraftListRecord(f.state.SwapDft, 1, done));
    f.state.League.EntryDraftInProgress = core::kTrue16;
    f.state.League.PickInRound = 1;
    // Every table with a hole at entry 3: closing the window packs them.
    for (int t = 0; t < 4; ++t) {
        core::PickTableRec table = core::ReadPickTable(f.state, t);
        table.Picks[3] = core::PickRec{};
        ASSERT_TRUE(core::WritePickTable(f.state, t, table));
    }
    f.Open(2);

    EXPECT_EQ(f.window->windowTitle(), "Entry Draft - Round 1");
    EXPECT_EQ(f.Text("Label1"), "Pick");
    EXPECT_EQ(f.Text("Label2"), "Undrafted Players");
    EXPECT_FALSE(f.Shown("listTeams"));
    EXPECT_FALSE(f.Shown("cmdDelete"));
    for (const char* label :
         {"Label5", "lblTeam", "Label3", "Label4", "Label6", "Label7", "Label8"})
        EXPECT_TRUE(f.Shown(label)) << label;
    EXPECT_EQ(f.Text("lblTeam"), "Bees      ");
    EXPECT_EQ(f.Text("Label4"), "Bees      ");
    // Both labels read 2 for the second pick, PickInRound 1 counted from 1.
    EXPECT_EQ(f.Text("Label7"), "2");
    EXPECT_EQ(f.Text("Label8"), "2");
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Bo Day", "Cy Fox"}));
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{2, 3}));  // draft-list records
    EXPECT_EQ(f.Selected(f.Players()), 0);

    Click(f.window.get(), "cmdExit");

    EXPECT_FALSE(f.window->isVisible());
    for (int t = 0; t < 4; ++t) {
        const core::PickTableRec table = core::ReadPickTable(f.state, t);
        // After the close every table is in canonical order and the pick that was at entry 4 sits
        // at entry 3, showing the hole was packed rather than left.
        EXPECT_EQ(core::PicksHeld(table), 53u) << t;
        EXPECT_EQ(core::Encode(table), core::Encode(core::CanonicalPickTable(table))) << t;
        EXPECT_EQ(table.Picks[3].Round, 3) << t;  // entry 4's pick moved up
    }
}

TEST(DraftNewWindow, APickNobodyHoldsIsNotOffered) {
    DraftWindow f;
    std::string reason;
    ASSERT_TRUE(ReplaceDraftList(f.state.SwapDft, {"Ann Lee"}, reason));
    f.state.League.EntryDraftInProgress = core::kTrue16;
    core::PickTableRec ants = core::ReadPickTable(f.state, 0);
    // Clearing Ants' entry 1 leaves the first pick of the draft with no holder, which the window
    // reports as soon as it opens.
    ants.Picks[1] = core::PickRec{};
    ASSERT_TRUE(core::WritePickTable(f.state, 0, ants));
    f.ui.ExpectMessage("No team holds pick 1 of the entry draft");

    f.Open(2);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(Child<QPushButton>(f.window.get(), "cmdAdd")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(f.window.get(), "AddRandom")->isEnabled());
    // With both add buttons disabled, a double click on the entry is the only other path to a
    // pick, and it must not make one either.
    testing::ClickEntry(f.Players(), "Ann Lee", true);  // a double click makes no pick either
    EXPECT_EQ(f.Players()->count(), 1);
    EXPECT_EQ(f.Text("lblTeam"), "Ants");
    EXPECT_EQ(f.Text("Label4"), "");
    // PickInRound stays 0: no pick was made and the draft did not advance.
    EXPECT_EQ(f.state.League.PickInRound, 0);
}

TEST(DraftNewWindow, TheLastPickClosesTheWindowInTheMiddleOfAddRandom) {
    // Two teams with one round give two picks, so Add Random asking 5 reaches the last pick after
    // two draws.
    DraftWindow f(2);
    f.state.League.DraftRounds = 1;
    f.state.League.EntryDraftInProgress = core::kTrue16;
    std::string reason;
    ASSERT_TRUE(ReplaceDraftList(f.state.SwapDft, {"Ann Lee", "Bo Day", "Cy Fox"}, reason));
    f.Open(2);
    f.SetRandoms("5");
    // Lets the per-pick and completion boxes through without scripting each one, so MessageTexts
    // records them for the checks below.
    f.ui.SetAcceptUnexpectedOkBoxes(true);

    Click(f.window.get(), "AddRandom");

    EXPECT_FALSE(f.window->isVisible());
    const std::vector<std::string> texts = f.ui.MessageTexts();
    // The bulk summary is never shown because the window closes at the last pick in the middle of
    // the loop.
    EXPECT_EQ(texts.size(), 4u);  // two picks, "Draft Complete", the page; no summary
    EXPECT_EQ(texts[2], "Draft Complete");
    EXPECT_EQ(f.state.League.EntryDraftInProgress, core::kFalse16);
    // Closing the draft adds nine new picks to each table, so Ants go from 45 to 54.
    EXPECT_EQ(core::PicksHeld(core::ReadPickTable(f.state, 0)), 54u);  // 45 + 9 new
}

TEST(DraftNewWindow, AddRandomInTheEntryDraftNamesTheTeamsThatPicked) {
    DraftWindow f;
    f.state.League.DraftRounds = 2;
    f.state.League.EntryDraftInProgress = core::kTrue16;
    std::string reason;
    ASSERT_TRUE(
        ReplaceDraftList(f.state.SwapDft, {"Ann Lee", "Bo Day", "Cy Fox", "Di Gee"}, reason));
    f.Open(2);
    f.SetRandoms("3");
    f.ui.SetAcceptUnexpectedOkBoxes(true);

    Click(f.window.get(), "AddRandom");

    ASSERT_FALSE(f.ui.Boxes().empty());
    EXPECT_EQ(f.ui.Boxes().back().title, "Bulk Random Players Assigned");
    std::string expected = "Bulk Random Players Assigned\r";
    std::vector<std::string> lines(3);
    // Each summary line is "holder: player" with padding removed by Condense, placed by
    // OverallPick so the expected text follows pick order; at throws if any pick beyond the third
    // was recorded.
    for (const core::DraftListRec& rec : ReadDraftList(f.state.SwapDft))
        if (rec.Drafted != core::kFalse16)
            lines.at(rec.OverallPick - 1) =
                core::Condense(rec.DraftedBy) + ": " + core::Condense(rec.Name) + "\r";
    for (const std::string& line : lines) expected += line;
    EXPECT_EQ(f.ui.Boxes().back().text, expected);
    EXPECT_NE(expected.find("Ants: "), std::string::npos);
    EXPECT_NE(expected.find("Cats: "), std::string::npos);
}

TEST(DraftNewWindow, ModeThreeOpensWithNothingSelected) {
    DraftWindow f(4);
    // Teams 2 and 3 are marked expansion teams, so only they are listed, with their team numbers
    // as keys.
    f.state.Teams[2].ExpansionTeam = f.state.Teams[3].ExpansionTeam = 1;
    f.SetRoster(0, {Player("Al Cee", core::kCentre, 60), Player("Di Dee", core::kDefenceman, 60)});
    f.SetRoster(1, {Player("Bo Ell", core::kLeftWing, 60)});
    f.Open(3);

    EXPECT_EQ(f.window->windowTitle(), "Expansion Draft");
    EXPECT_EQ(f.Text("Label1"), "Expansion Teams");
    EXPECT_EQ(f.Text("Label2"), "Unprotected Players");
    EXPECT_FALSE(f.Shown("cmdDelete"));
    EXPECT_EQ(testing::Texts(f.Teams()), (QStringList{"Cats", "Dogs"}));
    EXPECT_EQ(f.Keys(f.Teams()), (std::vector<qulonglong>{2, 3}));
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Al Cee", "Di Dee", "Bo Ell"}));
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{0, 1, 2}));
    // Unlike the other modes, nothing is preselected in either list, so an add needs both choices
    // made first.
    EXPECT_EQ(f.Selected(f.Teams()), -1);
    EXPECT_EQ(f.Selected(f.Players()), -1);

    f.Players()->setCurrentRow(0);
    Click(f.window.get(), "cmdAdd");  // no expansion team selected: nothing happens
    EXPECT_EQ(f.Players()->count(), 3);
    f.Teams()->setCurrentRow(1);
    // Row 1 is Dogs; Al Cee goes to team 3, and Ants' other forwards would leave the list with
    // him.
    Click(f.window.get(), "cmdAdd");
    // Ants lost a forward: their forwards leave the list at once.
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Di Dee", "Bo Ell"}));
    EXPECT_EQ(f.Selected(f.Players()), 0);
    EXPECT_EQ(f.Names(3), (std::vector<std::string>{"Al Cee"}));
    // Queued before the last two adds: the message comes once the last unprotected player is
    // taken.
    f.ui.ExpectMessage("Expansion Draft Complete");
    f.Players()->setCurrentRow(1);
    Click(f.window.get(), "cmdAdd");  // Bees lose Bo Ell; Ants, with one loss of two, Di Dee
    f.Players()->setCurrentRow(0);
    Click(f.window.get(), "cmdAdd");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Players()->count(), 0);
}

TEST(DraftNewWindow, ModeFourKeepsTheKeysOfTheFreeAgents) {
    DraftWindow f;
    core::PlayerRec a = Player("Al Cee", core::kCentre, 60);
    core::PlayerRec b = Player("Bo Ell", core::kLeftWing, 60);
    core::PlayerRec c = Player("Cy Fox", core::kGoalie, 60);
    f.SetRoster(0, {a, b});
    f.SetRoster(3, {c});
    // Team 0 holds Al Cee and Bo Ell and team 3 holds Cy Fox; all three are offered as free
    // agents.
    f.Open(4);

    EXPECT_EQ(f.window->windowTitle(), "Free Agents");
    EXPECT_EQ(f.Text("Label1"), "Teams");
    EXPECT_EQ(f.Text("Label2"), "Free Agents");
    EXPECT_EQ(f.Keys(f.Teams()), (std::vector<qulonglong>{0, 1, 2, 3}));
    EXPECT_EQ(f.Selected(f.Teams()), 0);
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Al Cee", "Bo Ell", "Cy Fox"}));
    EXPECT_EQ(f.Selected(f.Players()), 0);

    f.Teams()->setCurrentRow(1);
    f.ui.ExpectInput("New salary for Al Cee", "900000");
    f.ui.ExpectInput("New contract length for Al Cee", "3");
    Click(f.window.get(), "cmdAdd");
    // The remaining entries keep the keys they had when the list was loaded, 1 and 2, rather than
    // being numbered again from 0.
    EXPECT_EQ(f.Keys(f.Players()), (std::vector<qulonglong>{1, 2}));  // keys of the load
    f.Players()->setCurrentRow(1);
    // An empty salary answer ends the signing without asking for a contract length, so Cy Fox
    // stays in the list.
    f.ui.ExpectInput("New salary for Cy Fox", "");
    Click(f.window.get(), "cmdAdd");
    // Cy Fox was the last entry, so the selection moves up one row whether or not he was signed.
    EXPECT_EQ(f.Selected(f.Players()), 0);  // the last entry was selected: one up, signed or not
    f.Players()->setCurrentRow(1);
    f.ui.ExpectInput("New salary for Cy Fox", "500");
    f.ui.ExpectInput("New contract length for Cy Fox", "1");
    Click(f.window.get(), "cmdAdd");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Names(1), (std::vector<std::string>{"Al Cee", "Cy Fox"}));
    EXPECT_EQ(testing::Texts(f.Players()), (QStringList{"Bo Ell"}));
    EXPECT_EQ(f.Selected(f.Players()), 0);
}

}  // namespace
}  // namespace tvk::personnel::ui

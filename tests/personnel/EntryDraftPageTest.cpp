// EntryDraft.html written during and at the end of a draft of four teams and two rounds with two
// traded picks: the picks made, the picks to come with their holders, the names left.
#include <gtest/gtest.h>

#include <algorithm>

#include "DraftLeague.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraft.h"
#include "personnel/EntryDraftPage.h"

namespace tvk::personnel {
namespace {

// One made pick's tail: a comma, the drafted name padded to its stored 22 characters in bold, then
// a line break.
std::string Bold(const std::string& name) {
    return ", <B>" + core::AsStored(name, 22) + "</B><BR>";
}

// Nine names on the draft list, the draft marked as in progress and two picks traded, so the page
// shows picks made, picks to come and traded picks with the team they came from.
struct PageTest : testing::DraftLeague {
    PageTest() {
        std::string reason;
        EXPECT_TRUE(ReplaceDraftList(state.SwapDft,
                                     {"Ann Lee", "Bo Day", "Cy Fox", "Di Gay", "Ed Hay", "Flo Ivy",
                                      "Gus Jay", "Hal Kay", "Ida Lum"},
                                     reason));
        state.League.EntryDraftInProgress = core::kTrue16;
        // Later rounds run by priority, lowest first: Dogs 0, Cats 1, Bees 2, Ants 3. Round 1
        // keeps DraftLeague's draft positions, so it runs Ants to Dogs.
        for (int t = 0; t < 4; ++t) state.Teams[t].Priority = static_cast<std::uint8_t>(3 - t);
        // Dogs hold Cats' round-1 pick, Ants hold Bees' round-2 pick.
        Trade(2, 1, 3);
        // In a table built by OwnFullTable, entry 1 is the coming draft's round-1 pick and entry 2
        // its round-2 pick.
        Trade(1, 2, 0);
        // The OK boxes that DraftPick and OutputEntryDraft show pass without an ExpectMessage
        // each, but Boxes() still records them for the checks below.
        ui.SetAcceptUnexpectedOkBoxes(true);
    }
    // Team `from`'s pick in entry `entry` moves to the end of team `to`'s table.
    void Trade(int from, std::size_t entry, int to) {
        core::PickTableRec giver = core::ReadPickTable(state, from);
        core::PickTableRec taker = core::ReadPickTable(state, to);
        // The pick must be copied into the taker's first free entry before the next line clears
        // the giver's entry. In the other order, an empty PickRec would be handed over.
        taker.Picks[core::FirstFreePickEntry(taker)] = giver.Picks[entry];
        giver.Picks[entry] = core::PickRec{};
        EXPECT_TRUE(core::WritePickTable(state, from, giver));
        EXPECT_TRUE(core::WritePickTable(state, to, taker));
    }
};

// Lines common to both page tests. The title keeps the league name as stored, while the H1 is
// upper-cased. A traded pick's line adds "(from" and the original team.
const std::vector<std::string> kHead = {"<HTML>",
                                        "<TITLE>Metro League Entry Draft</TITLE>",
                                        "<H1>METRO LEAGUE Entry Draft</H1>",
                                        "<H3>Round 1</H3>",
                                        "1. Ants" + Bold("Ann Lee"),
                                        "2. Bees" + Bold("Bo Day"),
                                        "3. Dogs (from Cats)" + Bold("Cy Fox")};

TEST(EntryDraftPage, DuringTheDraftThePicksToComeFollowThePicksMade) {
    PageTest f;
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    // List records count from 1. Each of the first three names goes to the team on the clock.
    for (std::size_t n = 1; n <= 3; ++n)
        ASSERT_EQ(draft.DraftPick(n, ReadDraftListRecord(f.state.SwapDft, n).Name),
                  PickOutcome::Made);

    // After the three made picks come pick 4 and round 2 with only the holder named, then the six
    // names still on the list, each padded to 22. Here the round-2 heading is H2, while on the
    // finished page below it is H3.
    std::vector<std::string> expected = kHead;
    expected.insert(expected.end(),
                    {"4. Dogs<BR>", "<H2>Round 2</H2>", "5. Dogs<BR>", "6. Cats<BR>",
                     "7. Ants (from Bees)<BR>", "8. Ants<BR>", "<H2>Available Players</H3>"});
    for (const char* name : {"Di Gay", "Ed Hay", "Flo Ivy", "Gus Jay", "Hal Kay", "Ida Lum"})
        expected.push_back(core::AsStored(name, 22) + "<BR>");
    expected.push_back("</HTML>");
    f.ui.ExpectMessage("Entry Draft Outputted");
    // Writes the page into TRANSFER as Metro plus the file name, then confirms in a box titled
    // "Output Complete".
    OutputEntryDraft(f.state, f.ui, draft.Tables());
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Output Complete");
    EXPECT_EQ(f.Page("EntryDraft.html"), expected);

    // A pick that no table holds writes nothing.
    PickTables tables = draft.Tables();
    // A copy of the tables, so the draft's own tables keep Cats' pick.
    tables[2].Picks[2] = core::PickRec{};  // Cats' round-2 pick
    // EntryDraftPage builds the lines without any Ui. The pick no table holds loses its line, and
    // only that line, so the page is exactly one line shorter.
    const std::vector<std::string> page =
        EntryDraftPage(f.state, tables, ReadDraftList(f.state.SwapDft));
    EXPECT_EQ(std::count(page.begin(), page.end(), "6. Cats<BR>"), 0);
    EXPECT_EQ(page.size(), expected.size() - 1);
}

// Four teams and two rounds make eight picks, and the eighth one ends the draft.
TEST(EntryDraftPage, AtTheEndOfTheDraftEveryPickIsListed) {
    PageTest f;
    // A known year, so the turn of the year at the end can be checked.
    f.state.League.CurrentYear = 2026;
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    for (std::size_t n = 1; n <= 7; ++n)
        ASSERT_EQ(draft.DraftPick(n, ReadDraftListRecord(f.state.SwapDft, n).Name),
                  PickOutcome::Made);
    // Only the boxes shown by the last pick are compared.
    const std::size_t before = f.ui.Boxes().size();

    EXPECT_EQ(draft.DraftPick(8, "Hal Kay"), PickOutcome::DraftComplete);

    // Their order shows that finishing the draft writes the page by itself, after "Draft
    // Complete".
    std::vector<std::string> boxes;
    for (std::size_t i = before; i < f.ui.Boxes().size(); ++i)
        boxes.push_back(f.ui.Boxes()[i].text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Hal Kay added to prospect list", "Draft Complete",
                                               "Entry Draft Outputted"}));
    std::vector<std::string> expected = kHead;
    expected.insert(expected.end(),
                    {"4. Dogs" + Bold("Di Gay"), "<H3>Round 2</H3>", "5. Dogs" + Bold("Ed Hay"),
                     "6. Cats" + Bold("Flo Ivy"), "7. Ants (from Bees)" + Bold("Gus Jay"),
                     "8. Ants" + Bold("Hal Kay"), "<H2>Available Players</H3>",
                     core::AsStored("Ida Lum", 22) + "<BR>", "</HTML>"});
    EXPECT_EQ(f.Page("EntryDraft.html"), expected);
    // The finished draft clears the in-progress flag, moves the year on by one, offers Begin Entry
    // Draft again and leaves no team on the clock.
    EXPECT_EQ(f.state.League.EntryDraftInProgress, core::kFalse16);
    EXPECT_EQ(f.state.League.CurrentYear, 2027);
    EXPECT_TRUE(f.state.Menus.Enabled("EntryDraft"));
    EXPECT_EQ(f.state.Menus.Caption("EntryDraft"), "Begin Entry Draft");
    EXPECT_FALSE(draft.OnTheClock());
}

}  // namespace
}  // namespace tvk::personnel

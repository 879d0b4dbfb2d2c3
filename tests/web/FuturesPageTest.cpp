// The futures page: prospect names, the picks of six drafts with the team each came from, hidden
// rounds and the end of the pick list.
#include <gtest/gtest.h>

#include "core/DraftPicks.h"
#include "core/records/RecordFile.h"
#include "web/FuturesPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

core::PickRec Pick(int year, int round, int original) {
    core::PickRec p;
    p.YearsAhead = static_cast<std::uint8_t>(year);
    p.Round = static_cast<std::uint8_t>(round);
    p.OriginalTeam = static_cast<std::uint8_t>(original);
    p.Valid = core::kTrue16;
    return p;
}

TEST(FuturesPage, ProspectsAndPicksOfSixDrafts) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.state.Teams[0].Abbrev = "BOS";
    desk.state.Teams[1].Abbrev = "TOR";
    desk.state.League.CurrentYear = 1;
    desk.state.League.DraftRounds = 5;

    core::ProspectRec prospects;
    prospects.Name[0] = core::AsStored("Pat Prospect", 22);
    prospects.Name[1] = core::AsStored(" Blank Start", 22);  // starts with a blank: left out
    prospects.Name[3] = core::AsStored("Quinn Young", 22);
    ASSERT_TRUE(
        core::RecordFile(desk.state.SwapPct, core::ProspectRec::kLength).Write(1, prospects));

    core::PickTableRec picks;
    picks.Picks[1] = Pick(0, 0, 0);
    picks.Picks[2] = Pick(0, 0, 1);  // another team's first-round pick, in table order
    picks.Picks[3] = Pick(1, 5, 0);  // round 6 of a 5-round draft: hidden, counts for ", "
    picks.Picks[4] = Pick(1, 1, 0);
    picks.Picks[5] = Pick(3, 8, 0);
    picks.Picks[7] = Pick(4, 0, 0);  // past the first free entry
    ASSERT_TRUE(core::WritePickTable(desk.state, 0, picks));

    OutputFutures(desk.context);

    std::vector<std::string> expected = {
        "<H2><A NAME=\"Boston\">Boston</A></H2>",
        "<H4>Prospects</H4>",
        "Pat Prospect, Quinn Young<P><H4>Draft Picks</H4>",
        "<B>Year: 2:</B> BOS 1, TOR 1<BR>",
        "<B>Year: 3:</B> , BOS 2<BR>",
        "<B>Year: 4:</B> <BR>",
        "<B>Year: 5:</B> <BR>",
        "<B>Year: 6:</B> <BR>",
        "<B>Year: 7:</B> <BR>",
        "<BR>",
        "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
        "<H4>Prospects</H4>",
        "<P><H4>Draft Picks</H4>",
    };
    for (int year = 2; year <= 7; ++year)
        expected.push_back("<B>Year: " + std::to_string(year) + ":</B> <BR>");
    expected.push_back("<BR>");
    EXPECT_EQ(desk.Body("Futures.html"), expected);
    const std::vector<std::string> page = desk.Page("Futures.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Team Prospects</TITLE>");
    EXPECT_EQ(page[2], "<HTML><H1>Team Futures</H1>");
}

}  // namespace
}  // namespace tvk::web

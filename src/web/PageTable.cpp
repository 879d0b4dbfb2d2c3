// The page table.
#include "web/PageTable.h"

#include <algorithm>

#include "web/CoachesPage.h"
#include "web/FarmStandingsPage.h"
#include "web/FinancePage.h"
#include "web/FuturesPage.h"
#include "web/GMsPage.h"
#include "web/IndividualPage.h"
#include "web/LeadersPage.h"
#include "web/LinesPage.h"
#include "web/PlayerPages.h"
#include "web/RostersPage.h"
#include "web/SchedulePage.h"
#include "web/StandingsPage.h"
#include "web/StandingsTreePage.h"
#include "web/TeamScoringPage.h"
#include "web/TeamStatsPage.h"
#include "web/TransactionsPage.h"
#include "web/WaiversPage.h"

namespace tvk::web {

namespace {

using enum PageId;
using enum DateLine;

// This is the run order of both drivers, not switch order: Team Stats (switch 12) comes first.
// Rows with switch 0 are written only by other means, for example the tree through switch 1 in the
// playoffs. The tree shares header number 1 with the standings, and the season transactions share
// 15 with the transactions. Header number 0 (the farm pages) always uses the built-in heading and
// closing. Each of the 20 PageIds has one row, and each switch from 1 to 16 appears exactly once.
constexpr std::array kRows{
    PageRow{TeamStats, 12, "Team Statistics", "Creating Team Stats Page", "TeamStats.html", 12,
            " Team Stats</TITLE>", "<HTML><H2>Team Statistics</H2>", "</HTML>", Plain,
            OutputTeamStats},
    PageRow{Standings, 1, "Standings", "Creating Standings Page", "Standings.html", 1,
            " Standings</TITLE>", "<HTML><H2>Standings</H2>", "</HTML>", Plain, OutputStandings},
    PageRow{StandingsTree, 0, "", "", "StandingsTree.html", 1, " Playoff Tree Standings</TITLE>",
            "<HTML><H2>Standings</H2>", "</HTML>", Plain, OutputStandingsTree},
    PageRow{FarmStandings, 0, "", "", "FarmStandings.html", 0, " Standings</TITLE>",
            "<HTML><H2>Farm League Standings</H2>", "</HTML>", Plain, OutputFarmStandings},
    PageRow{Rosters, 2, "Team Rosters", "Creating Rosters Page", "Rosters.html", 2,
            " Team Rosters</TITLE>", "<H2>Team Rosters</H2>", "</HTML>", Plain, OutputRosters},
    PageRow{Leaders, 3, "League Leaders", "Creating Leaderboard Page", "Leaders.html", 3,
            " Scoring Leaders</TITLE>", "<H2>Scoring Leaders</H2>", "</HTML>", Plain,
            OutputLeaders},
    PageRow{FarmLeaders, 0, "", "", "FarmLeaders.html", 0, " Farm League Scoring Leaders</TITLE>",
            "<H2>Farm League Scoring Leaders</H2>", "</HTML>", Plain, OutputFarmLeaders},
    PageRow{TeamScoring, 4, "Team Scoring", "Creating Team Scoring Page", "TeamScoring.html", 4,
            " Team Scoring</TITLE>", "<HTML><H1>Team Scoring</H1>", "</HTML>", Plain,
            OutputTeamScoring},
    PageRow{Injuries, 5, "Injury Report", "Creating Injury Report", "Injury.html", 5,
            " Injury Report</TITLE><BODY>", "<HTML><H2>Injury Report</H2>", "</BODY></HTML>",
            FourBreaks, OutputInjuries},
    PageRow{Finances, 6, "Financial Reports", "Creating Financial Page", "Finance.html", 6,
            " Team Finances</TITLE>", "<H2>Financial Report</H2>", "</HTML>", Plain,
            OutputFinances},
    PageRow{Futures, 7, "Team Prospects", "Creating Prospects Page", "Futures.html", 7,
            " Team Prospects</TITLE>", "<HTML><H1>Team Futures</H1>", "</HTML>", Plain,
            OutputFutures},
    PageRow{Schedule, 8, "Schedule", "Creating Schedule Page", "Schedule.html", 8,
            " League Schedule</TITLE>", "<HTML><BODY><H2>Season Schedule</H2>", "</BODY></HTML>",
            None, OutputSchedule},
    PageRow{Lines, 9, "Team Lines", "Creating Lines Page", "Lines.html", 9, " Team Lines</TITLE>",
            "<H2>Team Lines</H2>", "</HTML>", TwoBreaks, OutputLines},
    PageRow{Individual, 10, "Individual Leaders", "Creating Indiv. Leaders Page", "Individual.html",
            10, " Individual Leaders</TITLE>", "<H2>Individual Leaders</H2>", "</HTML>", Plain,
            OutputIndividual},
    PageRow{Waivers, 11, "Waivers", "Creating Waivers Page", "Waivers.html", 11, " Waivers</TITLE>",
            "<H2>Waivers</H2>", "</HTML>", TwoBreaks, OutputWaivers},
    PageRow{PlayerVitals, 13, "Player Vitals", "Creating Player Vitals Page", "PlayerVitals.html",
            13, " Player Vitals</TITLE>", "<HTML><H1>Player Vitals</H1>", "</HTML>", Plain,
            OutputPlayerVitals},
    PageRow{Coaches, 14, "Coach Ratings", "Creating Coach Ratings Page", "Coaches.html", 14,
            " Coaches</TITLE>", "<HTML><H1>Coach Ratings</H1>", "</HTML>", Plain, OutputCoaches},
    PageRow{Transactions, 15, "Transactions", "Creating Transactions Page", "Transact.html", 15,
            " Transactions</TITLE>", "<HTML><BODY><H1>Transactions</H1>", "</BODY></HTML>", Plain,
            OutputTransactions},
    PageRow{GMs, 16, "GM Page", "Creating GM Page", "GMs.html", 16, " GM Page</TITLE>",
            "<HTML><H1>General Managers</H1>", "</HTML>", Plain, OutputGMs},
    PageRow{HistoricTransactions, 0, "", "", "TransactSeason.html", 15,
            " Season Transactions</TITLE>", "<HTML><BODY><H1>Season Transactions</H1>",
            "</BODY></HTML>", Plain, OutputHistoricTransactions},
};

}  // namespace

// The span views a constexpr table, so it stays valid for the whole program.
std::span<const PageRow> PageRows() {
    return kRows;
}

// The dereference relies on every PageId having a row in kRows. An id added without a row would
// make find_if return end and the dereference would read past the table.
const PageRow& Row(PageId id) {
    return *std::find_if(kRows.begin(), kRows.end(), [id](const PageRow& r) { return r.id == id; });
}

// Switch 0 is excluded by the first check, so no-switch rows are never returned. Numbers above 16
// match no row and fall through to nullopt. The row is returned as a copy.
std::optional<PageRow> SwitchRow(int switchNumber) {
    if (switchNumber < 1) return std::nullopt;
    for (const PageRow& row : kRows)
        if (row.switchNumber == switchNumber) return row;
    return std::nullopt;
}

// Because Team Stats (switch 12) runs first, the bar climbs 0, 1, 2, … 11, then 12 to 15 in the
// table's order. For example, switch 5 gives 5 and switch 13 gives 12.
int ProgressAfter(int switchNumber) {
    if (switchNumber == 12) return 0;
    return switchNumber > 12 ? switchNumber - 1 : switchNumber;
}

bool SwitchOn(const core::LeagueRec& league, int switchNumber) {
    // The range is checked before indexing, so OutputPages[0] and entries past 16 are never read.
    // Any value other than exactly 1, such as 2, counts as off.
    return switchNumber >= 1 && switchNumber <= kPageSwitches &&
           league.OutputPages[static_cast<std::size_t>(switchNumber)] == 1;
}

}  // namespace tvk::web

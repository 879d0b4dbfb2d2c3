// The league's pages: for each, its switch and check box, progress caption, file, writer, header
// and footer number and the frame texts. The rows with a switch stand in the order in which both
// drivers write them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/records/LeagueRec.h"
#include "web/PageContext.h"

namespace tvk::web {

using PageWriter = void (*)(PageContext&);

// The date line after the heading: "<P>(As of <date>)</P>", or with "<BR><BR>" after it, or the
// injury page's form ")<BR><BR><BR><BR>" without the closing paragraph; the schedule has none.
enum class DateLine { Plain, TwoBreaks, FourBreaks, None };

enum class PageId {
    TeamStats,
    Standings,
    StandingsTree,
    FarmStandings,
    Rosters,
    Leaders,
    FarmLeaders,
    TeamScoring,
    Injuries,
    Finances,
    Futures,
    Schedule,
    Lines,
    Individual,
    Waivers,
    PlayerVitals,
    Coaches,
    Transactions,
    GMs,
    HistoricTransactions,
};

struct PageRow {
    PageId id;
    int switchNumber;           // the League.OutputPages entry and check box; 0 = the page has none
    std::string_view label;     // the check box's label
    std::string_view progress;  // the progress caption while the page is written
    std::string_view fileName;  // after LeagueName
    int headerNumber;           // the .hd/.ft files' number; 0 = always heading and closing
    std::string_view title;     // after "<HTML><TITLE>" LeagueName
    std::string_view heading;   // when the header file is missing
    std::string_view closing;   // when the footer file is missing
    DateLine dateLine;
    PageWriter writer;
};

inline constexpr int kPageSwitches = 16;

// Every row, in the table's order.
std::span<const PageRow> PageRows();
const PageRow& Row(PageId id);
// The row of switch 1..16; nullopt for any other number.
std::optional<PageRow> SwitchRow(int switchNumber);

// The progress bar's value after the page of a switch: 0 after switch 12, the switch after 1 to
// 11, one less after 13 to 16.
int ProgressAfter(int switchNumber);

// A switch is on only when its entry is exactly 1.
bool SwitchOn(const core::LeagueRec& league, int switchNumber);

}  // namespace tvk::web

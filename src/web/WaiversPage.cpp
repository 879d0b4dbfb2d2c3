// Waivers.html.
#include "web/WaiversPage.h"

#include "core/FileHelpers.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "platform/Text.h"
#include "team/WaiverFinalise.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// "hh:mm ampm mmm d" of a stored date; empty for a value that is no date.
std::string PlacedText(double oleDate) {
    // FromOleDate gives no value for a number that is no date, which yields the empty text.
    const auto when = platform::FromOleDate(oleDate);
    return when ? platform::TimeMonthDayText(*when) : std::string();
}

// The open waivers, one line each; true when one was listed.
bool WaivedPlayers(Page& page, const core::LeagueState& state, double now) {
    page.Line("<H3>WAIVED PLAYERS</H3>");
    page.Line("<PRE>Player                  Date Waived         Waived By      Claimed By ");
    page.Line("<BR>");
    // Records are numbered from 1, so this reads every record the waiver file holds.
    const core::RecordFile file(state.SwapWvr, core::WaiverRec::kLength);
    std::vector<core::WaiverRec> records;
    file.ReadMany(1, file.RecordCount(), records);
    bool listed = false;
    for (const core::WaiverRec& rec : records) {
        // Skips records no longer held on waivers, and those aged kWaiverFinalDays or more, which
        // the finalising in OutputWaivers has already dealt with.
        if (!team::HoldsWaiver(rec) || team::WaiverAge(rec, now) >= team::kWaiverFinalDays)
            continue;
        platform::ColumnText& row = page.Body();
        // Name from column 0, date at 25, placing team at 45 and claimer at 60, under the header
        // line above.
        core::AddHtmlText(row, StoredText(rec.Name)).Column(25).Add(PlacedText(rec.DatePlaced));
        core::AddHtmlText(row.Column(45), TeamText(state, rec.OriginalTeam));
        core::AddHtmlText(row.Column(60), rec.ClaimingTeam == core::kNone
                                              ? std::string("NO CLAIMS")
                                              : TeamText(state, rec.ClaimingTeam));
        row.EndLine();
        listed = true;
    }
    page.Line("</PRE>");
    // An empty result still leaves the heading and an empty PRE block on the page; the caller adds
    // its own notice after them.
    return listed;
}

// Positions 1 to NumTeams; a position the priority file does not hold shows no team.
void PriorityList(Page& page, const core::LeagueState& state) {
    page.Line("<H3>PRIORITY LIST</H3>");
    const std::vector<std::uint8_t> order = team::ReadPriorityOrder(state);
    // The priority file has one byte per record, so `held` is the number of positions it holds.
    // Example: an order of 8 with 6 held leaves positions 7 and 8 naming no team.
    const std::size_t held = core::RecordFile(state.SwapPri, 1).RecordCount();
    for (std::size_t p = 1; p <= order.size(); ++p) {
        const std::string team = p <= held ? TeamText(state, order[p - 1]) : std::string();
        // Pads the position to three characters: "1  ", "12 ".
        page.Line((std::to_string(p) + "   ").substr(0, 3) + core::HtmlText(team) + "<BR>");
    }
}

}  // namespace

void OutputWaivers(PageContext& context) {
    core::LeagueState& state = context.state;
    // Finalising first removes expired waivers before they are listed; a failure is reported, but
    // the page is still written.
    if (const core::FileResult final =
            team::FinaliseWaivers(state, context.clock, team::PriorityMove::Unchanged);
        !final)
        context.Report(final.file.string() + ": " + final.reason);
    Page page(context, Row(PageId::Waivers));
    // The current time as an OLE date, the same unit as DatePlaced, for WaiverAge.
    const double now = platform::ToOleDate(context.clock.Now());
    // The short-circuit skips WaivedPlayers, and its headings, when there is no waiver file.
    const bool listed = core::FileExists(state.SwapWvr) && WaivedPlayers(page, state, now);
    if (!listed) page.Line("<H3>NO PLAYERS ON WAIVERS</H3><P>");
    PriorityList(page, state);
    (void)page.Write(context);
}

}  // namespace tvk::web

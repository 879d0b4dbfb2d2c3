// Rosters.html and the published league files.
#include "web/RostersPage.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PageFiles.h"
#include "core/Ratings.h"
#include "core/SharedTables.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordCodec.h"
#include "web/PageFrame.h"
#include "web/PageText.h"
#include "web/TeamEmails.h"

namespace tvk::web {

namespace {

using core::PlayerRec;

// The column labels. RosterRow builds each row to line up under them.
constexpr const char* kRosterColumns =
    "<PRE> # Player                 PO HD CD IJ IT SP ST EN DU DI SK PA PC DF SC EX LD OV";

// The pages each team's section links to, with the link texts.
constexpr std::pair<const char*, const char*> kTeamLinks[] = {
    {"TeamScoring.html", "[Scoring]"},        {"Finance.html", "[Finances]"},
    {"PlayerVitals.html", "[Player Vitals]"}, {"Lines.html", "[Lines]"},
    {"Futures.html", "[Prospects]"},
};

// The target is the league's page path with this extension. A failed write is reported as "<path>:
// <reason>" and the run goes on.
void Publish(PageContext& context, const std::string& extension,
             const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path target = core::PagePath(context.state, extension);
    if (const core::FileResult written = core::WritePageBytes(context.state, target, bytes);
        !written)
        context.Report(target.string() + ": " + written.reason);
}

// The injury or suspension cell: the injury code of the shown class, else the suspension.
std::string InjuryCell(const PlayerRec& p) {
    // An injury takes precedence, so only one code fills the cell. A 5-game suspension gives "5S
    // ".
    if (const std::uint8_t cls = core::ShownInjuryClass(p.Status); cls > 0)
        return std::string(core::InjuryCodes[cls]) + " ";
    switch (p.Suspension) {
        case 0:
            return "   ";
        case core::kHoldout:
            return "HO ";
        case core::kPersonalReasons:
            return "PB ";
        default:
            return std::to_string(p.Suspension) + "S ";
    }
}

std::string RatingCell(const PlayerRec& p, std::size_t k) {
    // Reads the k-th rating through the member pointer in kRatingFields.
    const int rating = p.*core::kRatingFields[k];
    // A goalie has no defence, scoring, experience or leadership rating when it is 0.
    if (p.Position == core::kGoalie && k >= 9 && rating == 0) return "NA ";
    // A one-digit rating gets two blanks, so cells stay three wide: 7 gives "7  " and 85 gives "85
    // ".
    return std::to_string(rating) + (rating < 10 ? "  " : " ");
}

std::string RosterRow(const core::LeagueState& state, std::size_t place) {
    const PlayerRec& p = state.RosterBuffer[0][place];
    // Numbers below 10 get a leading blank: 7 gives " 7 ".
    std::string row = (p.Number < 10 ? " " : "") + std::to_string(p.Number) + " ";
    // The name is padded with 21 blanks and cut to 23 characters before escaping, so the cut never
    // splits an escaped entity. Names of 23 characters or more are cut.
    row += core::HtmlText((core::Condense(p.Name) + std::string(21, ' ')).substr(0, 23));
    row += PositionText(p.Position) + " ";
    // Any Hand other than 0 is shown as R.
    row += p.Hand == 0 ? "L  " : "R  ";
    // Full condition (100) is shown as "OK". Any other value is shown as its number.
    row += p.Condition == 100 ? "OK " : std::to_string(p.Condition) + " ";
    row += InjuryCell(p);
    for (std::size_t k = 0; k < core::kRatingCount; ++k) row += RatingCell(p, k);
    // Overall reads roster slot 0 at this place, so slot 0 must hold this team.
    row += std::to_string(core::Overall(state, 0, place));
    return row;
}

// The section's players by position code, then place.
void RosterSection(Page& page, const core::LeagueState& state, const char* heading, bool pro) {
    page.Line(heading);
    page.Line(kRosterColumns);
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const PlayerRec& p = state.RosterBuffer[0][i];
        // The pro flag splits the held players into two sections, and each player lands in exactly
        // one.
        if (core::HoldsPlayer(p) && core::IsPro(p.Status) == pro) places.push_back(i);
    }
    // The sort is stable, so players with the same position code keep their place order.
    std::stable_sort(places.begin(), places.end(), [&state](std::size_t a, std::size_t b) {
        return state.RosterBuffer[0][a].Position < state.RosterBuffer[0][b].Position;
    });
    for (std::size_t place : places) page.Line(RosterRow(state, place));
    page.Line("</PRE>");
}

void GeneralManager(Page& page, const core::TeamRec& team, const std::string& address) {
    if (team.Owner.empty() || team.Owner[0] == '\0') return;  // an owner never written
    // Without an address, the stored owner text is written with its width kept. With one, the
    // condensed name becomes the mail link's text.
    if (address.empty())
        page.Line("General Manager: " + core::HtmlText(StoredText(team.Owner)) + "<BR>");
    else
        page.Line("General Manager: " + MailLink(address, core::Condense(team.Owner)) + "<BR>");
}

}  // namespace

void PublishLeagueFiles(PageContext& context) {
    const core::LeagueState& state = context.state;
    const std::size_t teams = state.League.NumTeams;
    // With no teams, nothing is published, not even the roster copy.
    if (teams == 0) return;
    // Each of the three files is published only when its swap file exists.
    if (core::FileExists(state.SwapTms)) {
        std::vector<std::uint8_t> bytes;
        // Bounded by both the league's count and the loaded table, so a short table is never read
        // past its end.
        for (std::size_t t = 0; t < teams && t < state.Teams.size(); ++t) {
            core::TeamRec team = state.Teams[t];
            // The password is replaced by zero text of the same size, so the record keeps its
            // length and the published file carries no password.
            team.Password = core::ZeroText(team.Password.size());
            const std::vector<std::uint8_t> record = core::Encode(team);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        Publish(context, ".tms", bytes);
    }
    if (core::FileExists(state.SwapRos)) {
        std::vector<std::uint8_t> bytes;
        // The swap roster is copied byte for byte. A failed read is reported instead of publishing
        // a partial file.
        if (core::ReadWholeFile(state.SwapRos, bytes))
            Publish(context, ".ros", bytes);
        else
            context.Report(state.SwapRos.string() + ": cannot be read, so it was not published");
    }
    if (core::FileExists(state.SwapLge)) {
        core::LeagueRec stored = state.League;
        // The stored count is one less than the team count, so 12 teams are stored as 11. The
        // earlier return for 0 teams keeps teams - 1 from wrapping.
        stored.NumTeams = static_cast<std::uint8_t>(teams - 1);  // as the league file keeps it
        Publish(context, ".lge", core::Encode(stored));
    }
}

void OutputRosters(PageContext& context) {
    core::LeagueState& state = context.state;
    // The league files are published first. Their failures join the same problem list as the
    // page's.
    PublishLeagueFiles(context);
    Page page(context, Row(PageId::Rosters));
    const team::TeamEmails emails = PageEmails(context);
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        // The team is loaded into slot 0 before the sections and Overall read it.
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        page.Line(TeamSectionHeading(state, t));
        GeneralManager(page, state.Teams[static_cast<std::size_t>(t)],
                       emails[static_cast<std::size_t>(t)]);
        std::string links;
        // Five links per team, each to this team's anchor on that page.
        for (const auto& [file, text] : kTeamLinks) links += TeamLink(state, file, t, text);
        page.Line(links);
        RosterSection(page, state, "<H3>Pro Roster</H3>", true);
        RosterSection(page, state, "<H4>Farm Roster</H4>", false);
        page.Line("<BR>");
    }
    (void)page.Write(context);
}

}  // namespace tvk::web

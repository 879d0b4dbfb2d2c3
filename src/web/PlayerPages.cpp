// PlayerVitals.html and Injury.html.
#include "web/PlayerPages.h"

#include <cmath>

#include "core/InjuryTypes.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/SharedTables.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// A player whose number falls outside 0 to 99 is never listed on the vitals page.
constexpr int kJerseyNumbers = 100;  // numbers 0 to 99 are listed

// Totals over the pro players only. The count is the divisor AverageLine uses.
struct ProTotals {
    std::int64_t age = 0, height = 0, weight = 0, salary = 0;
    int count = 0;
    void Add(const core::PlayerRec& p) {
        age += p.Age;
        height += p.Height;
        weight += p.Weight;
        salary += p.Salary;
        ++count;
    }
};

void VitalsRow(platform::ColumnText& body, const core::PlayerRec& p) {
    // The number comes first, then the rookie star at column 4, then the name written straight
    // after it.
    body.Add(std::to_string(p.Number)).Column(4).Add(p.Rookie != 0 ? "*" : " ");
    core::AddHtmlText(body, StoredText(p.Name));
    body.Column(30).Add(PositionText(p.Position));
    body.Column(35).Add(platform::PrintNumber(p.Age));
    body.Column(40).Add(HeightText(p.Height));
    body.Column(49).Add(std::to_string(p.Weight) + " lbs");
    // The salary is right-aligned so that it ends at column 66.
    body.RightAt(66, platform::FormatNumber(p.Salary, "0,000"));
    // Only a contract of exactly 1 is singular. Zero reads "0 years".
    body.Column(70).Add(std::to_string(p.Contract) + (p.Contract == 1 ? " year" : " years"));
    body.EndLine();
}

// The averages over the pro players; the block's closing follows on the same line.
void AverageLine(platform::ColumnText& body, const ProTotals& pro) {
    // Called only when count > 0, so the divisions below never divide by zero.
    const double n = pro.count;
    body.Add("PRO TEAM AVERAGE");
    body.Column(35).Add(platform::PrintNumber(platform::Int(pro.age / n)));
    // Whole inches first, a half upward, then feet and inches.
    body.Column(40).Add(HeightText(static_cast<int>(std::floor(pro.height / n + 0.5))));
    body.Column(49).Add(platform::PlainNumber(platform::Int(pro.weight / n)) + " lbs");
    // The salary average is rounded half to even: an average of 150.5 is shown as "0,150".
    body.RightAt(66, Rounded(pro.salary / n, "0,000"));
    body.Add("</PRE><P>").EndLine();
}

void TeamVitals(platform::ColumnText& body, const core::LeagueState& state) {
    ProTotals pro;
    // The outer loop over jersey numbers puts the rows in number order. Players sharing a number
    // each get a row, in place order.
    for (int n = 0; n < kJerseyNumbers; ++n) {
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            const core::PlayerRec& p = state.RosterBuffer[0][place];
            if (!core::HoldsPlayer(p) || p.Number != n) continue;
            VitalsRow(body, p);
            // Farm players are listed too, but only pro players count toward the averages.
            if (core::IsPro(p.Status)) pro.Add(p);
        }
    }
    body.Add(std::string(76, '-')).EndLine();
    // With no pro player, the block's closing is written on its own, with no average line.
    if (pro.count > 0)
        AverageLine(body, pro);
    else
        body.Add("</PRE><P>").EndLine();
}

// The name of injury type `type` of inj.dtf: "Injured" without the file or for type 0, empty for
// a record past the file's end.
std::string InjuryDescription(const core::LeagueState& state, std::uint8_t type) {
    // The file is read again on every call, once for each injured player listed.
    const auto types = core::ReadInjuryTypes(state);
    if (type == 0 || !types) return "Injured";
    // Types are 1-based into the file's records, so type 1 reads record 0. A type past the file's
    // end gives an empty name, shown as "()".
    return type <= types->size() ? core::Condense((*types)[type - 1].Name) : std::string();
}

// The team's entries, one after the other on the current line; true when one was an injury.
bool TeamInjuries(platform::ColumnText& body, const core::LeagueState& state) {
    bool injury = false;
    for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
        const core::PlayerRec& p = state.RosterBuffer[0][place];
        const std::string name = core::HtmlText(core::Condense(p.Name));
        // Class 0 means no injury is shown. A player can get both an injury line and a suspension
        // line.
        if (const std::uint8_t cls = core::ShownInjuryClass(p.Status); cls > 0) {
            body.Add(name + " sidelined " + std::string(core::InjuryDurations[cls]) + " (" +
                     core::HtmlText(InjuryDescription(state, p.InjuryType)) + ")<BR>");
            injury = true;
        }
        // Suspensions do not set `injury`. A team with only holdouts or suspensions therefore also
        // gets the "No injuries to report" line after them.
        switch (p.Suspension) {
            case 0:
                break;
            case core::kHoldout:
                body.Add(name + " holding out<BR>");
                break;
            case core::kPersonalReasons:
                body.Add(name + " out with personal reasons<BR>");
                break;
            default:
                body.Add(name + " suspended " + std::to_string(p.Suspension) + " games<BR>");
        }
    }
    return injury;
}

}  // namespace

std::string HeightText(int inches) {
    // Integer division and remainder: 71 / 12 = 5, and 71 % 12 = 11.
    return std::to_string(inches / 12) + " ft " + std::to_string(inches % 12);
}

void OutputPlayerVitals(PageContext& context) {
    core::LeagueState& state = context.state;
    Page page(context, Row(PageId::PlayerVitals));
    // The loop stops at the first index that is not a league team.
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        page.Line(TeamSectionHeading(state, t));
        page.Line("<PRE>");
        page.Line("#                            POS  AGE  HEIGHT    WEIGHT     SALARY  CONTRACT");
        // The heading is built from the team table, so it can come before the load. The load
        // replaces slot 0, which TeamVitals then reads.
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        TeamVitals(page.Body(), state);
    }
    (void)page.Write(context);
}

void OutputInjuries(PageContext& context) {
    core::LeagueState& state = context.state;
    Page page(context, Row(PageId::Injuries));
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        // The team is loaded before TeamInjuries reads roster slot 0.
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        page.Line("<H3>" + TeamAnchor(state, t) + "</H3>");
        if (!TeamInjuries(page.Body(), state)) page.Line("No injuries to report<BR>");
        // Every team's entry ends with the same three breaks, whether or not it had entries.
        page.Line("<BR><BR><BR>");
    }
    (void)page.Write(context);
}

}  // namespace tvk::web

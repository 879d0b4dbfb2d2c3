// Lines.html.
#include "web/LinesPage.h"

#include <initializer_list>

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// Each name cell is 22 characters wide, matching the 22 × slot + 5 columns used by Units.
constexpr const char* kForwardColumns =
    "<B>    CENTER                LEFT WING             RIGHT WING            DEFENCE             "
    "  DEFENCE</B>";
constexpr const char* kPenaltyKillColumns =
    "<B>    CENTER                WINGER                DEFENCE               DEFENCE</B>";

// Unit 12: the starting goalie, the extra skater and the three shoot-out shooters.
constexpr std::size_t kSpecialUnit = 12;
constexpr std::size_t kGoalieSlot = 0;
constexpr std::size_t kExtraSkaterSlot = 1;
constexpr std::size_t kFirstShooterSlot = 2;

class LinesChart {
public:
    // `team_` refers into state.Teams, and RosterBuffer[0] must already hold this team's roster;
    // OutputLines loads it first.
    LinesChart(const core::LeagueState& state, int team, platform::ColumnText& body)
        : state_(state), team_(state.Teams[static_cast<std::size_t>(team)]), body_(body) {}

    void Write() {
        body_.Add("<PRE><B>EVEN STRENGTH</B>").EndLine().Add(kForwardColumns).EndLine();
        // Units 0 to 3 are the even-strength lines and 4 and 5 the power play. Penalty kill uses
        // units 8 and 9 with only their first four slots.
        Units({0, 1, 2, 3}, core::TeamRec::kLineSlots);
        body_.Add("<BR><B>POWER PLAY</B>").EndLine().Add(kForwardColumns).EndLine();
        Units({4, 5}, core::TeamRec::kLineSlots);
        body_.Add("<BR><B>PENALTY KILL</B>").EndLine().Add(kPenaltyKillColumns).EndLine();
        Units({8, 9}, 4);
        body_.Add("<BR><B>DESIGNATED EXTRA SKATER</B>").EndLine();
        SpecialSlot(kExtraSkaterSlot);
        body_.Add("<BR><B>TOP 3 SHOOTOUT SHOOTERS</B>").EndLine();
        Shooters();
        body_.Add("<BR><B>STARTING GOALTENDER</B>").EndLine();
        SpecialSlot(kGoalieSlot);
        body_.Add("<BR><B>SCRATCHES</B>").EndLine();
        Scratches();
        body_.Add("</PRE><BR>").EndLine();
    }

private:
    // The condensed name of the player in the place a slot holds; empty for an empty slot.
    std::string SlotName(std::size_t unit, std::size_t slot) const {
        // Any place number outside the roster gives an empty name, so an empty slot prints blanks.
        const std::uint8_t place = team_.Lines[unit][slot];
        if (place >= core::kTeamPlaces) return {};
        return core::Condense(state_.RosterBuffer[0][place].Name);
    }
    bool SlotEmpty(std::size_t unit, std::size_t slot) const {
        return team_.Lines[unit][slot] == core::kNone;
    }

    // One row per unit, labelled 1, 2, ...: each slot's name at column 22 x slot + 5.
    void Units(std::initializer_list<std::size_t> units, std::size_t slots) {
        int label = 0;
        for (std::size_t unit : units) {
            body_.Add(platform::PrintNumber(++label));
            for (std::size_t k = 0; k < slots; ++k)
                core::AddHtmlText(body_.Column(static_cast<int>(22 * k + 5)), SlotName(unit, k));
            body_.EndLine();
        }
    }

    void SpecialSlot(std::size_t slot) {
        // The line is always ended, so an empty slot leaves a blank line under its heading.
        if (!SlotEmpty(kSpecialUnit, slot))
            core::AddHtmlText(body_.Column(5), SlotName(kSpecialUnit, slot));
        body_.EndLine();
    }

    // Three cells "<b>n:</b>" and the name, cut to 20 characters and filled with blanks.
    void Shooters() {
        body_.Add("    ");
        for (std::size_t n = 1; n <= 3; ++n) {
            const std::string name = SlotName(kSpecialUnit, kFirstShooterSlot + n - 1);
            // An empty shooter slot still takes 20 blanks, which keeps the three cells aligned.
            body_.Add("<b>" + std::to_string(n) + ":</b>" +
                      core::HtmlText((name + std::string(20, ' ')).substr(0, 20)));
        }
        body_.EndLine();
    }

    // The pro players not dressed, in place order, with the reason.
    void Scratches() {
        // Players whose roster level is kScratched are listed; Reason then tells them apart by
        // their exact status.
        bool any = false;
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            const core::PlayerRec& p = state_.RosterBuffer[0][place];
            if (!core::HoldsPlayer(p) || core::RosterLevel(p.Status) != core::kScratched) continue;
            core::AddHtmlText(body_.Column(5), core::Condense(p.Name)).Add(Reason(p)).EndLine();
            any = true;
        }
        // With no scratched player the section shows "None", never an empty list.
        if (!any) body_.Column(5).Add("None").EndLine();
    }

    static const char* Reason(const core::PlayerRec& p) {
        // A player at the scratched level whose status is not kScratched itself is shown as
        // injured. Otherwise the suspension code picks the reason, with 0 meaning healthy.
        if (p.Status != core::kScratched) return " (Injured)";
        switch (p.Suspension) {
            case 0:
                return " (Healthy)";
            case core::kHoldout:
                return " (Holding out)";
            case core::kPersonalReasons:
                return " (Personal reasons)";
            default:
                return " (Suspended)";
        }
    }

    const core::LeagueState& state_;
    const core::TeamRec& team_;
    platform::ColumnText& body_;
};

}  // namespace

// Each team must be loaded before its heading and chart, because LinesChart reads the names from
// roster slot 0.
void OutputLines(PageContext& context) {
    core::LeagueState& state = context.state;
    Page page(context, Row(PageId::Lines));
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        page.Line(TeamSectionHeading(state, t));
        LinesChart(state, t, page.Body()).Write();
    }
    (void)page.Write(context);
}

}  // namespace tvk::web

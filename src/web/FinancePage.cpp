// Finance.html.
#include "web/FinancePage.h"

#include <array>
#include <optional>

#include "core/GamesPerTeam.h"
#include "core/LeagueCodes.h"
#include "core/Payroll.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

using core::PlayerRec;

// Rows for CurrentYear through CurrentYear+3.
constexpr int kCommitmentYears = 4;

std::string Money(double amount) {
    return Rounded(amount, "$0,000");
}
std::string Count(double amount) {
    return Rounded(amount, "0,000");
}

// The figures of one team's income and expenses block.
struct Projection {
    std::int64_t cash = 0, pro = 0, farm = 0, fees = 0, coach = 0;
    std::int64_t attendance = 0, gate = 0;
    double perGame = 0;
    std::int64_t homeRemaining = 0, gamesRemaining = 0;
    double revenue = 0, expenses = 0;
    // For example, cash 1,000,000 plus revenue 500,000 less expenses 800,000 gives 700,000.
    double Balance() const { return static_cast<double>(cash) + revenue - expenses; }
};

class FinanceWriter {
public:
    FinanceWriter(PageContext& context, Page& page)
        : context_(context),
          state_(context.state),
          league_(state_.League),
          page_(page),
          games_(core::GamesPerTeam(league_)) {}

    void Team(int t) {
        // The team must be loaded first: Project, Commitment and Payroll all read roster slot 0.
        core::loadteam(state_, static_cast<std::uint8_t>(t), 0);
        const core::TeamRec& team = state_.Teams[static_cast<std::size_t>(t)];
        const Projection p = Project(t, team);
        page_.Line(TeamSectionHeading(state_, t));
        page_.Line("<TABLE BORDER=3 CELLPADDING=2><TR><TD>Arena</TD><TD>" +
                   core::HtmlText(StoredText(team.Arena)) + "</TD></TR>");
        page_.Line("<TR><TD>Capacity</TD><TD>" + Count(team.Seats) + "</TD></TR>");
        page_.Line("<TR><TD>Ticket Price</TD><TD>" +
                   platform::FormatNumber(team.TicketPrice, "$0.00") + "</TD></TR>");
        page_.Line("</TABLE>");
        page_.Line("<BR><BR><TABLE><TR><TD VALIGN=top WIDTH=280>");
        page_.Line("<B>Income</B><P>");
        page_.Line(
            "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2><TR><TD><B>Current Funds</B></TD><TD><B>" +
            Money(static_cast<double>(p.cash)) + "</B></TD></TR>");
        // During the playoffs these rows are left out, although the balance still adds one game's
        // gate.
        if (!InPlayoffs()) {
            Cell("Home Games Remaining", std::to_string(p.homeRemaining));
            Cell("Avg. Attendance", Count(static_cast<double>(p.attendance)));
            Cell("Avg. Revenue/Game", Money(static_cast<double>(p.gate)));
            Cell("Projected Revenue", Money(p.revenue));
        }
        page_.Line("</TABLE><P>");
        page_.Line("<B>Expenses</B><P>");
        page_.Line("<TABLE WIDTH=260 BORDER=3 CELLPADDING=2><TR><TD>Pro Payroll</TD><TD>" +
                   Money(static_cast<double>(p.pro)) + "</TD></TR>");
        Cell("Farm Payroll", Money(static_cast<double>(p.farm)));
        Cell("Prospect Fees", Money(static_cast<double>(p.fees)));
        Cell("Coach", Money(static_cast<double>(p.coach)));
        Cell("Games Remaining", std::to_string(p.gamesRemaining));
        Cell("Total Game Expenses", Money(p.perGame));
        Cell("Projected Expenses", Money(p.expenses));
        page_.Line("<TR><TD><B>Projected Balance</B></TD><TD><B>" + Money(p.Balance()) +
                   "</B></TD></TR>");
        page_.Line("</TABLE><P>");
        page_.Line("<B>Salary Commitment</B><P>");
        page_.Line("<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>");
        // Year y sums the players with Contract of at least y. A player with Contract 2 counts in
        // the first two rows only.
        for (int y = 1; y <= kCommitmentYears; ++y)
            page_.Line("<TR><TD>Year: " + std::to_string(league_.CurrentYear + y - 1) + "</TD>" +
                       "<TD>" + Money(Commitment(y)) + "</TD></TR>");
        page_.Line("</TABLE><P>");
        page_.Line("</TD><TD VALIGN=top WIDTH=280>");
        page_.Line("<B>Pro Payroll</B><P>");
        page_.Line("<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>");
        // Farm players count 0 here, and Payroll lists only salaries above 0, so only pro players
        // appear.
        Payroll(
            [](const PlayerRec& pl) -> double { return core::IsPro(pl.Status) ? pl.Salary : 0; });
        page_.Line("</TABLE><BR><BR>");
        page_.Line("</TD><TD VALIGN=top WIDTH=280>");
        page_.Line("<B>Farm Payroll</B><P>");
        page_.Line("<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>");
        // Farm players are shown at their counted salary, so one below the two-way games shows a
        // tenth.
        Payroll([this](const PlayerRec& pl) -> double {
            return core::IsPro(pl.Status) ? 0 : Counted(pl);
        });
        page_.Line("</TABLE>");
        page_.Line("</TD></TR></TABLE>");
        page_.Line("<BR><BR><BR>");
    }

private:
    bool InPlayoffs() const { return league_.InPlayoffs != core::kFalse16; }

    void Cell(const char* label, const std::string& value) {
        page_.Line(std::string("<TR><TD>") + label + "</TD><TD>" + value + "</TD></TR>");
    }

    // A farm player below the two-way games counts a tenth of his salary.
    double Counted(const PlayerRec& p) const {
        // For example, a farm salary of 500,000 with GP below TwoWayGP counts 50,000. Pro players
        // always count in full.
        if (!core::IsPro(p.Status) && p.GP < league_.TwoWayGP) return p.Salary / 10.0;
        return p.Salary;
    }

    double Commitment(int year) const {
        double sum = 0;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const PlayerRec& p = state_.RosterBuffer[0][i];
            // Commitments include farm players, at their counted salary.
            if (p.Contract >= year) sum += Counted(p);
        }
        return sum;
    }

    Projection Project(int t, const core::TeamRec& team) {
        Projection p;
        p.cash = team.Cash;
        p.pro = core::ProPayroll(state_, 0);
        p.farm = core::FarmPayroll(state_, 0);
        p.fees = core::ProspectFees(state_, 0);
        // The coach's stored salary is twice the dollars, so it is halved before Int.
        p.coach = static_cast<std::int64_t>(platform::Int(team.Coach.Salary / 2.0));
        p.attendance = team.AvgAttendance;
        p.gate = team.AvgGate;
        // Without games per team there is nothing to spread the season's costs over.
        if (league_.ScheduleMade != core::kFalse16 && games_ > 0)
            p.perGame = static_cast<double>(p.pro + p.farm + p.fees + p.coach) / games_;
        p.gamesRemaining = games_ - core::StandingsGamesPlayed(league_, team);
        if (InPlayoffs()) {
            // In the playoffs the revenue is one game's gate, and the early return leaves the
            // expenses at 0.
            p.revenue = static_cast<double>(p.gate);
            return p;
        }
        // Half the schedule less the home games played. With 82 games and 30 played that is 11.
        // With 81 it is 10.5, which RoundHalfEven makes 10.
        const double home = games_ / 2.0 - team.HomeGames;
        // A negative figure leaves homeRemaining and the revenue at 0, but the expenses below are
        // still projected.
        if (home < 0) {
            // Once the playoffs are over their home games count too, against the last round's
            // schedule: no sign of an unfair season schedule.
            if (league_.SeasonComplete == core::kFalse16) ScheduleError(t, team);
        } else {
            p.homeRemaining = static_cast<std::int64_t>(platform::RoundHalfEven(home));
            p.revenue = static_cast<double>(p.homeRemaining) * static_cast<double>(p.gate);
        }
        // Games remaining times the per-game cost.
        p.expenses = static_cast<double>(p.gamesRemaining) * p.perGame;
        return p;
    }

    void ScheduleError(int t, const core::TeamRec& team) {
        context_.Notify(
            "Error in schedule",
            "An unexpected error has occurred. It appears that " + NameField(state_, t) +
                " has played " + std::to_string(team.HomeGames) + " home games in this " +
                std::to_string(games_) + " game schedule.\r" +
                "TVK will attempt to continue with this condition in place. This schedule is "
                "unfair should be noted");
    }

    // The players `salary` counts (above 0), highest first; of equal salaries the lower place.
    template <class Salary>
    void Payroll(Salary salary) {
        // Marks the places already printed. Each pass takes the highest unlisted salary, until no
        // unlisted place counts above 0.
        std::array<bool, core::kTeamPlaces> listed{};
        for (;;) {
            std::optional<std::size_t> pick;
            double best = 0;
            for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
                const double s = salary(state_.RosterBuffer[0][i]);
                if (!listed[i] && s > best) {
                    pick = i;
                    best = s;
                }
            }
            if (!pick) return;
            listed[*pick] = true;
            const PlayerRec& p = state_.RosterBuffer[0][*pick];
            // The amount shown is the counted salary, with the contract years in parentheses.
            page_.Line("<TR><TD>" + core::HtmlText(StoredText(p.Name)) + "</TD><TD>" + Count(best) +
                       "(" + std::to_string(p.Contract) + ")</TD></TR>");
        }
    }

    PageContext& context_;
    core::LeagueState& state_;
    const core::LeagueRec& league_;
    Page& page_;
    const int games_;
};

}  // namespace

void OutputFinances(PageContext& context) {
    Page page(context, Row(PageId::Finances));
    FinanceWriter writer(context, page);
    // Every league team is loaded in turn, so roster slot 0 ends up holding the last one.
    for (int t = 0; IsLeagueTeam(context.state, t); ++t) writer.Team(t);
    (void)page.Write(context);
}

}  // namespace tvk::web

// Attendance, gate and the game finances.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SimTeams.h"
#include "sim/GameFinances.h"

namespace tvk::sim::test {
namespace {

// Visitor 0 and home 1 start with even 5-5 records, 30000 seats, a ticket price of 20 and
// different conferences, at finance level 5.
struct Finances {
    core::LeagueState state;
    platform::Random rng{1};
    Finances() {
        for (int t = 0; t < 2; ++t) {
            core::TeamRec& team = state.Teams[t];
            team.Wins = 5;
            team.Losses = 5;
            team.Seats = 30000;
            team.TicketPrice = 20;
            team.Conference = static_cast<std::uint8_t>(t);
        }
        state.League.NumTeams = 2;
        state.League.FinanceLevel = 5;
    }
    // Scripts one Rand(10) draw, a 5 by default, and returns the attendance for visitor 0 at home
    // 1.
    int Attend(int draw = 5) {
        rng.Script({platform::Random::DrawFor(draw, 10)});
        return Attendance(state, rng, 0, 1);
    }
};

// With a price of 20, even records and no stars, the attendance is 18293. The same division adds
// about 4%, the playoffs about 20% and a home star about 10%, and the seats cap the result.
TEST(GameFinances, AttendanceWorkedExampleAndFactors) {
    struct Case {
        const char* what;
        std::function<void(Finances&)> change;
        int attendance;
    } cases[] = {
        {"price 20, no stars, even records", [](Finances&) {}, 18293},
        {"price 0 counts as 20", [](Finances& f) { f.state.Teams[1].TicketPrice = 0; }, 18293},
        {"same division", [](Finances& f) { f.state.Teams[0].Conference = 1; }, 19025},
        {"same division number, other conference",
         [](Finances& f) { f.state.Teams[0].Division = 0; }, 18293},
        {"playoffs, capped by the seats",
         [](Finances& f) {
             f.state.League.InPlayoffs = core::kTrue16;
             f.state.Teams[1].Seats = 21000;
         },
         21000},
        {"playoffs", [](Finances& f) { f.state.League.InPlayoffs = core::kTrue16; }, 21952},
        {"small arena", [](Finances& f) { f.state.Teams[1].Seats = 9000; }, 9000},
        {"a home star",
         [](Finances& f) {
             core::PlayerRec& star = f.state.RosterBuffer[1][4];
             star = MakePlayer("Star Player", kCentre, 95);
         },
         20123},
    };
    for (const Case& c : cases) {
        Finances f;
        c.change(f);
        EXPECT_EQ(f.Attend(), c.attendance) << c.what;
    }
    Finances f;
    // Draws at the ends of Rand(10) scale the 18293 base by 0.96 and 1.05.
    EXPECT_EQ(f.Attend(1), 17562);   // x 0.96
    EXPECT_EQ(f.Attend(10), 19208);  // x 1.05
}

TEST(GameFinances, EarlySeasonRatios) {
    // Three games played: the visitor counts 0.53 whatever its record; the home team at least 0.53.
    struct Case {
        int homeWins, homeLosses, visitorWins, visitorLosses;
        double homeRatio, visitorRatio;
    } cases[] = {{3, 0, 3, 0, 1.0, 0.53}, {0, 3, 0, 3, 0.53, 0.53}, {6, 0, 0, 6, 1.0, 0.0}};
    for (const Case& c : cases) {
        Finances f;
        f.state.Teams[1].Wins = static_cast<std::uint8_t>(c.homeWins);
        f.state.Teams[1].Losses = static_cast<std::uint8_t>(c.homeLosses);
        f.state.Teams[0].Wins = static_cast<std::uint8_t>(c.visitorWins);
        f.state.Teams[0].Losses = static_cast<std::uint8_t>(c.visitorLosses);
        // The base is the attendance at a price of 20; even records give ratio factors of (0.5 +
        // 0.5) x (0.25 + 0.75) = 1.
        const double base = 25 / std::pow(20, 1.05) * 17000;
        const double expected = base * (c.homeRatio + 0.5) * (c.visitorRatio / 2 + 0.75);
        EXPECT_EQ(f.Attend(), static_cast<int>(std::floor(expected))) << c.homeWins;
    }
}

TEST(GameFinances, GateByFinanceLevel) {
    const double factors[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 1.2, 1.5, 1.8, 2.1, 2.4};
    for (int level = 0; level <= 10; ++level) {
        Finances f;
        f.state.League.FinanceLevel = static_cast<std::uint8_t>(level);
        // The gate is the level's factor times attendance times price: at level 5, 0.6 x 10001 x
        // 20 = 120012.
        EXPECT_EQ(Gate(f.state, 1, 10001),
                  static_cast<std::int32_t>(std::nearbyint(factors[level] * 200020)))
            << level;
    }
    Finances f;
    // Unlike attendance, where a price of 0 counts as 20, a price of 0 gives no gate; an
    // exhibition schedule also gives none.
    f.state.Teams[1].TicketPrice = 0;
    EXPECT_EQ(Gate(f.state, 1, 18293), 0);
    f.state.Teams[1].TicketPrice = 20;
    f.state.League.ExhibitionSchedule = core::kTrue16;
    EXPECT_EQ(Gate(f.state, 1, 18293), 0);
}

TEST(GameFinances, BookingAndExpenses) {
    struct Case {
        const char* what;
        bool money, playoffs, exhibitionSchedule;
        int totalGames;
        int homeGames, homeCash, visitorCash;
    } cases[] = {
        {"money on", true, false, false, 82, 1, 1000000 + 300000 - 50000, 1000000 - 50000},
        {"money off", false, false, false, 82, 1, 1000000, 1000000},
        {"playoffs", true, true, false, 82, 1, 1300000, 1000000},
        {"exhibition schedule", true, false, true, 82, 0, 1000000, 1000000},
        {"no games per team", true, false, false, 0, 1, 1300000, 1000000},
    };
    for (const Case& c : cases) {
        Finances f;
        f.state.League.MoneyOn = core::ToBool16(c.money);
        f.state.League.InPlayoffs = core::ToBool16(c.playoffs);
        f.state.League.ExhibitionSchedule = core::ToBool16(c.exhibitionSchedule);
        // The TotalGames value of 0 in one case charges no expense.
        f.state.League.TotalGames = static_cast<std::int16_t>(c.totalGames);  // 82 games per team
        for (int t = 0; t < 2; ++t) {
            f.state.Teams[t].Cash = 1000000;
            // Season costs 4,100,000: a coach of 100,000 (stored twice) and 4,000,000 of pros.
            f.state.Teams[t].Coach.Salary = 200000;
            core::PlayerRec& pro = f.state.RosterBuffer[t][0];
            pro = MakePlayer("Paid Player", kCentre, 60);
            pro.Salary = 4000000;
        }
        // Visitor 0, home 1, a gate of 300000 and an attendance of 18000.
        UpdateGameFinances(f.state, 0, 1, 300000, 18000);
        EXPECT_EQ(f.state.Teams[1].HomeGames, c.homeGames) << c.what;
        EXPECT_EQ(f.state.Teams[1].Cash, c.homeCash) << c.what;
        EXPECT_EQ(f.state.Teams[0].Cash, c.visitorCash) << c.what;
        // These are the first home game's values, so the averages equal the game's own figures.
        if (c.money && !c.exhibitionSchedule) {
            EXPECT_EQ(f.state.Teams[1].AvgAttendance, 18000);
            EXPECT_EQ(f.state.Teams[1].AvgGate, 300000);
        }
    }
}

TEST(GameFinances, RunningMeans) {
    Finances f;
    f.state.League.MoneyOn = core::kTrue16;
    f.state.League.InPlayoffs = core::kTrue16;
    core::TeamRec& home = f.state.Teams[1];
    home.HomeGames = 3;
    home.AvgAttendance = 15000;
    home.AvgGate = 100000;
    // The game joins three earlier ones: (3 x 15000 + 15003) / 4 and (3 x 100000 + 100002) / 4.
    UpdateGameFinances(f.state, 0, 1, 100002, 15003);
    EXPECT_EQ(home.HomeGames, 4);
    EXPECT_EQ(home.AvgAttendance, 15001);  // 15000.75
    EXPECT_EQ(home.AvgGate, 100000);       // 100000.5, a half to the even neighbour
}

}  // namespace
}  // namespace tvk::sim::test

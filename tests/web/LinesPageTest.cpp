// The lines page: the chart of a team's units as its record stores them, the special slots, the
// scratches with their reasons, and a team without lines or players.
#include <gtest/gtest.h>

#include "web/LinesPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

// In the expected chart, players with status 100 or 103 are listed as scratches, each with the
// reason that goes with its suspension value. The farm player with status 0 is not listed.
core::PlayerRec Player(const std::string& name, int position, int status, int suspension = 0) {
    core::PlayerRec p = MiniPlayer(name, position, 10);
    p.Status = static_cast<std::uint8_t>(status);
    p.Suspension = static_cast<std::uint8_t>(suspension);
    return p;
}

// Each unit holds five roster indexes. A slot set to 255 prints blank, and a unit filled with
// kNone prints as an empty row.
void SetUnit(core::TeamRec& team, std::size_t unit, std::array<std::uint8_t, 5> places) {
    team.Lines[unit] = places;
}

const std::string kForwards =
    "<B>    CENTER                LEFT WING             RIGHT WING            DEFENCE             "
    "  DEFENCE</B>";
const std::string kPenaltyKill =
    "<B>    CENTER                WINGER                DEFENCE               DEFENCE</B>";

TEST(LinesPage, ChartSpecialSlotsAndScratches) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    tvk::testing::WriteRoster(
        desk.state.SwapRos, 0,
        {Player("Al Centre", 0, 200), Player("Bo Left", 1, 200), Player("Cy Right", 2, 200),
         Player("Di Defence", 3, 200), Player("Ed Defence", 3, 200),
         Player("Abcdefghijklmnopqrstuv", 0, 200), Player("Fa Healthy", 1, 100),
         Player("Gu Holdout", 1, 100, 99), Player("Ha Personal", 2, 100, 88),
         Player("Ia Suspended", 3, 100, 3), Player("Jo Injured", 0, 103, 2),
         Player("Ka Farm", 0, 0), Player("Lu Goalie", 4, 200)});
    // Every unit of every team is cleared first, so only the units set below show names.
    for (core::TeamRec& team : desk.state.Teams)
        for (auto& unit : team.Lines) unit.fill(core::kNone);
    core::TeamRec& boston = desk.state.Teams[0];
    SetUnit(boston, 0, {0, 1, 2, 3, 4});
    SetUnit(boston, 1, {0, 255, 2, 255, 4});
    SetUnit(boston, 4, {0, 1, 2, 3, 4});
    SetUnit(boston, 6, {5, 5, 5, 5, 5});  // units 6, 7, 10 and 11 are not shown
    // The penalty kill prints four columns, so the fifth index, 12, in this unit is not shown.
    SetUnit(boston, 8, {0, 1, 3, 4, 12});
    // Unit 12 reads as goalie, extra skater, then three shooters. Lu Goalie starts in goal, and
    // the 22-letter name is the extra skater and also shooter 1, cut to 20 letters there. Slot 255
    // leaves shooter 2 blank, and Al Centre shoots third.
    SetUnit(boston, 12, {12, 5, 5, 255, 0});

    OutputLines(desk.context);

    // A blank row keeps its label. Four-column penalty-kill rows use 67 blanks, 22 fewer than the
    // 89 of five-column rows, which is one column less.
    const std::string blank3 = " 3 " + std::string(89, ' ');  // an empty unit: its label
    const std::string blank4 = " 4 " + std::string(89, ' ');
    const std::vector<std::string> expected = {
        "<H2><A NAME=\"Boston\">Boston</A></H2>",
        "<PRE><B>EVEN STRENGTH</B>",
        kForwards,
        " 1  Al Centre             Bo Left               Cy Right              Di Defence         "
        "   Ed Defence",
        " 2  Al Centre                                   Cy Right                                 "
        "   Ed Defence",
        blank3,
        blank4,
        "<BR><B>POWER PLAY</B>",
        kForwards,
        " 1  Al Centre             Bo Left               Cy Right              Di Defence         "
        "   Ed Defence",
        " 2 " + std::string(89, ' '),
        "<BR><B>PENALTY KILL</B>",
        kPenaltyKill,
        " 1  Al Centre             Bo Left               Di Defence            Ed Defence",
        " 2 " + std::string(67, ' '),
        "<BR><B>DESIGNATED EXTRA SKATER</B>",
        "    Abcdefghijklmnopqrstuv",
        "<BR><B>TOP 3 SHOOTOUT SHOOTERS</B>",
        "    <b>1:</b>Abcdefghijklmnopqrst<b>2:</b>                    <b>3:</b>Al Centre      "
        "     ",
        "<BR><B>STARTING GOALTENDER</B>",
        "    Lu Goalie",
        "<BR><B>SCRATCHES</B>",
        "    Fa Healthy (Healthy)",
        "    Gu Holdout (Holding out)",
        "    Ha Personal (Personal reasons)",
        "    Ia Suspended (Suspended)",
        "    Jo Injured (Injured)",
        "</PRE><BR>",
        "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
        "<PRE><B>EVEN STRENGTH</B>",
        kForwards,
        " 1 " + std::string(89, ' '),
        " 2 " + std::string(89, ' '),
        blank3,
        blank4,
        "<BR><B>POWER PLAY</B>",
        kForwards,
        " 1 " + std::string(89, ' '),
        " 2 " + std::string(89, ' '),
        "<BR><B>PENALTY KILL</B>",
        kPenaltyKill,
        " 1 " + std::string(67, ' '),
        " 2 " + std::string(67, ' '),
        "<BR><B>DESIGNATED EXTRA SKATER</B>",
        "",
        "<BR><B>TOP 3 SHOOTOUT SHOOTERS</B>",
        "    <b>1:</b>" + std::string(20, ' ') + "<b>2:</b>" + std::string(20, ' ') + "<b>3:</b>" +
            std::string(20, ' '),
        "<BR><B>STARTING GOALTENDER</B>",
        "",
        "<BR><B>SCRATCHES</B>",
        "    None",
        "</PRE><BR>",
    };
    EXPECT_EQ(desk.Body("Lines.html"), expected);
    const std::vector<std::string> page = desk.Page("Lines.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Team Lines</TITLE>");
    // The fourth page line carries the as-of line supplied by the desk.
    EXPECT_EQ(page[3], "<P>(As of Sunday, Dec 13 2026)</P><BR><BR>");
}

}  // namespace
}  // namespace tvk::web

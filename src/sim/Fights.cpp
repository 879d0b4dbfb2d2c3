// Fights: when nobody was penalized in a penalty event the two offenders may drop the gloves.
#include <cmath>
#include <cstdlib>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

// The fight test and, when it passes, the fight; returns whether the two offenders fought.
bool GameEngine::FightStep(std::array<PenaltySide, 2>& ev) {
    // Both offenders must be skaters, with strength ratings less than 2 apart and discipline below
    // 6 each. If any test fails, false is returned and ev is left untouched.
    const std::uint8_t a = ev[0].Offender, b = ev[1].Offender;
    if (Position(0, a) == kGoalie || Position(1, b) == kGoalie) return false;
    const auto& ra = GameTeam[0].Rating[a];
    const auto& rb = GameTeam[1].Rating[b];
    if (!(std::fabs(static_cast<double>(ra[kStrength]) - rb[kStrength]) < 2)) return false;
    if (!(ra[kDiscipline] < 6 && rb[kDiscipline] < 6)) return false;

    std::array<int, 2> strength{};
    for (int side = 0; side < 2; ++side) {
        PenaltySide& e = ev[side];
        // The fight's 5 minutes replace the called penalty. An offender who already had a penalty
        // is ejected with 15 minutes instead, and his count is then set to 1.
        e.Kind = 0;
        e.Minutes = 0;
        e.ExtraMinutes = 5;
        // Side 0's strength is drawn before side 1's, and each is rounded half to even.
        strength[side] = static_cast<int>(RoundEven(FightStrength(side, e.Offender)));
        if (GameTeam[side].PenaltyCount[e.Offender] == 1) {
            e.Ejected = true;
            e.ExtraMinutes = 15;
        }
        GameTeam[side].PenaltyCount[e.Offender] = 1;
    }

    // A gap of 5 or more has a winner; for example, 52 against 46 makes side 0 the winner. The
    // winner is ejected with 10 minutes only when the loser is injured.
    if (std::abs(strength[0] - strength[1]) >= 5) {
        const int winner = strength[0] > strength[1] ? 0 : 1;
        const int loser = 1 - winner;
        const std::uint8_t w = ev[winner].Offender, l = ev[loser].Offender;
        AddNote(HtmlText(Condense(Player(winner, w).Name)) + " beats up " +
                HtmlText(Condense(Player(loser, l).Name)) + "<BR>");
        ev[loser].Injured = InGameInjury(loser, l, EventTime);
        if (ev[loser].Injured) {
            ev[winner].Ejected = true;
            ev[winner].ExtraMinutes = 10;
            ev[winner].CausedInjury = true;
            GameTeam[winner].Victim[w] = l;
        }
    } else {
        AddNote(HtmlText(Condense(Player(0, a).Name)) + " and " +
                HtmlText(Condense(Player(1, b).Name)) + " fight to a draw<BR>");
    }
    return true;
}

// For example, intensity 50, discipline 4, strength 60 and a draw of 5 give 211; at condition 80
// that is 168.8, which rounds to 169.
double GameEngine::FightStrength(int side, std::uint8_t place) {
    const auto& r = GameTeam[side].Rating[place];
    const double it = r[kIntensity], di = r[kDiscipline], st = r[kStrength];
    return (it + 1.5 * di + 2.5 * st + Rand(10)) * GameTeam[side].Condition[place] / 100;
}

}  // namespace tvk::sim

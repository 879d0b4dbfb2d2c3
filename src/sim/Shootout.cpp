// The shootout of a regular-season game still tied after overtime.
#include <cmath>
#include <cstdlib>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

// Past this many rounds the overtime code (100 + rounds) would not fit its byte.
constexpr int kMaxShootoutRounds = 155;

// The value is floored before the cast, so negative values round down rather than toward zero.
int WholePart(double value) {
    return static_cast<int>(Floor(value));
}

}  // namespace

int GameEngine::Shootout() {
    const std::string cr = "\r";
    AddNote("<p> <p>" + cr + "<b>Shootout Results</b>" + cr +
            "<!pre><TABLE BORDER=1><tr><td></td>");
    for (int side = 0; side < 2; ++side)
        AddNote("<td><B>" + HtmlText(Condense(Team(side).Name)) + "</B></td>");
    GameNotes.back() += "</tr>" + cr + "<tr>";
    AddNote("<td VALIGN=top><b>Goaltenders</td>");
    for (int side = 0; side < 2; ++side)
        AddNote("<td>" + HtmlText(ExtractLast(Player(side, GameTeam[side].GoalieOnIce).Name)) +
                "</td>");
    GameNotes.back() += "</tr>";
    AddNote("<td COLSPAN=3><b>Outcome</b><td></td></td></tr><tr><td></td>");

    // The visitor (side 0) shoots first in every round. Each of the two attempts ends with
    // SwitchPossession, which alternates the shooter's and goalie's sides.
    PuckSide = 0;
    DefendingSide = 1;
    int round = 1;
    std::array<int, 2> goals{};
    bool decided = false;
    while (!decided) {
        for (int attempt = 1; attempt <= 2; ++attempt) {
            const std::uint8_t shooter = PickShootoutShooter(PuckSide, round);
            const std::uint8_t goalie = GameTeam[DefendingSide].GoalieOnIce;
            const auto& s = GameTeam[PuckSide].Rating[shooter];
            const auto& g = GameTeam[DefendingSide].Rating[goalie];
            const int accuracy = WholePart(7.0 * s[kPuckControl] + 3.0 * s[kScoring]);
            const int cover = WholePart(2.0 * g[kSpeed] + 6.0 * g[kSkating] + 2.0 * g[kExperience]);
            // For example, a shooter with PC 6 and SC 7 has accuracy 63, and a goalie with SP 5,
            // SK 6 and EX 4 has cover 54. The shot is on target when the draw exceeds 9 + 54 - 63
            // = 0.
            const bool onTarget = Rand(100) > 9 + cover - accuracy;
            bool scored = false;
            if (onTarget) {
                const int finish = WholePart(8.0 * s[kScoring] + 2.0 * s[kPuckControl]);
                const int value = WholePart(3.0 * g[kSkating] + 7.0 * g[kSpeed]);
                scored = Rand(100) <= 17 + value - finish;
            }
            const std::string name = HtmlText(ExtractLast(Player(PuckSide, shooter).Name));
            const std::string head =
                attempt == 1 ? "<tr><td>Round " + std::to_string(round) + ":</td><td> " : "<td>";
            if (scored) {
                AddNote(head + "<b>" + name + "&nbsp;SCORED.</b></td>");
                ++goals[PuckSide];
            } else {
                AddNote(
                    head + name +
                    (onTarget ? "&nbsp;STOPPED.</td>" : "&nbsp;MISSED&nbsp;the&nbsp;net.</td>"));
            }
            SwitchPossession();
        }
        GameNotes.back() += "</tr>";
        const int d = std::abs(goals[0] - goals[1]);
        // In round 1 a lead of 3 decides, in round 2 a lead of 2 does, and from round 3 any lead
        // does. For example, 2-0 after round 2 ends the shootout.
        decided = (round < 3 && d > 3 - round) || (round > 2 && d > 0);
        ++round;
        if (!decided && round > kMaxShootoutRounds) {
            ++goals[Rand(2) - 1];  // one fair draw ends a shootout nobody can win
            decided = true;
        }
    }
    AddNote("</TABLE><!/pre>");
    // Exactly one goal is added to the winner's game score, and the returned round count becomes
    // the shootout's part of the overtime code.
    const int winner = goals[1] < goals[0] ? 0 : 1;
    ++GameTeam[winner].Score;
    return round - 1;
}

// While round % 18 is at most 3, this uses the designated shooter in Lines[12][k + 1] if that
// place can play. Otherwise it ranks bench skaters by 10 × scoring, capped at 100, with 10 less
// for defencemen, and returns the k-th best, ties going to the lower place. With k = 0, or no k-th
// candidate, it returns place 0.
std::uint8_t GameEngine::PickShootoutShooter(int side, int round) {
    const GameTeamRec& g = GameTeam[side];
    const int k = round % 18;
    if (k <= 3) {
        const std::uint8_t candidate = g.Lines[12][k + 1];
        // A designated shooter must be a roster place who can play.
        if (candidate < kPlaces && g.PlayerState[candidate] >= kBench &&
            g.PlayerState[candidate] < kInjured)
            return candidate;
    }
    const std::uint8_t extra = g.Lines[12][1], firstShooter = g.Lines[12][2];
    int value[kPlaces];
    for (int p = 0; p < kPlaces - 1; ++p) {
        value[p] = 0;
        if (g.PlayerState[p] != kBench || Position(side, p) == kGoalie) continue;
        // A place is skipped here only when it is both the extra entry and the first shooter.
        if (p == extra && p == firstShooter) continue;
        int v = WholePart(10.0 * g.Rating[p][kScoring]);
        if (Position(side, p) == kDefenceman) v -= 10;
        value[p] = v > 100 ? 100 : v;
    }
    int counter = 0;
    // Values of 0 or less are never reached by this count, so such places are never picked.
    for (int a = 100; a >= 1 && k > 0; --a)
        for (int p = 0; p < kPlaces - 1; ++p)
            if (value[p] == a && ++counter == k) return static_cast<std::uint8_t>(p);
    return 0;
}

}  // namespace tvk::sim

// Penalties: the penalty event with its roughness, offenders, calls, bookkeeping and power plays,
// and the penalty box.
#include <algorithm>
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

// The order of steps matters. Injuries are drawn first because they raise the other side's
// proneness. Then each side's offender and call are drawn, a fight step runs only when neither
// side drew minutes, and then both sides are booked and power plays counted.
void GameEngine::PenaltyEvent() {
    std::array<PenaltySide, 2> ev{};
    bool fight = false;
    EventTime = EventTimeText();

    for (int side = 0; side < 2; ++side) {
        // For example, InjuryLevel 5 and LineAggression 20 give a bound of 30, so one chance in 30
        // of an injury draw.
        int bound = 50 - 5 * (League().InjuryLevel - 5) - GameTeam[side].LineAggression;
        // Rougher play must never mean fewer injuries: the bound stops at certainty.
        if (bound < 1) bound = 1;
        if (Rand(bound) == 1) ev[side].Injured = InGameInjury(side, kNobody, EventTime);
    }

    for (int side = 0; side < 2; ++side) {
        PenaltySide& e = ev[side];
        GameTeamRec& g = GameTeam[side];
        const std::uint8_t p = PickPenalizedPlayer(side);
        e.Offender = p;
        double prone = PenaltyProneness(side, p);
        // An injury to the opponent makes this side's offender rougher by 30, and the injured
        // player is recorded as his victim.
        if (ev[1 - side].Injured) {
            prone += 30;
            g.Victim[p] = LastInjured[1 - side];
        }
        // The thresholds are nested. With prone 60, r below 4 is a major, below 7.5 a double
        // minor, and below 60 a minor; anything else is no call.
        const int r = Rand(150);
        if (r < prone / 15) {
            e.Minutes = 5;
            e.Kind = 3;
            // PenaltyCount acts as a flag: a player's second major or misconduct of the game
            // ejects him.
            if (g.PenaltyCount[p] == 1) e.Ejected = true;
            g.PenaltyCount[p] = 1;
        } else if (r < prone / 8) {
            e.Minutes = 4;
            e.Kind = 2;
        } else if (r < prone) {
            e.Minutes = 2;
            e.Kind = 1;
        }
        // A misconduct comes only on top of a called penalty, with a chance of prone in 700.
        if (e.Minutes > 0 && Rand(700) < prone) {
            e.ExtraMinutes = 10;
            if (g.PenaltyCount[p] == 1) e.Ejected = true;
            g.PenaltyCount[p] = 1;
        }
    }

    if (ev[0].Minutes == 0 && ev[1].Minutes == 0) {
        fight = FightStep(ev);
    } else {
        for (int side = 0; side < 2; ++side) {
            // A penalised player whose opponent was hurt is ejected, held responsible for the
            // injury, and given 10 extra minutes.
            if (ev[1 - side].Injured && ev[side].Minutes > 0) {
                ev[side].Ejected = true;
                ev[side].CausedInjury = true;
                ev[side].ExtraMinutes = 10;
            }
        }
    }

    for (int side = 0; side < 2; ++side) BookPenalty(side, ev[side], ev[1 - side].Injured, fight);

    // Only the minor, double minor or major minutes count. The side with fewer of them gets a
    // power-play opportunity, and equal minutes give none.
    if (ev[0].Minutes < ev[1].Minutes) ++GameTeam[0].PPOpportunities;
    if (ev[1].Minutes < ev[0].Minutes) ++GameTeam[1].PPOpportunities;
    // This makes the next ChangeLine put a new unit on even when the current one is rested.
    ForcedChange = true;
    Stoppage();
}

void GameEngine::BookPenalty(int side, const PenaltySide& e, bool opponentInjured, bool fight) {
    if (e.Minutes == 0 && e.ExtraMinutes == 0) return;
    GameTeamRec& g = GameTeam[side];
    const std::uint8_t p = e.Offender;
    const core::PlayerRec& player = Player(side, p);
    const int minutes = e.Minutes + e.ExtraMinutes;

    // PIM, and TeamPIM below, include the misconduct minutes.
    g.PIM[p] += minutes;
    if (!PeriodPenalties.empty()) PeriodPenalties += ", ";
    const std::string text =
        PenaltyText(e.Kind, e.ExtraMinutes, player.Position, e.Ejected, opponentInjured, fight);
    ++g.BoxCount;
    PeriodPenalties += HtmlText(std::string(1, player.Name[0])) + ". " +
                       HtmlText(ExtractLast(player.Name)) + " " +
                       HtmlText(Team(side).Abbrev.substr(0, 3)) + " " + text + " " + EventTime;
    // An injured offender stays injured so that the injury is still recorded after the game.
    if (g.PlayerState[p] != kInjured) g.PlayerState[p] = kInBox;
    if (e.Ejected) {
        AddNote(HtmlText(Condense(player.Name)) + " ejected at " + EventTime + " of the " +
                PeriodName() + "<BR>");
        // A player hurt in this event is out of the game already; he stays injured, so that his
        // injury is recorded after the game.
        if (g.PlayerState[p] != kInjured)
            g.PlayerState[p] = e.CausedInjury ? kEjectedCausedInjury : kEjected;
    }

    // A teammate serves the minutes of an ejected offender or of a goalie; extra minutes are not
    // served. Each minute is 12 ticks, so a minor is 24.
    if ((e.Ejected && e.Minutes > 0) || player.Position == kGoalie) {
        const std::uint8_t server = PickOtherOnIce(side, p);
        if (server != kNobody) {
            g.BoxTicks[server] = e.Minutes * 12;
            TimerStarted(side, server);
            g.BoxKind[server] = static_cast<std::uint8_t>(e.Kind);
            g.PlayerState[server] = kInBox;
            PeriodPenalties += " (Served by " + HtmlText(Condense(Player(side, server).Name)) + ")";
        }
    } else {
        // The offender serves both his penalty and his misconduct ticks himself.
        g.BoxTicks[p] = e.Minutes * 12;
        g.MisconductTicks[p] = e.ExtraMinutes * 12;
        TimerStarted(side, p);
        g.BoxKind[p] = static_cast<std::uint8_t>(e.Kind);
    }
    g.TeamPIM += minutes;
    // An ejected goalie in net is replaced.
    if (p == g.GoalieOnIce && e.Ejected) ChangeGoalie(side);
}

double GameEngine::PenaltyProneness(int side, std::uint8_t place) const {
    const GameTeamRec& g = GameTeam[side];
    const double di = g.Rating[place][kDiscipline];
    double f = 0.7;
    if (g.CurrentLine == 1)
        f = 1.0;
    else if (g.CurrentLine == 2 || g.CurrentLine == 3)
        f = 1.3;
    const double x = 12.5 - di;
    return x * x * f + 10 * League().PenaltyLevel - 50;
}

// The goalie in the net, or a skater on the ice weighted by his roughness; only players who are
// on the ice (state 1) can be drawn, and with none of them the goalie is the offender.
std::uint8_t GameEngine::PickPenalizedPlayer(int side) {
    const GameTeamRec& g = GameTeam[side];
    const std::uint8_t goalie = g.GoalieOnIce;
    // One chance in 60 that the goalie is considered; then his lack of discipline, squared, must
    // beat Rand(100).
    if (Rand(60) == 1) {
        const double x = 12 - g.Rating[goalie][kDiscipline];
        if (x * x > Rand(100)) return goalie;
    }
    const std::uint8_t p = WeightedSlotPick(side, [&](std::uint8_t c) -> long long {
        if (g.PlayerState[c] != kOnIce) return 0;
        const double x = 12.5 - g.Rating[c][kDiscipline];
        // The weight grows with the cube of the lack of discipline. Negative weights count as 0,
        // as do players not on the ice.
        return std::max(0LL, static_cast<long long>(Floor(x * x * x + g.Rating[c][kIntensity])));
    });
    return p == kNobody ? goalie : p;
}

// A teammate to serve the penalty: a skater on the ice other than the offender, else a skater from
// the bench, else nobody.
std::uint8_t GameEngine::PickOtherOnIce(int side, std::uint8_t place) {
    const GameTeamRec& g = GameTeam[side];
    std::uint8_t candidates[5];
    int count = 0;
    for (int s = 0; s < 5; ++s) {
        const std::uint8_t p = g.OnIce[s];
        if (p != kNobody && p != place && g.PlayerState[p] == kOnIce) candidates[count++] = p;
    }
    if (count > 0) return candidates[Rand(count) - 1];
    // The first bench skater in Dressed order serves.
    for (const std::uint8_t p : Dressed[side])
        if (p != place && g.PlayerState[p] == kBench && Position(side, p) != kGoalie) return p;
    return kNobody;
}

std::string GameEngine::PenaltyText(int kind, int extraMinutes, int position, bool ejected,
                                    bool opponentInjured, bool fight) {
    // An injured opponent limits the row to 0..5. Goalies take rows 7..10, and row 6 is redrawn as
    // 5 for defencemen.
    int row = opponentInjured ? Rand(6) - 1 : Rand(10) - 1;
    if (position == kGoalie) row = 6 + Rand(4);
    if (row == 6 && position == kDefenceman) row = 5;
    std::string text;
    if (fight)
        text = "(FIGHTING";
    else
        text = "(" + InfractionName[std::clamp(kind, 0, 3)][std::clamp(row, 0, 10)] + ", " +
               PenaltyKind[std::clamp(kind, 0, 4)];
    // An ejection is labelled a game misconduct; otherwise extra minutes of 10 or 15 are labelled
    // a misconduct.
    if (ejected)
        text += ", Game Misconduct";
    else if (extraMinutes > 5)
        text += ", Misconduct";
    return text + ")";
}

void GameEngine::ReturnFromBox(int side, std::uint8_t place) {
    GameTeamRec& g = GameTeam[side];
    // With misconduct time left, the player stays in the box and nothing is reset.
    if (g.MisconductTicks[place] != 0) return;
    // Only a player serving in the box comes back; the ejected and the injured stay out.
    if (g.PlayerState[place] == kInBox) {
        // After a minor or double minor the player returns to defence slot 3 or 4 if one is empty,
        // else to the bench; after a major he returns to the bench.
        if (g.BoxKind[place] < 3) {
            if (g.OnIce[3] == kNobody) {
                g.OnIce[3] = place;
                g.PlayerState[place] = kOnIce;
            } else if (g.OnIce[4] == kNobody) {
                g.OnIce[4] = place;
                g.PlayerState[place] = kOnIce;
            } else {
                g.PlayerState[place] = kBench;
            }
        } else {
            g.PlayerState[place] = kBench;
        }
    }
    // Box ticks and kind are cleared whatever the player's state.
    g.BoxTicks[place] = 0;
    g.BoxKind[place] = 0;
}

void GameEngine::ReleaseOnPPGoal(int side) {
    GameTeamRec& g = GameTeam[side];
    int pick = -1;
    for (const std::uint8_t p : Dressed[side]) {
        // Only players still serving a minor or double minor with no misconduct time can be
        // released.
        if (g.BoxTicks[p] <= 0 || g.BoxKind[p] >= 3 || g.MisconductTicks[p] != 0) continue;
        // Of equal remaining ticks, the first in Dressed order is kept.
        if (pick < 0 || g.BoxTicks[p] < g.BoxTicks[pick]) pick = p;
    }
    if (pick < 0) return;
    // A double minor with more than 24 ticks left loses only one minor: for example, 40 ticks
    // become 24 and the penalty becomes a minor.
    if (g.BoxTicks[pick] <= 24 || g.BoxKind[pick] != 2) {
        ReturnFromBox(side, static_cast<std::uint8_t>(pick));
    } else {
        g.BoxTicks[pick] = 24;
        g.BoxKind[pick] = 1;
    }
}

}  // namespace tvk::sim

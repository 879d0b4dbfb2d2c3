// Injuries during play: whether a player hit in a scrum or beaten in a fight is hurt.
#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

// With place kNobody the victim is drawn here: one chance in 25 for the goalie in net, unless this
// side's goalie was already changed, else a random on-ice slot.
bool GameEngine::InGameInjury(int side, std::uint8_t place, const std::string& time) {
    if (League().InjuriesOn == 0) return false;
    GameTeamRec& g = GameTeam[side];
    bool goalie = false;
    if (place == kNobody) {
        if (Rand(25) == 1 && !GoalieChanged[side]) {
            place = g.GoalieOnIce;
            goalie = true;
        } else {
            place = g.OnIce[Rand(5) - 1];
            // An empty slot was drawn, so nobody is hurt.
            if (place == kNobody) return false;
        }
    }
    // A higher PenaltyLevel widens the draw, so durability covers less of it and injuries get
    // likelier.
    if (Rand(95 + 5 * League().PenaltyLevel) <= Player(side, place).Durability) return false;

    g.PlayerState[place] = kInjured;
    if (goalie) {
        ChangeGoalie(side);
        GoalieInjury[0] = 1;
        // Records that a goalie was hurt and this side's score at that moment.
        GoalieInjury[1] = g.Score;
    }
    AddNote(HtmlText(Condense(Player(side, place).Name)) + " injured at " + time + " of the " +
            PeriodName() + "<BR>");
    // PenaltyEvent reads this to record the victim against the other side's offender.
    LastInjured[side] = place;
    return true;
}

}  // namespace tvk::sim

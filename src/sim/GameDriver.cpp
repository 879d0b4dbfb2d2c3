// The game driver: periods of five-second ticks, overtime and shootout, the clock tick with its
// timers, fatigue and line changes, the end of a period, the whistle and the event time.
#include <algorithm>
#include <bit>
#include <cmath>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

// Overtime codes 2..99 count overtime periods and 100 and above a shootout, so a playoff game
// still tied after this many overtime periods is decided by one fair draw.
constexpr int kMaxOvertimePeriods = 99;

}  // namespace

GameResult GameEngine::Play() {
    GoalieInjury[0] = 0;
    StrengthBase = 350;
    SetupGame();
    PutLineOnIce(PuckSide, 0);
    PutLineOnIce(DefendingSide, 0);
    PlayPeriods();

    GameResult result;
    result.Played = true;
    result.VisitorScore = GameTeam[0].Score;
    result.HomeScore = GameTeam[1].Score;
    result.VisitorShots = GameTeam[0].TeamShots;
    result.HomeShots = GameTeam[1].TeamShots;
    result.Overtime = Overtime;
    result.OvertimeCode = OvertimeCode;
    return result;
}

void GameEngine::PlayPeriods() {
    do {
        ++Period;
        PeriodPenalties.clear();
        AddSummary("<BR>");
        AddSummary(Period <= 3 ? "<B>Period " + std::to_string(Period) + "</B><BR>"
                               : std::string("<B>Overtime</B><BR>"));
        Clock = 1;
        Zone = 2;
        Faceoff();
        while (Clock < PeriodLength) {
            PlayStep();
            PenaltyRoll();
            ClockTick();
        }
        EndOfPeriod();

        const bool tied = GameTeam[0].Score == GameTeam[1].Score;
        if (Period == 3 && tied) {
            LastPeriod = 4;
            Overtime = true;
            OvertimeCode = 1;
            PeriodLength = League().SeasonOver != 0 ? 1200 : 300;
        }
        if (League().InPlayoffs != 0) {
            if (Period >= 4 && tied) {
                if (OvertimeCode >= kMaxOvertimePeriods) {
                    ++GameTeam[Rand(2) - 1].Score;
                } else {
                    Period = 3;
                    ++OvertimeCode;
                }
            }
        } else if (tied && Period >= 4 && League().ShootoutOn != 0) {
            Period = LastPeriod;
            OvertimeCode = 100 + Shootout();
        }
    } while (Period < LastPeriod);
}

void GameEngine::PlayStep() {
    const bool attackingZone = (PuckSide == 0 && Zone == 3) || (PuckSide == 1 && Zone == 1);
    if (!attackingZone) {
        AdvancePuck();
    } else if (ShotDecision() == 1) {
        ShotAttempt();
    } else {
        ZoneBattle();
    }
}

void GameEngine::PenaltyRoll() {
    const int discipline = GameTeam[1].LineDiscipline + GameTeam[0].LineDiscipline;
    int n = static_cast<int>(Floor(1.8 * discipline)) - (League().PenaltyLevel - 5);
    // A bound below 1 would mean fewer penalties for rougher play: 1 calls one every tick.
    if (n < 1) n = 1;
    if (Rand(n) == 1 && Clock > 3) PenaltyEvent();
}

void GameEngine::ClockTick() {
    Clock += 5;
    if (Clock >= 1200) return;
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        GameTeamRec& g = GameTeam[side];
        g.TimeOnIce[g.GoalieOnIce] += 5;
        g.BoxCount = 0;
        // Timers first: a player whose time runs out this tick tires or rests as his new state
        // says, as he would if each place were handled whole in turn.
        if (timed_[side] != 0) CountDownTimers(side);
        // The skaters on the ice (state 1) tire: (A / 4 + 13 - E) / 12 with the opponent's
        // aggression A, summed in that order; A changes only with the opponent's unit.
        const int aggression = GameTeam[other].LineAggression;
        auto& drain = drain_[side];
        auto& drainAggression = drainAggression_[side];
        std::uint64_t skating = 0;
        // The unit's condition summed in slot order, for the line change below, while every
        // player in the slots skates; a slot held by anybody else leaves it to AvgLineCondition.
        double sum = 0;
        int count = 0;
        bool allSkating = true;
        for (int s = 0; s < 5; ++s) {
            const std::uint8_t p = g.OnIce[s];
            if (p == kNobody) continue;
            ++count;
            if (g.PlayerState[p] != kOnIce) {
                allSkating = false;
                continue;
            }
            if (drainAggression[p] != aggression) {
                drain[p] = (aggression / 4.0 + 13 - g.Rating[p][kEndurance]) / 12;
                drainAggression[p] = aggression;
            }
            const float condition = static_cast<float>(g.Condition[p] - drain[p]);
            g.Condition[p] = condition;
            sum += condition;
            g.TimeOnIce[p] += 5;
            skating |= Bit(p);
        }
        recovering_[side] |= skating;
        // Players on the bench below their condition before the game recover; the skaters just
        // seen are not on the bench.
        RecoverOnBench(side, skating);
        // A tired unit changes, except in its own defensive zone.
        if (InDefZone(side) == 1) continue;
        // Floor(sum / count) < 90 is sum < 90 x count for up to 5 players: the rounded quotient
        // is below 90 exactly when the true one is below 90 less half a unit in the last place,
        // and no double lies between that bound times count and 90 x count. No player: not tired.
        const bool tired = allSkating ? sum < 90.0 * count : AvgLineCondition(side) < 90;
        if (tired) ChangeLine(side, other);
    }
}

// Each player on the bench below his cap gains his recovery, up to the cap; a player at his cap
// leaves the set of places to visit. The skaters on the ice are left out of the loop beforehand:
// which places they are changes with every line change, and a test inside the loop would often
// guess wrong.
void GameEngine::RecoverOnBench(int side, std::uint64_t skating) {
    GameTeamRec& g = GameTeam[side];
    const auto& cap = conditionCap_[side];
    const auto& recovery = benchRecovery_[side];
    std::uint64_t rested = 0;
    for (std::uint64_t bits = recovering_[side] & ~skating; bits != 0; bits &= bits - 1) {
        const int p = std::countr_zero(bits);
        if (g.PlayerState[p] != kBench) continue;
        const float condition = g.Condition[p], top = cap[p];
        if (!(condition < top)) {
            rested |= Bit(p);
            continue;
        }
        // Raised to the cap at most; whether this step reaches it is as good as a coin toss, so
        // it is taken without a branch.
        const float raised = static_cast<float>(condition + recovery[p]);
        g.Condition[p] = std::min(raised, top);
        rested |= static_cast<std::uint64_t>(!(raised < top)) << p;
    }
    recovering_[side] &= ~rested;
}

void GameEngine::CountDownTimers(int side) {
    GameTeamRec& g = GameTeam[side];
    for (std::uint64_t bits = timed_[side]; bits != 0; bits &= bits - 1) {
        const auto p = static_cast<std::uint8_t>(std::countr_zero(bits));
        if (g.BoxTicks[p] != 0) {
            if (--g.BoxTicks[p] != 0)
                ++g.BoxCount;
            else
                ReturnFromBox(side, p);
        }
        if (g.MisconductTicks[p] != 0) {
            if (--g.MisconductTicks[p] == 0 && g.PlayerState[p] < kInjured)
                g.PlayerState[p] = kBench;
        }
        if (g.BoxTicks[p] == 0 && g.MisconductTicks[p] == 0) timed_[side] &= ~Bit(p);
    }
}

void GameEngine::EndOfPeriod() {
    for (int side = 0; side < 2; ++side) {
        GameTeamRec& g = GameTeam[side];
        for (const std::uint8_t p : Dressed[side]) {
            g.Condition[p] += 5;
            if (g.Condition[p] > conditionCap_[side][p]) g.Condition[p] = conditionCap_[side][p];
        }
    }
    bool scored = false;
    for (int side = 0; side < 2; ++side) {
        int shots = GameTeam[side].TeamShots;
        int goals = GameTeam[side].Score;
        for (int k = 1; k < Period; ++k) {
            shots -= ShotsByPeriod[side][k];
            goals -= GoalsByPeriod[side][k];
        }
        ShotsByPeriod[side][Period] = shots;
        GoalsByPeriod[side][Period] = goals;
        if (goals != 0) scored = true;
    }
    AddSummary(scored ? "<BR>" : "NO SCORING<P>");
    AddSummary(PeriodPenalties.empty() ? std::string("<BR>")
                                       : "<I>PENALTIES: " + PeriodPenalties + "</I><BR>");
    Clock = 0;
    Zone = 2;
}

void GameEngine::Stoppage() {
    ChangeLine(PuckSide, DefendingSide);
    ForcedChange = true;
    ChangeLine(DefendingSide, PuckSide);
    Faceoff();
}

std::string GameEngine::EventTimeText() {
    const float r = Rnd();
    int m = Clock / 60;
    int s = static_cast<int>(r * 5) + Clock % 60;
    if (s == 60) {
        ++m;
        s = 0;
    }
    if (Clock >= 1200) s = 0;
    if (m >= 20) m = 20;
    const char text[] = {static_cast<char>('0' + m / 10), static_cast<char>('0' + m % 10), ':',
                         static_cast<char>('0' + s / 10), static_cast<char>('0' + s % 10)};
    return std::string(text, sizeof text);
}

std::string GameEngine::PeriodName() const {
    const int suffix = Period >= 0 && Period < 5 ? Period : 0;
    return std::to_string(Period) + OrdinalSuffix[suffix] + " Period";
}

}  // namespace tvk::sim

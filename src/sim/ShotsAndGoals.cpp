// Shots and goals: the shooter, shot and goalie qualities, rebounds, the goal with its credits and
// summary line, the assist picks and the goalie change.
#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/EngineText.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

namespace {

// Rounds half to even, then clamps to the 16-bit range before narrowing.
int RoundToInt16(double value) {
    return static_cast<int>(std::clamp(RoundEven(value), -32768.0, 32767.0));
}

void AddToInt16(std::int16_t& field, int amount) {
    field = static_cast<std::int16_t>(std::clamp(field + amount, -32768, 32767));
}

void AddToByte(std::uint8_t& field, int amount) {
    field = static_cast<std::uint8_t>(std::clamp(field + amount, 0, 255));
}

}  // namespace

void GameEngine::ShotAttempt() {
    const int A = PuckSide, D = DefendingSide;
    EventTime = EventTimeText();
    std::uint8_t shooter = PickShooter(A);
    if (shooter == kNobody) {  // nobody on the unit can shoot
        RushShot = 0;
        return;
    }
    const int sq = RoundToInt16(ShotQuality(A, shooter));
    const std::uint8_t goalie = GameTeam[D].GoalieOnIce;
    const int gq = RoundToInt16(GoalieQuality(D, goalie));
    ++GameTeam[D].ShotsAgainst[goalie];

    // The assist draw is made before the shot is decided, so the first assister's PA^1.9 can add
    // to the shot value. The same draw decides the second assist in ScoreGoal (below 85).
    const int assistDraw = Rand(100);
    std::uint8_t first = kNobody;
    int bonus = 0;
    if (assistDraw < 95) {
        first = PickFirstAssist(shooter);
        if (first != kNobody)
            bonus = static_cast<int>(std::clamp(RoundEven(Terms(A, first).Passing19), 0.0, 255.0));
    }

    bool readRush = false;
    int goalieValue = gq;
    int shotValue = bonus + sq;
    // On a rush the assist bonus is dropped. A goalie who reads the rush, with a chance from
    // IT^1.77 + 40, has his value raised by half.
    if (RushShot != 0) {
        const double read = Terms(D, goalie).Intensity177 + 40;
        if (Rand(100) < read) {
            goalieValue = RoundToInt16(gq * 1.5);
            readRush = true;
        }
        shotValue = sq;
    }
    bool goal = Rand(goalieValue + shotValue) < shotValue;

    bool rebound = false;
    // A miss becomes a rebound more often when the goalie's PC^2.05 is low. The attack then shoots
    // again only if the draw beats the defencemen's strength + 200.
    if (!goal && Rand(175) > Terms(D, goalie).PuckControl205 + 20) {
        rebound = true;
        if (Rand(400) > DefencemenStrength(D) + 200) {
            const std::uint8_t second = PickShooter(A);
            if (second != kNobody) {
                // If the rebound shooter was the first assister, the original shooter takes that
                // assist, so nobody assists his own goal.
                if (first == second) first = shooter;
                shooter = second;
                ++GameTeam[D].ShotsAgainst[goalie];
                const int sq2 = RoundToInt16(ShotQuality(A, shooter));
                int gq2 = RoundToInt16(GoalieQuality(D, goalie));
                // The rebound quality is computed afresh and then cut by 1.5 when the goalie read
                // the rush.
                if (readRush) gq2 = RoundToInt16(gq2 / 1.5);
                goal = Rand(gq2 + sq2) < sq2;
            }
        }
    }

    if (goal) {
        ScoreGoal(shooter, goalie, first, assistDraw);
    } else if (rebound) {
        AfterSave();
    } else {
        const auto& r = GameTeam[D].Rating[goalie];
        // With no goal and no rebound, the goalie clears the puck and gives possession away when
        // the draw is below round(2 PA + PC). Otherwise play stops.
        const double m = RoundEven(2.0 * r[kPassing] + r[kPuckControl]);
        if (Rand(30) < m) {
            SwitchPossession();
            Zone = 2;
        } else {
            Stoppage();
        }
    }
    RushShot = 0;
}

void GameEngine::ScoreGoal(std::uint8_t shooter, std::uint8_t goalie, std::uint8_t first,
                           int assistDraw) {
    const int A = PuckSide, D = DefendingSide;
    GameTeamRec& attack = GameTeam[A];
    GameTeamRec& defence = GameTeam[D];

    Zone = 2;
    ++attack.Score;
    ++GoalCount;
    // Once the goalie-injury flag is set and both scores reach its mark, the goalies on ice become
    // the goalies of record. From 5-5 on, they always are.
    if (GoalieInjury[0] == 1 && GameTeam[0].Score >= GoalieInjury[1] &&
        GameTeam[1].Score >= GoalieInjury[1]) {
        for (auto& side : GameTeam) side.GoalieOfRecord = side.GoalieOnIce;
        GoalieInjury[0] = 0;
    }
    if (GameTeam[0].Score >= 5 && GameTeam[1].Score >= 5)
        for (auto& side : GameTeam) side.GoalieOfRecord = side.GoalieOnIce;
    if (GameTeam[0].Score == GameTeam[1].Score) {
        attack.TyingGoalLast = true;
        defence.TyingGoalLast = false;
    }

    ++attack.Goals[shooter];
    ++defence.GoalsAgainst[goalie];
    AddToInt16(core::GoalsAgainst(Player(D, goalie)), 1);
    // GoalScorer is indexed by the team's goal number, so it grows with kNobody fillers to keep
    // slot Score valid.
    if (attack.GoalScorer.size() <= static_cast<std::size_t>(attack.Score))
        attack.GoalScorer.resize(attack.Score + 1, kNobody);
    attack.GoalScorer[attack.Score] = shooter;

    // A goalie is pulled after his fifth goal against, at most once per side and never in
    // overtime.
    if (defence.GoalsAgainst[goalie] > 4 && !GoalieChanged[D] && !Overtime) {
        ChangeGoalie(D);
        GoalieChanged[D] = true;
    }

    // Plus-minus changes only when ManpowerDiff is zero, and it skips empty slots.
    if (ManpowerDiff(A, D) == 0) {
        for (int s = 0; s < 5; ++s) {
            if (attack.OnIce[s] != kNobody) ++attack.PlusMinus[attack.OnIce[s]];
            if (defence.OnIce[s] != kNobody) --defence.PlusMinus[defence.OnIce[s]];
        }
    }

    std::uint8_t second = kNobody;
    if (first != kNobody) {
        ++attack.Assists[first];
        if (assistDraw < 85) {
            second = PickSecondAssist(shooter, first);
            if (second != kNobody) ++attack.Assists[second];
        }
    }

    const int md = ManpowerDiff(A, D);
    if (md < 0) {
        AddToByte(Player(A, shooter).PPGoals, 1);
        ++attack.PPGoals;
    } else if (md > 0) {
        AddToByte(Player(A, shooter).SHGoals, 1);
    }
    // The summary line is built from md before the power play is released, so the (PP) mark
    // reflects the manpower at the moment of the goal.
    std::string line = GoalLine(shooter, first, second, assistDraw, md);
    if (md < 0) ReleaseOnPPGoal(D);
    AddSummary(std::move(line));

    if (Overtime) {
        // Setting the clock to the period length ends an overtime period at the goal.
        Clock = PeriodLength;
        if (OvertimeCode >= 2)
            AddNote("Winning Goal Scored in " + std::to_string(OvertimeCode) +
                    " period of overtime");
    }
    Stoppage();
}

std::string GameEngine::GoalLine(std::uint8_t shooter, std::uint8_t first, std::uint8_t second,
                                 int assistDraw, int md) {
    const int A = PuckSide;
    const core::PlayerRec& scorer = Player(A, shooter);
    // The scorer's number is his record goals plus this game's goals, including this one. For
    // example: "3. TEAM, Name 12 (A, B) (PP), time<BR>".
    std::string line = std::to_string(GoalCount) + ". " +
                       HtmlText(UpperCase(Condense(Team(A).Name))) + ", " +
                       HtmlText(ExtractLast(scorer.Name)) + " " +
                       std::to_string(scorer.Goals + GameTeam[A].Goals[shooter]);
    if (first == kNobody) {
        line += " (UNASSISTED)";
    } else {
        line += " (" + HtmlText(ExtractLast(Player(A, first).Name));
        if (assistDraw < 85 && second != kNobody)
            line += ", " + HtmlText(ExtractLast(Player(A, second).Name));
        line += ")";
    }
    if (md < 0) line += " (PP)";
    if (md > 0) line += " (SH)";
    line += ", " + EventTime + "<BR>";
    return line;
}

std::uint8_t GameEngine::PickShooter(int T) {
    const int md = ManpowerDiff(T, DefendingSide);
    GameTeamRec& g = GameTeam[T];
    // For example, a forward with SC 6 weighs 18, or 18 + 36 = 54 when ManpowerDiff is negative.
    // Defencemen weigh the base divided by 1.1, and forwards on a rush add SK^2. The shot is
    // counted as soon as the shooter is picked, rebounds included.
    const std::uint8_t shooter = WeightedSlotPick(T, [&](std::uint8_t p) {
        const PlaceTerms& t = Terms(T, p);
        double w = RoundEven(3.0 * g.Rating[p][kScoring]);
        if (Position(T, p) == kDefenceman)
            w = RoundEven(w / 1.1);
        else if (RushShot == 1)
            w = RoundEven(t.Skating2 + w);
        if (md < 0) w = RoundEven(t.Scoring2 + w);
        return static_cast<long long>(w);
    });
    if (shooter == kNobody) return kNobody;
    ++g.Shots[shooter];
    ++g.TeamShots;
    AddToInt16(Player(T, shooter).Shots, 1);
    return shooter;
}

double GameEngine::ShotQuality(int T, std::uint8_t p) {
    const auto& r = GameTeam[T].Rating[p];
    // For example, GoalsLevel 5 adds nothing, and each level adds or removes 10. A scoreless team
    // gains 10 per period, and each goal past five costs 10. A failed effort roll scales the
    // quality by 0.6 × experience / 10, and a rush doubles it.
    double q = 90 + 35 * ManpowerDiff(DefendingSide, T) + Terms(T, p).Scoring24;
    if (Position(T, p) == kDefenceman)
        q = q / 2.4;
    else
        q = q + r[kScoring] + r[kSpeed];
    const int score = GameTeam[T].Score;
    if (score == 0)
        q = q + 10 * Period;
    else if (score > 5)
        q = q - 10 * (score - 5);
    if (!EffortRoll(T, p)) q = q * 0.6 * r[kExperience] / 10;
    q = q + 10 * League().GoalsLevel - 50;
    if (RushShot == 1) q = q * 2;
    return q;
}

double GameEngine::GoalieQuality(int T, std::uint8_t g) {
    double q = Terms(T, g).GoalieBase;
    q = q - 70 * ManpowerDiff(T, PuckSide) + static_cast<double>(DefencemenStrength(T));
    // Condition acts as a percentage. A failed effort roll keeps 80% and adds the floor of 20%
    // scaled by experience / 10.
    q = q * Player(T, g).Condition / 100;
    if (!EffortRoll(T, g)) q = 0.8 * q + Floor(0.2 * q * GameTeam[T].Rating[g][kExperience] / 10);
    return q;
}

std::uint8_t GameEngine::PickFirstAssist(std::uint8_t s) {
    const int T = PuckSide;
    // The shooter weighs 0 and defencemen weigh half, so a forward is favoured for the first
    // assist.
    return WeightedSlotPick(T, [&](std::uint8_t p) -> long long {
        if (p == s) return 0;
        const double w = Terms(T, p).FirstAssist;
        return WholeDown(Position(T, p) == kDefenceman ? w / 2 : w);
    });
}

std::uint8_t GameEngine::PickSecondAssist(std::uint8_t s, std::uint8_t a) {
    const int T = PuckSide;
    // Only when Rand(30) returns 1 can the goalie get the second assist, and then only if a
    // further draw falls below his PA^2.
    if (Rand(30) == 1) {
        const std::uint8_t goalie = GameTeam[T].GoalieOnIce;
        if (Rand(110) < Terms(T, goalie).Passing2) return goalie;
    }
    return WeightedSlotPick(T, [&](std::uint8_t p) -> long long {
        if (p == s || p == a) return 0;
        const double w = Terms(T, p).SecondAssist;
        return WholeDown(Position(T, p) == kDefenceman ? w / 1.5 : w);
    });
}

void GameEngine::ChangeGoalie(int T) {
    GameTeamRec& g = GameTeam[T];
    std::uint8_t incoming = kNobody;
    // The first bench goalie in dressing order, other than the one on ice, comes in. Without one,
    // the same goalie stays.
    for (const std::uint8_t p : Dressed[T]) {
        if (g.PlayerState[p] == kBench && Position(T, p) == kGoalie && p != g.GoalieOnIce) {
            incoming = p;
            break;
        }
    }
    if (incoming != kNobody) {
        const std::uint8_t outgoing = g.GoalieOnIce;
        // An injured or ejected goalie keeps his state.
        if (g.PlayerState[outgoing] < kInjured) g.PlayerState[outgoing] = kBench;
        g.GoalieOnIce = incoming;
        // The entry is noted only when more than 5 is on the clock.
        if (Clock > 5)
            AddNote(HtmlText(Condense(Player(T, incoming).Name)) + " enters game at " + EventTime +
                    " of " + std::to_string(Period) + OrdinalSuffix[Period <= 4 ? Period : 0] +
                    " period<BR>");
    }
    // Whoever ends up in goal has speed and puck control raised to at least 7. His cached terms
    // are then recomputed so that Terms matches the changed ratings.
    auto& r = g.Rating[g.GoalieOnIce];
    if (r[kSpeed] < 7) r[kSpeed] = 7;
    if (r[kPuckControl] < 7) r[kPuckControl] = 7;
    RefreshTerms(T, g.GoalieOnIce);
}

}  // namespace tvk::sim

// The game engine: one game between a visiting and a home team, played event by event in
// five-second ticks on the two teams held in the roster buffer.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/records/LeagueRec.h"
#include "core/records/PlayerRec.h"
#include "core/records/TeamRec.h"
#include "platform/Random.h"
#include "sim/EngineText.h"
#include "sim/GameState.h"
#include "sim/PlaceTerms.h"

namespace tvk::sim {

// What the engine works on: the league options, the two teams and their roster slots. Side 0 is
// the visitor, side 1 the home team; each roster slot holds places 0..49 of its team.
struct GameSides {
    core::LeagueRec* League = nullptr;
    std::array<int, 2> TeamIndex{};
    std::array<core::TeamRec*, 2> Teams{};
    std::array<core::PlayerRec*, 2> Roster{};
    // The coach of each side when "Coach Affects Play" is on and the team has one.
    std::array<std::optional<CoachRatings>, 2> Coach{};
};

class GameEngine {
public:
    GameEngine(const GameSides& sides, GameSession& session, std::uint64_t seed);

    // Plays the game from the set-up to the final whistle (overtime and shootout included); the
    // teams must already be in their roster slots with valid lines. Recording is the caller's.
    GameResult Play();

    // Powers of the ratings are computed once per game unless this is switched off before Play
    // (both give the same game; the switch exists so that a test can prove it).
    void CachePowers(bool on) { cachePowers_ = on; }

    // ---- Random draws
    // Int(n x r) + 1 for a fresh draw r, as platform::Random::Rand computes it; kept here so that
    // the per-tick draws need no call into the maths library.
    int Rand(double n) {
        const double x = n * static_cast<double>(rng_.Next());
        int whole = static_cast<int>(x);
        if (whole > x) --whole;
        return whole + 1;
    }
    float Rnd() { return rng_.Next(); }
    platform::Random& Generator() { return rng_; }

    // ---- Set-up
    void SetupGame();
    void PrepareSide(int side);
    std::uint8_t StartingGoalie(int side) const;

    // ---- Driver and clock
    void PlayPeriods();
    void PlayStep();
    void PenaltyRoll();
    void ClockTick();
    void EndOfPeriod();
    void Stoppage();
    std::string EventTimeText();
    std::string PeriodName() const;

    // ---- Lines on the ice
    void ChangeLine(int T, int O);
    void PutLineOnIce(int T, int unit);
    std::uint8_t FindSubstitute(int T, std::uint8_t p);
    // The mean condition of the unit on the ice, rounded down; an empty unit is not tired.
    int AvgLineCondition(int T) const {
        const GameTeamRec& g = GameTeam[T];
        double sum = 0;
        int count = 0;
        for (int s = 0; s < 5; ++s) {
            const std::uint8_t p = g.OnIce[s];
            if (p == kNobody) continue;
            sum += g.Condition[p];
            ++count;
        }
        if (count == 0) return 100;
        return static_cast<int>(Floor(sum / count));
    }

    // ---- Zone play and faceoffs
    int InDefZone(int T) const { return (Zone == 1 && T == 0) || (Zone == 3 && T == 1) ? 1 : 0; }
    int ManpowerDiff(int X, int Y) const {
        return std::clamp(GameTeam[X].BoxCount - GameTeam[Y].BoxCount, -2, 2);
    }
    void SwitchPossession() { std::swap(PuckSide, DefendingSide); }
    void Faceoff();
    int ShotDecision();
    void ZoneBattle();
    void AdvancePuck();
    int OffsideCheck(int T);
    void AfterSave();

    // ---- Body checks
    void Hits();
    void whogothit();

    // ---- Unit strengths
    bool EffortRoll(int T, int place);
    long long DefenseStrength(int T);
    long long AttackStrength(int T);
    long long CarryStrength(int T);
    long long TakeawayStrength(int T);
    double LoosePuckStrength(int T);
    double PuckControlStrength(int T);
    long long DefencemenStrength(int T);
    // Two strengths of one contest, the defending unit's first, as the two calls in that order
    // would give them.
    std::pair<long long, long long> DefenseAndAttack(int D, int A);
    std::pair<long long, long long> TakeawayAndCarry(int D, int A);
    std::pair<long long, double> TakeawayAndPuckControl(int D, int A);

    // ---- Shots and goals
    void ShotAttempt();
    std::uint8_t PickShooter(int T);
    double ShotQuality(int T, std::uint8_t p);
    double GoalieQuality(int T, std::uint8_t g);
    std::uint8_t PickFirstAssist(std::uint8_t s);
    std::uint8_t PickSecondAssist(std::uint8_t s, std::uint8_t a);
    void ChangeGoalie(int T);

    // ---- Penalties
    void PenaltyEvent();
    double PenaltyProneness(int side, std::uint8_t place) const;
    std::uint8_t PickPenalizedPlayer(int side);
    std::uint8_t PickOtherOnIce(int side, std::uint8_t place);
    std::string PenaltyText(int kind, int extraMinutes, int position, bool ejected,
                            bool opponentInjured, bool fight);
    void ReturnFromBox(int side, std::uint8_t place);
    void ReleaseOnPPGoal(int side);
    // Tells the clock that a penalty timer of the place has been set.
    void TimerStarted(int side, int place) { timed_[side] |= Bit(place); }
    // Tells the clock that the place's condition has fallen.
    void ConditionLowered(int side, int place) { recovering_[side] |= Bit(place); }

    void BookPenalty(int side, const PenaltySide& e, bool opponentInjured, bool fight);

    // ---- Fights
    bool FightStep(std::array<PenaltySide, 2>& ev);
    double FightStrength(int side, std::uint8_t place);

    // ---- Injuries during play
    bool InGameInjury(int side, std::uint8_t place, const std::string& time);

    // ---- Shootout
    int Shootout();
    std::uint8_t PickShootoutShooter(int side, int round);

    // ---- Helpers over the sides
    core::PlayerRec& Player(int side, int place) { return sides_.Roster[side][place]; }
    const core::PlayerRec& Player(int side, int place) const { return sides_.Roster[side][place]; }
    int Position(int side, int place) const { return position_[side][place]; }
    const core::LeagueRec& League() const { return *sides_.League; }
    core::TeamRec& Team(int side) { return *sides_.Teams[side]; }
    const core::TeamRec& Team(int side) const { return *sides_.Teams[side]; }
    const GameSides& Sides() const { return sides_; }
    GameSession& Session() { return session_; }
    const PlaceTerms& Terms(int side, int place) {
        // Never valid while powers are not kept.
        if (termsValid_[side][place]) return terms_[side][place];
        return ComputeTerms(side, place);
    }
    void RefreshTerms(int side, int place) { termsValid_[side][place] = false; }

    // ---- The game state (the names of the game window)
    std::array<GameTeamRec, 2> GameTeam{};
    std::array<int, 2> GameTeams{};
    int VisitorTeam = 0;
    int HomeTeam = 0;
    int PuckSide = 0;
    int DefendingSide = 1;
    int Zone = 2;
    int Clock = 0;
    int Period = 0;
    int LastPeriod = 3;
    int PeriodLength = 1200;
    bool Overtime = false;
    int OvertimeCode = 0;
    bool ForcedChange = false;
    int GoalCount = 0;
    std::string EventTime;
    int RushShot = 0;
    std::array<bool, 2> GoalieChanged{};
    int StrengthBase = 350;
    std::vector<std::string> ScoringSummary;
    std::vector<std::string> GameNotes;
    std::string PeriodPenalties;
    std::array<std::array<int, 5>, 2> ShotsByPeriod{};
    std::array<std::array<int, 5>, 2> GoalsByPeriod{};
    std::string FarmBoxText;
    std::optional<GameGate> Gate;  // booked for a league game only
    std::array<std::uint8_t, 2> LastInjured{};
    std::array<int, 2> GoalieInjury{};

    // Dressed places of each side in ascending order: the places the per-tick loops visit.
    std::array<std::vector<std::uint8_t>, 2> Dressed;
    // Whether a dressed defenceman's DefenseRating exceeds his OffenseRating (fixed for the game;
    // false for everybody else).
    std::array<std::array<bool, kPlaces>, 2> DefensiveDefenceman{};

private:
    void ResetGameState();
    const PlaceTerms& ComputeTerms(int side, int place);
    void FixPlaceFigures(int side);
    void CountDownTimers(int side);
    void RecoverOnBench(int side, std::uint64_t skating);
    void ScoreGoal(std::uint8_t shooter, std::uint8_t goalie, std::uint8_t first, int assistDraw);
    std::string GoalLine(std::uint8_t shooter, std::uint8_t first, std::uint8_t second,
                         int assistDraw, int md);
    // N of the effort roll is 20, halved (half to even) for each condition that holds.
    int EffortHalvings(int T) const {
        const GameTeamRec& own = GameTeam[T];
        const GameTeamRec& other = GameTeam[1 - T];
        return (own.BoxCount != other.BoxCount ? 1 : 0) + (Overtime ? 1 : 0) +
               (other.Score == 0 && Period == 3 ? 1 : 0) +
               (own.TeamShots > 2 * other.TeamShots ? 1 : 0);
    }
    int EffortSides(int T) const {
        static constexpr int kN[] = {20, 10, 5, 2, 1};
        return kN[EffortHalvings(T)];
    }
    // The smallest draw for which the effort roll counts (Rand(N) != 1).
    float EffortFrom(int T) const {
        static constexpr float kFrom[] = {SmallestDrawAbove1Over(20), SmallestDrawAbove1Over(10),
                                          SmallestDrawAbove1Over(5), SmallestDrawAbove1Over(2),
                                          SmallestDrawAbove1Over(1)};
        return kFrom[EffortHalvings(T)];
    }
    float UnitEfforts(int T, float (&draws)[5]);
    // The number of players in the unit's five slots.
    int UnitSize(int T) const {
        int count = 0;
        for (int s = 0; s < 5; ++s) count += GameTeam[T].OnIce[s] != kNobody ? 1 : 0;
        return count;
    }
    // Makes the terms of the unit's players ready in terms_, so that the loops over the unit read
    // them without a test or a call.
    void PrepareUnitTerms(int T) {
        for (int s = 0; s < 5; ++s) {
            const std::uint8_t p = GameTeam[T].OnIce[s];
            if (p != kNobody && !termsValid_[T][p]) ComputeTerms(T, p);
        }
    }
    double StrengthStart(int X, int Y);
    template <class Step>
    double UnitTotal(int T, double total, Step step);
    template <class StepA, class StepB>
    void UnitTotals(int TA, double& totalA, StepA stepA, int TB, double& totalB, StepB stepB);
    // Rand(n) != 1 for a whole n >= 1, that is n x r >= 1 in Rand's double product.
    bool EffortDraw(int n) {
        return static_cast<double>(n) * static_cast<double>(rng_.Next()) >= 1.0;
    }
    static std::uint64_t Bit(int place) { return std::uint64_t{1} << place; }
    void AddNote(std::string note) { GameNotes.push_back(std::move(note)); }
    void AddSummary(std::string line) { ScoringSummary.push_back(std::move(line)); }
    template <class Weight>
    std::uint8_t WeightedSlotPick(int T, Weight weight);

    GameSides sides_;
    GameSession& session_;
    platform::Random rng_;
    bool cachePowers_ = true;
    std::array<std::array<PlaceTerms, kPlaces>, 2> terms_{};
    std::array<std::array<bool, kPlaces>, 2> termsValid_{};
    // Fixed for the game, kept close at hand for the per-tick loops: each place's position, its
    // condition before the game (the cap of recovery) and its recovery per tick on the bench.
    std::array<std::array<std::uint8_t, kPlaces>, 2> position_{};
    // Dressed places of each side by position, ascending.
    std::array<std::array<std::vector<std::uint8_t>, core::kPositionCount>, 2> dressedAt_;
    std::array<std::array<float, kPlaces>, 2> conditionCap_{};
    std::array<std::array<double, kPlaces>, 2> benchRecovery_{};
    // Each place's loss of condition per tick on the ice, and the opponent's line aggression it
    // was worked out for.
    std::array<std::array<double, kPlaces>, 2> drain_{};
    std::array<std::array<int, kPlaces>, 2> drainAggression_{};
    // Places (one bit each) whose penalty timers run, and dressed places whose condition may be
    // below its cap; the per-tick loops visit only these.
    std::array<std::uint64_t, 2> timed_{};
    std::array<std::uint64_t, 2> recovering_{};
    // StrengthBase / 5.0, and the StrengthBase it was taken of.
    int fifthOf_ = 0;
    double fifth_ = 0;
};

// A weighted draw over the five on-ice slots of side T: Rand(total), then the first slot at which
// the running sum reaches the draw. Slots of weight 0 are never taken; with no weight at all
// nobody is drawn.
template <class Weight>
std::uint8_t GameEngine::WeightedSlotPick(int T, Weight weight) {
    const auto& onIce = GameTeam[T].OnIce;
    long long weights[5] = {};
    long long total = 0;
    for (int s = 0; s < 5; ++s) {
        if (onIce[s] == kNobody) continue;
        weights[s] = weight(onIce[s]);
        total += weights[s];
    }
    if (total <= 0) return kNobody;
    const long long r = Rand(static_cast<double>(total));
    long long sum = 0;
    for (int s = 0; s < 5; ++s) {
        sum += weights[s];
        if (weights[s] > 0 && sum >= r) return onIce[s];
    }
    return kNobody;
}

}  // namespace tvk::sim

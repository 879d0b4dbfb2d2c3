// The state of one game: the two in-game team records, the engine's fixed tables, the state of the
// game window that outlives a game, and the result a game hands back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueCodes.h"
#include "platform/Random.h"

namespace tvk::sim {

class GameEngine;
class PlaceTermsCache;

// The engine counts places and indexes its tables with int.
inline constexpr int kPlaces = static_cast<int>(core::kTeamPlaces);  // roster places of one side
inline constexpr int kRatings = static_cast<int>(core::kRatingCount) + 1;  // and the spare rating
inline constexpr std::uint8_t kNobody = core::kNone;

// Effective rating indexes of GameTeamRec::Rating: the order of core::kRatingFields, then the
// spare rating.
enum RatingIndex : int {
    kIntensity = 0,
    kSpeed = 1,
    kStrength = 2,
    kEndurance = 3,
    kDurability = 4,
    kDiscipline = 5,
    kSkating = 6,
    kPassing = 7,
    kPuckControl = 8,
    kDefence = 9,
    kScoring = 10,
    kExperience = 11,
    kLeadership = 12,
    kSpare = 13,
};
// Each index names the rating it reads.
static_assert(core::kRatingFields[kIntensity] == &core::PlayerRec::Intensity &&
              core::kRatingFields[kSpeed] == &core::PlayerRec::Speed &&
              core::kRatingFields[kStrength] == &core::PlayerRec::Strength &&
              core::kRatingFields[kEndurance] == &core::PlayerRec::Endurance &&
              core::kRatingFields[kDurability] == &core::PlayerRec::Durability &&
              core::kRatingFields[kDiscipline] == &core::PlayerRec::Discipline &&
              core::kRatingFields[kSkating] == &core::PlayerRec::Skating &&
              core::kRatingFields[kPassing] == &core::PlayerRec::Passing &&
              core::kRatingFields[kPuckControl] == &core::PlayerRec::PuckControl &&
              core::kRatingFields[kDefence] == &core::PlayerRec::Defence &&
              core::kRatingFields[kScoring] == &core::PlayerRec::Scoring &&
              core::kRatingFields[kExperience] == &core::PlayerRec::Experience &&
              core::kRatingFields[kLeadership] == &core::PlayerRec::Leadership &&
              kSpare == static_cast<int>(core::kRatingCount));

// The position codes, under their own names in the engine.
using enum core::PositionCode;
inline constexpr int kEitherWing = 5;  // a slot that takes a left or a right wing

// GameTeamRec::PlayerState values.
enum PlayerStateCode : int {
    kNotDressed = -1,
    kBench = 0,
    kOnIce = 1,
    kInBox = 2,
    kInjured = 3,
    kEjected = 4,
    kEjectedCausedInjury = 5,
};

// One side of the game. Counters are wide: the record files hold some of them in bytes, and they
// are clamped only where they are stored.
struct GameTeamRec {
    std::uint8_t GoalieOnIce = 0;
    std::array<float, kPlaces> Condition{};
    std::array<std::int16_t, kPlaces> PlayerState{};
    std::array<std::array<float, kRatings>, kPlaces> Rating{};
    std::array<std::uint8_t, kPlaces> FightLevel{};
    std::array<int, kPlaces> Hits{};
    int BoxCount = 0;
    int TeamPIM = 0;
    std::array<int, kPlaces> PIM{};
    std::array<bool, kPlaces> DefensiveRole{};
    std::array<std::uint8_t, kPlaces> BoxKind{};
    std::array<int, kPlaces> BoxTicks{};
    std::array<int, kPlaces> MisconductTicks{};
    // Slots 0..4 of the unit on the ice; slot 5 is never filled (kept at 255 so nothing reads a
    // roster place from it).
    std::array<std::uint8_t, 6> OnIce{kNobody, kNobody, kNobody, kNobody, kNobody, kNobody};
    int CurrentLine = 0;
    std::array<std::array<std::uint8_t, 5>, 13> Lines{};
    std::array<int, kPlaces> TimeOnIce{};
    std::array<std::uint8_t, kPlaces> PenaltyCount{};
    std::array<bool, kPlaces> OutOfPosition{};
    int LineAggression = 0;
    int LineDiscipline = 0;
    int LineFightLevel = 0;
    int Score = 0;
    std::array<int, kPlaces> Goals{};
    std::array<int, kPlaces> Assists{};
    std::array<int, kPlaces> PlusMinus{};
    int TeamShots = 0;
    std::array<int, kPlaces> Shots{};
    std::array<int, kPlaces> GoalsAgainst{};
    std::array<int, kPlaces> ShotsAgainst{};
    int PPGoals = 0;
    int PPOpportunities = 0;
    std::uint8_t GoalieOfRecord = 0;
    // Entry k: the scorer of the side's k-th goal (entry 0 unused); grows with the score.
    std::vector<std::uint8_t> GoalScorer;
    bool TyingGoalLast = false;
    int RotationIndex = 0;
    std::array<std::uint8_t, kPlaces> Victim{};

    bool operator==(const GameTeamRec&) const = default;
};

// Fixed tables of the game window.
inline const std::array<std::string, 5> PenaltyKind = {"", "Minor", "Double Minor", "Major",
                                                       "Misconduct"};
inline const std::array<std::string, 5> OrdinalSuffix = {"", "st", "nd", "rd", ""};
inline constexpr std::array<int, 9> LineRotation = {0, 1, 2, 0, 1, 3, 0, 1, 2};
// InfractionName[kind][row] for kinds 1 Minor, 2 Double Minor, 3 Major and rows 0..10.
inline const std::array<std::array<std::string, 11>, 4> InfractionName = {{
    {},
    {"BOARDING", "CHARGING", "CROSS-CHECKING", "HIGHSTICKING", "HOOKING", "ELBOWING",
     "GOALIE INTERERENCE", "ROUGHING", "ROUGHING", "UNSPORTSMANLIKE-CONDUCT", "DELAY-OF-GAME"},
    {"BOARDING", "ROUGHING", "CROSS-CHECKING", "HIGHSTICKING", "ELBOWING", "HIGHSTICKING",
     "BOARDING", "CHARGING", "ROUGHING", "HIGHSTICKING", "UNSPORTSMANLIKE-CONDUCT"},
    {"CHECKING-FROM-BEHIND", "HEAD-BUTTING", "SPEARING", "KICKING", "HIGHSTICKING", "HIGHSTICKING",
     "BOARDING", "CROSS-CHECKING", "ELBOWING", "CHARGING", "ABUSE-OF-OFFICIAL"},
}};

// The working values of one side in one penalty event.
struct PenaltySide {
    std::uint8_t Offender = 255;
    int Minutes = 0;       // 2 minor, 4 double minor, 5 major
    int ExtraMinutes = 0;  // 10 misconduct; 5, 10 or 15 after a fight
    int Kind = 0;          // index into PenaltyKind; 0 for none or a fight
    bool Ejected = false;
    bool CausedInjury = false;  // held responsible for an injury: suspension decided after the game
    bool Injured = false;       // a player of this side was hurt in the event
};

// A coach's ratings as the set-up uses them.
struct CoachRatings {
    int Offensive = 70;
    int Defensive = 70;
    int Experience = 70;
    int Leadership = 70;
};

// The crowd and the gate of a league game: booked after it, shown in its box score.
struct GameGate {
    int Attendance = 0;
    std::int32_t Gate = 0;
};

// What a game hands back to its caller.
struct GameResult {
    bool Played = false;  // false when a team was asked to play itself
    int VisitorScore = 0;
    int HomeScore = 0;
    int VisitorShots = 0;
    int HomeShots = 0;
    bool Overtime = false;  // the game went past regulation
    int OvertimeCode = 0;   // 0 regulation, n overtime periods, 100 + shootout rounds
};

// The game window's state that lives from game to game.
struct GameSession {
    explicit GameSession(std::uint64_t seed = 0);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool MultiDayRun = false;
    bool ExhibitionGame = false;
    int CurrentGameNumber = 0;
    bool SeasonEnded = false;
    bool StopRequested = false;
    // The position each slot of the unit last put on required; entries a unit does not set keep
    // their value from the call before, also across games.
    std::array<std::uint8_t, 5> SlotPosition{};
    // Seeded once per run; every game draws its own seed from it, so games started within one
    // tick of the clock still differ.
    platform::Random Master;
    // The last game played, kept until the next one: its box score is written from it.
    std::unique_ptr<GameEngine> LastGame;
    // The rating terms of the players of earlier games (made when first needed).
    std::unique_ptr<PlaceTermsCache> Powers;
    // Files a game could not write, kept for one report (at once, or at the end of a multi-day
    // run).
    std::vector<std::string> FailedFiles;
    // Messages (title, text) that the pages written after a day held back, shown once with that
    // report.
    std::vector<std::pair<std::string, std::string>> HeldMessages;
};

}  // namespace tvk::sim

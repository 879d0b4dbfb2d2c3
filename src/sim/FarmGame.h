// The farm game: a score-only game between the two clubs' farm teams, played with every counted
// game outside the playoffs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Random.h"

namespace tvk::sim {

// 3 x rating a + 3 x rating b over the slot's eligible farm skaters, plus 150 for each missing
// skater short of 18 (ratings indexed as GameTeamRec::Rating).
int FarmStrength(const core::LeagueState& state, int slot, int ratingA, int ratingB);

// The goals of a farm side from its offence and the other side's defence.
int FarmGoals(platform::Random& rng, int offence, int otherDefence);

// A farm skater drawn by his rating k, or 255 for one of the "nobody" entries of a thin roster.
std::uint8_t PickFarmSkater(const core::LeagueState& state, platform::Random& rng, int slot, int k);

// A farm goalie of the slot, or 255 when it has none.
std::uint8_t PickFarmGoalie(const core::LeagueState& state, platform::Random& rng, int slot);

// One goal of a farm side: the scorer with his season tally counting this goal, and the two
// assistants; kNobody stands for an "unknown" player of a thin roster.
struct FarmGoal {
    std::uint8_t Scorer = 255;
    int Tally = 0;
    std::array<std::uint8_t, 2> Assists{255, 255};
};

// One side of a farm game: the club, its goalie, its goals and the penalties its skaters took
// (place and minutes).
struct FarmSide {
    int Team = 0;
    std::uint8_t Goalie = 255;
    int Goals = 0;
    std::vector<FarmGoal> Scoring;
    std::vector<std::pair<std::uint8_t, int>> Penalties;
};

// A farm game as played: side 0 the visitor (roster slot 0), side 1 the home team (slot 1).
struct FarmGameResult {
    std::array<FarmSide, 2> Sides;
};

// Plays the farm game of the home team (slot 1) against the visitor (slot 0): goalies, goals,
// scorers and assistants, penalties. It draws, but changes no league data.
FarmGameResult PlayFarmGame(const core::LeagueState& state, platform::Random& rng, int home,
                            int visitor);

// Books a played farm game: scoring and goalie figures, penalty minutes, games played, wear and
// injuries (their news through PostGameNews), the farm standings and, with "Farm Streak/Slump",
// rating drift. The draws of wear and drift follow those of the game.
void RecordFarmGame(core::LeagueState& state, platform::Random& rng, const FarmGameResult& game,
                    std::vector<std::string>* failedFiles = nullptr);

// The text of the box score's minor-league section (the players still in their roster slots).
std::string FarmBoxText(const core::LeagueState& state, const FarmGameResult& game);

// The whole farm game: PlayFarmGame, RecordFarmGame and FarmBoxText in turn.
std::string SimFarmGame(core::LeagueState& state, platform::Random& rng, int home, int visitor,
                        std::vector<std::string>* failedFiles = nullptr);

}  // namespace tvk::sim

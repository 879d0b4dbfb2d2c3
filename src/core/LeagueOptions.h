// The league options as the Options window holds them: the values of its controls, taken from the
// league record when it opens and stored back, clamped and rounded, by SaveOptions.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/FileResult.h"
#include "core/LeagueState.h"

namespace tvk::core {

inline constexpr std::size_t kPageBoxes = 17;    // Check(0..16): page switches 0-16
inline constexpr int kBoxScorePage = 20;         // the box scores' header and footer number
inline constexpr std::size_t kSimSwitches = 10;  // chkSim(0..9)
inline constexpr std::size_t kLevels = 5;        // Slider(0..4)
inline constexpr std::size_t kFolderFields = 5;  // Text1(0..4), never shown
inline constexpr int kMaxLevel = 10;

// chkSim indexes of the two byte switches; 0-7 are 16-bit Booleans.
inline constexpr std::size_t kFarmStreakSlumpBox = 8;
inline constexpr std::size_t kShootoutBox = 9;

// Point systems (League.PointSystem) and playoff sizes (League.PlayoffFormat).
inline constexpr int kClassic = 0;
inline constexpr int kModern = 1;
inline constexpr int kPointSystems = 4;
inline constexpr int kPlayoffSizes = 3;  // 0 top 16, 1 top 8, 2 top 4

struct OptionsForm {
    std::string Year;                                // txtYear
    std::array<bool, kPageBoxes> Pages{};            // Check(0..16)
    bool AutoOutput = true;                          // checkAuto
    bool SeedDivisionLeaders = true;                 // Check3
    int PlayoffSize = 1;                             // Option4(0..2)
    std::string LinesFolder;                         // Text1(5)
    std::array<std::string, kFolderFields> Folders;  // Text1(0..4), each field's 20 bytes
    std::array<bool, kSimSwitches> Sim{};            // chkSim(0..9)
    bool ShootoutEnabled = true;                     // whether chkSim(9) can be checked
    std::array<int, kLevels> Levels{};               // Slider(0..4)
    int PointSystem = kClassic;                      // optPointSystem(0..3)
    std::string DraftRounds;                         // txtDraftRounds
    bool Lottery = false;                            // chkLottery
    std::string UnrestrictedAge;                     // txtUnresAge
    std::string MinGP;                               // txtMinGP
    std::string AgeExempt;                           // txtAgeExempt
    std::string TwoWay;                              // txt2Way
    std::string Deadline;                            // txtDeadline
};

// The controls as the window opens on `league`, with `linesFolder` in the Lines Directory box.
OptionsForm OpenOptionsForm(const LeagueRec& league, const std::string& linesFolder);

// Choosing a point system: every system but Modern clears the shoot-out box and disables it;
// Modern enables it and leaves it as it is.
void ChoosePointSystem(OptionsForm& form, int system);

// The draft-rounds box after a change: when its number times the team count exceeds 255, the
// text it must become (the most rounds that fit, or "9"); nullopt when the text may stay.
std::optional<std::string> DraftRoundsCorrection(const std::string& text, int numTeams);

// What a box's text is stored as: its leading number clamped to lo..hi, then made whole with a
// half going to the even neighbour.
int StoredNumber(const std::string& text, int lo, int hi);
// The draft rounds stored for the box's text: at least 1, at most as many as keep rounds x teams
// within 255, at most 9.
int StoredDraftRounds(const std::string& text, int numTeams);
// Minimum GP: above 100 becomes 100, below 1 becomes 0.
int StoredMinGP(const std::string& text);

// SaveOptions: rewrites LinesDirectory.txt in the program folder with the typed lines folder,
// then copies every control into League (the playoff size only outside the playoffs) and sets
// LeagueChanged. When the file cannot be written nothing is stored and the result says why.
FileResult SaveOptions(LeagueState& state, const OptionsForm& form);

}  // namespace tvk::core

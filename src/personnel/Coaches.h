// The coach windows' logic: the current team's head coach (DisplayCoach) and the league's coach
// list (ListCoaches), where coaches are created, deleted, edited and hired.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/CoachRec.h"
#include "platform/Ui.h"

namespace tvk::personnel {

inline constexpr std::size_t kCoachRatings = 4;  // OF, DF, EX, LD
inline constexpr std::size_t kMaxListedCoach = 252;
inline constexpr std::size_t kMaxShownCoach = 100;  // DisplayCoach shows coach numbers 1-100

// What DisplayCoach shows; `shown` false leaves the window's design texts.
struct CoachCard {
    bool shown = false;
    std::string name;
    std::array<std::string, kCoachRatings> ratings;
    std::string salary;
};

// ShowCoach: the current team's coach from the coach file, the salary from the team's own copy;
// the team's coaching style is set from his ratings. Nothing for a current team outside the league.
CoachCard ShowCoach(core::LeagueState& state);

// The answer to a click on one of DisplayCoach's boxes.
void RefuseCoachEdit(platform::Ui& ui);

// True when the coach has no team of the league: 255, or a team index the league does not have.
bool IsFreeCoach(const core::LeagueState& state, const core::CoachRec& coach);

enum class CoachBox { OF, DF, EX, LD, SAL };

struct CoachEntry {
    std::string text;  // the name as stored
    std::size_t number = 0;
};

// What the boxes and the status label of ListCoaches show for the selected coach.
struct CoachDetails {
    std::array<std::string, kCoachRatings> ratings;
    std::string status;
    std::string salary;
};

class CoachList {
public:
    CoachList(core::LeagueState& state, platform::Ui& ui);

    // UpdateCoaches: reads coach numbers 1 to 253 into the list's copies and lists 1 to 252;
    // selects the first entry, or with `keepPosition` the position selected before.
    void UpdateCoaches(bool keepPosition = false);
    const std::vector<CoachEntry>& Entries() const { return entries_; }
    std::optional<std::size_t> Selected() const { return selected_; }
    void Select(std::size_t entry);

    // DisplayCoaches: the selected coach's ratings, status line and salary.
    std::optional<CoachDetails> DisplayCoaches() const;

    // Create New, Delete and HireCoach (Use Selected) with their questions.
    void Create();
    void Delete();
    void HireCoach();

    // A click in a rating or salary box holding `text`: the value is kept within its range and
    // stored in the selected coach's copy; returns the text the box shows now.
    std::string BoxClicked(CoachBox box, const std::string& text);
    bool Changed() const { return changed_; }

    // SaveCoaches: after a box was used, asks and writes the listed coaches back.
    void SaveCoaches();

private:
    std::optional<std::size_t> SelectedNumber() const;
    bool AskRating(const std::string& prompt, const std::string& title, std::uint8_t& rating);
    void Report(const std::string& text);

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::array<core::CoachRec, 255> coaches_{};  // CoachList, by coach number
    std::vector<CoachEntry> entries_;
    std::optional<std::size_t> selected_;
    bool changed_ = false;
};

}  // namespace tvk::personnel

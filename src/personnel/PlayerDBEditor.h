// The player database editor's logic (frmPlayerDB): the sorted list of database players, the
// record being edited with the rules for each box, Add, Update, Delete, Clear DB, the players page
// and Merge DB, which carries the database's ratings and personal data onto the league's rosters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "core/records/PlayerDBRec.h"
#include "platform/Ui.h"

namespace tvk::personnel {

enum class DBBox {
    Name,
    Pos,
    Age,
    Hand,
    Rating,  // with a rating index 0-12
    Number,
    Height,
    Weight,
    Contract,
    Salary,
    Birthplace,
};

// What leaving a box did.
enum class BoxOutcome {
    Refused,  // nothing stored; the box keeps the typed text
    Stored,   // stored; the boxes are not shown again (the name)
    Show,     // the boxes show the working record again (ShowDBPlayer)
};

// Leaving box `box` (rating `rating` for the rating boxes) with `text`: stores an acceptable entry
// in `rec`.
BoxOutcome AcceptBox(DBBox box, std::size_t rating, const std::string& text,
                     core::PlayerDBRec& rec);

// The texts of the boxes for a record (ShowDBPlayer).
struct DBBoxTexts {
    std::string name;
    std::string pos;
    std::string age;
    std::string hand;
    std::array<std::string, core::kRatingCount> ratings;
    bool goalie = false;  // DF and SC show "na" and are locked
    std::string overall;
    std::string number;
    std::string height;
    std::string weight;
    std::string contract;
    std::string salary;
    std::string birthplace;
};
inline constexpr std::size_t kDefenceRating = 9;
inline constexpr std::size_t kScoringRating = 10;

// nullopt for a record without a name: the boxes then stay as they are. OV is the record's own.
std::optional<DBBoxTexts> ShowDBPlayer(const core::PlayerDBRec& rec);

struct DBEntry {
    std::string text;  // the name as stored
    std::size_t record = 0;
};

// The players page of a database: the lines of <LeagueName>Players.html.
std::vector<std::string> PlayersPageLines(const std::string& leagueName,
                                          const std::vector<DBEntry>& entries,
                                          const std::vector<core::PlayerDBRec>& records);

class PlayerDBEditor {
public:
    PlayerDBEditor(core::LeagueState& state, platform::Ui& ui);

    // LoadPlayerList: every named record, sorted as the list control sorts; nothing selected.
    void LoadPlayerList();
    const std::vector<DBEntry>& Entries() const { return entries_; }
    std::optional<std::size_t> Selected() const { return selected_; }
    // A click on entry i: the working record becomes that record.
    void ClickEntry(std::size_t i);

    const core::PlayerDBRec& WorkingRecord() const { return working_; }
    BoxOutcome LeaveBox(DBBox box, std::size_t rating, const std::string& text) {
        return AcceptBox(box, rating, text, working_);
    }

    // Add Player: the working record (marked as on no roster) into the first free record.
    void Add();
    // Update Player: the working record over the selected entry's record; the list reloaded and
    // the same position selected again.
    void Update();
    // Delete Player, after the question; true when the boxes are to be blanked.
    bool Delete();
    // Clear DB, after the question.
    void ClearDB();
    // Output List: writes the players page (nothing for an empty list).
    void OutputList();
    // Merge DB: every roster player found by name takes the database's ratings and personal data.
    void MergeDB();

private:
    void Report(const std::string& text);

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::vector<DBEntry> entries_;
    std::optional<std::size_t> selected_;
    core::PlayerDBRec working_;
};

}  // namespace tvk::personnel

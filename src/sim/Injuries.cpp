// Injuries after the game and between games.
#include "sim/Injuries.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/HtmlText.h"
#include "core/InjuryTypes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/SharedTables.h"
#include "core/records/InjuryTypeRec.h"

namespace tvk::sim {

namespace {

struct InjuryType {
    int record;
    std::string name;
};

// The injury types of one class in file order, or nothing when the file is missing.
std::optional<std::vector<InjuryType>> TypesOfClass(const core::LeagueState& state, int cls) {
    const auto all = core::ReadInjuryTypes(state);
    if (!all) return std::nullopt;
    // Records past kMaxRecords are ignored; a type's record number is its 1-based position in the
    // file.
    const std::size_t count = std::min(all->size(), core::InjuryTypeRec::kMaxRecords);
    std::vector<InjuryType> types;
    for (std::size_t i = 0; i < count; ++i)
        if ((*all)[i].Class == cls)
            types.push_back({static_cast<int>(i + 1), core::Condense((*all)[i].Name)});
    return types;
}

}  // namespace

void PostGameNews(const core::LeagueState& state, const std::string& line,
                  std::vector<std::string>* failedFiles) {
    const core::FileResult written = core::AppendNews(state, line, core::NewsLogs::Pending);
    // Success, or no list to report into, ends here.
    if (written || failedFiles == nullptr) return;
    const std::string file = written.file.string();
    if (std::find(failedFiles->begin(), failedFiles->end(), file) == failedFiles->end())
        failedFiles->push_back(file);
}

void InjurePlayer(core::LeagueState& state, platform::Random& rng, int slot, int place, int team,
                  std::vector<std::string>* failedFiles) {
    auto& roster = state.RosterBuffer[slot];
    const auto injured =
        std::count_if(roster.begin(), roster.begin() + core::kTeamPlaces,
                      [](const core::PlayerRec& p) { return core::IsInjured(p.Status); });
    // With more than five of the roster's places already injured, the knock has no effect at all,
    // not even on condition.
    if (injured > 5) return;

    core::PlayerRec& player = roster[place];
    const int durability = player.Durability;
    // A draw below durability means only a condition knock of 3, floored at 0.
    if (rng.Rand(200) < durability) {
        player.Condition = static_cast<std::uint8_t>(std::max(0, player.Condition - 3));
        return;
    }
    int cls = 1;
    // The class climbs while draws reach durability, and each step's bound grows by 5. For
    // example, with durability 80 and InjuryLevel 5, class 1 draws from Rand(115) and rises on any
    // draw of 80 or more.
    while (cls < core::kMaxInjuryClass &&
           rng.Rand(95 + 3 * state.League.InjuryLevel + 5 * cls) >= durability)
        ++cls;
    // A further draw above durability drops the injury back to class 1, however high it climbed.
    if (rng.Rand(100) > durability) cls = 1;
    player.Condition = static_cast<std::uint8_t>(
        std::max(0, player.Condition - (100 - core::InjuryCondition[cls])));
    player.Status = core::WithInjuryClass(player.Status, static_cast<std::uint8_t>(cls));
    core::TeamRec& club = state.Teams[team];
    // The club's lines are marked invalid so that they are set again without the injured player.
    club.LinesValid = core::kFalse16;

    // Without a type of the class (or without the file) the injury is named plainly.
    std::string name = "injury";
    if (const auto types = TypesOfClass(state, cls)) {
        // When the file is read, the type is cleared first, so a class with no types leaves 0.
        player.InjuryType = 0;
        // The entry is drawn even from an empty collection (Rand(0)), so the draws that follow
        // stay where they would be.
        const int entry = rng.Rand(static_cast<double>(types->size())) - 1;
        if (!types->empty()) {
            const InjuryType& type = (*types)[entry];
            player.InjuryType = static_cast<std::uint8_t>(type.record);
            name = type.name;
        }
    }
    PostGameNews(state,
                 core::HtmlText(core::Condense(player.Name)) + " (" +
                     core::HtmlText(core::Condense(club.Abbrev)) + ")" + " suffers " +
                     core::HtmlText(name) + ", sidelined " +
                     std::string(core::InjuryDurations[cls]) + "<BR><BR>",
                 failedFiles);
}

void InjuryRecoveryStep(core::LeagueState& state, platform::Random& rng, int slot, int place,
                        int team, std::vector<std::string>* failedFiles) {
    core::PlayerRec& player = state.RosterBuffer[slot][place];
    int cls = core::InjuryClass(player.Status);
    // Classes above 7 are read as kMaxInjuryClass for the recovery table.
    if (cls > 7) cls = core::kMaxInjuryClass;
    player.Condition = static_cast<std::uint8_t>(
        std::min(100, player.Condition + rng.Rand(core::InjuryRecovery[cls])));
    // The class is set again from the new condition: the first k whose InjuryCondition lies below
    // it. If none does, the class from above stays.
    for (int k = 1; k <= core::kMaxInjuryClass; ++k) {
        if (core::InjuryCondition[k] < player.Condition) {
            cls = k;
            break;
        }
    }
    // Above 95 the player is healed: class 0, his club's lines are marked invalid, and a news line
    // is posted.
    if (player.Condition > 95) {
        cls = 0;
        core::TeamRec& club = state.Teams[team];
        club.LinesValid = core::kFalse16;
        PostGameNews(state,
                     core::HtmlText(core::Condense(player.Name)) + " (" +
                         core::HtmlText(core::Condense(club.Abbrev)) + ")" +
                         " returns from injury<BR><BR>",
                     failedFiles);
    }
    player.Status = core::WithInjuryClass(player.Status, static_cast<std::uint8_t>(cls));
}

}  // namespace tvk::sim

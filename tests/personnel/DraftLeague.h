// A small league for the personnel tests: four teams (Ants, Bees, Cats, Dogs) whose working copies
// live in a temporary program folder with a TRANSFER folder, a player database, pick tables and
// a scripted Ui, and helpers that read back what the moves wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/DraftPicks.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "platform/TextFile.h"
#include "platform/ui/ScriptedUi.h"
#include "team/RosterBuilder.h"
#include "team/TeamFiles.h"

namespace tvk::testing {

inline const std::vector<std::string> kDraftTeamNames = {"Ants", "Bees", "Cats", "Dogs",
                                                         "Eels", "Fish", "Gnus", "Hens"};

struct DraftLeague {
    TeamFiles files;
    core::LeagueState& state = files.state;
    platform::ScriptedUi ui;

    explicit DraftLeague(int teams = 4) : files(teams) {
        state.LeagueName = "Metro";
        state.League.Name = core::AsStored("Metro League", 25);
        state.League.DraftRounds = 2;
        state.League.UnrestrictedAge = 30;
        std::filesystem::create_directories(state.AppDir / "TRANSFER");
        for (int t = 0; t < teams; ++t) {
            state.Teams[t].Name = core::AsStored(kDraftTeamNames[t], 10);
            state.Teams[t].Priority = static_cast<std::uint8_t>(t);
            state.Teams[t].DraftPosition = static_cast<std::uint8_t>(t);
            state.Teams[t].LinesValid = core::kTrue16;
            SetRoster(t, {});
            EXPECT_TRUE(
                core::WritePickTable(state, t, core::OwnFullTable(static_cast<std::uint8_t>(t))));
        }
    }

    // Team t's roster places from place 0 on (the rest empty), its prospect list kept.
    void SetRoster(int t, const std::vector<core::PlayerRec>& players) {
        const auto team = static_cast<std::uint8_t>(t);
        core::loadteam(state, team, 0);
        RosterBuilder roster(state, 0);
        for (const core::PlayerRec& p : players) roster.Add(p);
        EXPECT_TRUE(core::SaveTeam(state, team, 0));
    }
    // Team t's roster as the working copies hold it (read through slot 1).
    const core::RosterSlot& Stored(int t) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 1);
        return state.RosterBuffer[1];
    }
    const core::ProspectRec& StoredProspects(int t) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 1);
        return state.Prospects[1];
    }
    core::TeamRec StoredTeam(int t) const {
        return files.ReadRecord<core::TeamRec>(state.SwapTms, static_cast<std::size_t>(t) + 1);
    }
    // The condensed names of team t's players, place by place (empty places left out).
    std::vector<std::string> Names(int t) {
        std::vector<std::string> names;
        const core::RosterSlot& slot = Stored(t);
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
            if (core::HoldsPlayer(slot[i])) names.push_back(core::Condense(slot[i].Name));
        return names;
    }

    void WriteDatabase(const std::vector<core::PlayerDBRec>& records) {
        for (std::size_t n = 0; n < records.size(); ++n)
            EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, n + 1, records[n]));
    }

    std::vector<std::string> Log(const std::filesystem::path& file) const {
        return files.Lines(file);
    }
    std::vector<std::string> Page(const std::string& name) const {
        return files.Lines(state.AppDir / "TRANSFER" / ("Metro" + name));
    }
};

// A database player on no roster, rated `level` in every rating.
inline core::PlayerDBRec Unassigned(const std::string& name, std::uint8_t position,
                                    std::uint8_t level = 60) {
    core::PlayerDBRec rec;
    rec.Player = Player(name, position, level, 0);
    return rec;
}

}  // namespace tvk::testing

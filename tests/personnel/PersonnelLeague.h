// A small league in working copies for the trade, waiver, coach and database tests: teams named
// Boston, Toronto, Chicago, Denver, Erie, ... (abbreviations BOS, TOR, ...), each with numbered
// players "<Abbrev> Player <i>" on the pro roster, its own full pick table, the priority file in
// team order and a fixed clock.
#pragma once

#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/DraftPicks.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"
#include "team/RosterBuilder.h"
#include "team/TeamFiles.h"
#include "team/WaiverFinalise.h"

namespace tvk::testing {

inline const char* const kCityNames[] = {"Boston", "Toronto", "Chicago", "Denver",
                                         "Erie",   "Fresno",  "Gary",    "Helena"};

struct PersonnelLeague : TeamFiles {
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2026, 11, 10, 12, 0, 0}};

    explicit PersonnelLeague(int teams = 4, int players = 20) : TeamFiles(teams) {
        state.League.CurrentYear = 5;
        state.League.DraftRounds = 9;
        for (int t = 0; t < teams; ++t) {
            core::TeamRec& team = state.Teams[t];
            team.Name = core::AsStored(kCityNames[t], 10);
            team.Abbrev = Abbrev(t);
            team.Cash = 1000000;
            team.LinesValid = core::kTrue16;
            RosterBuilder roster(state, 0);
            for (int i = 0; i < players; ++i)
                roster.Add(PlayerNamed(PlayerName(t, i), static_cast<std::uint8_t>(i % 5)));
            state.Prospects[0] = core::ProspectRec{};
            EXPECT_TRUE(core::SaveTeam(state, static_cast<std::uint8_t>(t), 0));
            EXPECT_TRUE(core::WritePickTable(state, t, core::OwnFullTable(std::uint8_t(t))));
        }
        std::vector<std::uint8_t> order;
        for (int t = 0; t < teams; ++t) order.push_back(static_cast<std::uint8_t>(t));
        EXPECT_TRUE(team::WritePriorityOrder(state, order).ok());
    }

    // BOS, TOR, ...
    static std::string Abbrev(int t) {
        std::string text = std::string(kCityNames[t]).substr(0, 3);
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    static std::string PlayerName(int t, int i) {
        return Abbrev(t) + " Player " + std::to_string(i);
    }
    static core::PlayerRec PlayerNamed(const std::string& name, std::uint8_t position,
                                       std::uint8_t status = 100) {
        core::PlayerRec p = Player(name, position, 60, status);
        p.Salary = 500000;
        p.Contract = 2;
        return p;
    }

    core::PlayerRec Stored(int t, int place) const {
        return ReadRecord<core::PlayerRec>(state.SwapRos, std::size_t(t) * 50 + place + 1);
    }
    void Store(int t, int place, const core::PlayerRec& p) const {
        EXPECT_TRUE(core::RecordFile(state.SwapRos, core::PlayerRec::kLength)
                        .Write(std::size_t(t) * 50 + place + 1, p));
    }
    // The condensed names of team t's places 0-49 that hold a player.
    std::vector<std::string> Names(int t) const {
        std::vector<std::string> names;
        for (int i = 0; i < 50; ++i) {
            core::PlayerRec p = Stored(t, i);
            if (core::HoldsPlayer(p)) names.push_back(core::Condense(p.Name));
        }
        return names;
    }
    // The place of the named player on team t, -1 when he is not there.
    int PlaceOf(int t, const std::string& name) const {
        for (int i = 0; i < 50; ++i)
            if (core::HoldsPlayer(Stored(t, i)) && core::Condense(Stored(t, i).Name) == name)
                return i;
        return -1;
    }
    // Every working copy in the program folder, by file name, byte for byte.
    std::map<std::string, std::string> WorkingCopies() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind("swp.", 0) == 0)
                files[entry.path().filename().string()] = ReadFileBytes(entry.path());
        return files;
    }
};

}  // namespace tvk::testing

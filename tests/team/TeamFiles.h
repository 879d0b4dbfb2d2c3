// A league state whose working copies live in a temporary program folder, for the team tests that
// save teams and write the waiver file, the logs and the player database.
#pragma once

#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace tvk::testing {

struct TeamFiles {
    TempDir dir;
    core::LeagueState state;

    explicit TeamFiles(int teams = 4) {
        state.AppDir = dir.Path();
        core::SetWorkingCopyPaths(state);
        state.League.NumTeams = static_cast<std::uint8_t>(teams);
        for (int t = 0; t < teams; ++t) {
            state.Teams[t].Name = "Team " + std::to_string(t);
            state.Teams[t].Name.resize(10, ' ');
        }
    }

    template <class Rec>
    Rec ReadRecord(const std::filesystem::path& file, std::size_t n) const {
        return core::RecordFile(file, Rec::kLength).template Read<Rec>(n);
    }
    std::size_t RecordCount(const std::filesystem::path& file, std::size_t length) const {
        return core::RecordFile(file, length).RecordCount();
    }
    std::vector<std::string> Lines(const std::filesystem::path& file) const {
        return platform::ReadTextLines(file).value_or(std::vector<std::string>{});
    }
};

}  // namespace tvk::testing

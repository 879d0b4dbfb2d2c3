// MakePriority and MakeNewPriority.
#include "core/Priority.h"

#include <vector>

#include "core/records/RecordFile.h"

namespace tvk::core {

namespace {

// An empty write creates a missing file and leaves an existing one as it is.
bool CreateIfMissing(const std::filesystem::path& path) {
    return RecordFile(path, 1).WriteBytes(1, {});
}

}  // namespace

bool MakePriority(LeagueState& state) {
    std::size_t n = state.League.NumTeams;
    if (n == 0) return CreateIfMissing(state.SwapPri);
    std::vector<std::uint8_t> order(n);
    for (std::size_t t = 0; t < n && t < kMaxTeams; ++t) {
        order[t] = static_cast<std::uint8_t>(t);
        state.Teams[t].Priority = static_cast<std::uint8_t>(t);
    }
    return RecordFile(state.SwapPri, 1).WriteBytes(1, order);
}

bool MakeNewPriority(LeagueState& state) {
    std::size_t n = state.League.NumTeams;
    if (n == 0) return CreateIfMissing(state.SwapPri);
    RecordFile file(state.SwapPri, 1);
    // Places no team holds keep what the file had there.
    std::vector<std::uint8_t> order = file.ReadBytes(1, n);
    for (std::size_t t = 0; t < n && t < kMaxTeams; ++t) {
        std::uint8_t place = state.Teams[t].Priority;
        if (place < n) order[place] = static_cast<std::uint8_t>(t);
    }
    return file.WriteBytes(1, order);
}

}  // namespace tvk::core

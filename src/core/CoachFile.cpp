// Coach file records and the coaching style.
#include "core/CoachFile.h"

#include <cstdlib>

#include "core/records/RecordFile.h"

namespace tvk::core {

namespace {

// Every coach operation builds its own RecordFile over the working copy `state.SwapCoa`, with
// records `CoachRec::kLength` bytes long, so no file stays open between calls.
RecordFile CoachFile(const LeagueState& state) {
    return RecordFile(state.SwapCoa, CoachRec::kLength);
}

}  // namespace

CoachRec ReadCoach(const LeagueState& state, std::size_t n) {
    // Record numbers start at 1, so number 0 never reaches the file and reads as an empty record.
    if (n == 0) return CoachRec{};
    return CoachFile(state).Read<CoachRec>(n);
}

bool WriteCoach(const LeagueState& state, std::size_t n, const CoachRec& coach) {
    return n > 0 && CoachFile(state).Write(n, coach);
}

std::size_t AppendCoach(const LeagueState& state, const CoachRec& coach) {
    RecordFile file = CoachFile(state);
    // A cut-short last record is overwritten rather than left between two whole ones.
    std::size_t n = file.RecordCount() + 1;
    return file.Write(n, coach) ? n : 0;
}

bool ClearCoach(const LeagueState& state, std::size_t n) {
    // The record is overwritten in place rather than removed, so the file keeps its length and
    // later coaches keep their numbers.
    return n > 0 && CoachFile(state).WriteBytes(n, std::vector<std::uint8_t>(CoachRec::kLength, 0));
}

std::vector<CoachRec> ReadAllCoaches(const LeagueState& state) {
    std::vector<CoachRec> coaches;
    RecordFile file = CoachFile(state);
    // Reads from record 1 through `RecordCount()`, so element 0 holds coach number 1.
    file.ReadMany(1, file.RecordCount(), coaches);
    return coaches;
}

void ClearTeamCoach(TeamRec& team) {
    team.Coach.Name = std::string(22, ' ');
    team.Coach.Salary = 0;
    team.Coach.Style = 0;
    team.CoachRecord = 0;
}

bool HoldsCoach(const CoachRec& coach) {
    return HoldsName(coach.Name);
}

std::uint8_t CoachStyle(std::uint8_t offensive, std::uint8_t defensive) {
    // Offensive 70 and defensive 62 differ by 8, which gives 2 (balanced). 80 and 60 give 0
    // (offensive). 55 and 75 give 1 (defensive).
    if (std::abs(int{offensive} - int{defensive}) < 10) return 2;
    return offensive > defensive ? 0 : 1;
}

}  // namespace tvk::core

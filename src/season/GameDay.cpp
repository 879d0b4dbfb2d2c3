// The day-selection rule shared by the runner, its next-day list and the game labels.
#include "season/GameDay.h"

#include <algorithm>

namespace tvk::season {

namespace {

// Marks a team outside the team table and, for the day, a conference not yet set.
constexpr std::uint8_t kNoConference = 255;

std::uint8_t ConferenceOf(const core::LeagueState& state, std::uint8_t team) {
    return team < state.Teams.size() ? state.Teams[team].Conference : kNoConference;
}

}  // namespace

int GameDay::GameCount() const {
    // Passed-over records are taken but are not games.
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const TakenRecord& r) { return !r.passedOver; }));
}

GameDay SelectGameDay(const std::vector<core::ScheduleGameRec>& schedule,
                      const core::LeagueState& state, std::size_t maxRecords) {
    GameDay day;
    const std::size_t count = schedule.size();
    std::size_t index = 0;  // 0-based position of the record being looked at
    while (index < count && schedule[index].Played != 0) ++index;

    const bool inPlayoffs = state.League.InPlayoffs != 0;
    std::uint8_t dayConference = kNoConference;
    bool stop = false;
    while (day.records.size() < maxRecords) {
        if (index >= count) {
            day.endedAtEndOfFile = true;
            break;
        }
        const core::ScheduleGameRec& rec = schedule[index];
        // A team already playing today ends the day before this record; dayTable has 256 flags so
        // any team byte indexes it.
        if (day.dayTable[rec.HomeTeam] || day.dayTable[rec.AwayTeam] || stop) break;

        // The first taken record, played or not, fixes the day's conference.
        if (dayConference == kNoConference) dayConference = ConferenceOf(state, rec.HomeTeam);
        const bool passedOver = rec.Played != 0;
        day.records.push_back({static_cast<int>(index + 1), passedOver});
        // Only records to be played mark their teams, so a passed-over game does not block its
        // teams.
        if (!passedOver) {
            day.dayTable[rec.HomeTeam] = true;
            day.dayTable[rec.AwayTeam] = true;
        }

        ++index;
        if (inPlayoffs && index < count) {
            const core::ScheduleGameRec& next = schedule[index];
            // In the playoffs the next record is looked at ahead: any team outside the day's
            // conference ends the day after this record.
            if (ConferenceOf(state, next.HomeTeam) != dayConference ||
                ConferenceOf(state, next.AwayTeam) != dayConference)
                stop = true;
        }
    }
    return day;
}

}  // namespace tvk::season

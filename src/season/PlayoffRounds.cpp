// The playoff schedule, the round check, the next round's pairs and the end of the playoffs.
#include "season/PlayoffRounds.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "core/LeagueSave.h"
#include "core/NameText.h"
#include "core/records/RecordFile.h"
#include "schedule/ScheduleFile.h"
#include "season/PlayerDevelopment.h"

namespace tvk::season {

namespace {

using Survivors = std::array<std::vector<int>, 2>;  // each conference's teams left, in order

// Capped at kMaxTeams so that Seeds entries and team indices stay within the arrays.
int TeamCount(const core::LeagueState& state) {
    return std::min<int>(state.League.NumTeams, core::kMaxTeams);
}

// Game indices 0, 1, 4 and 6 are games 1, 2, 5 and 7 of a series.
bool HighSeedAtHome(int game) {
    return game == 0 || game == 1 || game == 4 || game == 6;
}

// The teams not eliminated, by conference, in standings order; division leaders first when the
// league seeded them.
Survivors SurvivorsInOrder(const core::LeagueState& state) {
    // Makes two passes over Seeds, which is in standings order. The first pass runs only when
    // SeedDivisionLeaders is set and takes the teams flagged in SeedFlags; the second adds the
    // rest, and listed skips any team already taken. Each conference's list thus holds its leaders
    // first, then the others, each group in standings order.
    Survivors survivors;
    const core::PlayoffRec& playoffs = state.Playoffs;
    auto listed = [&](int team) {
        for (const std::vector<int>& list : survivors)
            if (std::find(list.begin(), list.end(), team) != list.end()) return true;
        return false;
    };
    for (bool leadersOnly : {true, false}) {
        if (leadersOnly && state.League.SeedDivisionLeaders == 0) continue;
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < TeamCount(state); ++k) {
                const int team = playoffs.Seeds[k];
                // A seed value beyond the team count is skipped.
                if (team >= TeamCount(state)) continue;
                if (leadersOnly && playoffs.SeedFlags[k] == 0) continue;
                if (state.Teams[team].Eliminated != 0 || state.Teams[team].Conference != c ||
                    listed(team))
                    continue;
                survivors[c].push_back(team);
            }
    }
    return survivors;
}

int StandingsPlace(const core::LeagueState& state, int team) {
    for (int k = 0; k < TeamCount(state); ++k)
        if (state.Playoffs.Seeds[k] == team) return k;
    // A team missing from Seeds gets the team count, which places it below every seeded team.
    return TeamCount(state);
}

// Every game of the decided series of round index r marked played. False when a record could not
// be written back.
bool CloseDecidedSeries(core::LeagueState& state, int r, int& decided) {
    // The whole schedule is read once. Each changed record is written back on its own, at record
    // number g + 1.
    const core::RecordFile file(schedule::SwapScxPath(state), core::ScheduleGameRec::kLength);
    std::vector<core::ScheduleGameRec> games = schedule::ReadScheduleFile(file.Path());
    decided = 0;
    // decided counts the series already over; the caller compares it with the round's number of
    // series.
    for (int s = 0; s < SeriesInRound(r); ++s) {
        if (state.Playoffs.SeriesOver[r][s] == 0) continue;
        ++decided;
        const int high = state.Playoffs.HighSeed[r][s];
        for (std::size_t g = 0; g < games.size(); ++g) {
            core::ScheduleGameRec& game = games[g];
            // Matching on the high seed alone is enough, since a team plays in only one series of
            // a round. Games already played are left alone.
            if ((game.HomeTeam != high && game.AwayTeam != high) || game.Played == core::kTrue16)
                continue;
            game.Played = core::kTrue16;
            // Stops at the first failed write; records written before it stay marked.
            if (!file.Write(static_cast<int>(g) + 1, game)) return false;
        }
    }
    return true;
}

void ReportFailure(platform::Ui& ui, const std::string& what) {
    ui.MessageBox(what + " The playoffs stay in the round that was played.", "Playoffs",
                  platform::MsgIcon::Critical);
}

}  // namespace

std::vector<core::ScheduleGameRec> PlayoffSchedule(const core::LeagueState& state) {
    // Example with n = 4: game 2 (k = 1) of series 3 (s = 2) is record 1 x 4 + 2 + 1 = 7, on day
    // (7 - 1) / 4 + 1 = 2.
    const int r = RoundIndex(state);
    const int n = SeriesInRound(r);
    std::vector<core::ScheduleGameRec> games;
    for (int k = 0; k < kGamesPerSeries; ++k)
        for (int s = 0; s < n; ++s) {
            // Records run game by game across all series, so every series' k-th game comes before
            // any (k+1)-th game.
            const int g = k * n + s + 1;
            const int high = state.Playoffs.HighSeed[r][s], low = state.Playoffs.LowSeed[r][s];
            const bool highHome = HighSeedAtHome(k);
            core::ScheduleGameRec game =
                schedule::NewGameRecord(g, highHome ? high : low, highHome ? low : high);
            // Four records make one day, whatever the number of series.
            game.Day = static_cast<std::int16_t>((g - 1) / 4 + 1);
            games.push_back(game);
        }
    return games;
}

core::FileResult CreatePlayoffSchedule(core::LeagueState& state) {
    const std::filesystem::path scx = schedule::SwapScxPath(state);
    std::error_code ec;
    // Errors from exists and remove go to ec and are ignored; only a failed write is reported. The
    // legacy schedule working copy is deleted only when no schedule working copy existed.
    if (std::filesystem::exists(scx, ec))
        std::filesystem::remove(scx, ec);
    else if (!state.SwapScd.empty() && std::filesystem::exists(state.SwapScd, ec))
        std::filesystem::remove(state.SwapScd, ec);
    if (!schedule::WriteScheduleFile(scx, PlayoffSchedule(state)))
        return core::FileResult::Failed(scx, "the playoff schedule cannot be written");
    // Set only after the file has been written, so a failure leaves GamesPlayed and ScheduleMade
    // as they were.
    state.League.GamesPlayed = 0;
    state.League.ScheduleMade = core::kTrue16;
    return core::FileResult::Ok();
}

bool NextRoundMatchups(core::LeagueState& state) {
    const int r = RoundIndex(state);
    const Survivors survivors = SurvivorsInOrder(state);
    core::PlayoffRec& playoffs = state.Playoffs;
    // Index 3 is the final, played by the front team of each conference's list.
    if (r == 3) {
        if (survivors[0].empty() || survivors[1].empty()) return false;
        int high = survivors[0].front(), low = survivors[1].front();
        // A lower standings place means higher in the standings. That team becomes the high seed
        // and so is at home in games 1, 2, 5 and 7.
        if (StandingsPlace(state, low) < StandingsPlace(state, high)) std::swap(high, low);
        playoffs.HighSeed[3][0] = static_cast<std::uint8_t>(high);
        playoffs.LowSeed[3][0] = static_cast<std::uint8_t>(low);
        return true;
    }
    // Each conference sends m + 1 = SeriesInRound(r) teams into half the series. With 4 series, m
    // is 3: each conference pairs its survivors 0 v 3 and 1 v 2, and conference 0's series come
    // first as s 0 and 1.
    const int m = SeriesInRound(r) - 1;  // the last survivor of a conference that plays
    // Checked before anything is written, so a refusal leaves HighSeed and LowSeed as they were.
    // Survivors beyond position m are not paired.
    if (m < 1 || static_cast<int>(survivors[0].size()) <= m ||
        static_cast<int>(survivors[1].size()) <= m)
        return false;
    int s = 0;
    for (const std::vector<int>& teams : survivors)
        for (int j = 0; j <= m / 2; ++j, ++s) {
            playoffs.HighSeed[r][s] = static_cast<std::uint8_t>(teams[j]);
            playoffs.LowSeed[r][s] = static_cast<std::uint8_t>(teams[m - j]);
        }
    return true;
}

void CheckPlayoffRound(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                       sim::GameSession& session, SeasonHooks& hooks) {
    const int r = RoundIndex(state);
    const int n = SeriesInRound(r);
    // A round with no series has nothing to check.
    if (n == 0) return;
    int decided = 0;
    if (!CloseDecidedSeries(state, r, decided)) {
        ReportFailure(ui, "The games no longer needed by decided series could not be marked in " +
                              schedule::SwapScxPath(state).string() + ".");
        return;
    }
    // The round goes on until every one of its series is decided.
    if (decided < n) return;

    // The pages show the finished round before the next one is made.
    hooks.AutoHTMLOutput(session, PagesFor::DecidedRound);
    ++state.Playoffs.Round;
    // Round is advanced first, so this test sees the round that follows the one just finished;
    // once the sum passes 4 the playoffs are over.
    if (state.League.PlayoffFormat + state.Playoffs.Round > 4) {
        PlayoffsComplete(state, ui, random, session);
        return;
    }
    if (!NextRoundMatchups(state)) {
        // Round is set back on each failure, so the next check finds the same finished round and
        // tries the pairing again.
        --state.Playoffs.Round;
        ReportFailure(ui, "The next round cannot be paired: a conference has too few teams left.");
        return;
    }
    if (const core::FileResult written = CreatePlayoffSchedule(state); !written) {
        --state.Playoffs.Round;
        ReportFailure(ui, written.Message() + ".");
    }
}

void PlayoffsComplete(core::LeagueState& state, platform::Ui& ui, platform::Random& random,
                      sim::GameSession& session) {
    // Seeds is in standings order, so the first team not eliminated is the best-placed one; break
    // keeps it to one message.
    for (int k = 0; k < TeamCount(state); ++k) {
        const int team = state.Playoffs.Seeds[k];
        if (team >= TeamCount(state) || state.Teams[team].Eliminated != 0) continue;
        ui.MessageBox(core::Condense(state.Teams[team].Name) + " win the playoffs",
                      "Playoffs Complete");
        break;
    }
    core::MenuState& menus = state.Menus;
    menus.Disable("Playoffs");
    for (const char* item : {"NewSeason", "EntryDraft", "cmdSchedule", "ImportLeague",
                             "UpdateStats", "CheckWaivers", "align", "RevSched", "Trade"})
        menus.Enable(item);
    core::LeagueRec& league = state.League;
    league.SeasonComplete = core::kTrue16;
    // SeasonComplete is set, while SeasonOver and InPlayoffs are cleared.
    league.SeasonOver = core::kFalse16;
    league.InPlayoffs = core::kFalse16;
    session.SeasonEnded = true;
    state.LeagueChanged = true;
    // Shown before ReRate, which hides the item on Yes and leaves it shown on No.
    menus.Show("ReRatePlayers");
    ReRate(state, ui, random);
    (void)core::SaveLeagueAs(state, ui, "Save Rerated League as a New Name");
}

}  // namespace tvk::season

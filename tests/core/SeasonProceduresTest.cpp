// The priority order, the season reset, jersey renumbering and the coach file records.
#include <gtest/gtest.h>

#include <set>

#include "core/CoachFile.h"
#include "core/Priority.h"
#include "core/Renumber.h"
#include "core/SeasonReset.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// The swap file starts with 25 filler bytes, and the teams start in reverse priority. MakePriority
// writes team numbers 0 to 19 at places 0 to 19 and leaves the five bytes past the teams as they
// were. It also sets each team's Priority back to its own number.
TEST(Priority, MakePriorityResetsToTeamOrderAndKeepsLaterRecords) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    WriteFileBytes(state.SwapPri, std::string(25, '\x30'));
    state.League.NumTeams = 20;
    for (int t = 0; t < 20; ++t) state.Teams[t].Priority = static_cast<std::uint8_t>(19 - t);
    ASSERT_TRUE(MakePriority(state));
    std::string bytes = ReadFileBytes(state.SwapPri);
    ASSERT_EQ(bytes.size(), 25u);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(bytes[k], k);
    EXPECT_EQ(bytes.substr(20), std::string(5, '\x30'));
    for (int t = 0; t < 20; ++t) EXPECT_EQ(state.Teams[t].Priority, t);
}

// The mini league has no teams, so nothing is written, but afterwards the file exists with size 0.
TEST(Priority, WithNoTeamsTheFileIsOnlyCreated) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    ASSERT_TRUE(MakePriority(state));
    EXPECT_TRUE(fs::exists(state.SwapPri));
    EXPECT_EQ(fs::file_size(state.SwapPri), 0u);
}

// The file lists, by place, the team whose Priority is that place. With places {3, 0, 4, 1, 2},
// place 0 holds team 1, place 1 team 3, place 2 team 4, place 3 team 0 and place 4 team 2, giving
// 01 03 04 00 02.
TEST(Priority, MakeNewPriorityWritesTheTeamAtEachPlace) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    state.League.NumTeams = 5;
    const std::uint8_t places[] = {3, 0, 4, 1, 2};
    for (int t = 0; t < 5; ++t) state.Teams[t].Priority = places[t];
    ASSERT_TRUE(MakeNewPriority(state));
    EXPECT_EQ(ReadFileBytes(state.SwapPri), std::string("\x01\x03\x04\x00\x02", 5));
}

// The three cases separate the two flags. Healing happens only when neither flag is set, while
// Eliminated survives only when SeasonOver is set.
TEST(SeasonReset, ResetLeagueZeroesTheSeasonAndHealsOnlyOutsideAFinishedSeason) {
    struct Case {
        const char* what;
        Bool16 seasonOver;
        Bool16 exhibition;
        bool healed;
        bool eliminationCleared;
    };
    const Case cases[] = {
        {"new season", kFalse16, kFalse16, true, true},
        {"start of the playoffs", kTrue16, kFalse16, false, false},
        {"after an exhibition schedule", kFalse16, kTrue16, false, true},
    };
    for (const Case& c : cases) {
        TempDir dir;
        testing::WriteMiniLeague(dir / "lg/mini");
        LeagueState state = testing::MiniState(dir / "app");
        fs::copy_file(dir / "lg/mini.ros", state.SwapRos);
        fs::copy_file(dir / "lg/mini.pct", state.SwapPct);
        WriteFileBytes(state.SwapCsr, "moved");
        state.League.NumTeams = 4;
        state.League.SeasonOver = c.seasonOver;
        state.League.ExhibitionSchedule = c.exhibition;
        state.Teams[1].Wins = 30;
        state.Teams[1].Reserved137 = {4};
        state.Teams[1].ShotsFor = 900.5F;
        state.Teams[1].Eliminated = 1;
        state.Teams[1].Cash = 5;
        state.FarmTeams[1].GoalsFor = 80;
        // The player edits go through the roster file: the team is loaded into slot 0, edited,
        // saved, and read again from the file after the reset.
        loadteam(state, 1, 0);
        PlayerRec& p = state.RosterBuffer[0][3];
        p.Goals = 12;
        p.Hits = 40;
        p.Traded = kTrue16;
        // MakeStatus joins dressed with 5 in its second part. Healing sets that part to 0 and
        // Condition to 100, while Suspension is kept in every case.
        p.Status = MakeStatus(kDressed, 5);
        p.Condition = 40;
        p.Suspension = 3;
        ASSERT_TRUE(SaveTeam(state, 1, 0));

        ASSERT_TRUE(ResetLeague(state)) << c.what;
        EXPECT_EQ(state.Teams[1].Wins, 0);
        EXPECT_EQ(state.Teams[1].Reserved137[0], 0);
        EXPECT_EQ(state.Teams[1].ShotsFor, 0.0F);
        // Cash is the one team field set here that the reset keeps.
        EXPECT_EQ(state.Teams[1].Cash, 5);
        EXPECT_EQ(state.Teams[1].Eliminated, c.eliminationCleared ? 0 : 1) << c.what;
        EXPECT_EQ(state.FarmTeams[1].GoalsFor, 0);
        EXPECT_FALSE(fs::exists(state.SwapCsr));
        loadteam(state, 1, 0);
        const PlayerRec& q = state.RosterBuffer[0][3];
        EXPECT_EQ(q.Goals, 0);
        EXPECT_EQ(q.Hits, 0);
        EXPECT_EQ(q.Traded, 0);
        EXPECT_EQ(q.Suspension, 3);
        EXPECT_EQ(q.Status, MakeStatus(kDressed, c.healed ? 0 : 5)) << c.what;
        EXPECT_EQ(q.Condition, c.healed ? 100 : 40) << c.what;
        // Team 1 is record 2 of the team file, since record numbers start at 1, so the reset must
        // reach the file as well as state.
        EXPECT_EQ(RecordFile(state.SwapTms, 254).Read<TeamRec>(2).Wins, 0);
    }
}

// With no teams, the reset still deletes the split statistics file but creates no roster file.
TEST(SeasonReset, ALeagueWithoutTeamsOnlyLosesItsSplitStatistics) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    WriteFileBytes(state.SwapCsr, "moved");
    ASSERT_TRUE(ResetLeague(state));
    EXPECT_FALSE(fs::exists(state.SwapCsr));
    EXPECT_FALSE(fs::exists(state.SwapRos));
}

TEST(Renumber, DuplicatesTakeTheNextFreeNumberUpwards) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> before;  // places 0.. (the rest hold 0)
        std::vector<std::uint8_t> after;
    };
    // The first occurrence of a number keeps it, and each later duplicate takes the next free
    // number above it. The zeros after place 4 become 1 and 2. A duplicate 99 wraps round to 1,
    // which is taken, so it gets 2.
    const Case cases[] = {
        {"duplicate 9 with 10 taken", {9, 9, 12, 10, 0, 0, 0}, {9, 11, 12, 10, 0, 1, 2}},
        {"duplicate 99 wraps past 1", {99, 99, 1}, {99, 2, 1}},
    };
    for (const Case& c : cases) {
        LeagueState state;
        RosterSlot& slot = state.RosterBuffer[1];
        for (std::size_t i = 0; i < kTeamPlaces; ++i)
            slot[i].Number = i < c.before.size() ? c.before[i] : 0;
        Renumber(state, 1);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(slot[i].Number, c.after[i]) << c.what << ", place " << i;
        // The set covers every place, including those past the listed ones, and has kTeamPlaces
        // members only if every number differs.
        std::set<int> numbers;
        for (std::size_t i = 0; i < kTeamPlaces; ++i) numbers.insert(slot[i].Number);
        EXPECT_EQ(numbers.size(), kTeamPlaces) << c.what;
    }
}

// From the cases: a defensive lead of 10 gives style 1 but a lead of 9 gives 2, an offensive lead
// of 10 gives 0, and equal ratings give 2.
TEST(CoachFile, StyleFollowsTheRatingDifference) {
    struct Case {
        int of, df, style;
    };
    for (Case c : {Case{60, 69, 2}, Case{60, 70, 1}, Case{70, 60, 0}, Case{75, 75, 2}})
        EXPECT_EQ(CoachStyle(static_cast<std::uint8_t>(c.of), static_cast<std::uint8_t>(c.df)),
                  c.style)
            << c.of << "/" << c.df;
}

// Coach numbers start at 1 and are handed out by AppendCoach. ClearCoach empties record 1 without
// removing it, so the file still holds two records and the second keeps number 2. Reading number
// 9, past the end, gives a record that holds no coach.
TEST(CoachFile, RecordOperationsKeepTheNumbering) {
    TempDir dir;
    LeagueState state = testing::MiniState(dir / "app");
    CoachRec coach;
    coach.Name = "Ann Example           ";
    coach.Salary = 100000;
    coach.Team = kFreeCoach;
    EXPECT_EQ(AppendCoach(state, coach), 1u);
    coach.Name = "Bo Example            ";
    EXPECT_EQ(AppendCoach(state, coach), 2u);
    ASSERT_TRUE(ClearCoach(state, 1));
    std::vector<CoachRec> all = ReadAllCoaches(state);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(HoldsCoach(all[0]));
    EXPECT_EQ(ReadCoach(state, 2).Name, coach.Name);
    EXPECT_FALSE(HoldsCoach(ReadCoach(state, 9)));
    coach.Name = std::string(22, ' ');
    ASSERT_TRUE(WriteCoach(state, 1, coach));
    EXPECT_TRUE(HoldsCoach(ReadCoach(state, 1)));  // a blank name is not an empty record
}

}  // namespace
}  // namespace tvk::core

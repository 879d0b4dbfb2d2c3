// Finalising waiver records two or more days old, and moving a team down the priority file.
#include <gtest/gtest.h>

#include <vector>

#include "core/FileHelpers.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "team/TeamFiles.h"
#include "team/WaiverFinalise.h"

namespace tvk::team {
namespace {

using Order = std::vector<std::uint8_t>;

// One row of the priority table: the order the priority file starts with, the team that gives up
// its place, and the order the file must hold afterwards, with `what` naming the row in failure
// messages.
struct PriorityCase {
    const char* what;
    Order file;  // empty: no priority file
    std::uint8_t team;
    Order expected;
};

// Runs the same move once for each PriorityCase row.
class UpdatePriorityTest : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(UpdatePriorityTest, MovesTheTeamThreePlacesDown) {
    const PriorityCase& c = GetParam();
    // A league of ten teams, so valid team numbers are 0 to 9.
    testing::TeamFiles files(10);
    core::LeagueState& state = files.state;
    // Seeds team t with Priority 9 - t, so team 0 holds 9 and team 9 holds 0; the loop at the end
    // checks these values are not touched by the move or by a rebuild of the file.
    for (int t = 0; t < 10; ++t) state.Teams[t].Priority = static_cast<std::uint8_t>(9 - t);
    // Rows with an empty order write no file, so UpdatePriority has to build the order itself
    // before it can move the team.
    if (!c.file.empty()) {
        ASSERT_TRUE(WritePriorityOrder(state, c.file).ok());
    }

    ASSERT_TRUE(UpdatePriority(state, c.team).ok());

    // The whole file order is compared, so a move that drops or repeats a team also fails.
    EXPECT_EQ(ReadPriorityOrder(state), c.expected) << c.what;
    // The draft order the seeding set stays as it was, also when the file was rebuilt.
    for (int t = 0; t < 10; ++t) EXPECT_EQ(state.Teams[t].Priority, 9 - t) << c.what;
}

// Worked rows: team 1 at index 1 moves to index 4 and teams 4, 0 and 2 each rise one place; team 8
// at index 8 has only one place below it, so it swaps with 9; team 9 at the end stays put; team 9
// at index 0 lands at index 3 while team 0 stays last. The two rebuild rows start from 0 to 9, so
// team 2 moves from index 2 to index 5. One of them has 3 twice and no 2, and is rebuilt the same
// way.
INSTANTIATE_TEST_SUITE_P(Cases, UpdatePriorityTest,
                         ::testing::Values(PriorityCase{"second to last of 10 moves to last",
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                        8,
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 9, 8}},
                                           PriorityCase{"the three behind move up",
                                                        {5, 1, 4, 0, 2, 3, 6, 7, 8, 9},
                                                        1,
                                                        {5, 4, 0, 2, 1, 3, 6, 7, 8, 9}},
                                           PriorityCase{"the last stays last",
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                        9,
                                                        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           PriorityCase{"one zero is not broken",
                                                        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                                        9,
                                                        {8, 7, 6, 9, 5, 4, 3, 2, 1, 0}},
                                           PriorityCase{"a file never written is rebuilt first",
                                                        {},
                                                        2,
                                                        {0, 1, 3, 4, 5, 2, 6, 7, 8, 9}},
                                           PriorityCase{"a file lacking the team is rebuilt first",
                                                        {0, 1, 3, 3, 4, 5, 6, 7, 8, 9},
                                                        2,
                                                        {0, 1, 3, 4, 5, 2, 6, 7, 8, 9}}));

// Team 12 is outside a ten-team league, so the call returns ok and creates no priority file.
TEST(UpdatePriority, ATeamOutsideTheLeagueChangesNothing) {
    testing::TeamFiles files(10);
    ASSERT_TRUE(UpdatePriority(files.state, 12).ok());
    EXPECT_FALSE(core::FileExists(files.state.SwapPri));
}

// A league of 10 teams, the clock at 12:00 on 10 November 2026.
struct WaiverFiles : testing::TeamFiles {
    // Waiver ages below are counted from this fixed instant, 12:00 on 10 November 2026.
    platform::FixedClock clock{{2026, 11, 10, 12, 0, 0}};
    WaiverFiles() : TeamFiles(10) {
        // Every waiver test starts from the order 0 to 9, so any move shows up as a change against
        // it.
        EXPECT_TRUE(WritePriorityOrder(state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).ok());
    }
    // Builds a waiver record placed by `placer` and held by `holder` at time `when`.
    static core::WaiverRec Placed(const char* name, std::uint8_t placer, std::uint8_t holder,
                                  platform::DateTime when) {
        core::WaiverRec rec;
        rec.Name = name;
        // Pads the name to 22 characters with spaces; the placement test shows the name field is
        // 22 bytes wide.
        rec.Name.resize(22, ' ');
        rec.OriginalTeam = placer;
        rec.HoldingTeam = holder;
        // A player still held by the team that placed him has claimant 255 (nobody); otherwise the
        // holder is the claimant.
        rec.ClaimingTeam = placer == holder ? 255 : holder;
        rec.DatePlaced = platform::ToOleDate(when);
        return rec;
    }
    void Write(const std::vector<core::WaiverRec>& recs) {
        // Records are fixed length and numbered from 1, hence i + 1.
        const core::RecordFile file(state.SwapWvr, core::WaiverRec::kLength);
        for (std::size_t i = 0; i < recs.size(); ++i) EXPECT_TRUE(file.Write(i + 1, recs[i]));
    }
    // Reads record n, counting from 1.
    core::WaiverRec Record(std::size_t n) { return ReadRecord<core::WaiverRec>(state.SwapWvr, n); }
};

TEST(FinaliseWaivers, ClaimsTwoDaysOldBecomeFinal) {
    // Both modes run, each on a fresh WaiverFiles, so only the priority result differs between
    // them.
    for (PriorityMove move : {PriorityMove::HolderMovesDown, PriorityMove::Unchanged}) {
        WaiverFiles f;
        // Teams 5 and 3 start with a pending claim; only the claim on a waiver old enough to
        // finalise should be cleared.
        f.state.Teams[5].ClaimPending = core::kTrue16;
        f.state.Teams[3].ClaimPending = core::kTrue16;
        // From 8 November 14:24 to 10 November 12:00 is 45.6 hours, or 1.9 days, so Young Ace is
        // not final yet. Old Hand is exactly 2.0 days old and claimed by team 5, so two days
        // counts as old enough. Record 3 is blank, and Lost Soul belongs to team 12, which does
        // not exist.
        f.Write({
            WaiverFiles::Placed("Young Ace", 3, 3, {2026, 11, 8, 14, 24, 0}),  // 1.9 days
            WaiverFiles::Placed("Old Hand", 2, 5, {2026, 11, 8, 12, 0, 0}),    // 2.0 days
            core::WaiverRec{},
            WaiverFiles::Placed("Lost Soul", 12, 12, {2026, 11, 7, 12, 0, 0}),  // no such team
        });

        ASSERT_TRUE(FinaliseWaivers(f.state, f.clock, move).ok());

        EXPECT_EQ(f.Record(1).Name.substr(0, 9), "Young Ace");
        // Old Hand's record no longer holds a waiver once finalised.
        EXPECT_FALSE(HoldsWaiver(f.Record(2)));
        // The record for the team outside the league is cleared as well.
        EXPECT_FALSE(HoldsWaiver(f.Record(4)));
        // The file still has four records: finalised slots are emptied in place, not removed.
        EXPECT_EQ(f.RecordCount(f.state.SwapWvr, core::WaiverRec::kLength), 4u);
        // Team 5's claim is settled, while team 3's waiver is still too young, so its flag stays
        // set.
        EXPECT_EQ(f.state.Teams[5].ClaimPending, core::kFalse16);
        EXPECT_EQ(f.state.Teams[3].ClaimPending, core::kTrue16);
        // With HolderMovesDown, the claiming holder, team 5, moves from index 5 to index 8 and
        // teams 6, 7 and 8 rise one place.
        const Order expected = move == PriorityMove::HolderMovesDown
                                   ? Order{0, 1, 2, 3, 4, 6, 7, 8, 5, 9}
                                   : Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(ReadPriorityOrder(f.state), expected);
    }
}

// Free Agent was placed by team 0 at 23:00 on 7 November, about 2.5 days earlier, and nobody
// claimed him.
TEST(FinaliseWaivers, AnUnclaimedPlayerStaysAndHisTeamMovesDown) {
    WaiverFiles f;
    f.Write({WaiverFiles::Placed("Free Agent", 0, 0, {2026, 11, 7, 23, 0, 0})});
    ASSERT_TRUE(UpdateWaivers(f.state, f.clock).ok());
    EXPECT_FALSE(HoldsWaiver(f.Record(1)));
    // Team 0, the placing team, drops from index 0 to index 3 while teams 1, 2 and 3 move up.
    EXPECT_EQ(ReadPriorityOrder(f.state), (Order{1, 2, 3, 0, 4, 5, 6, 7, 8, 9}));
}

// With no waiver file, UpdateWaivers succeeds without creating one and leaves the priority order
// as it was.
TEST(FinaliseWaivers, WithoutAWaiverFileNothingHappens) {
    WaiverFiles f;
    ASSERT_TRUE(UpdateWaivers(f.state, f.clock).ok());
    EXPECT_FALSE(core::FileExists(f.state.SwapWvr));
    EXPECT_EQ(ReadPriorityOrder(f.state), (Order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace tvk::team

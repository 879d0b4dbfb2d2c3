// ResetFlags and the roster TransferBuffer: working levels, releases to the player database,
// waiver tests of pro players sent down, and the save.
#include <gtest/gtest.h>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/records/PlayerDBRec.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "team/RosterTransfer.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using platform::MsgResult;
using testing::Player;

// The injury class stays what it was; the original status is the stored one after the reset.
struct ResetCase {
    // Levels and condition as given to ResetFlags, then the expected results: the level in
    // WorkingStatus, and the level and condition found afterwards in OriginalStatus and in the
    // roster buffer.
    std::uint8_t level, injury, condition;
    std::uint8_t workingLevel, storedLevel, storedCondition;
};

// Case i is added at place i of slot 1. An injured player works at the scratched level whatever
// his level. His stored level stays dressed if he was dressed and becomes scratched if he was on
// the farm. For an injured player, a condition under 10 is stored as 100, and 10 itself is kept.
TEST(ResetFlags, HoldsInjuredPlayersOnTheProRosterUndressed) {
    const ResetCase cases[] = {
        {kFarm, 0, 100, kFarm, kFarm, 100},               // healthy farm player
        {kScratched, 0, 80, kScratched, kScratched, 80},  // scratched
        {kDressed, 0, 90, kDressed, kDressed, 90},        // dressed
        {kDressed, 3, 60, kScratched, kDressed, 60},      // dressed and injured: stored stays
        {kScratched, 4, 50, kScratched, kScratched, 50},
        {kFarm, 2, 75, kScratched, kScratched, 75},   // injured on the farm: joins the pros
        {kDressed, 5, 5, kScratched, kDressed, 100},  // condition below 10 becomes 100
        {kFarm, 6, 9, kScratched, kScratched, 100},
        {kFarm, 1, 10, kScratched, kScratched, 10},
    };
    core::LeagueState state;
    testing::RosterBuilder b(state, 1);
    for (const ResetCase& c : cases) {
        core::PlayerRec p = Player("P", kCentre, 60, core::MakeStatus(c.level, c.injury));
        p.Condition = c.condition;
        b.Add(p);
    }
    TeamState team;
    // Filling with 77 shows any place ResetFlags leaves alone; the final check expects the first
    // empty place to be set to kFarm.
    team.WorkingStatus.fill(77);

    // The last argument is slot 1, the slot the builder filled.
    ResetFlags(state, team, 1);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ResetCase& c = cases[i];
        SCOPED_TRACE("place " + std::to_string(i));
        // The expected stored status keeps the case's injury class, e.g. the fourth case gives
        // MakeStatus(kDressed, 3).
        const std::uint8_t stored = core::MakeStatus(c.storedLevel, c.injury);
        EXPECT_EQ(team.WorkingStatus[i], core::MakeStatus(c.workingLevel, c.injury));
        EXPECT_EQ(team.OriginalStatus[i], stored);
        EXPECT_EQ(state.RosterBuffer[1][i].Status, stored);
        EXPECT_EQ(state.RosterBuffer[1][i].Condition, c.storedCondition);
    }
    EXPECT_EQ(team.WorkingStatus[std::size(cases)], kFarm);  // an empty place
}

// A database record holding a centre rated 40, with the given InLeague flag.
core::PlayerDBRec DatabasePlayer(const std::string& name, core::Bool16 inLeague) {
    core::PlayerDBRec rec;
    rec.InLeague = inLeague;
    rec.Player = Player(name, kCentre, 40);
    return rec;
}

// Team 3 in slot 0, with a player database of four records: Ann, a free record, Joe (in the
// league), Max.
struct TransferCase {
    // Five teams, so team 3 is a league team.
    testing::TeamFiles files{5};
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2024, 1, 10, 9, 0, 0}};
    TeamState team;

    TransferCase() {
        core::LeagueState& s = files.state;
        s.CurrentTeam = 3;
        s.League.WaiversOn = core::kTrue16;
        s.League.WaiverAgeExempt = 20;
        // Records 1, 3 and 4 are written and record 2 never is, which leaves record 2 free and
        // gives a count of four.
        core::RecordFile db(s.SwapDrs, core::PlayerDBRec::kLength);
        db.Write(1, DatabasePlayer("Ann", core::kFalse16));
        db.Write(3, DatabasePlayer("Joe", core::kTrue16));
        db.Write(4, DatabasePlayer("Max", core::kFalse16));
    }
    // Place `place` of slot 0, which TransferBuffer updates in place.
    core::PlayerRec& At(std::size_t place) { return files.state.RosterBuffer[0][place]; }
    // Transfers slot 0 as team 3, the CurrentTeam, and returns whether it succeeded.
    bool Transfer() { return roster::TransferBuffer(files.state, team, ui, clock, 0); }
};

// Joe is found by name and overwrites record 3. Newcomer has no record, so he is appended as
// record 5 after the last record (4) rather than put into free record 2.
TEST(RosterTransfer, ReleasesGoBackToTheDatabaseByNameOrAfterTheLastRecord) {
    TransferCase t;
    core::LeagueState& s = t.files.state;
    testing::RosterBuilder b(s, 0);
    core::PlayerRec joe = Player("Joe", kLeftWing, 77, kDressed);
    joe.ReleasePending = 1;
    joe.Goals = 12;
    b.Add(joe);
    core::PlayerRec newcomer = Player("Newcomer", kDefenceman, 66);
    newcomer.ReleasePending = 1;
    b.Add(newcomer);
    b.Add(Player("Stays", kCentre, 70, kDressed));
    // ResetFlags runs first so that the team's status arrays describe the roster that
    // TransferBuffer works from.
    ResetFlags(s, t.team, 0);

    ASSERT_TRUE(t.Transfer());

    auto record = [&](std::size_t n) {
        return t.files.ReadRecord<core::PlayerDBRec>(s.SwapDrs, n);
    };
    // Four records plus the one appended for Newcomer.
    ASSERT_EQ(t.files.RecordCount(s.SwapDrs, core::PlayerDBRec::kLength), 5u);
    EXPECT_EQ(record(3).InLeague, core::kFalse16);
    EXPECT_EQ(record(3).Player.Position, kLeftWing);  // the player as he stood on the roster
    EXPECT_EQ(record(3).Player.Goals, 12);
    EXPECT_EQ(record(3).Player.ReleasePending, 0);
    EXPECT_FALSE(core::HoldsPlayer(record(2).Player));  // the free record is not reused
    EXPECT_EQ(record(5).Player.Name.substr(0, 8), "Newcomer");
    EXPECT_EQ(record(5).InLeague, core::kFalse16);

    for (std::size_t place : {0, 1}) {
        // Team 3's places are records 3 * 50 + place + 1 of the roster file; the two released
        // places are saved as empty records.
        const auto stored = t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + place + 1);
        EXPECT_EQ(core::Encode(stored), core::Encode(core::PlayerRec{})) << "place " << place;
    }
    // "Stays" is place 2, so record 3 * 50 + 3.
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 3).Status, kDressed);
    EXPECT_TRUE(s.LeagueChanged);
}

// Places 0 and 3 go from the pro roster to the farm and are asked about waivers. Place 1 stays on
// the farm and place 2 moves up to dressed; neither is asked about.
TEST(RosterTransfer, OnlyProPlayersSentDownMeetTheWaiverRules) {
    TransferCase t;
    core::LeagueState& s = t.files.state;
    testing::RosterBuilder b(s, 0);
    b.Add(Player("Sent Down", kCentre, 60, kScratched));
    b.Add(Player("Stays Down", kCentre, 60, kFarm));
    b.Add(Player("Called Up", kCentre, 60, kFarm));
    b.Add(Player("Dressed Sent Down", kCentre, 60, kDressed));
    ResetFlags(s, t.team, 0);
    // The working statuses that the roster window would leave, set after the reset so the
    // originals keep the built levels.
    t.team.WorkingStatus = {kFarm, kFarm, kDressed, kFarm};
    // A No answer keeps Sent Down off waivers; a Yes answer puts Dressed Sent Down on them.
    t.ui.ExpectMessage("Put Sent Down on waivers?", MsgResult::No);
    t.ui.ExpectMessage("Put Dressed Sent Down on waivers?", MsgResult::Yes);

    ASSERT_TRUE(t.Transfer());

    EXPECT_TRUE(t.ui.AllAnswered());
    EXPECT_EQ(t.At(0).Status, kScratched);  // kept off waivers: back on the pro roster
    EXPECT_EQ(t.At(1).Status, kFarm);
    EXPECT_EQ(t.At(2).Status, kDressed);
    EXPECT_EQ(t.At(3).Status, kFarm);  // on waivers
    // The waiver file has 134-byte records; only the player put on waivers is written.
    EXPECT_EQ(t.files.RecordCount(s.SwapWvr, 134), 1u);
    // The saved roster file holds place 0 back at scratched.
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 1).Status, kScratched);
}

// The player database points into a folder that does not exist, so the release cannot be written.
TEST(RosterTransfer, AnUnwritableDatabaseKeepsTheReleasedPlayer) {
    TransferCase t;
    core::LeagueState& s = t.files.state;
    s.SwapDrs = t.files.dir / "no such folder" / "swp.dr";
    core::PlayerRec joe = Player("Joe", kLeftWing, 77, kDressed);
    joe.ReleasePending = 1;
    testing::RosterBuilder(s, 0).Add(joe);
    ResetFlags(s, t.team, 0);
    t.ui.ExpectMessage("Joe could not be released");

    // The failed release makes the whole transfer report false.
    EXPECT_FALSE(t.Transfer());

    EXPECT_EQ(t.At(0).Name.substr(0, 3), "Joe");
    EXPECT_EQ(t.At(0).ReleasePending, 1);
    // The team is still saved, with Joe in place 0 of the roster file.
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 1).Name, t.At(0).Name);
}

}  // namespace
}  // namespace tvk::team

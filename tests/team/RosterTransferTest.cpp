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

using platform::MsgResult;
using testing::Player;

struct ResetCase {
    std::uint8_t status, condition;
    std::uint8_t working, original, storedStatus, storedCondition;
};

TEST(ResetFlags, HoldsInjuredPlayersOnTheProRosterUndressed) {
    const ResetCase cases[] = {
        {0, 100, 0, 0, 0, 100},        // healthy farm player
        {100, 80, 100, 100, 100, 80},  // scratched
        {200, 90, 200, 200, 200, 90},  // dressed
        {203, 60, 103, 203, 203, 60},  // dressed and injured: the stored status stays
        {104, 50, 104, 104, 104, 50},
        {2, 75, 102, 102, 102, 75},    // injured on the farm: joins the pro roster
        {205, 5, 105, 205, 205, 100},  // condition below 10 becomes 100
        {6, 9, 106, 106, 106, 100},
        {1, 10, 101, 101, 101, 10},
    };
    core::LeagueState state;
    testing::RosterBuilder b(state, 1);
    for (const ResetCase& c : cases) {
        core::PlayerRec p = Player("P", kCentre, 60, c.status);
        p.Condition = c.condition;
        b.Add(p);
    }
    TeamState team;
    team.WorkingStatus.fill(77);

    ResetFlags(state, team, 1);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ResetCase& c = cases[i];
        SCOPED_TRACE("status " + std::to_string(c.status));
        EXPECT_EQ(team.WorkingStatus[i], c.working);
        EXPECT_EQ(team.OriginalStatus[i], c.original);
        EXPECT_EQ(state.RosterBuffer[1][i].Status, c.storedStatus);
        EXPECT_EQ(state.RosterBuffer[1][i].Condition, c.storedCondition);
    }
    EXPECT_EQ(team.WorkingStatus[std::size(cases)], 0);  // an empty place
}

core::PlayerDBRec DatabasePlayer(const std::string& name, core::Bool16 inLeague) {
    core::PlayerDBRec rec;
    rec.InLeague = inLeague;
    rec.Player = Player(name, kCentre, 40);
    return rec;
}

// Team 3 in slot 0, with a player database of four records: Ann, a free record, Joe (in the
// league), Max.
struct TransferCase {
    testing::TeamFiles files{5};
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2024, 1, 10, 9, 0, 0}};
    TeamState team;

    TransferCase() {
        core::LeagueState& s = files.state;
        s.CurrentTeam = 3;
        s.League.WaiversOn = core::kTrue16;
        s.League.WaiverAgeExempt = 20;
        core::RecordFile db(s.SwapDrs, core::PlayerDBRec::kLength);
        db.Write(1, DatabasePlayer("Ann", core::kFalse16));
        db.Write(3, DatabasePlayer("Joe", core::kTrue16));
        db.Write(4, DatabasePlayer("Max", core::kFalse16));
    }
    core::PlayerRec& At(std::size_t place) { return files.state.RosterBuffer[0][place]; }
    bool Transfer() { return roster::TransferBuffer(files.state, team, ui, clock, 0); }
};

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
    ResetFlags(s, t.team, 0);

    ASSERT_TRUE(t.Transfer());

    auto record = [&](std::size_t n) {
        return t.files.ReadRecord<core::PlayerDBRec>(s.SwapDrs, n);
    };
    ASSERT_EQ(t.files.RecordCount(s.SwapDrs, core::PlayerDBRec::kLength), 5u);
    EXPECT_EQ(record(3).InLeague, core::kFalse16);
    EXPECT_EQ(record(3).Player.Position, kLeftWing);  // the player as he stood on the roster
    EXPECT_EQ(record(3).Player.Goals, 12);
    EXPECT_EQ(record(3).Player.ReleasePending, 0);
    EXPECT_EQ(record(2).Player.Name[0], '\0');  // the free record is not reused
    EXPECT_EQ(record(5).Player.Name.substr(0, 8), "Newcomer");
    EXPECT_EQ(record(5).InLeague, core::kFalse16);

    for (std::size_t place : {0, 1}) {
        const auto stored = t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + place + 1);
        EXPECT_EQ(core::Encode(stored), core::Encode(core::PlayerRec{})) << "place " << place;
    }
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 3).Status, kDressed);
    EXPECT_TRUE(s.LeagueChanged);
}

TEST(RosterTransfer, OnlyProPlayersSentDownMeetTheWaiverRules) {
    TransferCase t;
    core::LeagueState& s = t.files.state;
    testing::RosterBuilder b(s, 0);
    b.Add(Player("Sent Down", kCentre, 60, 100));
    b.Add(Player("Stays Down", kCentre, 60, 0));
    b.Add(Player("Called Up", kCentre, 60, 0));
    b.Add(Player("Dressed Sent Down", kCentre, 60, 200));
    ResetFlags(s, t.team, 0);
    t.team.WorkingStatus = {0, 0, 200, 0};
    t.ui.ExpectMessage("Put Sent Down on waivers?", MsgResult::No);
    t.ui.ExpectMessage("Put Dressed Sent Down on waivers?", MsgResult::Yes);

    ASSERT_TRUE(t.Transfer());

    EXPECT_TRUE(t.ui.AllAnswered());
    EXPECT_EQ(t.At(0).Status, 100);  // kept off waivers: back on the pro roster
    EXPECT_EQ(t.At(1).Status, 0);
    EXPECT_EQ(t.At(2).Status, kDressed);
    EXPECT_EQ(t.At(3).Status, 0);  // on waivers
    EXPECT_EQ(t.files.RecordCount(s.SwapWvr, 134), 1u);
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 1).Status, 100);
}

TEST(RosterTransfer, AnUnwritableDatabaseKeepsTheReleasedPlayer) {
    TransferCase t;
    core::LeagueState& s = t.files.state;
    s.SwapDrs = t.files.dir / "no such folder" / "swp.dr";
    core::PlayerRec joe = Player("Joe", kLeftWing, 77, kDressed);
    joe.ReleasePending = 1;
    testing::RosterBuilder(s, 0).Add(joe);
    ResetFlags(s, t.team, 0);
    t.ui.ExpectMessage("Joe could not be released");

    EXPECT_FALSE(t.Transfer());

    EXPECT_EQ(t.At(0).Name.substr(0, 3), "Joe");
    EXPECT_EQ(t.At(0).ReleasePending, 1);
    EXPECT_EQ(t.files.ReadRecord<core::PlayerRec>(s.SwapRos, 3 * 50 + 1).Name, t.At(0).Name);
}

}  // namespace
}  // namespace tvk::team

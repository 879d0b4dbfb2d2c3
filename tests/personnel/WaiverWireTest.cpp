// The waiver wire with a fixed clock: who may claim a waived player, claims with their fee and
// news line, recalls, the refusals that keep every player, and the priority order.
#include <gtest/gtest.h>

#include "PersonnelLeague.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "personnel/WaiverWire.h"

namespace tvk::personnel {
namespace {

using Order = std::vector<std::uint8_t>;

// Five teams A-E (Boston, Toronto, Chicago, Denver, Erie) of 20 players; Erie (4) has put
// "ERI Player 7" (place 7) on waivers a day ago.
struct Wire : testing::PersonnelLeague {
    WaiverWire wire{state, ui, clock};
    static constexpr const char* kWaived = "ERI Player 7";

    explicit Wire(const Order& priority = {0, 1, 2, 3, 4}) : PersonnelLeague(5) {
        EXPECT_TRUE(team::WritePriorityOrder(state, priority).ok());
        core::PlayerRec p = Stored(4, 7);
        p.Status = 3;  // on the farm, injured
        Store(4, 7, p);
        Place(4, 7, {2026, 11, 9, 12, 0, 0});
        wire.Load();
    }
    void Place(std::uint8_t t, std::uint8_t place, platform::DateTime when) {
        core::WaiverRec rec;
        rec.Name = Stored(t, place).Name;
        rec.Place = place;
        rec.HoldingTeam = rec.OriginalTeam = t;
        rec.ClaimingTeam = 255;
        rec.DatePlaced = platform::ToOleDate(when);
        for (std::size_t i = 0; i < 5; ++i) rec.ClaimAllowed[i] = core::kTrue16;
        rec.SpareFlag = core::kTrue16;
        const core::RecordFile file(state.SwapWvr, core::WaiverRec::kLength);
        EXPECT_TRUE(file.Write(file.RecordCount() + 1, rec));
    }
    core::WaiverRec Record(std::size_t n = 1) const {
        return ReadRecord<core::WaiverRec>(state.SwapWvr, n);
    }
    // The row of team t in the list, clicked.
    void ClickTeam(std::uint8_t t) {
        const Order& rows = wire.Rows();
        const auto row = std::find(rows.begin(), rows.end(), t) - rows.begin();
        wire.ClickTeamRow(static_cast<std::size_t>(row));
    }
    std::vector<std::string> Listed(std::uint8_t t) {
        ClickTeam(t);
        std::vector<std::string> names;
        for (const WaivedEntry& e : wire.Players()) names.push_back(core::Condense(e.name));
        return names;
    }
    // Every team's players, to check that nobody is lost or doubled.
    std::vector<std::string> Everybody() const {
        std::vector<std::string> all;
        for (int t = 0; t < 5; ++t)
            for (const std::string& n : Names(t)) all.push_back(n);
        std::sort(all.begin(), all.end());
        return all;
    }
};

const std::vector<std::string> kHim = {Wire::kWaived};
const std::vector<std::string> kNobody = {};

TEST(WaiverWire, ClaimsGoUpThePriorityOrderForTheFee) {
    Wire f;
    const auto everybody = f.Everybody();
    f.state.League.MoneyOn = core::kFalse16;  // the fee moves all the same
    for (std::uint8_t t = 0; t < 5; ++t) EXPECT_EQ(f.Listed(t), kHim) << int(t);

    // B claims: he joins B's pro roster at its first empty place, injury kept.
    f.ClickTeam(1);
    f.wire.Claim(0);
    EXPECT_EQ(f.PlaceOf(4, Wire::kWaived), -1);
    ASSERT_EQ(f.PlaceOf(1, Wire::kWaived), 20);
    EXPECT_EQ(f.Stored(1, 20).Status, 103);
    EXPECT_EQ(f.state.Teams[1].Cash, 925000);
    EXPECT_EQ(f.state.Teams[4].Cash, 1075000);
    EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kTrue16);
    core::WaiverRec rec = f.Record();
    EXPECT_EQ(rec.HoldingTeam, 1);
    EXPECT_EQ(rec.ClaimingTeam, 1);
    EXPECT_EQ(rec.OriginalTeam, 4);
    EXPECT_EQ(rec.Place, 20);
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_EQ(f.Lines(f.state.SwapTra),
              std::vector<std::string>{"Toronto claim ERI Player 7 from waivers<BR><BR>"});
    EXPECT_TRUE(f.Lines(f.state.SwapHtr).empty());
    EXPECT_TRUE(f.wire.Players().empty());  // B has a pending claim now

    // A may still claim him; B, C, D and E no longer see him.
    EXPECT_EQ(f.Listed(0), kHim);
    for (std::uint8_t t = 1; t < 5; ++t) EXPECT_EQ(f.Listed(t), kNobody) << int(t);

    // A claims him from B: A pays B, B's pending claim ends, A's begins.
    f.ClickTeam(0);
    f.wire.Claim(0);
    ASSERT_EQ(f.PlaceOf(0, Wire::kWaived), 20);
    EXPECT_EQ(f.PlaceOf(1, Wire::kWaived), -1);
    EXPECT_EQ(f.state.Teams[0].Cash, 925000);
    EXPECT_EQ(f.state.Teams[1].Cash, 1000000);
    EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_EQ(f.state.Teams[0].ClaimPending, core::kTrue16);
    EXPECT_EQ(f.Record().HoldingTeam, 0);
    EXPECT_EQ(f.Everybody(), everybody);
    EXPECT_TRUE(f.ui.Boxes().empty());
}

TEST(WaiverWire, RecallOfAnUnclaimedPlayerCostsNothing) {
    Wire f;
    const auto everybody = f.Everybody();
    f.ClickTeam(4);
    ASSERT_EQ(f.wire.Players().size(), 1u);
    EXPECT_TRUE(f.wire.RecallAllowed(0));
    f.ClickTeam(3);
    EXPECT_FALSE(f.wire.RecallAllowed(0));  // only the placing team recalls

    f.ClickTeam(4);
    f.wire.Recall(0);
    EXPECT_EQ(f.Stored(4, 7).Status, 103);
    EXPECT_FALSE(team::HoldsWaiver(f.Record()));
    EXPECT_EQ(f.state.Teams[4].Cash, 1000000);
    EXPECT_TRUE(f.Lines(f.state.SwapTra).empty());
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_TRUE(f.wire.Players().empty());  // the emptied record is no longer listed
    EXPECT_EQ(f.Everybody(), everybody);
}

TEST(WaiverWire, RecallFromAClaimerPaysTheFeeBack) {
    Wire f({4, 0, 1, 2, 3});  // Erie first: a claim by B leaves Erie's flag set
    f.ClickTeam(1);
    f.wire.Claim(0);
    f.ClickTeam(4);
    ASSERT_TRUE(f.wire.RecallAllowed(0));
    f.wire.Recall(0);
    EXPECT_EQ(f.PlaceOf(1, Wire::kWaived), -1);
    ASSERT_EQ(f.PlaceOf(4, Wire::kWaived), 7);  // Erie's first empty place
    EXPECT_EQ(f.Stored(4, 7).Status, 103);
    EXPECT_EQ(f.state.Teams[4].Cash, 1000000);  // got 75,000 and paid it back
    EXPECT_EQ(f.state.Teams[1].Cash, 1000000);
    EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_FALSE(team::HoldsWaiver(f.Record()));
    EXPECT_EQ(f.Lines(f.state.SwapTra).back(), "Erie recall ERI Player 7 from waivers<BR><BR>");
}

TEST(WaiverWire, TheHoldersOwnClaimIsRefused) {
    Wire f;
    const auto files = f.WorkingCopies();
    f.ClickTeam(4);
    ASSERT_EQ(f.wire.Players().size(), 1u);
    f.ui.ExpectMessage("Erie already holds ERI Player 7");
    f.wire.Claim(0);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.WorkingCopies(), files);
    EXPECT_EQ(f.state.Teams[4].ClaimPending, core::kFalse16);
}

TEST(WaiverWire, AMovedPlayerCannotBeClaimedOrRecalled) {
    // Somebody else stands at his place now (a trade), or nobody does (a release).
    for (bool replaced : {true, false}) {
        Wire f;
        core::PlayerRec other = testing::PersonnelLeague::PlayerNamed("New Face", core::kCentre);
        f.Store(4, 7, replaced ? other : core::PlayerRec{});
        const auto everybody = f.Everybody();
        f.ClickTeam(1);
        f.ui.ExpectMessage("ERI Player 7 is no longer where Erie had him on waivers");
        f.wire.Claim(0);
        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_FALSE(team::HoldsWaiver(f.Record()));
        EXPECT_EQ(f.Everybody(), everybody);
        EXPECT_EQ(f.state.Teams[1].Cash, 1000000);
        EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kFalse16);
    }
    // A claimer that traded him away loses its pending claim with the waiver.
    Wire f({4, 0, 1, 2, 3});
    f.ClickTeam(1);
    f.wire.Claim(0);
    f.Store(1, 20, core::PlayerRec{});
    const auto everybody = f.Everybody();
    f.ClickTeam(4);
    f.ui.ExpectMessage("is no longer where Toronto had him");
    f.wire.Recall(0);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_EQ(f.Everybody(), everybody);
    EXPECT_FALSE(team::HoldsWaiver(f.Record()));
}

TEST(WaiverWire, ARecordNamingATeamOutsideTheLeagueIsCancelled) {
    Wire f;
    core::WaiverRec ghost = f.Record();
    ghost.HoldingTeam = ghost.OriginalTeam = 9;  // the league has five teams
    ghost.Name = core::AsStored("Ghost Skater", 22);
    ASSERT_TRUE(core::RecordFile(f.state.SwapWvr, core::WaiverRec::kLength).Write(2, ghost));
    const auto everybody = f.Everybody();
    ASSERT_EQ(f.Listed(0), (std::vector<std::string>{Wire::kWaived, "Ghost Skater"}));
    f.ui.ExpectMessage("The waiver of Ghost Skater names a team that is not in the league");
    f.wire.Claim(1);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(team::HoldsWaiver(f.Record(2)));
    EXPECT_EQ(f.Listed(0), kHim);
    EXPECT_EQ(f.Everybody(), everybody);
    EXPECT_EQ(f.state.Teams[0].Cash, 1000000);
}

TEST(WaiverWire, AFullRosterHasNoRoom) {
    Wire f;
    core::loadteam(f.state, 1, 0);
    for (int i = 20; i < 50; ++i)
        f.state.RosterBuffer[0][i] =
            testing::PersonnelLeague::PlayerNamed("Extra " + std::to_string(i), core::kCentre);
    ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
    const auto files = f.WorkingCopies();
    f.ClickTeam(1);
    f.ui.ExpectMessage("No room on roster");
    f.wire.Claim(0);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "");
    EXPECT_EQ(f.WorkingCopies(), files);
}

TEST(WaiverWire, ListingDropsOldAndEmptyRecords) {
    Wire f;
    f.Place(2, 3, {2026, 11, 4, 11, 0, 0});  // 6 days ago: dropped unlisted
    f.Place(3, 4, {2026, 11, 5, 12, 0, 0});  // 5 days ago: still listed
    EXPECT_EQ(f.Listed(0), (std::vector<std::string>{Wire::kWaived, "DEN Player 4"}));
    EXPECT_FALSE(team::HoldsWaiver(f.Record(2)));
    EXPECT_EQ(f.RecordCount(f.state.SwapWvr, core::WaiverRec::kLength), 3u);
}

TEST(WaiverWire, TheWindowFinalisesOldClaimsWhenItOpens) {
    Wire f;
    f.ClickTeam(1);
    f.wire.Claim(0);
    f.clock.Set({2026, 11, 11, 12, 0, 0});  // two days after the placement
    f.wire.Load();
    EXPECT_FALSE(team::HoldsWaiver(f.Record()));
    EXPECT_EQ(f.state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_EQ(f.wire.Rows(), (Order{0, 2, 3, 4, 1}));  // Toronto three places down
    EXPECT_EQ(f.PlaceOf(1, Wire::kWaived), 20);        // he stays
}

TEST(WaiverWire, ABrokenPriorityFileIsRebuiltInTeamOrder) {
    Wire f({0, 0, 0, 0, 0});
    EXPECT_EQ(f.wire.Rows(), (Order{0, 1, 2, 3, 4}));
    EXPECT_EQ(team::ReadPriorityOrder(f.state), (Order{0, 1, 2, 3, 4}));
}

TEST(WaiverWire, PriorityEditingAndTheDraftOrder) {
    Wire f;
    f.wire.StartPriorityEdit();
    EXPECT_FALSE(f.wire.ClaimEnabled());
    f.wire.ClickTeamRow(3);  // Denver taken out
    EXPECT_EQ(f.wire.PickedTeam(), 3);
    EXPECT_EQ(f.wire.Rows(), (Order{0, 1, 2, 4}));
    f.wire.ClickTeamRow(1);  // and put back above Toronto
    EXPECT_EQ(f.wire.Rows(), (Order{0, 3, 1, 2, 4}));
    f.wire.ClickTeamRow(0);  // Boston taken out and left out
    f.wire.EndPriorityEdit();
    EXPECT_EQ(f.wire.Rows(), (Order{3, 1, 2, 4, 0}));
    EXPECT_EQ(team::ReadPriorityOrder(f.state), (Order{3, 1, 2, 4, 0}));
    EXPECT_TRUE(f.state.LeagueChanged);

    f.state.LeagueChanged = false;
    f.wire.SetDraftOrder();
    const std::uint8_t expected[] = {4, 1, 2, 0, 3};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(f.state.Teams[t].Priority, expected[t]) << t;
    EXPECT_TRUE(f.state.LeagueChanged);  // else the new order would be lost at exit
}

}  // namespace
}  // namespace tvk::personnel

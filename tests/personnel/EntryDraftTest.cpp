// One pick of the entry draft: a database name onto the roster, any other name onto the prospect
// list, a full prospect list keeping the team on the clock, a traded pick, and a pick nobody holds;
// the end of the draft in the menus.
#include <gtest/gtest.h>

#include <functional>

#include "DraftLeague.h"
#include "core/LeagueLoad.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraft.h"

namespace tvk::personnel {
namespace {

using testing::Player;

struct PickTest : testing::DraftLeague {
    PickTest() {
        std::string reason;
        EXPECT_TRUE(ReplaceDraftList(state.SwapDft,
                                     {"Ann Lee", "Bo Day", "Cy Fox", "Di Gay", "Ed Hay"}, reason));
        state.League.EntryDraftInProgress = core::kTrue16;
        WriteDatabase({testing::Unassigned("Ann Lee", core::kCentre),
                       testing::Unassigned("Cy Fox", core::kGoalie)});
    }
    core::DraftListRec Listed(std::size_t n) const { return ReadDraftListRecord(state.SwapDft, n); }
};

TEST(EntryDraftPick, ADatabaseNameJoinsTheRosterAnyOtherTheProspectList) {
    PickTest f;
    f.SetRoster(0, {Player("Vet One", core::kCentre, 70)});
    // Team 1's prospect slot 0 is taken and slot 1 was freed with its other fields left.
    core::loadteam(f.state, 1, 0);
    f.state.Prospects[0].Name[0] = core::AsStored("Kept Kid", 22);
    f.state.Prospects[0].Position[1] = core::kDefenceman;
    f.state.Prospects[0].Salary[1] = 120;
    f.state.Prospects[0].Age[1] = 19;
    f.state.Prospects[0].Contract[1] = 2;
    ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    ASSERT_TRUE(draft.OnTheClock());
    EXPECT_EQ(draft.PickTeam(), 0);
    EXPECT_EQ(draft.Caption(), "Entry Draft - Round 1");

    f.ui.ExpectMessage("Ann Lee added to roster");
    EXPECT_EQ(draft.DraftPick(1, "Ann Lee               "), PickOutcome::Made);
    f.ui.ExpectMessage("Bo Day added to prospect list");
    EXPECT_EQ(draft.DraftPick(2, "Bo Day                "), PickOutcome::Made);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Entry Draft");
    EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Information);
    EXPECT_EQ(f.Names(0), (std::vector<std::string>{"Vet One", "Ann Lee"}));
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kTrue16);
    const core::ProspectRec& kids = f.StoredProspects(1);
    EXPECT_EQ(kids.Name[1], "Bo Day                ");
    EXPECT_EQ(kids.Position[1], core::kDefenceman);  // the slot's other fields stay
    EXPECT_EQ(kids.Salary[1], 120);
    EXPECT_EQ(kids.Age[1], 19);
    EXPECT_EQ(kids.Contract[1], 2);
    const core::DraftListRec first = f.Listed(1);
    EXPECT_EQ(first.Drafted, core::kTrue16);
    EXPECT_EQ(first.DraftedBy, "Ants      ");
    EXPECT_EQ(first.FromTeam, "Ants      ");
    EXPECT_EQ(first.Round, 0);
    EXPECT_EQ(first.OverallPick, 1);
    EXPECT_EQ(f.Listed(2).OverallPick, 2);
    EXPECT_EQ(f.Listed(3).Drafted, core::kFalse16);
    // The used picks have left their tables; team 2 is on the clock.
    EXPECT_EQ(draft.Tables()[0].Picks[1].Valid, core::kFalse16);
    EXPECT_EQ(draft.Tables()[1].Picks[1].Valid, core::kFalse16);
    EXPECT_EQ(draft.Tables()[2].Picks[1].Valid, core::kTrue16);
    EXPECT_EQ(draft.PickTeam(), 2);
    EXPECT_EQ(draft.OverallLabel(), "3");
    EXPECT_EQ(draft.PickInRoundLabel(), "3");
    EXPECT_TRUE(f.state.LeagueChanged);
}

// A drafted database player released while dressed joins on the farm.
TEST(EntryDraftPick, AReleasedDatabasePlayerJoinsOnTheFarm) {
    PickTest f;
    core::PlayerDBRec rec = core::ReadDrsRecord(f.state.SwapDrs, 1);
    rec.Player.Status = core::kDressed;
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 1, rec));
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    f.ui.ExpectMessage("Ann Lee added to roster");
    ASSERT_EQ(draft.DraftPick(1, "Ann Lee               "), PickOutcome::Made);
    EXPECT_EQ(f.Stored(0)[0].Status, core::kFarm);
}

TEST(EntryDraftPick, AFullRosterOrAFullProspectList) {
    PickTest f;
    std::vector<core::PlayerRec> fifty;
    for (int i = 0; i < 50; ++i)
        fifty.push_back(Player("P" + std::to_string(i), core::kCentre, 60));
    f.SetRoster(0, fifty);
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    // A database name whose drafting team has no room goes to the prospect list.
    f.ui.ExpectMessage("Ann Lee added to prospect list");
    EXPECT_EQ(draft.DraftPick(1, "Ann Lee"), PickOutcome::Made);
    EXPECT_EQ(f.StoredProspects(0).Name[0], "Ann Lee               ");
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);

    // Team 1's 100 prospect slots are taken: its pick is refused and it stays on the clock.
    core::loadteam(f.state, 1, 0);
    for (std::size_t k = 0; k < 100; ++k)
        f.state.Prospects[0].Name[k] = core::AsStored("Kid " + std::to_string(k), 22);
    ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
    f.ui.ExpectMessage("No room on prospect list");
    EXPECT_EQ(draft.DraftPick(2, "Bo Day"), PickOutcome::NotMade);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(f.ui.Boxes().back().title, "Entry Draft");
    EXPECT_EQ(draft.PickTeam(), 1);
    EXPECT_EQ(f.state.League.PickInRound, 1);
    EXPECT_EQ(f.Listed(2).Drafted, core::kFalse16);
    EXPECT_EQ(draft.Tables()[1].Picks[1].Valid, core::kTrue16);
}

TEST(EntryDraftPick, ATradedPickIsMadeByItsHolder) {
    PickTest f;
    // Cats' (team 2) round-1 pick belongs to Dogs (team 3) now.
    core::PickTableRec cats = core::ReadPickTable(f.state, 2);
    core::PickTableRec dogs = core::ReadPickTable(f.state, 3);
    dogs.Picks[60] = cats.Picks[1];
    dogs.Picks[60].Holder = 3;
    cats.Picks[1] = core::PickRec{};
    ASSERT_TRUE(core::WritePickTable(f.state, 2, cats));
    ASSERT_TRUE(core::WritePickTable(f.state, 3, dogs));
    f.state.League.PickInRound = 2;
    EntryDraft draft(f.state, f.ui);
    draft.Load();

    ASSERT_TRUE(draft.OnTheClock());
    EXPECT_EQ(draft.PickTeam(), 3);
    EXPECT_TRUE(draft.PickTraded());
    EXPECT_EQ(draft.PickFromTeam(), 2);
    EXPECT_EQ(draft.PickEntry(), 60u);
    EXPECT_EQ(draft.NextPickLabel(), "Cats");
    EXPECT_EQ(draft.OwnerLabel(), "Dogs      ");

    f.ui.ExpectMessage("Cy Fox added to roster");
    EXPECT_EQ(draft.DraftPick(3, "Cy Fox"), PickOutcome::Made);

    EXPECT_EQ(f.Names(3), (std::vector<std::string>{"Cy Fox"}));
    EXPECT_TRUE(f.Names(2).empty());
    const core::DraftListRec rec = f.Listed(3);
    EXPECT_EQ(rec.DraftedBy, "Dogs      ");
    EXPECT_EQ(rec.FromTeam, "Cats      ");
    EXPECT_EQ(rec.OverallPick, 3);
    EXPECT_EQ(draft.Tables()[3].Picks[60].Valid, core::kFalse16);
    // Dogs' own pick comes next, not traded.
    EXPECT_EQ(draft.PickTeam(), 3);
    EXPECT_FALSE(draft.PickTraded());
    EXPECT_EQ(draft.NextPickLabel(), "Dogs      ");
}

TEST(EntryDraftPick, APickNobodyHoldsPutsNoTeamOnTheClock) {
    PickTest f;
    core::PickTableRec bees = core::ReadPickTable(f.state, 1);
    bees.Picks[1] = core::PickRec{};  // Bees' round-1 pick is gone from every table
    ASSERT_TRUE(core::WritePickTable(f.state, 1, bees));
    f.state.League.PickInRound = 1;
    f.ui.ExpectMessage("No team holds pick 2 of the entry draft (round 1, pick 2)");
    EntryDraft draft(f.state, f.ui);
    draft.Load();

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(draft.OnTheClock());
    EXPECT_EQ(draft.NextPickLabel(), "Bees");
    EXPECT_EQ(draft.OwnerLabel(), "");
    EXPECT_EQ(draft.DraftPick(2, "Bo Day"), PickOutcome::NotMade);
    EXPECT_EQ(f.state.League.PickInRound, 1);
    EXPECT_EQ(f.Listed(2).Drafted, core::kFalse16);
}

TEST(EntryDraftPick, TheRoundTurnsAfterEveryTeamHasPicked) {
    PickTest f;
    for (int t = 0; t < 4; ++t) f.state.Teams[t].Priority = static_cast<std::uint8_t>(3 - t);
    f.ui.SetAcceptUnexpectedOkBoxes(true);
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    for (std::size_t n = 1; n <= 4; ++n) ASSERT_EQ(draft.DraftPick(n, "X"), PickOutcome::Made);
    EXPECT_EQ(f.state.League.DraftRound, 1);
    EXPECT_EQ(f.state.League.PickInRound, 0);
    EXPECT_EQ(draft.Caption(), "Entry Draft - Round 2");
    EXPECT_EQ(draft.OverallLabel(), "5");
    EXPECT_EQ(draft.PickInRoundLabel(), "1");
    EXPECT_EQ(draft.PickTeam(), 3);  // round 2 follows the priority order
    EXPECT_EQ(f.Listed(4).Round, 0);
    ASSERT_EQ(draft.DraftPick(5, "Y"), PickOutcome::Made);
    EXPECT_EQ(f.Listed(5).Round, 1);
    EXPECT_EQ(f.Listed(5).OverallPick, 5);
    EXPECT_EQ(f.Listed(5).DraftedBy, "Dogs      ");
}

TEST(EntryDraftPick, NewPicksThatFindNoRoomAreReportedAtTheEnd) {
    testing::DraftLeague f(2);
    f.state.League.DraftRounds = 1;
    f.state.League.EntryDraftInProgress = core::kTrue16;
    std::string reason;
    ASSERT_TRUE(ReplaceDraftList(f.state.SwapDft, {"Ann Lee", "Bo Day"}, reason));
    // Bees hold their pick of this draft and 119 picks three years ahead: 120, the most a team
    // may hold. After their pick 119 are left, room for one new pick.
    core::PickTableRec bees;
    bees.Picks[1] = {0, 0, 1, 1, core::kTrue16};
    for (std::size_t e = 2; e <= 120; ++e) bees.Picks[e] = {3, 0, 0, 1, core::kTrue16};
    ASSERT_TRUE(core::WritePickTable(f.state, 1, bees));
    f.ui.SetAcceptUnexpectedOkBoxes(true);
    EntryDraft draft(f.state, f.ui);
    draft.Load();
    ASSERT_EQ(draft.DraftPick(1, "Ann Lee"), PickOutcome::Made);
    f.ui.ExpectMessage("were not added:\rBees: rounds 2, 3, 4, 5, 6, 7, 8, 9");

    EXPECT_EQ(draft.DraftPick(2, "Bo Day"), PickOutcome::DraftComplete);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[2].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(f.ui.MessageTexts()[3], "Draft Complete");
    const core::PickTableRec after = core::ReadPickTable(f.state, 1);
    EXPECT_EQ(core::PicksHeld(after), 120u);
    EXPECT_EQ(after.Picks[120].YearsAhead, 5);  // the one new pick, last in canonical order
    EXPECT_EQ(after.Picks[120].Round, 0);
    EXPECT_EQ(core::PicksHeld(core::ReadPickTable(f.state, 0)), 54u);
}

// However the draft ends, it takes Continue Entry Draft away and offers Begin Entry Draft again
// itself: no main window is here to set the menus after it.
TEST(EntryDraftPick, TheEndOfTheDraftTakesContinueEntryDraftAway) {
    struct Case {
        const char* name;
        std::function<void(PickTest&)> end;
    };
    const Case cases[] = {
        {"the last pick",
         [](PickTest& f) {
             f.state.League.DraftRounds = 1;
             EntryDraft draft(f.state, f.ui);
             draft.Load();
             const char* names[] = {"Ann Lee", "Bo Day", "Cy Fox", "Di Gay"};
             for (std::size_t n = 1; n <= 3; ++n)
                 ASSERT_EQ(draft.DraftPick(n, names[n - 1]), PickOutcome::Made);
             EXPECT_EQ(draft.DraftPick(4, names[3]), PickOutcome::DraftComplete);
         }},
        {"continued past the last pick",
         [](PickTest& f) {
             f.state.League.DraftRound = f.state.League.DraftRounds;
             EXPECT_TRUE(ContinueEndsDraft(f.state, f.ui));
         }},
    };
    for (const Case& c : cases) {
        PickTest f;
        f.ui.SetAcceptUnexpectedOkBoxes(true);
        core::ApplyLoadedMenus(f.state);  // as a league loaded with its draft in progress has them
        ASSERT_TRUE(f.state.Menus.Enabled("ConEntryDraft")) << c.name;
        ASSERT_FALSE(f.state.Menus.Enabled("EntryDraft")) << c.name;
        c.end(f);
        EXPECT_EQ(f.state.League.EntryDraftInProgress, core::kFalse16) << c.name;
        EXPECT_FALSE(f.state.Menus.Enabled("ConEntryDraft")) << c.name;
        EXPECT_TRUE(f.state.Menus.Enabled("EntryDraft")) << c.name;
        EXPECT_EQ(f.state.Menus.Caption("EntryDraft"), "Begin Entry Draft") << c.name;
    }
}

}  // namespace
}  // namespace tvk::personnel

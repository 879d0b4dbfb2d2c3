// The prospect window's logic: a name added into a free entry, a full list, an empty answer, a
// deletion, and the league's changed flag when the window closes.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "personnel/ProspectList.h"

namespace tvk::personnel {
namespace {

// Team 1 gets prospects in entries 0 and 2; entry 1 has no name but keeps its position, salary,
// age and contract, as a deleted entry would.
struct ProspectTest : testing::DraftLeague {
    ProspectTest() {
        core::loadteam(state, 1, 0);
        core::ProspectRec& kids = state.Prospects[0];
        kids.Name[0] = core::AsStored("Kid One", 22);
        kids.Name[2] = core::AsStored("Kid Three", 22);
        // Entry 1 was deleted: its name is free, its other fields stay.
        kids.Position[1] = core::kGoalie;
        kids.Salary[1] = 250;
        kids.Age[1] = 18;
        kids.Contract[1] = 3;
        EXPECT_TRUE(core::SaveTeam(state, 1, 0));
    }
    // Each entry as its condensed name and its slot, so both the order and the slot can be
    // compared.
    std::vector<std::string> Texts(const ProspectList& list) {
        std::vector<std::string> texts;
        for (const ProspectEntry& e : list.Entries())
            texts.push_back(core::Condense(e.text) + "@" + std::to_string(e.slot));
        return texts;
    }
};

// The window starts on team 0. The name is cut to 22 characters and goes into free slot 1, keeping
// that slot's other fields. Add sets the current team, and it marks only the window as changed;
// the league's flag is set when the window closes.
TEST(ProspectList, ANewNameGoesIntoTheFirstFreeEntryWhichKeepsItsFields) {
    ProspectTest f;
    ProspectList list(f.state, f.ui);
    list.Load();
    EXPECT_EQ(list.Team(), 0);
    list.ChooseTeam(1);
    EXPECT_EQ(f.Texts(list), (std::vector<std::string>{"Kid One@0", "Kid Three@2"}));
    f.ui.ExpectInput("Name of prospect", "Newcomer With A Very Long Name");

    list.Add();

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Add Prospect");
    EXPECT_EQ(f.Texts(list),
              (std::vector<std::string>{"Kid One@0", "Newcomer With A Very L@1", "Kid Three@2"}));
    const core::ProspectRec& kids = f.StoredProspects(1);
    EXPECT_EQ(kids.Name[1], "Newcomer With A Very L");
    EXPECT_EQ(kids.Position[1], core::kGoalie);
    EXPECT_EQ(kids.Salary[1], 250);
    EXPECT_EQ(kids.Age[1], 18);
    EXPECT_EQ(kids.Contract[1], 3);
    EXPECT_EQ(f.state.CurrentTeam, 1);
    EXPECT_TRUE(list.Changed());
    EXPECT_FALSE(f.state.LeagueChanged);
    list.Close();
    EXPECT_TRUE(f.state.LeagueChanged);
}

// After every name is filled in, ChooseTeam is called again so the window reads the full list. The
// "no room" box has no title and no icon, and Close leaves the league unchanged.
TEST(ProspectList, AFullListOrAnEmptyAnswerAddsNobody) {
    ProspectTest f;
    ProspectList list(f.state, f.ui);
    list.Load();
    list.ChooseTeam(1);
    f.ui.ExpectInput("Name of prospect", "");
    list.Add();
    EXPECT_EQ(list.Entries().size(), 2u);
    EXPECT_FALSE(list.Changed());

    core::loadteam(f.state, 1, 0);
    for (std::size_t k = 0; k < 100; ++k)
        f.state.Prospects[0].Name[k] = core::AsStored("Kid " + std::to_string(k), 22);
    ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
    list.ChooseTeam(1);
    f.ui.ExpectMessage("No room on prospect list");  // before any name is asked
    list.Add();
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "");
    EXPECT_EQ(f.ui.Boxes().back().icon, platform::MsgIcon::None);
    EXPECT_FALSE(list.Changed());
    list.Close();
    EXPECT_FALSE(f.state.LeagueChanged);
}

TEST(ProspectList, ADeletionFreesTheEntryWithoutAQuestion) {
    ProspectTest f;
    ProspectList list(f.state, f.ui);
    list.Load();
    list.ChooseTeam(1);
    // The index is the list position, so list entry 1 is slot 2; the slot's name becomes 22 NUL
    // characters and the current player becomes 2.
    list.Delete(1);  // Kid Three, entry 2
    EXPECT_TRUE(f.ui.Boxes().empty());
    EXPECT_EQ(f.Texts(list), (std::vector<std::string>{"Kid One@0"}));
    EXPECT_EQ(f.StoredProspects(1).Name[2], std::string(22, '\0'));
    EXPECT_EQ(f.state.CurrentPlayer, 2);
    EXPECT_TRUE(list.Changed());
}

}  // namespace
}  // namespace tvk::personnel

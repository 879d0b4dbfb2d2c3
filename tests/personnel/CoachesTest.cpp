// The coach windows' logic: the team's coach, the list and its boxes, creating, deleting, hiring
// and saving coaches.
#include <gtest/gtest.h>

#include "PersonnelLeague.h"
#include "core/CoachFile.h"
#include "personnel/Coaches.h"

namespace tvk::personnel {
namespace {

// The name is stored padded to 22 characters. The salary is stored as twice the dollars given; the
// list shows it halved.
core::CoachRec Coach(const char* name, int of, int df, int salaryDollars, int team) {
    core::CoachRec c;
    c.Name = core::AsStored(name, 22);
    c.Offensive = std::uint8_t(of);
    c.Defensive = std::uint8_t(df);
    c.Experience = 70;
    c.Leadership = 80;
    c.Salary = salaryDollars * 2;
    c.Team = std::uint8_t(team);
    return c;
}

// Coach 1 coaches Boston, 2 is free, 3 coaches Toronto, 4 names team 40, which the league lacks.
struct Staff : testing::PersonnelLeague {
    // The list is built before the constructor body writes the coaches, so it is filled only by
    // the UpdateCoaches call at the end.
    CoachList list{state, ui};
    Staff() {
        // The coaches are written to numbers 1 to 4. Team 0 is Boston, 1 is Toronto, 255 means no
        // team, and 40 is outside the league.
        const core::CoachRec coaches[] = {
            Coach("Al Boss", 70, 60, 250000, 0), Coach("Bea Free", 60, 69, 300000, 255),
            Coach("Cy Tor", 60, 70, 400000, 1), Coach("Di Lost", 90, 50, 150000, 40)};
        for (std::size_t i = 0; i < std::size(coaches); ++i)
            EXPECT_TRUE(core::WriteCoach(state, i + 1, coaches[i]));
        // Link copies the coach's number, name and stored salary into the team record: Boston gets
        // coach 1 and Toronto coach 3.
        Link(0, 1, coaches[0]);
        Link(1, 3, coaches[2]);
        list.UpdateCoaches();
    }
    void Link(int t, std::uint8_t n, const core::CoachRec& c) {
        state.Teams[t].CoachRecord = n;
        state.Teams[t].Coach.Name = c.Name;
        state.Teams[t].Coach.Salary = c.Salary;
    }
    // Entries are compared after Condense, so a plain name matches its padded text. A missing name
    // records a failure.
    void SelectCoach(const std::string& name) {
        for (std::size_t i = 0; i < list.Entries().size(); ++i)
            if (core::Condense(list.Entries()[i].text) == name) return list.Select(i);
        ADD_FAILURE() << name;
    }
};

TEST(ShowCoach, TheTeamsCoachWithItsOwnSalaryAndStyle) {
    Staff f;
    // 260001 halved to its whole part gives the 130000 shown.
    f.state.Teams[0].Coach.Salary = 260001;  // the team's copy counts, halved to its whole part
    const CoachCard card = ShowCoach(f.state);
    ASSERT_TRUE(card.shown);
    EXPECT_EQ(card.name, "Al Boss");
    // The ratings come in this order: offensive, defensive, experience, leadership.
    EXPECT_EQ(card.ratings, (std::array<std::string, 4>{"70", "60", "70", "80"}));
    EXPECT_EQ(card.salary, "130000");
    EXPECT_EQ(f.state.Teams[0].Coach.Style, 0);  // offensive: 70 against 60

    // Coach number 0 or 101 shows no card and leaves the team's style untouched.
    for (std::uint8_t number : {0, 101}) {
        f.state.Teams[0].CoachRecord = number;
        f.state.Teams[0].Coach.Style = 9;
        EXPECT_FALSE(ShowCoach(f.state).shown) << int(number);
        EXPECT_EQ(f.state.Teams[0].Coach.Style, 9);
    }
}

TEST(CoachList, ListsTheCoachesAndShowsTheSelectedOne) {
    Staff f;
    ASSERT_EQ(f.list.Entries().size(), 4u);
    EXPECT_EQ(f.list.Entries()[1].text, core::AsStored("Bea Free", 22));
    struct Case {
        const char* coach;
        const char* status;
        const char* salary;
    };
    // Boston's own coach shows the team's copy of the salary: 250000 halved gives 125000. A coach
    // without a Boston contract shows "asking" with his file salary halved: 600000 gives 300000,
    // and 300000 gives 150000. Each amount has a leading space.
    for (const Case& c : {Case{"Al Boss", "Salary with Boston:", " 125000"},
                          Case{"Bea Free", "Bea Free asking:", " 300000"},
                          Case{"Di Lost", "Di Lost asking:", " 150000"}}) {
        f.state.Teams[0].Coach.Salary = 250000;  // Boston pays its coach 125,000
        f.SelectCoach(c.coach);
        const std::optional<CoachDetails> shown = f.list.DisplayCoaches();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, c.status);
        EXPECT_EQ(shown->salary, c.salary);
    }
}

TEST(CoachList, TheListStopsAtCoach252) {
    Staff f;
    // Numbers 5 to 253 fill the file to 253 coaches, but the list stops at number 252.
    for (std::size_t n = 5; n <= 253; ++n)
        ASSERT_TRUE(core::WriteCoach(f.state, n, Coach("Many", 60, 60, 50000, 255)));
    f.list.UpdateCoaches();
    EXPECT_EQ(f.list.Entries().size(), 252u);
    EXPECT_EQ(f.list.Entries().back().number, 252u);
}

TEST(CoachList, CreatingACoachAsksUntilEachAnswerFits) {
    Staff f;
    // Each out-of-range answer is asked again. Defensive 100 and experience 49 are refused, as is
    // a salary of 10000001. The new coach takes the next number, 5, with no team (255) and the
    // salary stored doubled: 50000 becomes 100000.
    f.ui.ExpectInput("Name of New Coach", "Jo New");
    f.ui.ExpectInput("Offensive Rating (50-100)", "50");
    f.ui.ExpectInput("Defensive Rating (50-100)", "100");  // asked again
    f.ui.ExpectInput("Defensive Rating (50-100)", "99");
    f.ui.ExpectInput("Experience Rating (50-100)", "49");  // asked again
    f.ui.ExpectInput("Experience Rating (50-100)", "50");
    f.ui.ExpectInput("Leadership Rating (50-100)", "99");
    f.ui.ExpectInput("Salary (50000-10000000)", "10000001");  // asked again
    f.ui.ExpectInput("Salary (50000-10000000)", "50000");
    f.ui.ExpectMessage("Jo New added to coach file");
    f.list.Create();
    ASSERT_TRUE(f.ui.AllAnswered());
    const core::CoachRec made = core::ReadCoach(f.state, 5);
    EXPECT_EQ(made.Name, core::AsStored("Jo New", 22));
    EXPECT_EQ(made.Offensive, 50);
    EXPECT_EQ(made.Defensive, 99);
    EXPECT_EQ(made.Experience, 50);
    EXPECT_EQ(made.Leadership, 99);
    EXPECT_EQ(made.Salary, 100000);
    EXPECT_EQ(made.Team, 255);
    EXPECT_EQ(f.list.Entries().size(), 5u);
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_EQ(f.ui.Boxes().back().title, "Coach Added");
    f.SelectCoach("Jo New");
    EXPECT_EQ(f.list.DisplayCoaches()->salary, " 50000");  // shown halved again
}

TEST(CoachList, AnEmptyAnswerEndsTheCreationWithNothingWritten) {
    for (int answered = 0; answered < 6; ++answered) {
        Staff f;
        const char* answers[] = {"Jo New", "60", "60", "60", "60", "60000"};
        const char* prompts[] = {"Name",       "Offensive",  "Defensive",
                                 "Experience", "Leadership", "Salary"};
        for (int i = 0; i < answered; ++i) f.ui.ExpectInput(prompts[i], answers[i]);
        // Each of the six prompts is ended in turn: even stages give an empty answer, odd stages
        // give none. The file keeps its four coaches and the league stays unchanged.
        f.ui.ExpectInput(prompts[answered],
                         answered % 2 == 0 ? std::optional<std::string>("") : std::nullopt);
        f.list.Create();
        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(core::ReadAllCoaches(f.state).size(), 4u) << answered;
        EXPECT_FALSE(f.state.LeagueChanged);
    }
}

TEST(CoachList, DeletingACoachFreesTheTeamHeCoached) {
    Staff f;
    f.SelectCoach("Al Boss");
    f.ui.ExpectMessage("Delete " + core::AsStored("Al Boss", 22) + " from coach file?",
                       platform::MsgResult::Yes);
    f.list.Delete();
    ASSERT_TRUE(f.ui.AllAnswered());
    // The record is emptied in place, so the file still has four records and coach 3 keeps his
    // number.
    EXPECT_FALSE(core::HoldsCoach(core::ReadCoach(f.state, 1)));
    EXPECT_EQ(core::ReadAllCoaches(f.state).size(), 4u);  // later coaches keep their numbers
    const core::TeamRec& boston = f.state.Teams[0];
    // Boston's copy is reset: number 0, a name of 22 spaces, and a salary and style of 0. Toronto
    // keeps coach 3.
    EXPECT_EQ(boston.CoachRecord, 0);
    EXPECT_EQ(boston.Coach.Name, std::string(22, ' '));
    EXPECT_EQ(boston.Coach.Salary, 0);
    EXPECT_EQ(boston.Coach.Style, 0);
    EXPECT_EQ(f.list.Entries().size(), 3u);
    EXPECT_EQ(f.state.Teams[1].CoachRecord, 3);

    // No is no.
    f.SelectCoach("Cy Tor");
    // Answering No leaves coach 3 in the file.
    f.ui.ExpectMessage("Delete Cy Tor", platform::MsgResult::No);
    f.list.Delete();
    EXPECT_TRUE(core::HoldsCoach(core::ReadCoach(f.state, 3)));
}

TEST(CoachList, HiringFiresThePresentCoachFirst) {
    Staff f;
    f.SelectCoach("Bea Free");
    // Position 1 is Bea Free, already picked by name above.
    f.list.Select(1);
    f.ui.ExpectMessage("Hire Bea Free to Boston?", platform::MsgResult::Yes);
    f.list.HireCoach();
    ASSERT_TRUE(f.ui.AllAnswered());
    // The present coach is freed first (team 255), then the new one gets team 0. Boston copies his
    // number and his stored salary of 600000.
    EXPECT_EQ(core::ReadCoach(f.state, 1).Team, 255);
    EXPECT_EQ(core::ReadCoach(f.state, 2).Team, 0);
    const core::TeamRec& boston = f.state.Teams[0];
    EXPECT_EQ(boston.CoachRecord, 2);
    EXPECT_EQ(boston.Coach.Name, core::AsStored("Bea Free", 22));
    EXPECT_EQ(boston.Coach.Salary, 600000);
    // The firing and the hiring each add a line to the SwapTra file, and SwapHtr stays empty.
    EXPECT_EQ(f.Lines(f.state.SwapTra),
              (std::vector<std::string>{"Boston fire Head Coach Al Boss<BR><BR>",
                                        "Boston hire Head Coach Bea Free<BR><BR>"}));
    EXPECT_TRUE(f.Lines(f.state.SwapHtr).empty());
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_EQ(f.list.Selected(), 1u);  // the same list position
}

TEST(CoachList, AnEmployedCoachCannotBeHired) {
    // A coach of Toronto or of Boston itself is refused with a message, and Boston keeps coach 1
    // with no transaction written.
    for (const char* employed : {"Cy Tor", "Al Boss"}) {  // another team's, or Boston's own
        Staff f;
        f.SelectCoach(employed);
        f.ui.ExpectMessage("They have to fire him first!");
        f.list.HireCoach();
        ASSERT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(f.ui.Boxes().back().title, "Coach Already Employed");
        EXPECT_EQ(f.state.Teams[0].CoachRecord, 1);
        EXPECT_TRUE(f.Lines(f.state.SwapTra).empty());
    }
}

TEST(CoachList, ACoachOfATeamOutsideTheLeagueIsFree) {
    Staff f;
    // Boston's record 1 names Toronto now: it is not Boston's to free.
    core::CoachRec moved = core::ReadCoach(f.state, 1);
    // Coach 1's file record now names Toronto while Boston still points at him, so hiring leaves
    // that record as it is.
    moved.Team = 1;
    ASSERT_TRUE(core::WriteCoach(f.state, 1, moved));
    f.list.UpdateCoaches();
    f.SelectCoach("Di Lost");
    f.ui.ExpectMessage("Hire Di Lost to Boston?", platform::MsgResult::Yes);
    f.list.HireCoach();
    ASSERT_TRUE(f.ui.AllAnswered());
    // Di Lost, tied to team 40, counts as free and is hired.
    EXPECT_EQ(core::ReadCoach(f.state, 4).Team, 0);
    EXPECT_EQ(core::ReadCoach(f.state, 1).Team, 1);
    EXPECT_EQ(f.state.Teams[0].CoachRecord, 4);
}

TEST(CoachList, BoxesKeepTheirRangeAndSavingWritesEachCoachToHisNumber) {
    Staff f;
    // Coach 2 is emptied first, to check that saving leaves an empty record empty.
    ASSERT_TRUE(core::ClearCoach(f.state, 2));
    f.list.UpdateCoaches();
    f.SelectCoach("Cy Tor");
    struct Case {
        CoachBox box;
        const char* typed;
        const char* shown;
    };
    // The boxes clamp what is typed: offensive 150 becomes 99, defensive 10 becomes 50, experience
    // 75 stays, and salary 20000000 becomes 10000000.
    for (const Case& c :
         {Case{CoachBox::OF, "150", "99"}, Case{CoachBox::DF, "10", "50"},
          Case{CoachBox::EX, "75", "75"}, Case{CoachBox::SAL, "20000000", "10000000"}})
        EXPECT_EQ(f.list.BoxClicked(c.box, c.typed), c.shown) << c.typed;
    EXPECT_TRUE(f.list.Changed());

    // Answering No writes nothing and keeps the list marked as changed.
    f.ui.ExpectMessage("Save changes?", platform::MsgResult::No);
    f.list.SaveCoaches();
    EXPECT_EQ(core::ReadCoach(f.state, 3).Offensive, 60);  // nothing written yet
    EXPECT_TRUE(f.list.Changed());

    f.ui.ExpectMessage("Save changes?", platform::MsgResult::Yes);
    f.list.SaveCoaches();
    ASSERT_TRUE(f.ui.AllAnswered());
    const core::CoachRec saved = core::ReadCoach(f.state, 3);
    EXPECT_EQ(saved.Offensive, 99);
    EXPECT_EQ(saved.Defensive, 50);
    EXPECT_EQ(saved.Experience, 75);
    // The shown 10000000 is stored doubled, as 20000000.
    EXPECT_EQ(saved.Salary, 20000000);
    EXPECT_FALSE(core::HoldsCoach(core::ReadCoach(f.state, 2)));
    // Toronto's salary copy follows its coach's new value, while Boston's coach is untouched.
    EXPECT_EQ(f.state.Teams[1].Coach.Salary, 20000000);
    EXPECT_EQ(f.state.Teams[0].Coach.Name, core::AsStored("Al Boss", 22));
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_FALSE(f.list.Changed());

    // Without a box clicked nothing is asked.
    f.list.SaveCoaches();
    EXPECT_TRUE(f.ui.AllAnswered());
}

}  // namespace
}  // namespace tvk::personnel

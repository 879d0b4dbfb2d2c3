// The coaches page: team coaches with the halved salary rounded, free coaches with it rounded
// down, and the coaches listed nowhere.
#include <gtest/gtest.h>

#include "core/CoachFile.h"
#include "core/NameText.h"
#include "web/CoachesPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

core::CoachRec Coach(const char* name, int rating, int salary, int team) {
    core::CoachRec c;
    c.Name = core::AsStored(name, 22);
    c.Offensive = c.Defensive = c.Experience = c.Leadership = static_cast<std::uint8_t>(rating);
    c.Salary = salary;
    c.Team = static_cast<std::uint8_t>(team);
    return c;
}

TEST(CoachesPage, TeamCoachesThenFreeCoaches) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.SetTeam(2, "Montreal");  // no coach: no line
    core::CoachRec steady = Coach("Sam Steady", 0, 303, 0);
    steady.Offensive = 80;
    steady.Defensive = 75;
    steady.Experience = 60;
    steady.Leadership = 9;
    ASSERT_TRUE(core::WriteCoach(desk.state, 1, steady));
    ASSERT_TRUE(core::WriteCoach(desk.state, 2, Coach("Ann Able", 70, 303, 255)));
    ASSERT_TRUE(core::WriteCoach(desk.state, 3, Coach("Tom Taken", 50, 301, 1)));
    // Names a team that does not point to him: not free, so listed nowhere.
    ASSERT_TRUE(core::WriteCoach(desk.state, 4, Coach("Ray Stray", 60, 400, 5)));
    ASSERT_TRUE(core::WriteCoach(desk.state, 6, Coach("Kim Late", 40, 0, 255)));
    desk.state.Teams[0].CoachRecord = 1;
    desk.state.Teams[1].CoachRecord = 3;

    OutputCoaches(desk.context);

    // 303 halved is 151.5: 152 for a team's coach, 151 (rounded down) for a free one; 301 gives
    // 150 (the half to the even neighbour).
    EXPECT_EQ(desk.Body("Coaches.html"),
              (std::vector<std::string>{
                  "<PRE>",
                  "                                   OF  DF  EX  LD  SALARY",
                  "Sam Steady (Boston)                80  75  60  9     0,152",
                  "Tom Taken (Toronto)                50  50  50  50    0,150",
                  "Ann Able (Available)               70  70  70  70    0,151",
                  "Kim Late (Available)               40  40  40  40    0,000",
                  "</PRE><P>",
              }));
    EXPECT_EQ(desk.Page("Coaches.html")[0], "<HTML><TITLE>Metro Coaches</TITLE>");
}

}  // namespace
}  // namespace tvk::web

// The player vitals and injury pages: rows by jersey number with the pro averages, and the
// injury report's entries with their durations and injury names.
#include <gtest/gtest.h>

#include "core/records/InjuryTypeRec.h"
#include "core/records/RecordFile.h"
#include "web/PageDesk.h"
#include "web/PlayerPages.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

// One player's vitals in the order VitalsPlayer reads them; the brace lists in the test fill the
// fields by position, so name, position, number, age, height, weight, salary, contract, status and
// rookie must stay in this order.
struct Vitals {
    const char* name;
    int position, number, age, height, weight, salary, contract, status;
    bool rookie;
};

// Starts from MiniPlayer's record and overrides the vitals; every field but salary is narrowed to
// one byte, so each value must lie in 0 to 255.
core::PlayerRec VitalsPlayer(const Vitals& v) {
    core::PlayerRec p = MiniPlayer(v.name, v.position, v.number);
    p.Age = static_cast<std::uint8_t>(v.age);
    p.Height = static_cast<std::uint8_t>(v.height);
    p.Weight = static_cast<std::uint8_t>(v.weight);
    p.Salary = v.salary;
    p.Contract = static_cast<std::uint8_t>(v.contract);
    p.Status = static_cast<std::uint8_t>(v.status);
    p.Rookie = v.rookie ? core::kTrue16 : core::kFalse16;
    return p;
}

// Zed (status 200) and Amy (status 100) are the two averaged pros; Bob (status 0) is listed but
// kept out of the averages, and Cal's number 100 keeps him off the page. Rows sort by number, and
// the two number 12s keep their roster order. Toronto's only player has status 0, so its section
// ends with the dashes and no average line.
TEST(PlayerVitalsPage, RowsByNumberAndTheProAverages) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    tvk::testing::WriteRoster(
        desk.state.SwapRos, 0,
        {VitalsPlayer({"Zed Senior", 0, 12, 30, 70, 200, 1000000, 1, 200, false}),
         VitalsPlayer({"Amy Rookie", 1, 0, 21, 71, 181, 500001, 0, 100, true}),
         VitalsPlayer({"Bob Farm", 3, 12, 19, 75, 210, 50000, 3, 0, false}),
         VitalsPlayer({"Cal Big", 2, 100, 25, 72, 200, 900000, 2, 200, false})});
    tvk::testing::WriteRoster(desk.state.SwapRos, 1,
                              {VitalsPlayer({"Dan Farm", 4, 5, 22, 72, 190, 800, 2, 0, false})});

    // Writes PlayerVitals.html, which desk.Body and desk.Page then read back as lines.
    OutputPlayerVitals(desk.context);

    const std::string columns =
        "#                            POS  AGE  HEIGHT    WEIGHT     SALARY  CONTRACT";
    const std::string dashes(76, '-');
    // Averages of the two pros: age 25.5 -> 25, height 70.5 -> 71 inches, weight 190.5 -> 190,
    // salary 750,000.5 -> 750,000 (the half to the even neighbour). Number 100 is never listed.
    EXPECT_EQ(desk.Body("PlayerVitals.html"),
              (std::vector<std::string>{
                  "<H2><A NAME=\"Boston\">Boston</A></H2>",
                  "<PRE>",
                  columns,
                  "0  *Amy Rookie               LW    21  5 ft 11  181 lbs    500,001   0 years",
                  "12  Zed Senior                C    30  5 ft 10  200 lbs  1,000,000   1 year",
                  "12  Bob Farm                  D    19  6 ft 3   210 lbs     50,000   3 years",
                  dashes,
                  "PRO TEAM AVERAGE                   25  5 ft 11  190 lbs    750,000</PRE><P>",
                  "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
                  "<PRE>",
                  columns,
                  "5   Dan Farm                  G    22  6 ft 0   190 lbs      0,800   2 years",
                  dashes,
                  "</PRE><P>",
              }));
    // The title line lies outside the body, so it is checked on the whole page.
    EXPECT_EQ(desk.Page("PlayerVitals.html")[0], "<HTML><TITLE>Metro Player Vitals</TITLE>");
}

// Every absent player shares position 0 and number 10; only the status, suspension and injury type
// vary, and the test's entries follow from these.
core::PlayerRec Absent(const char* name, int status, int suspension, int injuryType = 0) {
    core::PlayerRec p = MiniPlayer(name, 0, 10);
    p.Status = static_cast<std::uint8_t>(status);
    p.Suspension = static_cast<std::uint8_t>(suspension);
    p.InjuryType = static_cast<std::uint8_t>(injuryType);
    return p;
}

// Going by the expected text, status 203 reads two to four weeks, 105 two to four months, and 107
// and 9 indefinitely; suspension 99 is holding out, 88 personal reasons, and 3 or 2 a count of
// games. Bo Both gets both an injury entry and a suspension entry, while Gu Fine, status 200 with
// no suspension, gets none. Toronto's lone suspension still leaves "No injuries to report", and
// Montreal, with no roster written, shows only that line.
TEST(InjuryPage, EntriesDurationsAndInjuryNames) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.SetTeam(2, "Montreal");
    // Injury type n reads record n of inj.dtf, with records numbered from 1: type 1 is Knee and
    // type 2 is Sprained ankle.
    const core::RecordFile types(desk.state.AppDir / "inj.dtf", core::InjuryTypeRec::kLength);
    core::InjuryTypeRec knee;
    knee.Name = core::AsStored("Knee", 30);
    knee.Class = 3;
    core::InjuryTypeRec ankle;
    ankle.Name = core::AsStored("Sprained ankle", 30);
    ankle.Class = 3;
    ASSERT_TRUE(types.Write(1, knee));
    ASSERT_TRUE(types.Write(2, ankle));
    tvk::testing::WriteRoster(
        desk.state.SwapRos, 0,
        {Absent("Al Hurt", 203, 0, 2), Absent("Bo Both", 105, 3), Absent("Cy Seven", 107, 0, 9),
         Absent("Di Nine", 9, 0, 1), Absent("Ed Out", 100, 99), Absent("Fa Away", 200, 88),
         Absent("Gu Fine", 200, 0)});
    tvk::testing::WriteRoster(desk.state.SwapRos, 1, {Absent("Ha Sus", 100, 2)});

    OutputInjuries(desk.context);

    // Classes 7 and 9 read as 6; a type past the file's end has no name; type 0 is "Injured".
    EXPECT_EQ(desk.Body("Injury.html"),
              (std::vector<std::string>{
                  "<H3><A NAME=\"Boston\">Boston</A></H3>",
                  "Al Hurt sidelined 2-4 weeks (Sprained ankle)<BR>"
                  "Bo Both sidelined 2-4 months (Injured)<BR>Bo Both suspended 3 games<BR>"
                  "Cy Seven sidelined indefinitely ()<BR>"
                  "Di Nine sidelined indefinitely (Knee)<BR>"
                  "Ed Out holding out<BR>Fa Away out with personal reasons<BR><BR><BR><BR>",
                  "<H3><A NAME=\"Toronto\">Toronto</A></H3>",
                  "Ha Sus suspended 2 games<BR>No injuries to report<BR>",
                  "<BR><BR><BR>",
                  "<H3><A NAME=\"Montreal\">Montreal</A></H3>",
                  "No injuries to report<BR>",
                  "<BR><BR><BR>",
              }));
    const std::vector<std::string> page = desk.Page("Injury.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Injury Report</TITLE><BODY>");
    // The fourth page line carries the as-of date, ahead of the first team's heading.
    EXPECT_EQ(page[3], "<P>(As of Sunday, Dec 13 2026)<BR><BR><BR><BR>");
    EXPECT_EQ(page.back(), "</BODY></HTML>");

    // With inj.dtf gone, type 2 finds no record and reads as "Injured", the same name that type 0
    // gets.
    std::filesystem::remove(desk.state.AppDir / "inj.dtf");
    OutputInjuries(desk.context);
    EXPECT_EQ(desk.Body("Injury.html")[1].substr(0, 38), "Al Hurt sidelined 2-4 weeks (Injured)<");
}

}  // namespace
}  // namespace tvk::web

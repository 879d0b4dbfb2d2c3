// The general managers page: fields as stored (never-written bytes as blanks), mail links with
// and without addresses, and the link to all of them.
#include <gtest/gtest.h>

#include "web/GMsPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// Montreal's name is padded with zero bytes and it is given no owner or instant-message ID, so its
// row expects 25 and 12 blanks. Toronto has no line in the address file, so it gets an empty
// mailto link.
TEST(GMsPage, EveryTeamsManagerAndOneLinkForAll) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.SetTeam(2, "Montreal", 0, 0, '\0');  // a name padded with zero bytes
    desk.state.Teams[0].Owner = core::AsStored("Bob Owner", 25);
    desk.state.Teams[0].IMID = core::AsStored("bob42", 12);
    desk.state.Teams[1].Owner = core::AsStored("Tom Owner", 25);
    // Each address line starts with a team index before the comma. Index 9 matches no team, so
    // that address appears nowhere on the page.
    tvk::testing::WriteFileBytes(desk.state.SwapEml,
                                 " 0 ,bob@example.org\r\n 2 ,mo@example.org\r\n 9 ,gone@x.org\r\n");

    OutputGMs(desk.context);
    const std::string blank12(12, ' '), blank25(25, ' ');
    // The all-GMs link joins the known addresses with commas in team order and skips teams that
    // have none.
    EXPECT_EQ(desk.Body("GMs.html", 4, 1),
              (std::vector<std::string>{
                  "<PRE>TEAM            GENERAL MANAGER           INSTANT MSG ID   EMAIL",
                  "Boston          Bob Owner                 bob42            "
                  "<A HREF=\"mailto:bob@example.org\">bob@example.org</A>",
                  "Toronto         Tom Owner                 " + blank12 +
                      "     <A HREF=\"mailto:\"></A>",
                  "Montreal        " + blank25 + " " + blank12 +
                      "     <A HREF=\"mailto:mo@example.org\">mo@example.org</A>",
                  "<BR><BR><A HREF=\"mailto:bob@example.org,mo@example.org\">Email All GMs</A>",
                  "</PRE></HTML>",
              }));
    EXPECT_EQ(desk.Page("GMs.html").back(), "</HTML>");
}

TEST(GMsPage, WithoutAnyAddress) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    OutputGMs(desk.context);
    const std::vector<std::string> body = desk.Body("GMs.html");
    // With one team and no address file, the body keeps its four lines and the shared link is an
    // empty mailto.
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[2], "<BR><BR><A HREF=\"mailto:\">Email All GMs</A>");
}

}  // namespace
}  // namespace tvk::web

// GMs.html.
#include "web/GMsPage.h"

#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"
#include "web/TeamEmails.h"

namespace tvk::web {

void OutputGMs(PageContext& context) {
    const core::LeagueState& state = context.state;
    Page page(context, Row(PageId::GMs));
    // Addresses are indexed by team number.
    const team::TeamEmails emails = PageEmails(context);
    page.Line("<PRE>TEAM            GENERAL MANAGER           INSTANT MSG ID   EMAIL");
    std::string all;
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        const core::TeamRec& team = state.Teams[static_cast<std::size_t>(t)];
        const std::string& address = emails[static_cast<std::size_t>(t)];
        // The fields are padded to 16, 26 and 17 characters to sit under the heading and escaped
        // as one string. The mail link is added after the escaping.
        page.Line(core::HtmlText(platform::AlignLeft(StoredText(team.Name), 16) +
                                 platform::AlignLeft(StoredText(team.Owner), 26) +
                                 platform::AlignLeft(StoredText(team.IMID), 17)) +
                  MailLink(address, address));
        // Only non-empty addresses are joined, with commas between them, so addresses A, empty and
        // B give "A,B".
        if (!address.empty()) all += (all.empty() ? "" : ",") + address;
    }
    page.Line("<BR><BR>" + MailLink(all, "Email All GMs"));
    // The page closes its own PRE and HTML here.
    page.Line("</PRE></HTML>");
    (void)page.Write(context);
}

}  // namespace tvk::web

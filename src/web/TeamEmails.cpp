// Reading the e-mail list for a page.
#include "web/TeamEmails.h"

namespace tvk::web {

team::TeamEmails PageEmails(PageContext& context) {
    const core::LeagueState& state = context.state;
    if (auto emails = team::ReadEmailList(state.SwapEml, state.League.NumTeams)) return *emails;
    context.Report(state.SwapEml.string() +
                   ": the e-mail list cannot be read, so the pages show no addresses");
    return team::TeamEmails(state.League.NumTeams);
}

}  // namespace tvk::web

// The owners' e-mail addresses as the rosters and general managers pages read them.
#pragma once

#include "team/EmailList.h"
#include "web/PageContext.h"

namespace tvk::web {

// One address per league team from the e-mail list working copy; every address empty when the
// list is missing, and also when it cannot be read (reported to the run).
team::TeamEmails PageEmails(PageContext& context);

}  // namespace tvk::web

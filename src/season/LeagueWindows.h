// The windows that making a new league or importing one opens on its way, modal: the program hands
// them in (app/ builds them; tests answer for them).
#pragma once

namespace tvk::season {

class LeagueWindows {
public:
    virtual ~LeagueWindows() = default;

    // The league alignment window (its own closing steps included).
    virtual void ShowAlignment() = 0;
    // The league options window.
    virtual void ShowOptions() = 0;
    // The import options window: sets KeepOwnRatings when the user accepts a choice.
    virtual void ShowImportOptions() = 0;
};

}  // namespace tvk::season

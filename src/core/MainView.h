// What the main window shows besides its menus: caption, league and conference labels, the chosen
// division and team of each conference, and the file name its dialog offers. Logic sets the fields
// and calls Changed(); the window renders them (the lists themselves come from League and Teams).
#pragma once

#include <array>
#include <functional>
#include <string>

namespace tvk::core {

struct MainView {
    std::string Caption;                  // UTF-8 (a path or a fixed text)
    std::string Label3 = "League Name";   // league name, as stored in the league record
    std::string Label1 = "Conference 1";  // conference names, as stored
    std::string Label2 = "Conference 2";
    // Selected row of lstDivs(c) and of lstTeams(c); -1 = none.
    std::array<int, 2> DivIndex{-1, -1};
    std::array<int, 2> TeamIndex{-1, -1};
    // The file name chosen last in the main window's file dialog (File|Load, Save As).
    std::string DialogFileName;

    std::function<void()> Observer;
    void Changed() const {
        if (Observer) Observer();
    }
};

}  // namespace tvk::core

// What the game roster window needs of the higher subsystems, handed to it by the program: the
// player-database match window that adds a player to the team in roster slot 0.
#pragma once

#include <string>

class QWidget;

namespace tvk::team::ui {

class RosterServices {
public:
    virtual ~RosterServices() = default;

    // Shows the match window modally over `parent`, its heading reading `heading`. When it
    // returns, slot 0 holds at most one new player, in its first empty place, and the player
    // database and the transaction logs are already updated.
    virtual void AddPlayer(QWidget* parent, const std::string& heading) = 0;
};

}  // namespace tvk::team::ui

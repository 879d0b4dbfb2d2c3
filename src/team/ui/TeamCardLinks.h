// The windows the team card opens, which the program provides: the lines and game roster windows
// on roster slot 0 (where the card holds the team), and the coach window of CurrentTeam. Each is
// shown modally over `parent`.
#pragma once

class QWidget;

namespace tvk::team::ui {

class TeamCardLinks {
public:
    virtual ~TeamCardLinks() = default;
    virtual void ShowLines(QWidget* parent) = 0;
    virtual void ShowRoster(QWidget* parent) = 0;
    virtual void ShowCoach(QWidget* parent) = 0;
};

// Links that open nothing, for a program without those windows.
class NoTeamCardLinks : public TeamCardLinks {
public:
    void ShowLines(QWidget*) override {}
    void ShowRoster(QWidget*) override {}
    void ShowCoach(QWidget*) override {}
};

}  // namespace tvk::team::ui

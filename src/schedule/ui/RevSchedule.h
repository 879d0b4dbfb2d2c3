// The schedule review window "Review Schedule": the scheduled games between two chosen teams, six
// at a time, with the scores of the games played; a longer result scrolls.
#pragma once

#include <QDialog>
#include <array>

#include "schedule/ScheduleReview.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace tvk::core {
struct LeagueState;
}

namespace tvk::schedule {

class RevSchedule : public QDialog {
    Q_OBJECT
public:
    // Modal: the caller runs exec(). Reads the schedule working copy of `state`.
    explicit RevSchedule(const core::LeagueState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowGames();
    void ScrollTo(int first);
    void Show(const ReviewPage& page);
    void TeamPicked();

    ScheduleReview review_;
    std::array<QListWidget*, 2> lstTeam_{};
    std::array<QLabel*, kReviewLines> gameLabel_{};
    QPushButton* cmdSchedule_ = nullptr;
    QPushButton* cmdMore_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QScrollBar* vsGames_ = nullptr;  // shown when the two teams play more than six games
};

}  // namespace tvk::schedule

// The schedule maker window "Create Schedule": the match-up counts, games per team and game-day
// settings of a schedule making run, the minimum games per team, and the button that runs it.
#pragma once

#include <QDialog>
#include <array>

#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleTables.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QGridLayout;

namespace tvk::schedule {

class Schedule : public QDialog {
    Q_OBJECT
public:
    // Modeless: the caller shows it. It closes itself (and is deleted) after a complete run.
    Schedule(const MakerContext& ctx, QWidget* parent = nullptr);

    // The minimum games per team from the match-up counts; resets Total GP/Team to it.
    void CalcMinGames();

    int LastTeamIndex() const { return lastTeamIndex_; }

private:
    // One number setting: a locked box showing the negated value of a vertical bar.
    struct Setting {
        QLineEdit* box = nullptr;
        QScrollBar* bar = nullptr;
    };
    Setting AddSetting(QGridLayout* grid, int row, const QString& label, const QString& tooltip,
                       const QString& boxName, const QString& barName, int step);
    static void SetRange(const Setting& s, int low, int high, int value);
    static void ReverseSteps(QScrollBar* bar, int action);
    void BuildWindow();
    void LoadSettings();
    void MakeScheduleClicked();
    void ExhibitionClicked(bool checked);
    int Number(const Setting& s) const;

    MakerContext ctx_;
    ScheduleTables tables_;  // the run's working tables
    int lastTeamIndex_ = 0;
    bool loading_ = true;

    Setting vsDiv_, vsConf_, vsLg_, gpTeam_, gpDay_, variance_, totalGp_, homeGp_;
    QCheckBox* chkExhibition_ = nullptr;
    QPushButton* cmdNewSchedule_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace tvk::schedule

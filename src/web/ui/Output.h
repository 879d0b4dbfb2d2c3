// The page output window "Output HTML Pages": sixteen page boxes, set as the league's switches
// are when it opens, and the buttons that write the checked pages or close it.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/LeagueState.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "web/PageDrivers.h"

class QCheckBox;
class QPushButton;

namespace tvk::web {

class Output : public QDialog {
    Q_OBJECT
public:
    // Modeless: the caller shows it. `version` is the generator comment's text. The window closes
    // itself (and is deleted) after a run or on Exit; it never writes the switches.
    Output(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
           std::string version, QWidget* parent = nullptr);

    // The boxes as they stand.
    PageChecks Checks() const;

private:
    void BuildWindow();
    void OutputClicked();

    core::LeagueState& state_;
    platform::Ui& ui_;
    const platform::Clock& clock_;
    std::string version_;
    std::array<QCheckBox*, kPageSwitches + 1> check_{};
    QPushButton* cmdOutput_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace tvk::web

// The Options window: the league options on six tabs, the lines folder and the pages' header and
// footer files. Control arrays are named by name and index: Check0..Check16, cmdHeader20, chkSim9,
// Slider4, optPointSystem3, Option40..Option42 for Option4(0..2), Text15 for Text1(5).
#pragma once

#include <QDialog>
#include <array>

#include "core/LeagueOptions.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tvk::core::ui {

class Options : public QDialog {
    Q_OBJECT

public:
    // Modal: the caller runs exec(). Reads (or creates) LinesDirectory.txt as it opens.
    Options(LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

    // The window holds changes not yet stored (from the moment it opens until they are stored).
    bool OptionsChanged() const { return optionsChanged_; }

protected:
    // The close box (and Escape): "Keep Changes?" while the window holds changes.
    void reject() override;

private:
    QWidget* BuildGeneral();
    QWidget* BuildOutput();
    QWidget* BuildPlayoffs();
    QWidget* BuildFiles();
    QWidget* BuildSimulator();
    QWidget* BuildTransactions();
    void Show(const OptionsForm& form);
    OptionsForm Form() const;
    void PageClicked(int page);
    void PointSystemChosen(int system);
    void DraftRoundsChanged();
    void EditPageFile(int number, bool header);
    void MarkChanged() { optionsChanged_ = true; }
    // SaveOptions with its message on failure; true when stored.
    bool Store();
    void Exit();

    LeagueState& state_;
    platform::Ui& ui_;
    OptionsForm opened_;  // the hidden folder fields travel through unchanged
    bool optionsChanged_ = false;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* txtYear_ = nullptr;
    std::array<QCheckBox*, kPageBoxes> check_{};
    std::array<QPushButton*, kPageBoxes + 1> header_{};  // the last one is the box scores'
    std::array<QPushButton*, kPageBoxes + 1> footer_{};
    QCheckBox* checkAuto_ = nullptr;
    QRadioButton* treeByConference_ = nullptr;
    QCheckBox* check3_ = nullptr;
    std::array<QRadioButton*, kPlayoffSizes> option4_{};
    QLineEdit* linesFolder_ = nullptr;
    std::array<QCheckBox*, kSimSwitches> chkSim_{};
    std::array<QSlider*, kLevels> slider_{};
    std::array<QRadioButton*, kPointSystems> optPointSystem_{};
    QLineEdit* txtDraftRounds_ = nullptr;
    QCheckBox* chkLottery_ = nullptr;
    QLineEdit* txtUnresAge_ = nullptr;
    QLineEdit* txtMinGP_ = nullptr;
    QLineEdit* txtAgeExempt_ = nullptr;
    QLineEdit* txt2Way_ = nullptr;
    QLineEdit* txtDeadline_ = nullptr;
};

}  // namespace tvk::core::ui

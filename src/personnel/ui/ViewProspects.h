// The prospect window "Prospects": a team chosen in the drop-down list, its prospects listed, and
// the buttons that add, delete and activate one (through the match window). The logic is
// personnel::ProspectList.
#pragma once

#include <QDialog>
#include <optional>

#include "core/LeagueState.h"
#include "personnel/ProspectList.h"
#include "platform/Ui.h"

class QComboBox;
class QListWidget;

namespace tvk::personnel::ui {

class ViewProspects : public QDialog {
    Q_OBJECT
public:
    // Loads the first team's prospects. Modal: the opener runs exec().
    ViewProspects(core::LeagueState& state, platform::Ui& ui, QWidget* parent = nullptr);

    void done(int result) override;

    const ProspectList& Logic() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderList();
    std::optional<std::size_t> SelectedRow() const;
    void Add();
    void Delete();
    void Activate();

    core::LeagueState& state_;
    platform::Ui& ui_;
    ProspectList list_;
    QComboBox* cboTeam_ = nullptr;
    QListWidget* lstPlayers_ = nullptr;
};

}  // namespace tvk::personnel::ui

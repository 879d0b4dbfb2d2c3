// The TeamPassword window ("Save Team"): the masked password of a lines-file export.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "team/LinesExport.h"

class QLineEdit;

namespace tvk::team::ui {

class TeamPassword : public QDialog, public PasswordPrompt {
    Q_OBJECT

public:
    explicit TeamPassword(QWidget* parent = nullptr);

    // Shows the window modally with an empty box. The typed password (league text) for Ok;
    // nullopt for Cancel and for the close box. The window keeps nothing afterwards.
    std::optional<std::string> AskPassword() override;

    // Whether the last showing ended otherwise than with Ok.
    bool CancelSelected() const { return cancelSelected_; }

private:
    QLineEdit* box_ = nullptr;
    bool cancelSelected_ = true;
};

}  // namespace tvk::team::ui

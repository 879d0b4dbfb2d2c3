// A label that answers the mouse: the button pressed on it, a left click and a double click.
#pragma once

#include <QLabel>

namespace tvk::team::ui {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void pressed(Qt::MouseButton button);
    // A left button released over the label.
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace tvk::team::ui

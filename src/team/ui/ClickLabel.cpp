// A label that answers the mouse.
#include "team/ui/ClickLabel.h"

#include <QMouseEvent>

namespace tvk::team::ui {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Any button is reported. Accepting the event keeps it from reaching the parent widget.
    emit pressed(event->button());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The click is reported only when the left button is released inside the label, so dragging
    // off the label cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    event->accept();
}

}  // namespace tvk::team::ui

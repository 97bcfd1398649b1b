/*
 * Makes a plain label focusable and turns both a left release inside it and an activating key
 * press into one signal.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace Pavo::Internal::about {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        // Not passing the key on keeps Return from also reaching the dialog, where it would press
        // the default button.
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace Pavo::Internal::about

#pragma once

#include "WindowLayout.h"

#include <QFont>
#include <QString>

class QWidget;

namespace Pavo::Internal {

class ScreenService;

namespace window {

// A font of the window's design by the name the design gives it ("Arial",
// "MS Sans Serif"), through the font substitution table.
QFont designFont(const QString& name, double points, bool bold);
QFont arialBold();        // Arial 8.25 bold
QFont sansSerif();        // MS Sans Serif 8.25
QFont sansSerifBold(double points);

// Names a new child and puts it at its design place.
template <class W>
W* placed(W* widget, const DesignPlace& place, const ScreenService& screen)
{
    widget->setObjectName(QString::fromLatin1(place.name));
    widget->setGeometry(toPixels(place.rect, screen));
    return widget;
}

// The text a caption member writes: a button's or check box's text, a
// label's, a frame's title. False when the widget shows no caption.
bool setCaption(QWidget& widget, const QString& text);
QString caption(const QWidget& widget);

} // namespace window
} // namespace Pavo::Internal

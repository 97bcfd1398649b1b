/*
 * Makes the window's fonts, and writes or reads the caption of a widget whatever its kind.
 * setCaption and caption try the same three kinds, buttons, labels and group boxes, so a text
 * written by one can be read back by the other.
 */
#include "WindowWidgets.h"

#include "../../platform/FontSubstitutes.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace Pavo::Internal::window {

QFont designFont(const QString& name, double points, bool bold)
{
    // When the lookup gives an empty family, the name itself is used, without surrounding blanks.
    const QString family = substituteFamily(name);
    QFont font(family.isEmpty() ? name.trimmed() : family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont arialBold() { return designFont(QStringLiteral("Arial"), 8.25, true); }
QFont sansSerif() { return designFont(QStringLiteral("MS Sans Serif"), 8.25, false); }
QFont sansSerifBold(double points) { return designFont(QStringLiteral("MS Sans Serif"), points, true); }

bool setCaption(QWidget& widget, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
        return true;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        frame->setTitle(text);
        return true;
    }
    return false;
}

QString caption(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    // A widget of another kind reads as an empty string, just like an empty caption; only
    // setCaption's result tells the two apart.
    return {};
}

} // namespace Pavo::Internal::window

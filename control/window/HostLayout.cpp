/*
 * Tells from the kind of parent whether it sets a widget's geometry, searching nested layouts
 * depth first.
 */
#include "HostLayout.h"

#include <QLayout>
#include <QMainWindow>
#include <QSplitter>
#include <QWidget>

namespace Pavo::Internal::window {

namespace {

bool holds(const QLayout& layout, const QWidget& widget)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (!item)
            continue;
        if (item->widget() == &widget)
            return true;
        if (const QLayout* inner = item->layout(); inner && holds(*inner, widget))
            return true;
    }
    return false;
}

} // namespace

bool laidOutByParent(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    // A window can have a parent too, but is not placed by it.
    if (!parent || control.isWindow())
        return false;
    // Asked before the general layout test: a main window's own layout also holds its toolbars and
    // docks, and only the central widget counts here.
    if (const auto* main = qobject_cast<const QMainWindow*>(parent))
        return main->centralWidget() == &control;
    if (qobject_cast<const QSplitter*>(parent))
        return true;
    const QLayout* layout = parent->layout();
    return layout && holds(*layout, control);
}

} // namespace Pavo::Internal::window

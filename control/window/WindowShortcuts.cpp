#include "WindowShortcuts.h"

#include <QKeyEvent>
#include <QWidget>

namespace Pavo::Internal::window {

WindowShortcuts::WindowShortcuts(QObject* parent) : QObject(parent) {}

void WindowShortcuts::add(QKeySequence::StandardKey key, std::function<void()> action)
{
    shortcuts_.emplace_back(key, std::move(action));
}

void WindowShortcuts::watch(QWidget& window)
{
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

const std::function<void()>* WindowShortcuts::actionFor(const QKeyEvent& key) const
{
    for (const auto& [sequence, action] : shortcuts_) {
        if (key.matches(sequence))
            return &action;
    }
    return nullptr;
}

bool WindowShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const std::function<void()>* action = actionFor(*static_cast<QKeyEvent*>(event));
    if (!action)
        return QObject::eventFilter(watched, event);
    // Claimed before Qt looks for shortcuts, so that the key arrives as a
    // key press, here, ahead of the focused widget's own use of it.
    event->accept();
    if (!override)
        (*action)();
    return true;
}

} // namespace Pavo::Internal::window

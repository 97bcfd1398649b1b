#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace Pavo::Internal::window {

// The preview's own shortcuts (Ctrl+P, Ctrl+F), taken while the keyboard
// focus is anywhere in the preview window, before any shortcut of the
// host's: a host's "Print" action on Ctrl+P in its main window would make a
// Qt shortcut of ours ambiguous, and then neither would fire. Outside the
// preview the host's actions keep their keys.
class WindowShortcuts final : public QObject {
    Q_OBJECT
public:
    explicit WindowShortcuts(QObject* parent);

    void add(QKeySequence::StandardKey key, std::function<void()> action);
    // Watches the keys of `window` and of every widget in it now.
    void watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::function<void()>* actionFor(const QKeyEvent& key) const;

    std::vector<std::pair<QKeySequence::StandardKey, std::function<void()>>> shortcuts_;
};

} // namespace Pavo::Internal::window

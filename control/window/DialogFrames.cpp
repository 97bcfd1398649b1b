#include "DialogFrames.h"

#include "GuardedHandler.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace Pavo::Internal::window {

namespace {

// The first control of `frame` that the Tab key reaches, in its order.
QWidget* firstControl(QWidget* frame)
{
    for (QWidget* w = frame->nextInFocusChain(); w && w != frame; w = w->nextInFocusChain()) {
        if (frame->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(frame))
            return w;
    }
    return nullptr;
}

} // namespace

DialogFrames::DialogFrames(MessageService& messages, QObject* parent) : QObject(parent), messages_(messages) {}

void DialogFrames::add(QWidget* frame, std::function<void()> confirm, std::function<void()> cancel)
{
    frames_.push_back(Frame{frame, std::move(confirm), std::move(cancel)});
    frame->installEventFilter(this);
}

void DialogFrames::opened(const Frame& frame)
{
    for (const Frame& other : frames_) {
        if (other.widget != frame.widget && !other.widget->isHidden())
            guarded(messages_, other.cancel);
    }
    // After the others are cancelled: a cancelled frame hands the focus back
    // to the page.
    if (QWidget* first = firstControl(frame.widget))
        first->setFocus(Qt::OtherFocusReason);
}

bool DialogFrames::eventFilter(QObject* watched, QEvent* event)
{
    const auto frame = std::find_if(frames_.begin(), frames_.end(),
                                    [watched](const Frame& f) { return f.widget == watched; });
    if (frame == frames_.end())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
        // The frames' own opening code may show them more than once.
        if (!frame->widget->isHidden())
            opened(*frame);
    } else if (event->type() == QEvent::KeyPress && !frame->widget->isHidden()) {
        // Keys the frame's focused control left unused arrive here.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            guarded(messages_, frame->cancel);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded(messages_, frame->confirm);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Pavo::Internal::window

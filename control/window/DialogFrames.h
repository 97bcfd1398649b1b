#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace Pavo::Internal {

class MessageService;

namespace window {

// The dialog frames laid over the preview (search, print settings, margins,
// zoom options) behave as one set of dialogs: one is open at a time, so
// that opening one cancels any other; an opened frame takes the keyboard
// focus on its first control; Esc in it cancels it and Enter confirms it,
// as its Cancel and OK buttons do. A control of the frame that uses a key
// itself (an open list's Enter and Esc) keeps it.
class DialogFrames final : public QObject {
    Q_OBJECT
public:
    // Failures of the frames' actions are shown through `messages`.
    DialogFrames(MessageService& messages, QObject* parent);

    // `frame` is borrowed and outlives the set; `confirm` and `cancel` are
    // what its OK and Cancel buttons do.
    void add(QWidget* frame, std::function<void()> confirm, std::function<void()> cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        QWidget* widget;
        std::function<void()> confirm;
        std::function<void()> cancel;
    };

    void opened(const Frame& frame);

    MessageService& messages_;
    std::vector<Frame> frames_;
};

} // namespace window
} // namespace Pavo::Internal

/*
 * Joins the preview window's widgets to the navigation controller in both directions. Clicks, list
 * choices, keys and wheel turns become controller calls, mostly run through guarded with the
 * message service; the controller's signals then bring the lists, the search frame and the
 * progress display into line with its state. Keys and wheel turns arrive through one event filter,
 * which also decides whether the widget still gets the event. The view state is changed through
 * the controller and only read here.
 */
#include "WindowNavigation.h"

#include "GuardedHandler.h"
#include "PageChooser.h"
#include "PageView.h"
#include "ZoomImage.h"

#include "../recording/JobState.h"
#include "../viewer/ViewState.h"
#include "../viewer/ViewerKeys.h"

#include "../../platform/ScreenService.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <limits>
#include <optional>

namespace Pavo::Internal::window {

namespace {

// Keys without a viewer meaning give an empty result, which lets viewerKey leave them to the
// widget that has the focus.
std::optional<ViewerKey> viewerKeyOf(int key)
{
    switch (key) {
    case Qt::Key_PageUp: return ViewerKey::PageUp;
    case Qt::Key_PageDown: return ViewerKey::PageDown;
    case Qt::Key_End: return ViewerKey::End;
    case Qt::Key_Home: return ViewerKey::Home;
    case Qt::Key_Left: return ViewerKey::Left;
    case Qt::Key_Up: return ViewerKey::Up;
    case Qt::Key_Right: return ViewerKey::Right;
    case Qt::Key_Down: return ViewerKey::Down;
    case Qt::Key_F3: return ViewerKey::F3;
    case Qt::Key_F5: return ViewerKey::F5;
    case Qt::Key_F6: return ViewerKey::F6;
    case Qt::Key_F7: return ViewerKey::F7;
    case Qt::Key_F8: return ViewerKey::F8;
    default: return std::nullopt;
    }
}

} // namespace

// The controller is handed drawing_ by name, so drawing_ has to be a member that is constructed
// before it. The repaint callback captures the page view's pointer alone and needs nothing of this
// object while it is still being built.
WindowNavigation::WindowNavigation(const NavigationWidgets& widgets, const WindowContext& context, ViewState& view,
                                   PageSourceDrawing::ShowPage showPage, QObject* parent)
    : QObject(parent), widgets_(widgets), context_(context),
      drawing_(context.page, context.view, context.geometry, std::move(showPage),
               [pageView = widgets.pageView] { pageView->update(); }),
      controller_(view, context.job, context.geometry, context.files, drawing_, context.messages),
      wheel_(NavigationController::kHorizontalSmallStep, NavigationController::kVerticalSmallStep,
             context.screen.twipsPerPixelY())
{
    connectWidgets();
    followController();
    for (QObject* keys : {static_cast<QObject*>(widgets_.pageView), static_cast<QObject*>(widgets_.horizontal),
                          static_cast<QObject*>(widgets_.vertical), static_cast<QObject*>(widgets_.zoomList)})
        keys->installEventFilter(this);
    // The desk is filtered for the wheel beside the page; a viewer key reaching it counts as
    // coming from the page canvas, the fallback origin in viewerKey.
    widgets_.desk->installEventFilter(this);
}

void WindowNavigation::pressToolbarButton(ToolbarButton button)
{
    using Button = NavigationController::PageButton;
    guarded(context_.messages, [&] {
        switch (button) {
        case ToolbarButton::Close: controller_.close(); break;
        case ToolbarButton::First: controller_.pressPageButton(Button::First); break;
        case ToolbarButton::Previous: controller_.pressPageButton(Button::Previous); break;
        case ToolbarButton::Next: controller_.pressPageButton(Button::Next); break;
        case ToolbarButton::Last: controller_.pressPageButton(Button::Last); break;
        case ToolbarButton::Search: controller_.openSearch(); break;
        case ToolbarButton::ContinueSearch: controller_.continueSearch(); break;
        // Print moves no page, so the press has no effect on the controller.
        case ToolbarButton::Print: break;
        }
    });
}

void WindowNavigation::connectWidgets()
{
    MessageService& messages = context_.messages;
    // The list hands over an index counted from 0, not a shown page number; followController
    // converts the other way.
    connect(widgets_.pageList, &PageChooser::pageChosen, this,
            [this, &messages](int index) { guarded(messages, [&] { controller_.selectPage(index); }); });
    connect(widgets_.pageList, &PageChooser::pageRefused, this, [&messages] { messages.beep(); });
    // activated fires for a user's choice only. When followController sets the list's index after
    // a zoom change, selectZoom is therefore not called a second time.
    connect(widgets_.zoomList, &QComboBox::activated, this,
            [this, &messages](int step) { guarded(messages, [&] { controller_.selectZoom(step); }); });
    connect(widgets_.zoomIn, &ZoomImage::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.zoomIn(); }); });
    connect(widgets_.zoomOut, &ZoomImage::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.zoomOut(); }); });

    // textChanged also fires when the program clears the box, so the clearing done in
    // followController empties the controller's search text as well.
    connect(widgets_.searchText, &QLineEdit::textChanged, this,
            [this](const QString& text) { controller_.setSearchText(text); });
    connect(widgets_.searchButton, &QPushButton::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.search(); }); });
    connect(widgets_.cancelSearch, &QPushButton::clicked, this, [this] { controller_.cancelSearch(); });
}

void WindowNavigation::followController()
{
    NavigationController* c = &controller_;
    // The signal carries the job's own page number, the list wants a position: with a first page
    // number of 5, page 7 is index 2.
    connect(c, &NavigationController::pageChanged, this,
            [this](int page) { widgets_.pageList->setCurrentIndex(page - context_.job.firstPageNumber); });
    connect(c, &NavigationController::zoomChanged, this, [this](int step) { widgets_.zoomList->setCurrentIndex(step); });
    connect(c, &NavigationController::pageFocusRequested, this, [this] { widgets_.pageView->setFocus(); });
    connect(c, &NavigationController::searchFrameShown, this, [this](bool shown) {
        widgets_.searchFrame->setVisible(shown);
        if (shown) {
            widgets_.searchFrame->raise();
            // A search text box that gets the focus starts empty.
            widgets_.searchText->clear();
            // The focus comes last, since a widget cannot take it while its frame is hidden.
            widgets_.searchText->setFocus();
        }
    });
    connect(c, &NavigationController::searchTextCleared, this, [this] { widgets_.searchText->clear(); });
    // The range is set before the value, so that a longer or shorter earlier run cannot limit the
    // new start. Both widgets are raised because they would otherwise lie beneath siblings that
    // overlap them.
    connect(c, &NavigationController::centeringStarted, this, [this](int pages) {
        widgets_.progress->setRange(0, pages);
        widgets_.progress->setValue(0);
        widgets_.progress->show();
        widgets_.progress->raise();
        widgets_.indicator->setText(context_.centeringNotice);
        widgets_.indicator->show();
        widgets_.indicator->raise();
    });
    connect(c, &NavigationController::centeringProgress, this, [this](int value) { widgets_.progress->setValue(value); });
    connect(c, &NavigationController::centeringFinished, this, [this] {
        widgets_.progress->hide();
        widgets_.indicator->hide();
    });
}

bool WindowNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == widgets_.pageView || watched == widgets_.desk)) {
        // The turn is consumed even when it changes nothing, for instance at the last zoom step,
        // so no parent or scroll area acts on it too.
        wheelTurned(*static_cast<QWheelEvent*>(event));
        event->accept();
        return true;
    }
    // The key cast in viewerKey holds only for press and release events, so everything else has to
    // leave here.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // A true result ends the event; otherwise the base class answers and the widget handles the
    // key as usual.
    return viewerKey(watched, event) || QObject::eventFilter(watched, event);
}

bool WindowNavigation::viewerKey(QObject* watched, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<ViewerKey> viewer = viewerKeyOf(key->key());
    // Shift, Ctrl and Alt combinations stay with the widget. The keypad modifier is not tested, so
    // the keypad's arrows and paging keys work as the viewer's keys.
    if (!viewer || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const KeyOrigin origin = watched == widgets_.vertical     ? KeyOrigin::VerticalScrollBar
                             : watched == widgets_.horizontal ? KeyOrigin::HorizontalScrollBar
                             : watched == widgets_.zoomList   ? KeyOrigin::ZoomList
                                                              : KeyOrigin::PageCanvas;
    // Press and release both come through here, and keyActs picks which of them triggers the
    // action for this origin; acting on both would run one keystroke twice.
    const KeyPhase phase = event->type() == QEvent::KeyPress ? KeyPhase::Down : KeyPhase::Up;
    if (keyActs(origin, phase, *viewer))
        guarded(context_.messages, [&] { controller_.handleKey(*viewer); });
    // The page canvas and the scroll bars have no use of their own for these
    // keys: the viewer's action is the only one.
    return origin != KeyOrigin::ZoomList || keyTakenFromWidget(origin, *viewer);
}

void WindowNavigation::wheelTurned(const QWheelEvent& event)
{
    // wheel_ is a member that takes part in every turn, and its result can hold zoom steps and
    // scroll distances; a zero part is skipped below.
    const WheelTurn turn =
        wheel_.turn(event.angleDelta(), event.pixelDelta(), event.modifiers(), QApplication::wheelScrollLines());
    guarded(context_.messages, [&] {
        if (turn.zoomSteps != 0) {
            // One drawing for the whole turn, however many notches it holds.
            const int step = std::clamp(controller_.zoomStep() + turn.zoomSteps, 0, kLastZoomStep);
            if (step != controller_.zoomStep())
                controller_.selectZoom(step);
        }
        // This is a reference to the live scroll state, not a copy, so the distances are added to
        // the values as they stand after any zoom change above.
        const ScrollState& scroll = context_.view.scroll;
        if (turn.horizontalTwips != 0)
            controller_.setHorizontalScroll(scroll.horizontalValue + turn.horizontalTwips);
        if (turn.verticalTwips != 0)
            controller_.setVerticalScroll(scroll.verticalValue + turn.verticalTwips);
    });
}

} // namespace Pavo::Internal::window

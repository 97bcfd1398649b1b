#include "WindowNavigation.h"

#include "GuardedHandler.h"
#include "PageSource.h"
#include "PageView.h"
#include "PreviewWindow.h"
#include "WindowTexts.h"
#include "ZoomImage.h"

#include "../recording/JobState.h"
#include "../recording/PageGeometry.h"
#include "../viewer/SearchHighlight.h"
#include "../viewer/ViewState.h"
#include "../viewer/ViewerKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <optional>

namespace Pavo::Internal::window {

namespace {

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

template <class W>
W* named(QWidget& window, const char* name)
{
    return window.findChild<W*>(QString::fromLatin1(name));
}

} // namespace

std::optional<PageLayout> WindowNavigation::Drawing::drawCurrentPage()
{
    return window_.redrawPage();
}

PageLayout WindowNavigation::Drawing::measure(RecordRange range)
{
    return context_.page.measure(range);
}

void WindowNavigation::Drawing::drawHighlight(const SearchHighlight& highlight)
{
    context_.page.setHighlight(PageHighlight{highlight.record, std::string(highlight.prefix), highlight.text});
    window_.pageView().update();
}

float WindowNavigation::Drawing::drawnY(const PrintItemRecord& record) const
{
    return drawnTextY(record, static_cast<float>(context_.view.zoom), context_.geometry.pageNumberLineY);
}

WindowNavigation::WindowNavigation(PreviewWindow& window, const WindowContext& context, ViewState& view)
    : QObject(&window), window_(window), context_(context), drawing_(window, context),
      controller_(view, context.job, context.geometry, context.files, drawing_, context.messages),
      pageList_(named<QComboBox>(window, "cboPage")), zoomList_(named<QComboBox>(window, "cboZoom")),
      horizontal_(named<QScrollBar>(window, "HScroll")), vertical_(named<QScrollBar>(window, "VScroll")),
      searchFrame_(named<QWidget>(window, "fraSearch")), searchText_(named<QLineEdit>(window, "txtSearch")),
      progress_(named<QProgressBar>(window, "Prg1")), indicator_(named<QPushButton>(window, "cmdShowDaf"))
{
    connectWidgets();
    followController();
    for (QObject* keys : {static_cast<QObject*>(&window.pageView()), static_cast<QObject*>(horizontal_),
                          static_cast<QObject*>(vertical_), static_cast<QObject*>(zoomList_),
                          static_cast<QObject*>(searchText_)})
        keys->installEventFilter(this);
}

void WindowNavigation::connectWidgets()
{
    MessageService& messages = context_.messages;
    using Button = NavigationController::PageButton;
    connect(&window_, &PreviewWindow::buttonClicked, this, [this, &messages](int index) {
        guarded(messages, [&] {
            switch (static_cast<ToolbarButton>(index)) {
            case ToolbarButton::Close: controller_.close(); break;
            case ToolbarButton::First: controller_.pressPageButton(Button::First); break;
            case ToolbarButton::Previous: controller_.pressPageButton(Button::Previous); break;
            case ToolbarButton::Next: controller_.pressPageButton(Button::Next); break;
            case ToolbarButton::Last: controller_.pressPageButton(Button::Last); break;
            case ToolbarButton::Search: controller_.openSearch(); break;
            case ToolbarButton::ContinueSearch: controller_.continueSearch(); break;
            case ToolbarButton::Print: break;
            }
        });
    });
    connect(pageList_, &QComboBox::activated, this,
            [this, &messages](int index) { guarded(messages, [&] { controller_.selectPage(index); }); });
    connect(zoomList_, &QComboBox::activated, this,
            [this, &messages](int step) { guarded(messages, [&] { controller_.selectZoom(step); }); });
    connect(named<ZoomImage>(window_, "Image1"), &ZoomImage::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.zoomIn(); }); });
    connect(named<ZoomImage>(window_, "Image2"), &ZoomImage::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.zoomOut(); }); });

    connect(searchText_, &QLineEdit::textChanged, this, [this](const QString& text) { controller_.setSearchText(text); });
    connect(searchText_, &QLineEdit::returnPressed, this,
            [this, &messages] { guarded(messages, [&] { controller_.search(); }); });
    connect(named<QPushButton>(window_, "cmdSearch"), &QPushButton::clicked, this,
            [this, &messages] { guarded(messages, [&] { controller_.search(); }); });
    connect(named<QPushButton>(window_, "cmdCancelSearch"), &QPushButton::clicked, this,
            [this] { controller_.cancelSearch(); });
}

void WindowNavigation::followController()
{
    NavigationController* c = &controller_;
    connect(c, &NavigationController::pageChanged, this,
            [this](int page) { pageList_->setCurrentIndex(page - context_.job.firstPageNumber); });
    connect(c, &NavigationController::zoomChanged, this, [this](int step) { zoomList_->setCurrentIndex(step); });
    connect(c, &NavigationController::scrollChanged, &window_, &PreviewWindow::showScrollPositions);
    connect(c, &NavigationController::pageFocusRequested, this, [this] { window_.pageView().setFocus(); });
    connect(c, &NavigationController::searchFrameShown, this, [this](bool shown) {
        searchFrame_->setVisible(shown);
        if (shown) {
            searchFrame_->raise();
            // A search text box that gets the focus starts empty.
            searchText_->clear();
            searchText_->setFocus();
        }
    });
    connect(c, &NavigationController::searchTextCleared, this, [this] { searchText_->clear(); });
    connect(c, &NavigationController::centeringStarted, this, [this](int pages) {
        progress_->setRange(0, pages);
        progress_->setValue(0);
        progress_->show();
        progress_->raise();
        indicator_->setText(context_.centringNotice);
        indicator_->show();
        indicator_->raise();
    });
    connect(c, &NavigationController::centeringProgress, this, [this](int value) { progress_->setValue(value); });
    connect(c, &NavigationController::centeringFinished, this, [this] {
        progress_->hide();
        indicator_->hide();
    });
}

bool WindowNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == searchText_) {
        // Esc in the search text box acts as Cancel.
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
            controller_.cancelSearch();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    return viewerKey(watched, event) || QObject::eventFilter(watched, event);
}

bool WindowNavigation::viewerKey(QObject* watched, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    const std::optional<ViewerKey> viewer = viewerKeyOf(key->key());
    if (!viewer || (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const KeyOrigin origin = watched == vertical_     ? KeyOrigin::VerticalScrollBar
                             : watched == horizontal_ ? KeyOrigin::HorizontalScrollBar
                             : watched == zoomList_   ? KeyOrigin::ZoomList
                                                      : KeyOrigin::PageCanvas;
    const KeyPhase phase = event->type() == QEvent::KeyPress ? KeyPhase::Down : KeyPhase::Up;
    if (keyActs(origin, phase, *viewer))
        guarded(context_.messages, [&] { controller_.handleKey(*viewer); });
    // The page canvas and the scroll bars have no use of their own for these
    // keys: the viewer's action is the only one.
    return origin != KeyOrigin::ZoomList || keyTakenFromWidget(origin, *viewer);
}

} // namespace Pavo::Internal::window

#pragma once

#include "PageSourceDrawing.h"
#include "PageWheel.h"
#include "WindowContext.h"
#include "WindowTexts.h"

#include "../viewer/NavigationController.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace Pavo::Internal::window {

class PageChooser;
class PageView;
class ZoomImage;

// The window's widgets the navigation works and follows, handed over by the
// window that built them, which owns them and outlives the navigation.
struct NavigationWidgets {
    PageView* pageView;
    // The part of the preview area round the page, where the wheel scrolls too.
    QWidget* desk;
    PageChooser* pageList;
    QComboBox* zoomList;
    ZoomImage* zoomIn;
    ZoomImage* zoomOut;
    QScrollBar* horizontal;
    QScrollBar* vertical;
    QWidget* searchFrame;
    QLineEdit* searchText;
    QPushButton* searchButton;
    QPushButton* cancelSearch;
    QProgressBar* progress;
    QPushButton* indicator;
};

// The preview window's navigation: the page buttons, the page and zoom
// lists, the zoom images, the scroll bars, the keys, the search frame, and
// centering from More Options with its progress bar, all forwarded to the
// navigation controller; the window's widgets follow what it announces.
class WindowNavigation final : public QObject {
    Q_OBJECT
public:
    // `view` is the context's view, which the controller writes; the
    // controller draws the current page through `showPage` (the window's
    // page canvas) and the context's page source.
    WindowNavigation(const NavigationWidgets& widgets, const WindowContext& context, ViewState& view,
                     PageSourceDrawing::ShowPage showPage, QObject* parent);

    NavigationController& controller() { return controller_; }

    // A toolbar button was clicked; Print is the print settings dialog's.
    void pressToolbarButton(ToolbarButton button);

protected:
    // The keys of the page canvas, the scroll bars and the zoom list; the
    // wheel over the page and the desk round it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectWidgets();
    void followController();
    bool viewerKey(QObject* watched, QEvent* event);
    void wheelTurned(const QWheelEvent& event);

    NavigationWidgets widgets_;
    WindowContext context_;
    PageSourceDrawing drawing_;
    NavigationController controller_;
    PageWheel wheel_;
};

} // namespace Pavo::Internal::window

#pragma once

#include "WindowContext.h"

#include "../viewer/NavigationController.h"
#include "../viewer/PageDrawing.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

namespace Pavo::Internal::window {

class PageView;
class PreviewWindow;

// The preview window's navigation: the page buttons, the page and zoom
// lists, the zoom images, the scroll bars, the keys, the search frame, and
// centering from More Options with its progress bar, all forwarded to the
// navigation controller; the window's widgets follow what it announces.
class WindowNavigation final : public QObject {
    Q_OBJECT
public:
    // The window's widgets are found by their inventory names; the window
    // owns this and outlives it.
    // `view` is the context's view, which the controller writes.
    WindowNavigation(PreviewWindow& window, const WindowContext& context, ViewState& view);

    NavigationController& controller() { return controller_; }

protected:
    // The keys of the page canvas, the scroll bars, the zoom list and the
    // search text box.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controller draws through the window's page source.
    class Drawing final : public PageDrawing {
    public:
        Drawing(PreviewWindow& window, const WindowContext& context) : window_(window), context_(context) {}
        std::optional<PageLayout> drawCurrentPage() override;
        PageLayout measure(RecordRange range) override;
        void drawHighlight(const SearchHighlight& highlight) override;
        float drawnY(const PrintItemRecord& record) const override;

    private:
        PreviewWindow& window_;
        WindowContext context_;
    };

    void connectWidgets();
    void followController();
    bool viewerKey(QObject* watched, QEvent* event);

    PreviewWindow& window_;
    WindowContext context_;
    Drawing drawing_;
    NavigationController controller_;

    QComboBox* pageList_;
    QComboBox* zoomList_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QWidget* searchFrame_;
    QLineEdit* searchText_;
    QProgressBar* progress_;
    QPushButton* indicator_;
};

} // namespace Pavo::Internal::window

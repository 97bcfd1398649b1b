#pragma once

#include "PageSource.h"
#include "PrinterFrame.h"
#include "WindowContext.h"
#include "WindowLayout.h"
#include "WindowTexts.h"

#include "../viewer/PageAt100.h"

namespace Pavo::Internal {
class NavigationController;
}

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace Pavo::Internal {

struct FormattingIndicator;
struct PageList;

namespace window {

class MarginsFrame;
class PageChooser;
class PageDesk;
class PageView;
class WindowNavigation;
class ZoomImage;
class ZoomOptionsFrame;

// The preview window: the control's own surface with every child of its
// inventory as a widget named as the inventory names it (toolbar buttons
// "cmd_0" to "cmd_7", the visible page canvas "p1_0"), placed at its twip
// position at the screen's twips per pixel.
//
// The window holds what the user sees; the job's state stays in the
// control's components, which the context lends it.
class PreviewWindow final : public QWidget {
    Q_OBJECT
public:
    // The window owns the page source the context names; its navigation
    // controller writes `view` (the context's view); the print settings
    // dialog gets `printerLinks`.
    PreviewWindow(const WindowContext& context, ViewState& view, PrinterFrameLinks printerLinks,
                  std::unique_ptr<PageSource> pageSource, QWidget* control);
    ~PreviewWindow() override;

    // The preview area a job start lays out, twips: as wide as the screen,
    // the screen's height less 1430 twips high; in a host's layout as wide
    // as the control and as high as it is below the toolbar strip.
    Viewport previewArea() const;
    // The control was resized: when its parent lays it out, the window is
    // laid out again in the control's new size (toolbar, preview area,
    // scroll bars, dialogs centred) and the scroll maxima follow, keeping
    // the page, the zoom and the scroll positions; a control that sizes
    // itself to the screen keeps its layout.
    void followControlSize();
    // The screen the window was designed for (9600 x 7200 twips), and the
    // least it is usable at: the strip at its design width, an inch of page.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The window's steps of a job start: the toolbar scaled to the screen
    // (always from its design places, so that a later start does not scale
    // again), the window sized to the screen, the part colours, every text
    // but the toolbar captions back at its default, the dialogs centred and
    // loaded, the scroll bars hidden (the controller set their ranges),
    // "100%" chosen, and the formatting indicator shown.
    void startJob();

    // The steps of a job's end: the scroll bars shown; the page list filled
    // and its first entry chosen, from when on pages are drawn.
    void showScrollBars();
    void showPageList(const PageList& pages);
    void showIndicator(const FormattingIndicator& indicator);
    // The indicator at the job's end: its count of `pages` pages.
    void showFinalIndicator(const FormattingIndicator& indicator, int pages);

    // Lays the current page out again and draws it (the navigation's
    // drawing; everyone else asks the navigation to redraw).
    std::optional<PageLayout> redrawPage();
    // The one place the scroll bars take their ranges, page steps and
    // positions (twips; a bar holds at most 16 bits).
    void showScrollPositions(int horizontal, int vertical, int horizontalMax, int verticalMax);

    // The control's background (BackColor), and with it the preview area's
    // and the page canvas's.
    void setControlBackground(int32_t colour);
    int32_t controlBackground() const { return controlBackground_; }
    // Colours every part from the definitions record's PartColours.
    void applyPartColours();
    // The "Change Backcolor" list: shown centred at top 1000 with entry 0 chosen.
    void showColourTargets();
    // Picks a colour for `part` in the platform's colour picker, applies
    // and stores it; a cancelled picker changes nothing.
    void pickPartColour(ColourPart part);

    // The toolbar child at `index` of the scaling order, where it stands now.
    TwipRect toolbarPlace(std::size_t index) const { return toolbarPlaces_[index]; }

    QToolButton& button(int index) const { return *buttons_[static_cast<std::size_t>(index)]; }
    QToolButton& button(ToolbarButton which) const { return button(static_cast<int>(which)); }
    PageView& pageView() const { return *pageView_; }
    // The print settings dialog, fraPrinter.
    PrinterFrame& printerFrame() const { return *printerFrame_; }
    // Paging, zoom, scrolling, keys, search and centering.
    NavigationController& navigation() const;

signals:
    // A toolbar button was clicked (0 Close ... 7 Continue Search); the
    // navigation, search and print run take these.
    void buttonClicked(int index);

private:
    void buildToolbar();
    void buildPreviewArea();
    void buildOverlays();
    void buildFrames(PrinterFrameLinks printerLinks);
    // Esc and Enter in the dialog frames, one frame open at a time, and the
    // window's shortcuts.
    void connectFrameKeys();
    // Where the window is laid out now: the screen, or the size the host's
    // layout gave the control.
    WindowArea currentArea() const;
    void layOutIn(const WindowArea& area);
    void placeToolbar(double r);
    void placeColourTargets();
    void restoreTexts();
    void moreOptionChosen(int index);
    void colourTargetChosen(int index);
    void paintPart(ColourPart part, int32_t colour);

    std::unique_ptr<PageSource> ownedSource_;
    WindowContext context_;
    QWidget* control_;

    QWidget* toolbar_ = nullptr;
    std::array<QToolButton*, 8> buttons_{};
    QComboBox* zoomList_ = nullptr;
    QComboBox* moreOptions_ = nullptr;
    PageChooser* pageList_ = nullptr;
    ZoomImage* zoomIn_ = nullptr;
    ZoomImage* zoomOut_ = nullptr;
    std::array<QWidget*, 13> toolbarChildren_{};
    std::array<TwipRect, 13> toolbarPlaces_{};

    QWidget* previewArea_ = nullptr;
    // Clips the page to the area above the horizontal bar and draws the
    // page's edge and shadow round it.
    PageDesk* pageDesk_ = nullptr;
    PageView* pageView_ = nullptr;
    QScrollBar* verticalScroll_ = nullptr;
    QScrollBar* horizontalScroll_ = nullptr;

    QPushButton* indicator_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* colourTargets_ = nullptr;
    MarginsFrame* marginsFrame_ = nullptr;
    ZoomOptionsFrame* zoomOptionsFrame_ = nullptr;
    QWidget* searchFrame_ = nullptr;
    QLineEdit* searchText_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* cancelSearch_ = nullptr;
    PrinterFrame* printerFrame_ = nullptr;

    WindowNavigation* navigation_ = nullptr;

    // The area the window was laid out in last.
    WindowArea area_;
    int32_t controlBackground_ = 0xE0E0E0;
    // The colour picker opens on the colour last chosen in it.
    int32_t lastPicked_ = 0xFFFFFF;
    // A page is drawn once the job has ended.
    bool pageShown_ = false;
};

} // namespace window
} // namespace Pavo::Internal

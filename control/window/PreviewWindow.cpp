/*
 * Builds the preview window out of Qt widgets, lays it out in twips, and connects it to the
 * navigation controller that pages, zooms, scrolls and searches. Toolbar clicks leave as one
 * indexed signal, which the navigation and the print settings dialog both receive. Drawing runs
 * the other way: the navigation calls back into redrawPage, which yields nothing until
 * showPageList has marked the job's pages as ready. Layout starts from the design places and the
 * area of the screen or the control, kept in area_ so that an unchanged size is skipped. A job
 * begins with startJob, which clears that mark, and ends with showPageList, which sets it.
 */
#include "PreviewWindow.h"

#include "CaptionButton.h"
#include "DialogFrames.h"
#include "GuardedHandler.h"
#include "HostLayout.h"
#include "MarginsFrame.h"
#include "PageChooser.h"
#include "PageCountTexts.h"
#include "PageDesk.h"
#include "PageSource.h"
#include "PageView.h"
#include "PrinterFrame.h"
#include "WindowColours.h"
#include "WindowTexts.h"
#include "WindowNavigation.h"
#include "WindowShortcuts.h"
#include "WindowWidgets.h"
#include "ZoomImage.h"
#include "ZoomOptionsFrame.h"

#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PageFlowState.h"
#include "../viewer/NavigationController.h"
#include "../viewer/ViewState.h"
#include "../viewer/ZoomSteps.h"

#include "../../platform/ColourPicker.h"
#include "../../platform/Colour.h"
#include "../../platform/ScreenService.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

// The window's pictures live in a static library: their resource is pulled
// in by name, from outside any namespace.
static void loadWindowIcons()
{
    Q_INIT_RESOURCE(WindowIcons);
}

namespace Pavo::Internal::window {

namespace {

// Colours are packed with red in the lowest byte, then green, then blue. So 0xC0FFFF is a pale
// yellow, 0x0000FF is pure red and 0xFF0000 is pure blue, the reverse of the usual RRGGBB reading.
constexpr int32_t kToolbarBackground = 0xC0FFFF;     // 255, 255, 192
constexpr int32_t kIndicatorBackground = 0x00FFFF;   // 255, 255, 0
constexpr int32_t kCancelPrintingBackground = 0x0000FF;
constexpr int32_t kSearchFrameBackground = 0xC0FFFF;
constexpr int32_t kPrinterFrameBackground = 0x80FFFF;
constexpr int32_t kFrameCaptionBlue = 0xFF0000;
constexpr int32_t kSearchButtonGreen = 0x80FF80;
constexpr int32_t kCancelButtonRed = 0x8080FF;
constexpr double kColourTargetsTop = 1000;

// Pictures of the toolbar buttons 0 to 5 and of the two zoom images.
constexpr std::array<const char*, 6> kButtonIcons{"close", "print", "first", "previous", "next", "last"};

// Looks the picture up in the compiled-in resource, so loadWindowIcons has to run before the first
// call; the constructor sees to that.
QIcon pictureOf(const char* name)
{
    return QIcon(QStringLiteral(":/pavo/window/icons/%1.svg").arg(QLatin1String(name)));
}

// Scroll bars hold 16-bit ranges.
int scrollRange(int32_t twips)
{
    // A negative range becomes 0 and anything above 32767 is cut to it: 40000 twips gives 32767,
    // while 12000 passes unchanged.
    return std::clamp(twips, 0, static_cast<int32_t>(std::numeric_limits<int16_t>::max()));
}

// The new widget belongs to its Qt parent, so the returned pointer must not be deleted by hand.
// The object name matters because captions and frame parts are later found through findChild by
// name.
template <class W>
W* namedChild(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Plain text format keeps Qt from reading a caption that contains markup characters as rich text.
QLabel* plainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// The order of the build calls counts. Siblings made later stack above earlier ones, so overlays
// and frames lie over the preview area and the toolbar. Colouring the background needs the page
// view and the desk, and the navigation needs the widgets gathered here. Handlers installed by the
// build methods call navigation(), so nothing may trigger them, such as a changed scroll value,
// until navigation_ is set.
PreviewWindow::PreviewWindow(const WindowContext& context, ViewState& view, PrinterFrameLinks printerLinks,
                             std::unique_ptr<PageSource> pageSource, QWidget* control)
    : QWidget(control), ownedSource_(std::move(pageSource)), context_(context), control_(control)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    loadWindowIcons();
    buildPreviewArea();
    buildToolbar();
    buildOverlays();
    buildFrames(std::move(printerLinks));
    setControlBackground(controlBackground_);
    const NavigationWidgets widgets{.pageView = pageView_,
                                    .desk = pageDesk_,
                                    .pageList = pageList_,
                                    .zoomList = zoomList_,
                                    .zoomIn = zoomIn_,
                                    .zoomOut = zoomOut_,
                                    .horizontal = horizontalScroll_,
                                    .vertical = verticalScroll_,
                                    .searchFrame = searchFrame_,
                                    .searchText = searchText_,
                                    .searchButton = searchButton_,
                                    .cancelSearch = cancelSearch_,
                                    .progress = progress_,
                                    .indicator = indicator_};
    // The callback closes the drawing loop: a redraw asked of the navigation controller comes back
    // to redrawPage here, which returns the layout of the page it drew, or nothing when there is
    // no page yet.
    navigation_ = new WindowNavigation(widgets, context_, view, [this] { return redrawPage(); }, this);
    // Qt runs slots in the order they were connected. The print dialog's handler was connected in
    // buildFrames, so a click on Print reaches the dialog first and pressToolbarButton second.
    connect(this, &PreviewWindow::buttonClicked, navigation_,
            [this](int index) { navigation_->pressToolbarButton(static_cast<ToolbarButton>(index)); });
    connectFrameKeys();
    connect(&navigation(), &NavigationController::scrollChanged, this, &PreviewWindow::showScrollPositions);
}

// Runs after buildFrames, since the frame pointers are handed over here. Each frame is registered
// with two actions, one that accepts it and one that gives it up; for the search frame these are
// starting and cancelling the search.
void PreviewWindow::connectFrameKeys()
{
    auto* frames = new DialogFrames(context_.messages, this);
    frames->add(searchFrame_, [this] { navigation().search(); }, [this] { navigation().cancelSearch(); });
    frames->add(printerFrame_, [this] { printerFrame_->confirm(); }, [this] { printerFrame_->abandon(); });
    frames->add(marginsFrame_, [this] { marginsFrame_->confirm(); }, [this] { marginsFrame_->abandon(); });
    frames->add(
        zoomOptionsFrame_, [this] { zoomOptionsFrame_->confirm(); }, [this] { zoomOptionsFrame_->abandon(); });
    // The keys people expect of a document window, besides the viewer's own:
    // they act as the toolbar's Print and Search buttons.
    auto* shortcuts = new WindowShortcuts(this);
    // Going through click() rather than emitting buttonClicked makes the shortcut obey the
    // button's state: Qt ignores click() on a disabled button.
    shortcuts->add(QKeySequence::Print, [this] { button(ToolbarButton::Print).click(); });
    shortcuts->add(QKeySequence::Find, [this] { button(ToolbarButton::Search).click(); });
    shortcuts->watch(*this);
}

// The controller belongs to navigation_, which must exist before this is called; there is no null
// check, so the constructor may use it only after creating navigation_.
NavigationController& PreviewWindow::navigation() const
{
    return navigation_->controller();
}

// Members are destroyed before the QWidget base deletes the child widgets. The owned page source
// is therefore already gone when the children's destructors run, and those must not touch it.
PreviewWindow::~PreviewWindow() = default;

// Fills toolbarChildren_ in the order of kToolbarPlaces: 0 to 7 are the buttons, 8 to 10 the zoom,
// options and page lists, 11 and 12 the zoom images. placeToolbar pairs the two arrays by index,
// so a child added or moved in one must be added or moved in the other.
void PreviewWindow::buildToolbar()
{
    const ScreenService& screen = context_.screen;
    toolbar_ = namedChild<QWidget>(this, "Picture1");
    paintBackground(*toolbar_, kToolbarBackground);
    paintText(*toolbar_, kBlack);
    toolbar_->setFont(arialBold());

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = placed(new CaptionButton(toolbar_), kToolbarPlaces[i], screen);
        b->setText(QString::fromLatin1(kButtonCaptions[i]));
        b->setFont(i == 0 ? arialBold() : sansSerif());
        b->setAutoRaise(false);
        b->setAutoFillBackground(true);
        // Buttons 0 to 5 have an entry in kButtonIcons and show the picture above the text; 6 and
        // 7, the two search buttons, show text alone.
        if (i < kButtonIcons.size()) {
            b->setIcon(pictureOf(kButtonIcons[i]));
            b->setIconSize(QSize(20, 20));
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        } else {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        // The index is captured by value, because the handler runs long after the loop has ended.
        // It is also the ToolbarButton code that receivers cast back to.
        connect(b, &QToolButton::clicked, this, [this, i] { emit buttonClicked(static_cast<int>(i)); });
        buttons_[i] = b;
        toolbarChildren_[i] = b;
    }
    buttons_[0]->setToolTip(QStringLiteral("Close Print Preview Control"));

    // Entries are added in step order, so an entry's index is its zoom step; startJob relies on
    // this when it selects kZoom100Step.
    zoomList_ = placed(new QComboBox(toolbar_), kToolbarPlaces[8], screen);
    for (int step = 0; step < kZoomSteps; ++step)
        zoomList_->addItem(QStringLiteral("%1%").arg(zoomPercentOfStep(step)));
    moreOptions_ = placed(new QComboBox(toolbar_), kToolbarPlaces[9], screen);
    for (const char* entry : kMoreOptionsEntries)
        moreOptions_->addItem(QString::fromLatin1(entry));
    pageList_ = placed(new PageChooser(toolbar_), kToolbarPlaces[10], screen);
    for (QComboBox* list : {zoomList_, moreOptions_, static_cast<QComboBox*>(pageList_)})
        list->setFont(sansSerif());
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so resetting the
    // list in startJob does not open a frame or centre a page. It also fires when the same entry
    // is chosen again, which lets a command be repeated.
    connect(moreOptions_, &QComboBox::activated, this,
            [this](int index) { guarded(context_.messages, [&] { moreOptionChosen(index); }); });

    zoomIn_ = placed(new ZoomImage(toolbar_), kToolbarPlaces[11], screen);
    zoomOut_ = placed(new ZoomImage(toolbar_), kToolbarPlaces[12], screen);
    zoomIn_->setToolTip(QStringLiteral("Zoom In"));
    zoomOut_->setToolTip(QStringLiteral("Zoom Out"));
    zoomIn_->setPicture(pictureOf("zoom-in"));
    zoomOut_->setPicture(pictureOf("zoom-out"));

    toolbarChildren_[8] = zoomList_;
    toolbarChildren_[9] = moreOptions_;
    toolbarChildren_[10] = pageList_;
    toolbarChildren_[11] = zoomIn_;
    toolbarChildren_[12] = zoomOut_;
    // Starts the current places at the design places, so that toolbarPlace gives a usable answer
    // before the first layout.
    for (std::size_t i = 0; i < kToolbarPlaces.size(); ++i)
        toolbarPlaces_[i] = kToolbarPlaces[i].rect;
}

// The desk and both scroll bars are siblings inside the preview area, and the page view is a child
// of the desk. Moving the page therefore leaves the bars where they are, and Qt clips the page at
// the desk's edges. The bars stay hidden until showScrollBars.
void PreviewWindow::buildPreviewArea()
{
    const ScreenService& screen = context_.screen;
    previewArea_ = namedChild<QWidget>(this, "Mainpicture");
    // The page is seen through the part of the preview area above the
    // horizontal scroll bar, so that a page moved up never shows below or
    // over the bar.
    pageDesk_ = namedChild<PageDesk>(previewArea_, "pageViewport");
    pageView_ = new PageView(context_.page, screen, context_.messages, pageDesk_);
    pageDesk_->setPage(pageView_);
    pageView_->move(toPixelsX(kPageCanvasLeft, screen), 0);
    verticalScroll_ = namedChild<QScrollBar>(previewArea_, "VScroll");
    verticalScroll_->setOrientation(Qt::Vertical);
    verticalScroll_->setSingleStep(NavigationController::kVerticalSmallStep);
    horizontalScroll_ = namedChild<QScrollBar>(previewArea_, "HScroll");
    horizontalScroll_->setOrientation(Qt::Horizontal);
    horizontalScroll_->setSingleStep(NavigationController::kHorizontalSmallStep);
    verticalScroll_->hide();
    horizontalScroll_->hide();
    // Filled, so that a scroll bar hides what lies beneath it: a new page
    // under the vertical bar repaints the page alone, not the bar.
    for (QScrollBar* bar : {verticalScroll_, horizontalScroll_})
        bar->setAutoFillBackground(true);

    // The scroll bars move the page under the preview area; values are twips.
    connect(horizontalScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        navigation().setHorizontalScroll(value);
        pageView_->move(-toPixelsX(value, context_.screen), pageView_->y());
    });
    connect(verticalScroll_, &QScrollBar::valueChanged, this, [this](int value) {
        navigation().setVerticalScroll(value);
        pageView_->move(pageView_->x(), -toPixelsY(value, context_.screen));
    });
}

// These widgets are children of the window itself rather than of the preview area, so they can lie
// over the page. All start hidden and are shown when needed.
void PreviewWindow::buildOverlays()
{
    const ScreenService& screen = context_.screen;
    const auto& p = kOverlayPlaces;
    indicator_ = placed(new QPushButton(this), p[0], screen);
    paintBackground(*indicator_, kIndicatorBackground);
    indicator_->setFont(arialBold());
    indicator_->hide();
    placed(new QWidget(this), p[1], screen)->hide();
    placed(new QWidget(this), p[2], screen)->hide();
    progress_ = placed(new QProgressBar(this), p[3], screen);
    progress_->hide();
    auto* cancelPrinting = placed(new QPushButton(QStringLiteral("Cancel printing"), this), p[4], screen);
    paintBackground(*cancelPrinting, kCancelPrintingBackground);
    cancelPrinting->setFont(sansSerifBold(12));
    cancelPrinting->hide();
    colourTargets_ = placed(new QComboBox(this), p[5], screen);
    colourTargets_->setFont(sansSerif());
    // The entries follow kColourTargets exactly, since colourTargetChosen uses the chosen index to
    // look up the part in that table.
    for (const ColourTarget& target : kColourTargets)
        colourTargets_->addItem(QString::fromLatin1(target.text));
    colourTargets_->hide();
    connect(colourTargets_, &QComboBox::activated, this,
            [this](int index) { guarded(context_.messages, [&] { colourTargetChosen(index); }); });
}

// The frames know nothing of the navigation; they get lambdas that forward to it. These lambdas
// look navigation() up when called, which is why they can be made here although navigation_ does
// not exist yet.
void PreviewWindow::buildFrames(PrinterFrameLinks printerLinks)
{
    const ScreenService& screen = context_.screen;
    const auto redraw = [this] { navigation().redraw(); };
    zoomOptionsFrame_ = placed(
        new ZoomOptionsFrame(context_, [this](ZoomOptions options) { navigation().setZoomOptions(options); }, redraw,
                             this),
        kFramePlaces[0], screen);
    // New margins centre every page again when centred pages were asked for.
    const auto afterNewMargins = [this] {
        if (context_.view.centerPagesRequested)
            navigation().centerAllPagesIfAsked();
        else
            navigation().redraw();
    };
    const auto numberLineMoved = [this](float numberLineY, float breakY) {
        navigation().setPageNumberLine(numberLineY, breakY);
    };
    marginsFrame_ = placed(new MarginsFrame(context_, numberLineMoved, afterNewMargins, this), kFramePlaces[1], screen);

    auto* search = placed(new QGroupBox(this), kFramePlaces[2], screen);
    paintBackground(*search, kSearchFrameBackground);
    auto* searchLabel = placed(plainLabel(search), kSearchPlaces[0], screen);
    searchLabel->setWordWrap(true);
    paintBackground(*searchLabel, kSearchFrameBackground);
    searchText_ = placed(new QLineEdit(search), kSearchPlaces[1], screen);
    searchText_->setMaxLength(100);
    searchButton_ = placed(new QPushButton(search), kSearchPlaces[2], screen);
    paintBackground(*searchButton_, kSearchButtonGreen);
    cancelSearch_ = placed(new QPushButton(search), kSearchPlaces[3], screen);
    paintBackground(*cancelSearch_, kCancelButtonRed);
    for (QWidget* w : {static_cast<QWidget*>(searchLabel), static_cast<QWidget*>(searchText_)})
        w->setFont(sansSerif());
    for (QWidget* w : {static_cast<QWidget*>(searchButton_), static_cast<QWidget*>(cancelSearch_)})
        w->setFont(sansSerifBold(9.75));
    searchFrame_ = search;

    auto* printer = placed(new PrinterFrame(context_, std::move(printerLinks), redraw, this), kFramePlaces[3], screen);
    paintBackground(*printer, kPrinterFrameBackground);
    printerFrame_ = printer;
    // The Print button opens the print settings dialog.
    connect(this, &PreviewWindow::buttonClicked, printer, [this](int index) {
        if (static_cast<ToolbarButton>(index) == ToolbarButton::Print)
            guarded(context_.messages, [&] {
                // Opening centres the dialog on the screen. In a host's layout the area is then
                // laid out again, which moves the dialog into the control; this has to follow
                // open(), because layOutIn places the dialog only while it is visible.
                printerFrame_->open();
                if (area_.givenByHost)
                    layOutIn(area_);
            });
    });

    // Runs after all frames have been filled, because it recolours the children that exist at this
    // moment. The print dialog keeps its own font and text colours and is merely hidden here.
    for (QGroupBox* frame : {static_cast<QGroupBox*>(zoomOptionsFrame_), static_cast<QGroupBox*>(marginsFrame_),
                             search, static_cast<QGroupBox*>(printer)}) {
        if (frame != printer) {
            frame->setFont(arialBold());
            // Blue is the caption's alone: the frame's children keep black text.
            paintText(*frame, kFrameCaptionBlue);
            for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                paintText(*inside, kBlack);
        }
        frame->hide();
    }
}

// A host gives the control's size in pixels, which becomes twips here: 800 pixels at 15 twips per
// pixel make an area 12000 twips wide.
WindowArea PreviewWindow::currentArea() const
{
    const ScreenService& screen = context_.screen;
    if (!laidOutByParent(*control_))
        return screenArea(screen);
    return hostArea(control_->width() * screen.twipsPerPixelX(), control_->height() * screen.twipsPerPixelY());
}

// Works from the area as it is now rather than from area_, so the answer holds even before
// layOutIn has run for that size. The result is in twips.
Viewport PreviewWindow::previewArea() const
{
    const TwipRect area = windowPlaces(currentArea()).previewArea;
    return Viewport{static_cast<float>(area.width), static_cast<float>(area.height)};
}

// Can be repeated for any area without errors adding up, since every place is derived from the
// area and the design sizes and not from where a widget stands. area_ is stored first because
// placeColourTargets reads its width further down.
void PreviewWindow::layOutIn(const WindowArea& area)
{
    const ScreenService& screen = context_.screen;
    area_ = area;
    const WindowPlaces places = windowPlaces(area);
    placeToolbar(places.toolbarScale);
    setGeometry(QRect(QPoint(0, 0), toPixels(TwipRect{0, 0, area.width, area.height}, screen).size()));
    toolbar_->setGeometry(toPixels(places.toolbar, screen));
    previewArea_->setGeometry(toPixels(places.previewArea, screen));
    pageDesk_->setGeometry(toPixels(places.pageViewport, screen));
    horizontalScroll_->setGeometry(toPixels(places.horizontalBar, screen));
    verticalScroll_->setGeometry(toPixels(places.verticalBar, screen));

    for (const auto& [frame, design] : {std::pair<QWidget*, TwipRect>{zoomOptionsFrame_, kFramePlaces[0].rect},
                                        {marginsFrame_, kFramePlaces[1].rect},
                                        {searchFrame_, kFramePlaces[2].rect}})
        frame->setGeometry(toPixels(centeredIn(design.width, design.height, area), screen));
    // The colour target list stands at its design place until it is shown.
    if (colourTargets_->isVisible())
        placeColourTargets();
    // The print settings dialog centres itself on the screen when it opens;
    // in a host's layout it stays in the control.
    if (area.givenByHost && printerFrame_->isVisible())
        printerFrame_->setGeometry(toPixels(centeredIn(kPrinterFrameWidth, kPrinterFrameHeight, area), screen));
}

// Leaves early when the control sizes itself to the screen or when the area equals the last one.
// Otherwise the widgets are placed first, and then the navigation learns the new viewport along
// with the size of the page in it.
void PreviewWindow::followControlSize()
{
    if (!laidOutByParent(*control_))
        return;
    const WindowArea area = currentArea();
    if (area == area_)
        return;
    guarded(context_.messages, [&] {
        layOutIn(area);
        // Until the job's first page is laid out, the page at 100 % stands for it.
        const PageAt100& at100 = context_.view.pageAt100;
        const QSizeF laidOut = context_.page.pageSize();
        // The laid out size counts only once pageShown_ is set and both its sides are above zero;
        // in any other case the 100 % size is used, so the navigation is not handed an empty page.
        const QSizeF shown = pageShown_ && !laidOut.isEmpty() ? laidOut : QSizeF(at100.width, at100.height);
        navigation().resizeViewport(previewArea(), static_cast<float>(shown.width()),
                                    static_cast<float>(shown.height()));
    });
}

QSize PreviewWindow::sizeHint() const
{
    // The screen the window was designed for.
    return toPixels(TwipRect{0, 0, kDesignScreenWidth, kDesignScreenHeight}, context_.screen).size();
}

QSize PreviewWindow::minimumSizeHint() const
{
    // The strip at its design places, and below it the scroll bars with an
    // inch of the page between them.
    return toPixels(TwipRect{0, 0, kDesignScreenWidth, kToolbarHeight + kMinimumPreviewHeight}, context_.screen)
        .size();
}

// A factor of exactly 1 takes the design rectangle untouched. The twip place is kept beside the
// pixel geometry, so that toolbarPlace reports it without rounding to pixels.
void PreviewWindow::placeToolbar(double r)
{
    for (std::size_t i = 0; i < kToolbarPlaces.size(); ++i) {
        toolbarPlaces_[i] = r == 1.0 ? kToolbarPlaces[i].rect : scaledHorizontally(kToolbarPlaces[i].rect, r);
        toolbarChildren_[i]->setGeometry(toPixels(toolbarPlaces_[i], context_.screen));
    }
}

// A caption whose widget is not found is skipped. The options and colour lists are rewritten entry
// by entry, which keeps their count and selection, whereas the two print lists are emptied and
// refilled and so need entry 0 chosen again. Both print lists must exist in the print dialog under
// these names, since the lookup results are used directly.
void PreviewWindow::restoreTexts()
{
    for (const DefaultText& text : kStartCaptions) {
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(text.name)))
            setCaption(*w, QString::fromLatin1(text.text));
    }
    for (int i = 0; i < moreOptions_->count(); ++i)
        moreOptions_->setItemText(i, QString::fromLatin1(kMoreOptionsEntries[static_cast<std::size_t>(i)]));
    for (int i = 0; i < colourTargets_->count(); ++i)
        colourTargets_->setItemText(i, QString::fromLatin1(kColourTargets[static_cast<std::size_t>(i)].text));
    auto* quality = printerFrame_->findChild<QComboBox*>(QStringLiteral("cboQuality"));
    quality->clear();
    for (const char* entry : kQualityEntries)
        quality->addItem(QString::fromLatin1(entry));
    auto* zoomPrinting = printerFrame_->findChild<QComboBox*>(QStringLiteral("cboZoomPrinting"));
    zoomPrinting->clear();
    for (const char* entry : kZoomPrintingEntries)
        zoomPrinting->addItem(QString::fromLatin1(entry));
    quality->setCurrentIndex(0);
    zoomPrinting->setCurrentIndex(0);
}

// Layout comes first, because the later steps place and size things within it. Part colours and
// default texts are restored before the two option frames load their job values, and the
// navigation starts once the page has its size and the lists are reset.
void PreviewWindow::startJob()
{
    const ScreenService& screen = context_.screen;
    // A control its parent lays out keeps the geometry it was given; any
    // other covers the screen from its container's top left.
    const WindowArea area = currentArea();
    // Resizing the control here does not cause a second layout through followControlSize, which
    // returns at once for a control its parent does not lay out.
    if (!area.givenByHost)
        control_->setGeometry(toPixels(TwipRect{0, 0, area.width, area.height}, screen));
    layOutIn(area);
    pageView_->move(pageView_->x(), 0);

    applyPartColours();
    restoreTexts();
    moreOptions_->setCurrentIndex(0);

    zoomOptionsFrame_->startJob();
    marginsFrame_->startJob();

    verticalScroll_->hide();
    horizontalScroll_->hide();
    for (QWidget* frame : {static_cast<QWidget*>(printerFrame_), static_cast<QWidget*>(zoomOptionsFrame_),
                           static_cast<QWidget*>(marginsFrame_)})
        frame->hide();

    const PageAt100& page = context_.view.pageAt100;
    pageView_->resize(toPixelsX(page.width, screen), toPixelsY(page.height, screen));
    pageList_->clear();
    // Cleared before the zoom list and the navigation are reset: a redraw either of them asks for
    // then finds no page and draws nothing from the previous job.
    pageShown_ = false;
    zoomList_->setCurrentIndex(kZoom100Step);
    navigation().startPreview();

    auto* searchLabel = searchFrame_->findChild<QLabel*>(QStringLiteral("lblSearch"));
    searchLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Puts the search frame's children back at their design positions, leaving their sizes alone.
    // Each name in kSearchPlaces must belong to a widget inside the search frame.
    for (const DesignPlace& place : kSearchPlaces)
        searchFrame_->findChild<QWidget*>(QString::fromLatin1(place.name))->move(toPixels(place.rect, screen).topLeft());

    indicator_->setText(QString());
    indicator_->show();
    indicator_->raise();
    show();
    // A control in its host's window becomes visible again (loading its
    // properties hid it); a control that is a window of its own is shown by
    // its host.
    if (control_->parentWidget())
        control_->show();
}

// Ranges are set before positions because QScrollBar cuts a value to its current range; the other
// way round, a position beyond the old maximum would be lost. Narrowing a range can already change
// the value and run the valueChanged handlers, and setValue then settles the wanted position.
// Setting a value that is already there emits nothing, so the exchange with the navigation comes
// to rest.
void PreviewWindow::showScrollPositions(int horizontal, int vertical, int horizontalMax, int verticalMax)
{
    const int verticalRange = scrollRange(verticalMax);
    const int horizontalRange = scrollRange(horizontalMax);
    verticalScroll_->setRange(0, verticalRange);
    // A page step is a tenth of the range but at least 1: a range of 32767 gives 3276, while a
    // range of 5 would give 0 and leave clicks in the bar's trough without effect.
    verticalScroll_->setPageStep(std::max(1, verticalRange / 10));
    horizontalScroll_->setRange(0, horizontalRange);
    horizontalScroll_->setPageStep(std::max(1, horizontalRange / 10));
    horizontalScroll_->setValue(horizontal);
    verticalScroll_->setValue(vertical);
}

void PreviewWindow::showScrollBars()
{
    verticalScroll_->show();
    horizontalScroll_->show();
    verticalScroll_->raise();
    horizontalScroll_->raise();
}

// The list is filled while pageShown_ is still false, so a redraw set off by the filling draws
// nothing. From the next line on redrawPage draws.
void PreviewWindow::showPageList(const PageList& pages)
{
    pageList_->showPages(pages, context_.job.firstPageNumber);
    pageShown_ = true;
}

void PreviewWindow::showIndicator(const FormattingIndicator& indicator)
{
    indicator_->setText(indicator.caption);
    indicator_->setVisible(indicator.visible);
}

void PreviewWindow::showFinalIndicator(const FormattingIndicator& indicator, int pages)
{
    showIndicator({finalIndicatorText(indicator.caption, pages), indicator.visible});
}

std::optional<PageLayout> PreviewWindow::redrawPage()
{
    // Until the job has ended there is no page to show.
    if (!pageShown_)
        return std::nullopt;
    return pageView_->showPage();
}

// Keeps the window, the preview area, the page view and the desk in one colour. The PreviewArea
// part is painted through here too, so a stored part colour replaces the value that
// controlBackground() returns.
void PreviewWindow::setControlBackground(int32_t colour)
{
    controlBackground_ = colour;
    paintBackground(*this, colour);
    paintBackground(*previewArea_, colour);
    pageView_->setBackground(colour);
    pageDesk_->setDeskColour(colour);
}

void PreviewWindow::applyPartColours()
{
    const auto& colours = context_.files.definitions().partColours;
    // A colour the file cannot mean (outside 0 to 0xFFFFFF) leaves its part as it is.
    for (const ColourPart part : kColourParts) {
        const int32_t colour = colours[partColourEntry(part)];
        if (isPlainColour(colour))
            paintPart(part, colour);
    }
}

// Changes widgets only and stores nothing in the definitions record; pickPartColour does that. It
// can therefore be used both for colours read from the record and for one just picked.
void PreviewWindow::paintPart(ColourPart part, int32_t colour)
{
    switch (part) {
    case ColourPart::CloseButton:
    case ColourPart::PrintButton:
    case ColourPart::FirstButton:
    case ColourPart::PreviousButton:
    case ColourPart::NextButton:
    case ColourPart::LastButton:
    case ColourPart::SearchButton:
    case ColourPart::ContinueSearchButton:
        // The button parts' codes are the buttons' toolbar order.
        paintBackground(button(static_cast<int>(part)), colour);
        break;
    case ColourPart::PrinterFrame:
        paintBackground(*printerFrame_, colour);
        // The labels are painted along with the dialog so that they do not stand out as patches of
        // the old colour.
        for (const char* label : kPrinterFrameLabels)
            paintBackground(*printerFrame_->findChild<QWidget*>(QString::fromLatin1(label)), colour);
        break;
    case ColourPart::ZoomListFace: paintBackground(*zoomList_, colour); break;
    case ColourPart::ZoomListText: paintText(*zoomList_, colour); break;
    case ColourPart::MoreOptionsFace: paintBackground(*moreOptions_, colour); break;
    case ColourPart::MoreOptionsText: paintText(*moreOptions_, colour); break;
    case ColourPart::PageListFace: paintBackground(*pageList_, colour); break;
    case ColourPart::PageListText: paintText(*pageList_, colour); break;
    case ColourPart::PreviewArea: setControlBackground(colour); break;
    }
}

// Centres on the width of the last layout: in an area 12000 twips wide, a list 3000 wide starts at
// 4500. The top is fixed.
void PreviewWindow::placeColourTargets()
{
    const TwipRect& design = kOverlayPlaces[5].rect;
    const TwipRect place{(area_.width - design.width) / 2, kColourTargetsTop, design.width, design.height};
    colourTargets_->setGeometry(toPixels(place, context_.screen));
}

void PreviewWindow::showColourTargets()
{
    placeColourTargets();
    // Selecting entry 0 from code does not emit activated, so colourTargetChosen does not run and
    // hide the list that is about to be shown.
    colourTargets_->setCurrentIndex(0);
    colourTargets_->show();
    colourTargets_->raise();
}

// Entry 0, or an index outside the table, closes the list. Any other entry leaves it open, so
// several parts can be coloured one after the other; an entry without a part does nothing.
void PreviewWindow::colourTargetChosen(int index)
{
    if (index <= 0 || index >= static_cast<int>(kColourTargets.size())) {
        colourTargets_->hide();
        return;
    }
    if (const std::optional<ColourPart> part = kColourTargets[static_cast<std::size_t>(index)].part)
        pickPartColour(*part);
}

// Nothing changes unless the picker returns a plain colour. The colour then goes into the
// definitions record, where applyPartColours finds it at the next job start, onto the widget, and
// into the file. The record must be updated before writeDefinitions is called.
void PreviewWindow::pickPartColour(ColourPart part)
{
    const std::optional<int32_t> chosen = context_.colours.pick(lastPicked_);
    if (!chosen || !isPlainColour(*chosen))
        return;
    lastPicked_ = *chosen;

    context_.files.definitions().partColours[partColourEntry(part)] = *chosen;
    paintPart(part, *chosen);
    context_.files.writeDefinitions();

    navigation().showFirstPageAgain();
}

// The margins and zoom options frames replace each other: one is hidden before the other is shown
// and raised. The Caption entry is a heading and does nothing, as does an index that matches no
// option.
void PreviewWindow::moreOptionChosen(int index)
{
    switch (static_cast<MoreOption>(index)) {
    case MoreOption::MarginsSetup:
        zoomOptionsFrame_->hide();
        marginsFrame_->show();
        marginsFrame_->raise();
        break;
    case MoreOption::ZoomOptions:
        marginsFrame_->hide();
        zoomOptionsFrame_->show();
        zoomOptionsFrame_->raise();
        break;
    case MoreOption::CenterThisPage: navigation().centerThisPage(); break;
    case MoreOption::CenterAllPages: navigation().centerAllPages(); break;
    case MoreOption::ChangeBackcolor: showColourTargets(); break;
    case MoreOption::Caption: break;
    }
}

} // namespace Pavo::Internal::window

#pragma once

#include "PageCentering.h"
#include "PageDrawing.h"
#include "TextSearch.h"
#include "ViewerKeys.h"
#include "ZoomOptions.h"
#include "ZoomSteps.h"

#include "../recording/PrintItemRecord.h"

#include <QObject>
#include <QString>

namespace Pavo::Internal {

class JobFiles;
class MessageService;
class PageDrawing;
struct JobState;
struct PageAt100;
struct PageGeometry;
struct Viewport;
struct ViewState;

// What the preview's toolbar, page list, zoom list, zoom images, scroll bars
// and keys do, without the widgets: the page on show, the zoom, the scroll
// positions, the text search and page centering. A window shows the view
// state and forwards the user's actions here; the controller draws through
// PageDrawing and announces what changed. Scroll values are whole twips,
// kept within the maxima the last drawing set.
//
// Selections the controller makes itself (the page list following the page,
// the zoom list following Image1 or the Zoom property) are announced by
// signals; a window sets its lists from them with their signals blocked, so
// that no list draws the page a second time.
//
// Errors of drawing, reading or writing the job item file reach the caller
// as PavoError; a window catches them at its event handlers.
class NavigationController final : public QObject {
    Q_OBJECT
public:
    enum class PageButton { First, Previous, Next, Last };

    // The small steps of the scroll bars and the step of Page Up and Page
    // Down, twips.
    static constexpr int kVerticalSmallStep = 240;
    static constexpr int kHorizontalSmallStep = 100;
    static constexpr int kPageKeyStep = 3000;
    // A search hit brought into view across keeps this far from the preview
    // area's edges (the vertical scroll bar covers its left edge), twips.
    static constexpr float kHitSideRoom = 400;
    // The search text box holds at most this many characters.
    static constexpr int kMaxSearchLength = 100;

    // Everything is borrowed and must outlive the controller; the view is
    // the controller's to write, and the page geometry takes the page-number
    // line each drawing puts in force.
    NavigationController(ViewState& view, JobState& job, PageGeometry& geometry, JobFiles& files,
                         PageDrawing& drawing, MessageService& messages, QObject* parent = nullptr);

    // A job starts: zoom 1.0, no page yet, the scroll bars at 0 with the
    // maxima of the page at 100 %, the preview area and the page as the job
    // start sized them.
    void startJob(Viewport viewport, const PageAt100& page);
    // A preview starts: zoom 100 %, no search open, nothing being centred.
    // The zoom list keeps its armed flag for the life of the control.
    void startPreview();
    // The job has ended with `lastPageIndex` + 1 pages listed: its first
    // page is shown.
    void endJob(int lastPageIndex);

    // Draws the page on show again (new zoom options, margins, colours).
    void redraw();
    // The page on show becomes the first page, as the "First F5" button shows it.
    void showFirstPageAgain();
    // The zoom options in force from the next drawing on.
    void setZoomOptions(ZoomOptions options);
    // New margins moved the page-number line and the break limit of the
    // page at 100 %, twips.
    void setPageNumberLine(float numberLineY, float breakY);
    // tfCenterPages.
    void setCenterPagesRequested(bool on);

    // Toolbar buttons 2 to 5. Nothing happens on a job of one page, unless
    // pages are being centred or the colours were changed (once).
    void pressPageButton(PageButton button);
    // Toolbar button 0: the job's counters go to 0 and the window holding the
    // control is asked to close.
    void close();
    // The page list: the entry `index` (0 for the first page) was chosen.
    void selectPage(int index);

    // The zoom list: entry `step` was chosen (also by the Zoom property,
    // which the control keeps); a step outside 0 to 18 is ignored. The first
    // choice in the life of the control (the one the preview start makes)
    // only arms the list.
    void selectZoom(int step);
    void zoomIn();
    void zoomOut();
    int zoomStep() const { return zoomStep_; }

    // The preview area took another size (the host's layout resized the
    // control): the scroll maxima follow it, those of the page at 100 % and
    // those of the page on show, `shownWidth` x `shownHeight` as it was last
    // laid out; the page, the zoom and the scroll positions stay, kept
    // within the new maxima. Nothing is drawn again. Twips.
    void resizeViewport(Viewport viewport, float shownWidth, float shownHeight);

    // The scroll bars were moved.
    void setHorizontalScroll(int value);
    void setVerticalScroll(int value);
    // A key the window routed here (see keyActs).
    void handleKey(ViewerKey key);

    // Text search: the Search button and F3 open the frame; Continue Search
    // and F3 go on from the record after the last hit.
    void openSearch();
    void setSearchText(const QString& text);
    QString searchText() const { return searchText_; }
    void search();
    void continueSearch() { search(); }
    void cancelSearch();
    bool searchActive() const { return searchActive_; }
    RecordNumber searchStart() const { return searchStart_; }
    // Message text 2 of the message table: the second line of the "not
    // found" message.
    void setNotFoundText(const QString& text) { notFoundText_ = text; }

    // Page centering. Whether every page is centred at the end of the job
    // and after every zoom change is the view's centerPagesRequested
    // (tfCenterPages).
    void centerThisPage();
    void centerAllPages();
    // The job-end step: all pages, when the host asked for centred pages.
    void centerAllPagesIfAsked();
    bool centeringInProgress() const { return centeringInProgress_; }

    // The preview's colours were changed: the page buttons then work once
    // on a job of one page.
    void setColoursChanged() { coloursChanged_ = true; }

signals:
    // The page numbered `page` was drawn (again); the page list's entry is
    // page - FirstPageNumber.
    void pageChanged(int page);
    // The zoom list's selection is `step`.
    void zoomChanged(int step);
    // The scroll positions, and the maxima the last drawing set.
    void scrollChanged(int horizontal, int vertical, int horizontalMax, int verticalMax);
    void pageFocusRequested();
    void searchFrameShown(bool shown);
    // The search text box is emptied when a search sequence ends.
    void searchTextCleared();
    // A run over several pages: a progress bar from 0 to `pages`.
    void centeringStarted(int pages);
    void centeringProgress(int value);
    void centeringFinished();
    void closeRequested();

private:
    void draw();
    // Draws the current page and puts its layout in force.
    void drawPage();
    PageLayout measure(RecordRange range);
    void announceScroll();
    void centerHorizontallyIfCentered();
    void centre(int from, int to);
    void showHit(const SearchHit& hit, const QString& wanted);
    // Moves the horizontal scroll so that a hit outside the shown width is
    // seen.
    void bringIntoViewAcross(HighlightSpan hit);
    void notFound(const QString& wanted);

    ViewState& view_;
    JobState& job_;
    PageGeometry& geometry_;
    JobFiles& files_;
    PageDrawing& drawing_;
    MessageService& messages_;
    TextSearch textSearch_;
    PageCentering centering_;

    int zoomStep_ = kZoom100Step;
    bool zoomArmed_ = false;
    bool centeringInProgress_ = false;
    bool coloursChanged_ = false;

    QString searchText_;
    QString notFoundText_ = QStringLiteral("Not found any more");
    bool searchActive_ = false;
    RecordNumber searchStart_ = 1;
};

} // namespace Pavo::Internal

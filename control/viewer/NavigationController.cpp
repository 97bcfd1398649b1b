/*
 * Turns the user's actions on the preview into changes of the shared view state, followed by
 * drawing and signals. An action that shows a page sets the page or zoom, has PageDrawing render
 * it, puts the returned layout in force and then announces the page and the scroll positions. Page
 * centering runs through the same layout step, so measuring pages replaces the layout in force and
 * a run ends by drawing a page again. Search finds its hit in the job files, draws that page and
 * scrolls to it.
 */
#include "NavigationController.h"

#include "PageDrawing.h"
#include "ViewState.h"

#include "../recording/Blanks.h"
#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/Windows1252.h"

#include "../../platform/MessageService.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

// Whole numbers round to nearest, ties to even.
int rounded(float value)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4; a bare cast would cut the
    // fraction off.
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

NavigationController::NavigationController(ViewState& view, JobState& job, PageGeometry& geometry, JobFiles& files,
                                           PageDrawing& drawing, MessageService& messages, QObject* parent)
    : QObject(parent), view_(view), job_(job), geometry_(geometry), files_(files), drawing_(drawing),
      messages_(messages), centering_(files, job, [this](RecordRange range) { return measure(range); })
{
}

void NavigationController::drawPage()
{
    // Without a layout from the drawing, the one put in force before stays, and callers announce
    // their scroll values from that.
    if (const std::optional<PageLayout> layout = drawing_.drawCurrentPage())
        applyLayout(*layout, view_, geometry_, job_);
}

// The callback that centering uses for each page. The layout it puts in force is that of the
// measured page, which need not be the page on show; centre draws a page after the run for that
// reason.
PageLayout NavigationController::measure(RecordRange range)
{
    PageLayout layout = drawing_.measure(range);
    applyLayout(layout, view_, geometry_, job_);
    return layout;
}

void NavigationController::startJob(Viewport viewport, const PageAt100& page)
{
    view_.zoom = 1.0;
    view_.currentPage = 0;
    // With 0 here the page buttons do nothing until endJob gives the real index, unless centering
    // or changed colours let them through.
    view_.lastPageIndex = 0;
    view_.viewport = viewport;
    view_.pageAt100 = page;
    view_.scroll = {};
    view_.scroll.horizontalMax = page.horizontalScrollMax;
    view_.scroll.verticalMax = page.verticalScrollMax;
    announceScroll();
}

void NavigationController::startPreview()
{
    view_.zoom = 1.0;
    // The preview start chooses 100 % in the zoom list; that choice draws
    // nothing and arms the list.
    zoomStep_ = kZoom100Step;
    // Step and flag are set directly, since selectZoom would draw once the list is armed.
    zoomArmed_ = true;
    emit zoomChanged(zoomStep_);
    // Automatic centering leaves this flag set, so one from an earlier job is cleared here.
    centeringInProgress_ = false;
    searchActive_ = false;
    searchStart_ = 1;
    searchText_.clear();
}

void NavigationController::endJob(int lastPageIndex)
{
    // A job without pages gives -1, which would put the last page before the first.
    view_.lastPageIndex = std::max(lastPageIndex, 0);
    showFirstPageAgain();
}

void NavigationController::redraw()
{
    draw();
}

void NavigationController::showFirstPageAgain()
{
    // Pages on show carry the job's own numbers, while list entries count from 0: with a first
    // page number of 5 and a last index of 2, they run from 5 to 7.
    view_.currentPage = job_.firstPageNumber;
    draw();
}

void NavigationController::setZoomOptions(ZoomOptions options)
{
    view_.zoomOptions = options;
}

void NavigationController::setPageNumberLine(float numberLineY, float breakY)
{
    view_.pageAt100.numberLineY = numberLineY;
    view_.pageAt100.breakY = breakY;
}

void NavigationController::setCenterPagesRequested(bool on)
{
    view_.centerPagesRequested = on;
}

void NavigationController::draw()
{
    drawPage();
    emit pageChanged(view_.currentPage);
    announceScroll();
}

void NavigationController::announceScroll()
{
    // Callers may store a position outside the range and leave the correction to this step. The
    // inner max matters because std::clamp is undefined when its upper bound lies below the lower
    // one.
    ScrollState& s = view_.scroll;
    s.horizontalValue = std::clamp(s.horizontalValue, 0, std::max(s.horizontalMax, 0));
    s.verticalValue = std::clamp(s.verticalValue, 0, std::max(s.verticalMax, 0));
    emit scrollChanged(s.horizontalValue, s.verticalValue, s.horizontalMax, s.verticalMax);
}

void NavigationController::centerHorizontallyIfCentered()
{
    // Uses the maximum in force, so it must follow the drawing: 4001 gives 2000.5, which rounds to
    // 2000. At a smaller zoom the position stays as it was.
    if (static_cast<float>(view_.zoom) >= kCenterScrollZoom)
        view_.scroll.horizontalValue = rounded(static_cast<float>(view_.scroll.horizontalMax) / 2.0f);
}

void NavigationController::pressPageButton(PageButton button)
{
    // The centering flag also lets the closing First press of a centering run through while the
    // last index is still 0.
    if (view_.lastPageIndex == 0 && !centeringInProgress_ && !coloursChanged_)
        return;
    coloursChanged_ = false;
    // Takes away room a search added below the page; if the drawing returns no layout, this
    // maximum remains.
    view_.scroll.verticalMax = view_.pageAt100.verticalScrollMax;

    const int first = job_.firstPageNumber;
    int& page = view_.currentPage;
    switch (button) {
    case PageButton::First: page = first; break;
    case PageButton::Previous:
        if (page > first)
            --page;
        break;
    case PageButton::Next:
        // With first 5 and last index 2, page 7 gives 2 < 2, so it stays on 7.
        if (page - first < view_.lastPageIndex)
            ++page;
        break;
    case PageButton::Last: page = first + view_.lastPageIndex; break;
    }
    try {
        drawPage();
    } catch (...) {
        // The page list names the page on show also when it cannot be
        // drawn (its records were cut from the job file).
        emit pageChanged(page);
        throw;
    }
    // The page before or after opens at its top; First and Last keep the
    // vertical position.
    if (button == PageButton::Previous || button == PageButton::Next)
        view_.scroll.verticalValue = 0;
    if (view_.centerPagesRequested)
        centerHorizontallyIfCentered();
    emit pageChanged(page);
    announceScroll();
    emit pageFocusRequested();
}

void NavigationController::close()
{
    // The counters are cleared before the signal, so a directly connected slot already finds an
    // empty job.
    job_.recordCount = 0;
    job_.pagesFinished = 0;
    job_.firstPageNumber = 0;
    emit closeRequested();
}

void NavigationController::selectPage(int index)
{
    // Ignores -1, which Qt lists use for no selection.
    if (index < 0 || index > view_.lastPageIndex)
        return;
    view_.currentPage = job_.firstPageNumber + index;
    draw();
}

void NavigationController::selectZoom(int step)
{
    if (!isZoomStep(step))
        return;
    // Only a different step is announced, but an armed list draws again even when the same step is
    // chosen.
    if (step != zoomStep_) {
        zoomStep_ = step;
        emit zoomChanged(step);
    }
    if (zoomArmed_) {
        view_.zoom = zoomFactorOfStep(step);
        // Every finished page is measured again at the new zoom, and the run ends on the first
        // page, whichever was on show. With no finished page nothing is drawn.
        if (view_.centerPagesRequested) {
            // Left set, as after every automatic centering.
            centeringInProgress_ = true;
            centre(1, job_.pagesFinished);
        } else {
            draw();
        }
    }
    zoomArmed_ = true;
}

void NavigationController::zoomIn()
{
    if (zoomStep_ < kLastZoomStep)
        selectZoom(zoomStep_ + 1);
}

void NavigationController::zoomOut()
{
    if (zoomStep_ > 0)
        selectZoom(zoomStep_ - 1);
}

void NavigationController::resizeViewport(Viewport viewport, float shownWidth, float shownHeight)
{
    ScrollState& s = view_.scroll;
    // What a search added below the page for its hit stays added.
    const int32_t searchAllowance =
        std::max(s.verticalMax - scrollMaximum(shownHeight, view_.viewport.height), 0);
    // The allowance above needs the old height, so the viewport is replaced only now. For a shown
    // height of 15000, an old area of 5000 and a maximum of 12000, the allowance is 2000; a new
    // area of 6000 then gives 9000 + 2000 = 11000.
    view_.viewport = viewport;
    PageAt100& at100 = view_.pageAt100;
    at100.horizontalScrollMax = scrollMaximum(at100.width, viewport.width);
    at100.verticalScrollMax = scrollMaximum(at100.height, viewport.height);
    s.horizontalMax = scrollMaximum(shownWidth, viewport.width);
    s.verticalMax = scrollMaximum(shownHeight, viewport.height) + searchAllowance;
    announceScroll();
}

void NavigationController::setHorizontalScroll(int value)
{
    view_.scroll.horizontalValue = value;
    announceScroll();
}

void NavigationController::setVerticalScroll(int value)
{
    view_.scroll.verticalValue = value;
    announceScroll();
}

void NavigationController::handleKey(ViewerKey key)
{
    ScrollState& s = view_.scroll;
    const int pageIndex = view_.currentPage - job_.firstPageNumber;
    switch (key) {
    case ViewerKey::PageUp:
        // The page turns only from its very top: at 1000 the first press stops at 0 and the next
        // one turns.
        if (s.verticalValue == 0 && pageIndex > 0)
            return pressPageButton(PageButton::Previous);
        s.verticalValue = std::max(s.verticalValue - kPageKeyStep, 0);
        break;
    case ViewerKey::PageDown:
        // Comparing for equality works because positions are clamped to the maximum. With a
        // maximum of 4000 the presses go 0, 3000, 4000, then the next page.
        if (pageIndex < view_.lastPageIndex && s.verticalValue == s.verticalMax)
            return pressPageButton(PageButton::Next);
        s.verticalValue = std::min(s.verticalValue + kPageKeyStep, s.verticalMax);
        break;
    case ViewerKey::End:
    case ViewerKey::F8: s.verticalValue = s.verticalMax; break;
    case ViewerKey::Home:
    case ViewerKey::F5: s.verticalValue = 0; break;
    case ViewerKey::Left: s.horizontalValue = std::max(s.horizontalValue - kHorizontalSmallStep, 0); break;
    case ViewerKey::Right: s.horizontalValue = std::min(s.horizontalValue + kHorizontalSmallStep, s.horizontalMax); break;
    case ViewerKey::Up:
        if (s.verticalValue == 0)
            return pressPageButton(PageButton::Previous);
        s.verticalValue = std::max(s.verticalValue - kVerticalSmallStep, 0);
        break;
    case ViewerKey::Down:
        if (s.verticalValue == s.verticalMax)
            return pressPageButton(PageButton::Next);
        s.verticalValue = std::min(s.verticalValue + kVerticalSmallStep, s.verticalMax);
        break;
    case ViewerKey::F3:
        // The focus stays where the search or its frame put it.
        if (!searchText_.isEmpty() && searchActive_)
            continueSearch();
        else
            openSearch();
        // Set again because notFound clears it. The text is then empty too, so the next F3 opens
        // the frame unless new text was set.
        searchActive_ = true;
        return;
    case ViewerKey::F6: return pressPageButton(PageButton::Previous);
    case ViewerKey::F7: return pressPageButton(PageButton::Next);
    }
    announceScroll();
    emit pageFocusRequested();
}

void NavigationController::openSearch()
{
    searchStart_ = 1;
    searchActive_ = true;
    emit searchFrameShown(true);
}

void NavigationController::setSearchText(const QString& text)
{
    searchText_ = text.left(kMaxSearchLength);
}

void NavigationController::cancelSearch()
{
    // The text is kept, but with the flag off the next F3 opens the frame and starts from record 1
    // again.
    searchActive_ = false;
    emit searchFrameShown(false);
}

void NavigationController::search()
{
    const QString wanted = trimBlanks(searchText_);
    if (wanted.isEmpty())
        return;
    const std::string bytes = toWindows1252(wanted);
    // Stays empty for a text the job cannot hold, which then takes the same path as a search
    // without a hit.
    std::optional<SearchHit> hit;
    // The job holds Windows-1252 text only: a text with a character it
    // cannot hold is in no record (and must not match the "?" that stands
    // for such characters there).
    if (fromWindows1252(bytes) == wanted)
        hit = textSearch_.find(files_, bytes, searchStart_, job_.recordCount);
    if (hit)
        showHit(*hit, wanted);
    else
        notFound(wanted);
}

void NavigationController::notFound(const QString& wanted)
{
    messages_.beep();
    // The first line is the wanted text in quotes, the second the message table's text.
    messages_.show(QLatin1Char('"') + wanted + QStringLiteral("\"\r\n") + notFoundText_, MessageButtons::Ok,
                   MessageIcon::Information);
    searchActive_ = false;
    searchText_.clear();
    emit searchTextCleared();
}

void NavigationController::showHit(const SearchHit& hit, const QString& wanted)
{
    // The hit's page counts from 1: page 3 of a job starting at number 5 is page 7.
    view_.currentPage = job_.firstPageNumber + hit.pageNo - 1;
    // Only the frame goes; searchActive_ stays set so that F3 continues from this hit.
    emit searchFrameShown(false);
    // Must come before the scroll arithmetic below, which relies on the drawn positions and the
    // maxima of this page.
    drawPage();

    // Scroll so that the hit is in view: on the first screenful as it is,
    // further down about 60 % down the preview area.
    const PrintItemRecord record = files_.read(hit.startRecord);
    const float y = drawing_.drawnY(record);
    const float areaHeight = view_.viewport.height;
    constexpr float step = kVerticalSmallStep;
    ScrollState& s = view_.scroll;
    if (y > areaHeight - 2 * step) {
        if (y > static_cast<float>(s.verticalMax)) {
            const int allowance = rounded(view_.pageAt100.logicalHeight / step) + 50;
            // Extends the range past a hit below its end. With y 12000 and a logical height of
            // 15600 the allowance is 65 + 50 = 115, and the new maximum 12000 + 115 + 240 = 12355.
            s.verticalMax = rounded(y + static_cast<float>(allowance) + step);
        }
        // For an area of 6000 and y 12000 this is 12000 - 3600 = 8400.
        s.verticalValue = 0.6f * areaHeight > static_cast<float>(s.verticalMax) ? s.verticalMax
                                                                               : rounded(y - 0.6f * areaHeight);
    } else {
        // Leaves one small step above the hit: y 1000 gives 760, while y 100 gives -140, which is
        // raised to 0 below.
        s.verticalValue = y - step > static_cast<float>(s.verticalMax) ? s.verticalMax : rounded(y - step);
    }
    s.verticalValue = std::max(s.verticalValue, 0);

    const SearchHighlight highlight{record, hit.prefix, wanted};
    bringIntoViewAcross(drawing_.highlightSpan(highlight));
    drawing_.drawHighlight(highlight);
    // Continuing starts after the hit's record, so a second occurrence inside that record is not
    // visited.
    searchStart_ = hit.record + 1;
    emit pageChanged(view_.currentPage);
    announceScroll();
}

void NavigationController::bringIntoViewAcross(HighlightSpan hit)
{
    ScrollState& s = view_.scroll;
    const float shownWidth = view_.viewport.width - kHitSideRoom;
    const auto left = static_cast<float>(s.horizontalValue);
    // In an area of 10000 at scroll 0, a hit from 500 to 9000 lies within 400 to 9600 and nothing
    // moves.
    if (hit.left >= left + kHitSideRoom && hit.right <= left + shownWidth)
        return;
    // As little as brings the hit's end in; a hit wider than the area shows
    // from its start.
    float value = hit.right - shownWidth;
    // In that area a hit from 9500 to 10500 scrolls to 900, just enough for its end. One from 1000
    // to 12000 would need 2400, which hides its start, so it scrolls to 600.
    if (hit.left - kHitSideRoom < value || hit.left < left + kHitSideRoom)
        value = hit.left - kHitSideRoom;
    s.horizontalValue = std::clamp(rounded(value), 0, s.horizontalMax);
}

void NavigationController::centerThisPage()
{
    const int index = view_.currentPage - job_.firstPageNumber + 1;
    centeringInProgress_ = true;
    // Before a page is on show the index can be below 1; centre then returns at once.
    centre(std::max(index, 1), index);
    centeringInProgress_ = false;
}

void NavigationController::centerAllPages()
{
    centeringInProgress_ = true;
    centre(1, job_.pagesFinished);
    centeringInProgress_ = false;
}

void NavigationController::centerAllPagesIfAsked()
{
    if (!view_.centerPagesRequested)
        return;
    // Left set after the run, so the page buttons also work on a job of one page until the flag is
    // cleared.
    centeringInProgress_ = true;
    centre(1, job_.pagesFinished);
}

void NavigationController::centre(int from, int to)
{
    // Also covers a job without finished pages, whose run would be 1 to 0; neither signals nor
    // drawing follow.
    if (to < 1 || from > to)
        return;
    const bool several = from < to;
    if (several)
        emit centeringStarted(to);
    try {
        centering_.centre(from, to, [this](int value) { emit centeringProgress(value); });
    } catch (...) {
        // The progress bar and the notice do not outlive the run.
        if (several)
            emit centeringFinished();
        throw;
    }
    if (several) {
        emit centeringFinished();
        pressPageButton(PageButton::First);
        // The button centres the scroll only when centred pages were requested, and a run started
        // by hand needs it too. The position may have changed since the button announced it, hence
        // the second announcement.
        centerHorizontallyIfCentered();
        announceScroll();
    } else {
        view_.currentPage = job_.firstPageNumber + to - 1;
        // As with the page buttons, room added by a search is dropped before drawing.
        view_.scroll.verticalMax = view_.pageAt100.verticalScrollMax;
        drawPage();
        centerHorizontallyIfCentered();
        emit pageChanged(view_.currentPage);
        announceScroll();
        emit pageFocusRequested();
    }
}

} // namespace Pavo::Internal

#include "PageFlow.h"

#include "Blanks.h"
#include "Dispatcher.h"
#include "DrawingState.h"
#include "JobState.h"
#include "PageFlowState.h"
#include "PageGeometry.h"
#include "PageHeaders.h"
#include "PrintItem.h"
#include "PrintItemRecord.h"
#include "TextPlacement.h"

#include "../../platform/Colour.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <algorithm>

namespace Pavo::Internal {

namespace {

constexpr int kStayOnTheLine = 1;
constexpr int kEndTheLine = 2;

// Items of the page-number line carry this zoom mark and have their Y
// measured up from that line; the page number and the footers also carry the
// footer mark. Page centering leaves the row and the page number alone.
constexpr int16_t kNumberLineZoomMark = 3;
constexpr int16_t kFooterMark = -1;
constexpr ItemMarks kRowMarks{kNumberLineZoomMark, 0, 1, true};
constexpr ItemMarks kPageNumberMarks{kNumberLineZoomMark, kFooterMark, 1, true};
constexpr ItemMarks kFooterMarks{kNumberLineZoomMark, kFooterMark, 1, false};

// The row above the page number: 8-point bold characters whose top stands
// one character width plus 50 twips above the page-number line.
constexpr float kRowFontSize = 8;
constexpr float kRowGapAboveNumberLine = 50;
constexpr int16_t kRowFromLeftToRightMargin = 1;

constexpr float kPageNumberFontSize = 14;

const QChar kBlank = QLatin1Char(' ');

[[noreturn]] void overflow(const QString& what)
{
    throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: %1").arg(what));
}

// Refuses a job whose page `page` (1-based) would be numbered past 32767
// when its first page is numbered `first`.
void requireNumberable(int16_t first, int page)
{
    const int number = first + page - 1;
    if (number > kMaxPages)
        overflow(QStringLiteral("page %1 would be numbered %2: page numbers end at %3")
                     .arg(page)
                     .arg(number)
                     .arg(kMaxPages));
}

} // namespace

PageFlow::PageFlow(Dispatcher& dispatcher, TextPlacement& placement, DrawingState& drawing, JobState& job,
                   const PageGeometry& geometry, PageFlowState& state, PageHeaders& headers)
    : dispatcher_(dispatcher),
      placement_(placement),
      drawing_(drawing),
      job_(job),
      geometry_(geometry),
      state_(state),
      headers_(headers)
{
}

void PageFlow::checkMin1()
{
    if (dispatcher_.canvas().currentY() > geometry_.pageBreakY - geometry_.reduceTwips) {
        printPage();
        headers_.printHeader();
    }
}

void PageFlow::checkMin2()
{
    const float y = dispatcher_.canvas().currentY();
    if (y > geometry_.pageBreakY && y < geometry_.pageNumberLineY) {
        printPage();
        headers_.printHeader();
    }
}

void PageFlow::printPage()
{
    finishPage();
    job_.pageEndFlags.at(static_cast<std::size_t>(job_.recordCount)) = true;
    job_.pageIndex += 1;

    Surface& canvas = dispatcher_.canvas();
    canvas.clear();
    canvas.setCurrentY(geometry_.pageTopY);
    drawing_.currentY = geometry_.pageTopY;
    canvas.setCurrentX(0);
    drawing_.currentX = 0;
    job_.afterPage = true;
}

int PageFlow::recordsForPageEnd() const
{
    int records = 0;
    if (!state_.suppressPageNumbers)
        records += state_.lineAboveChar != kBlank ? 2 : 1;
    if (state_.printFooters) {
        for (int slot = FooterSlots::kFirstPrinted; slot <= FooterSlots::kLastPrinted; ++slot) {
            if (!trimBlanks(state_.footers.entries[static_cast<std::size_t>(slot)].text).isEmpty())
                ++records;
        }
    }
    return records;
}

void PageFlow::finishPage()
{
    if (job_.pagesFinished >= kMaxPages)
        overflow(QStringLiteral("a job holds at most %1 pages").arg(kMaxPages));
    const int records = recordsForPageEnd();
    if (records > 0 && records > kMaxRecords - job_.recordCount)
        overflow(QStringLiteral("a job holds at most %1 items").arg(kMaxRecords));
    if (records > 0 && job_.pageIndex + 1 > kMaxPages)
        overflow(QStringLiteral("a job holds at most %1 pages").arg(kMaxPages));
    requireNumberable(job_.firstPageNumber, job_.pagesFinished + 1);

    Surface& canvas = dispatcher_.canvas();
    const QString fontName = canvas.fontName();
    const float fontSize = canvas.fontSize();
    const int32_t colour = canvas.foreColor();
    const auto restoreFont = [&] {
        canvas.setFontName(fontName);
        drawing_.recordedFontName = fontName;
        canvas.setFontSize(fontSize);
        canvas.setForeColor(colour);
    };

    const auto finished = static_cast<int16_t>(job_.pagesFinished + 1);
    try {
        if (!state_.suppressPageNumbers)
            printPageNumber(finished);
        if (state_.printFooters)
            printFooters();
        // A page ends with its records in the file: a write that fails
        // later loses items of the open page only.
        dispatcher_.completeItemFile();
    } catch (...) {
        restoreFont();
        throw;
    }

    job_.pagesFinished = finished;
    job_.pageLastRecord.resize(static_cast<std::size_t>(finished) + 1);
    job_.pageLastRecord[static_cast<std::size_t>(finished)] = job_.recordCount;
    restoreFont();
}

void PageFlow::printPageNumber(int16_t finished)
{
    Surface& canvas = dispatcher_.canvas();
    if (state_.lineAboveChar != kBlank) {
        const QString row(state_.lineAboveChar);
        canvas.setFontSize(kRowFontSize);
        canvas.setFontBold(true);
        canvas.setCurrentY(geometry_.pageNumberLineY - canvas.textWidth(row) - kRowGapAboveNumberLine);
        // A row from the left to the right margin, horizontal, staying on
        // the line: what fxPrintingChars records for it.
        const CharRowParameters fromMarginToMargin{0, 0, 0, kRowFromLeftToRightMargin};
        dispatcher_.dispatch(PrintItem::charRow(row, false, fromMarginToMargin, kRowMarks));
    }
    canvas.setCurrentY(geometry_.pageNumberLineY);

    state_.indicator.caption = state_.formattingPrefix + QString::number(finished);
    state_.indicator.visible = true;

    // Pages are numbered from the first page's number on.
    const QString number = QStringLiteral("-%1-").arg(job_.firstPageNumber + finished - 1);
    canvas.setForeColor(kBlack);
    canvas.setFontSize(kPageNumberFontSize);
    canvas.setFontBold(true);
    canvas.setFontUnderline(false);
    placement_.centerIT(number, kStayOnTheLine, kPageNumberMarks);
}

void PageFlow::printFooters()
{
    Surface& canvas = dispatcher_.canvas();
    canvas.setCurrentY(geometry_.pageNumberLineY);
    for (int slot = FooterSlots::kFirstPrinted; slot <= FooterSlots::kLastPrinted; ++slot) {
        const FooterSlot& footer = state_.footers.entries[static_cast<std::size_t>(slot)];
        const QString text = trimBlanks(footer.text);
        if (text.isEmpty())
            continue;
        footer.font.applyTo(canvas, drawing_);
        switch (slot) {
        case 1:
        case 3: placement_.rightIT(text, kStayOnTheLine, kFooterMarks); break;
        case 2: placement_.leftIT(text, kEndTheLine, kFooterMarks); break;
        default: placement_.leftIT(text, kStayOnTheLine, kFooterMarks); break;
        }
    }
}

void PageFlow::setFirstPageNumber(int16_t number)
{
    if (job_.pagesFinished > 0)
        requireNumberable(number, job_.pagesFinished);
    job_.firstPageNumber = number;
}

void PageFlow::printLastPage()
{
    Surface& canvas = dispatcher_.canvas();
    // Items recorded since the last page was finished belong to the last
    // page, also when they all stay on its top line and leave the canvas at
    // PageTopY: such a page is finished and listed, not dropped unseen.
    const bool lastPageHasItems = job_.recordCount > job_.pageLastRecord.back();
    if (job_.pagesFinished == 0 || lastPageHasItems || (!job_.afterPage && canvas.currentY() > geometry_.pageTopY))
        finishPage();
    canvas.setForeColor(kBlack);
    // Recording ends here: the item file is made whole before the preview
    // or anyone else reads it.
    dispatcher_.completeItemFile();

    // A last page with nothing below its top (a job that ends right after a
    // page break) is left out of the page list.
    int32_t lastPage = job_.pageIndex;
    if (!lastPageHasItems && (canvas.currentY() <= geometry_.pageTopY || job_.afterPage))
        lastPage = std::max(0, lastPage - 1);
    state_.pageList.clear();
    for (int32_t page = 0; page <= lastPage; ++page)
        state_.pageList.entries.push_back(state_.pageListPrefix + QString::number(job_.firstPageNumber + page));
    state_.pageList.selected = 0;

    job_.pageIndex = 0;
    job_.afterPage = true;
    state_.indicator.visible = false;
}

} // namespace Pavo::Internal

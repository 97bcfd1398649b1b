// A job past the 16-bit record numbers, end to end: recorded through the
// control, paged through, searched, a page centred, saved and replayed.

#include "../support/ControlFixture.h"
#include "../support/PreviewJob.h"
#include "../support/RendererPageSource.h"
#include "../support/TestSurface.h"

#include "../../control/recording/Windows1252.h"
#include "../../control/viewer/NavigationController.h"
#include "../../control/viewer/PreviewPage.h"
#include "../../control/viewer/RecordRange.h"
#include "../../control/window/PageSourceDrawing.h"
#include "../../platform/qt/QtPictureLoader.h"

#include <QFile>

namespace Pavo::Internal::test {
namespace {

using LargeJob = ControlFixture;

// The largest signed 16-bit number is 32767. With at least one record a line, 40000 lines put 7233
// or more records above it, enough for the whole last page to lie there.
constexpr int kLines = 40000;

TEST_F(LargeJob, PastThe16BitRecordNumbersEveryStepWorks)
{
    PavoPP1LTR& c = started();
    bool cancel = true;
    // cancel goes in as true, so the check below holds only if the call itself has cleared it.
    c.SavePrint(QStringLiteral("large.saved"), cancel);
    ASSERT_FALSE(cancel);
    for (int i = 1; i <= kLines; ++i) {
        c.printText(i == kLines - 5 ? QStringLiteral("the needle at the end") : QStringLiteral("line %1").arg(i),
                    Pavo::A2_JumpToNextLine);
        c.checkMin1();
    }
    c.printLastPage();
    const QByteArray recorded = fileBytes("pavo.rpt");
    // A record takes 263 bytes in the file, so the file size gives the number of records.
    const auto count = static_cast<RecordNumber>(recorded.size() / 263);
    ASSERT_GT(count, 32767);
    control.reset();   // writes the saved print file

    // The recorded job in a preview of its own.
    PreviewJob preview(PageMargins{850, 850, 850, 1984.5f}, 11200);
    {
        // The block ends the life of the QFile, which flushes and closes it before preview.files
        // reads the records back.
        QFile items(preview.files.itemPath());
        ASSERT_TRUE(items.open(QIODevice::ReadWrite));
        ASSERT_EQ(items.write(recorded), recorded.size());
    }
    // The page index is rebuilt from the page numbers in the copied records. The result counts
    // from 0, so the last page is number 1 + lastPageIndex.
    const int lastPageIndex = rebuildPageIndex(preview.job, count, [&](RecordNumber n) {
        return preview.files.read(n).pageNo;
    });
    ASSERT_GT(lastPageIndex, 10);
    preview.view.lastPageIndex = lastPageIndex;
    TestSurface page;
    QtPictureLoader pictures;
    PreviewPage previewPage(page, preview.files, preview.job, preview.geometry, pictures);
    RendererPageSource source(previewPage, page, preview.view, preview.geometry);
    // The callback holds a reference to source, so source has to be declared before drawing and
    // outlive it.
    window::PageSourceDrawing drawing(source, preview.view, preview.geometry,
                                      [&] { return std::optional(source.layOut()); }, {});
    ScriptedMessages shown;
    NavigationController nav(preview.view, preview.job, preview.geometry, preview.files, drawing, shown);
    nav.startPreview();
    nav.endJob(preview.view.lastPageIndex);

    // Page through to the last page: its records are past 32767.
    for (int i = 0; i < lastPageIndex; ++i)
        nav.pressPageButton(NavigationController::PageButton::Next);
    EXPECT_EQ(preview.view.currentPage, 1 + lastPageIndex);
    EXPECT_GT(preview.view.range.first, 32767);
    EXPECT_EQ(preview.view.range.last, count);

    // Back on the first page, the page check after the search shows that the search moved the
    // preview, not the paging above.
    nav.pressPageButton(NavigationController::PageButton::First);
    nav.openSearch();
    nav.setSearchText(QStringLiteral("needle"));
    nav.search();
    EXPECT_TRUE(shown.shown.empty());
    EXPECT_EQ(preview.view.currentPage, 1 + lastPageIndex);
    // The search goes on one record after its hit, so a start above 32768 means a hit above 32767.
    EXPECT_GT(nav.searchStart(), 32768);
    const RecordNumber hit = nav.searchStart() - 1;
    EXPECT_EQ(trimmedField(preview.files.read(hit).itemText), "the needle at the end");

    nav.centerThisPage();
    EXPECT_EQ(preview.files.read(count).centered, -1);
    // The record just before the shown range belongs to the previous page. Its 0 shows that the
    // centering mark stopped at the page boundary.
    EXPECT_EQ(preview.files.read(preview.view.range.first - 1).centered, 0);

    // The saved job replayed into a later one records every line again.
    PavoPP1LTR& later = started();
    later.ReadPrint(QStringLiteral("large.saved"));
    later.printLastPage();
    const auto replayed = records();
    ASSERT_GT(replayed.size(), 32767u);
    std::size_t lines = 0;
    bool needle = false;
    for (const PrintItemRecord& r : replayed) {
        // Records with footerMark -1 are left out, so that the count can equal the number of lines
        // printed.
        if (r.footerMark != -1)
            ++lines;
        needle = needle || trimmedField(r.itemText) == "the needle at the end";
    }
    EXPECT_EQ(lines, static_cast<std::size_t>(kLines));
    EXPECT_TRUE(needle);
}

} // namespace
} // namespace Pavo::Internal::test

// The signals a host follows, on the real preview window: each emitted once
// per change, by the call or click that made it, and never while the page is
// being painted.

#include "WindowFixture.h"

#include "../support/ListedPrinters.h"

#include "../../control/window/PageView.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace Pavo::Internal::test {
namespace {

class HostSignalsOnWindow : public WindowFixture {
protected:
    void adjustServices(ControlServices& services) override
    {
        services.printers = std::make_unique<ListedPrinters>(
            std::vector<ListedPrinters::Printer>{{QStringLiteral("Office"), 2}}, currentPrinter);
        const QString path = pdf();
        services.makePrintTarget = [path](const QString&) {
            return std::make_unique<QtPdfFileTarget>(path, fallbackSheetLayout());
        };
    }

    QString pdf() const { return dir.filePath(QStringLiteral("printed.pdf")); }

    // The control made, its signals watched from before the job starts.
    PavoPP1LTR& watched()
    {
        PavoPP1LTR& c = make();
        pages = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::currentPageChanged);
        zooms = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::zoomChanged);
        ends = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::jobEnded);
        prints = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::printFinished);
        closes = std::make_unique<QSignalSpy>(&c, &PavoPP1LTR::previewClosed);
        // Which signals came in which order, and whether a paint was running.
        const auto note = [this, &c](const char* name) {
            order << QString::fromLatin1(name);
            if (const auto* view = c.findChild<window::PageView*>(); view && view->paintingActive())
                ++emittedWhilePainting;
        };
        QObject::connect(&c, &PavoPP1LTR::currentPageChanged, [note] { note("page"); });
        QObject::connect(&c, &PavoPP1LTR::zoomChanged, [note] { note("zoom"); });
        QObject::connect(&c, &PavoPP1LTR::jobEnded, [note] { note("end"); });
        QObject::connect(&c, &PavoPP1LTR::printFinished, [note] { note("print"); });
        QObject::connect(&c, &PavoPP1LTR::previewClosed, [note] { note("close"); });
        return c;
    }

    // A job of `count` pages, ended and on the screen.
    void record(PavoPP1LTR& c, int count)
    {
        c.StartPavoPrintPreview();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(12);
        for (int p = 1; p <= count; ++p) {
            c.printText(QStringLiteral("Page %1").arg(p), Pavo::A2_JumpToNextLine);
            if (p < count)
                c.printPage();
        }
        c.printLastPage();
        c.show();
        QApplication::setActiveWindow(&c);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    }

    void click(const char* button) { QTest::mouseClick(child<QWidget>(button), Qt::LeftButton); }

    // A list entry taken as a person takes it (the list's activated signal).
    void choose(const char* list, int index) { emit child<QComboBox>(list)->activated(index); }

    static std::vector<int> ints(const QSignalSpy& spy)
    {
        std::vector<int> values;
        for (const QList<QVariant>& call : spy)
            values.push_back(call.at(0).toInt());
        return values;
    }

    QString currentPrinter;
    std::unique_ptr<QSignalSpy> pages, zooms, ends, prints, closes;
    QStringList order;
    int emittedWhilePainting = 0;
};

TEST_F(HostSignalsOnWindow, CurrentPageChangedOnlyWhenAnotherPageIsShown)
{
    PavoPP1LTR& c = watched();
    record(c, 3);
    EXPECT_EQ(ints(*pages), std::vector<int>({1}));

    click("cmd_4");      // Next
    click("cmd_4");      // Next: the last page
    click("cmd_4");      // Next on the last page: it stays
    click("cmd_2");      // First
    click("cmd_2");      // First again: no change
    choose("cboPage", 1); // the second entry of the page list
    c.setZoom(12);        // drawn again at 140 %, the same page
    QApplication::processEvents();

    EXPECT_EQ(ints(*pages), std::vector<int>({1, 2, 3, 1, 2}));
    EXPECT_EQ(emittedWhilePainting, 0);
}

TEST_F(HostSignalsOnWindow, CurrentPageCountsFromTheFirstPageNumberAndAgainInANewJob)
{
    PavoPP1LTR& c = watched();
    c.fxNumberOfFirstPage(5);
    record(c, 2);
    click("cmd_5");      // Last
    EXPECT_EQ(ints(*pages), std::vector<int>({5, 6}));

    pages->clear();
    c.fxNumberOfFirstPage(5);
    record(c, 1);
    // The new job's first page is news, though page 5 was shown before.
    EXPECT_EQ(ints(*pages), std::vector<int>({5}));
}

TEST_F(HostSignalsOnWindow, ZoomChangedOncePerStepFromTheListThePropertyAndTheJobStart)
{
    PavoPP1LTR& c = watched();
    record(c, 1);
    choose("cboZoom", 10); // 120 %
    choose("cboZoom", 10); // the same again
    c.setZoom(12);         // 140 %, as if chosen in the list
    c.setZoom(19);         // no zoom step: ignored
    record(c, 1);          // a new job starts at 100 %
    record(c, 1);          // and again: still 100 %, no change

    EXPECT_EQ(ints(*zooms), std::vector<int>({8, 10, 12, 8}));
    EXPECT_EQ(emittedWhilePainting, 0);
}

TEST_F(HostSignalsOnWindow, JobEndedOnceWithThePageCountAfterTheFirstPageIsShown)
{
    PavoPP1LTR& c = watched();
    record(c, 3);
    ASSERT_EQ(ends->size(), 1);
    EXPECT_EQ(ends->at(0).at(0).toInt(), 3);
    EXPECT_EQ(order, QStringList({"zoom", "page", "end"}));
}

TEST_F(HostSignalsOnWindow, PrintFinishedAfterOkOfThePrintSettingsWithTheSheetsDelivered)
{
    currentPrinter = QStringLiteral("Office");
    PavoPP1LTR& c = watched();
    record(c, 3);
    click("cmd_1"); // Print: the settings open
    EXPECT_EQ(prints->size(), 0);
    click("cmdOK");

    ASSERT_EQ(prints->size(), 1);
    EXPECT_TRUE(prints->at(0).at(0).toBool());
    EXPECT_EQ(prints->at(0).at(1).toInt(), 3);
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

TEST_F(HostSignalsOnWindow, PrintingWithoutPreviewEndsTheJobThenPrintsThenClosesThePreview)
{
    currentPrinter = QStringLiteral("Office");
    PavoPP1LTR& c = watched();
    c.fxPrintWithoutPreview(true);
    record(c, 2);

    EXPECT_EQ(order, QStringList({"zoom", "page", "end", "print", "close"}));
    ASSERT_EQ(prints->size(), 1);
    EXPECT_TRUE(prints->at(0).at(0).toBool());
    EXPECT_EQ(prints->at(0).at(1).toInt(), 2);
    EXPECT_EQ(hostWindow->unloads, 1);
}

TEST_F(HostSignalsOnWindow, PrintFinishedNotOkWithoutAPrinter)
{
    PavoPP1LTR& c = watched();
    c.fxPrintWithoutPreview(true);
    record(c, 1);

    ASSERT_EQ(prints->size(), 1);
    EXPECT_FALSE(prints->at(0).at(0).toBool());
    EXPECT_EQ(prints->at(0).at(1).toInt(), 0);
    // The job stays on the screen, so that it can still be seen.
    EXPECT_EQ(closes->size(), 0);
}

TEST_F(HostSignalsOnWindow, PreviewClosedOnceByTheCloseButtonBeforeTheHostWindowIsUnloaded)
{
    PavoPP1LTR& c = watched();
    record(c, 2);
    int unloadsWhenSignalled = -1;
    QObject::connect(&c, &PavoPP1LTR::previewClosed, [&] { unloadsWhenSignalled = hostWindow->unloads; });
    click("cmd_0");

    EXPECT_EQ(closes->size(), 1);
    EXPECT_EQ(unloadsWhenSignalled, 0);
    EXPECT_EQ(hostWindow->unloads, 1);
}

} // namespace
} // namespace Pavo::Internal::test

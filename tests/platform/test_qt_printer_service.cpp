// The printer service on a real CUPS queue: the test printer "PavoPDF"
// (cups-pdf), which the test command adds when it can. Without it the tests
// skip.

#include "../../platform/qt/widgets/QtPrinterService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Pavo::Internal {
namespace {

// Checks that the printer list, the chosen printer and its page metrics agree with each other, and
// that a job's page setup follows from those metrics. Metrics belong to the current printer, so
// the queue is chosen by name before they are read.
constexpr const char* kTestPrinter = "PavoPDF";

class QtPrinterServiceTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests can rely on the queue being
    // listed.
    void SetUp() override
    {
        const auto names = printers.printerNames();
        if (std::find(names.begin(), names.end(), QLatin1String(kTestPrinter)) == names.end())
            GTEST_SKIP() << "no CUPS queue " << kTestPrinter << " (scripts/start-test-printer.sh adds it as root)";
    }
    QtPrinterService printers;
};

TEST_F(QtPrinterServiceTest, ListsInstalledPrintersInAStableOrderAndChoosesOnlyThose)
{
    const auto names = printers.printerNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_TRUE(printers.setCurrentPrinter(QString::fromLatin1(kTestPrinter)));
    EXPECT_EQ(printers.currentPrinter(), QLatin1String(kTestPrinter));
    // A refused name must leave the earlier choice in place.
    EXPECT_FALSE(printers.setCurrentPrinter(QStringLiteral("No such printer 4711")));
    EXPECT_EQ(printers.currentPrinter(), QLatin1String(kTestPrinter));
}

TEST_F(QtPrinterServiceTest, ThePageOfARealQueueSizesTheJob)
{
    ASSERT_TRUE(printers.setCurrentPrinter(QString::fromLatin1(kTestPrinter)));
    const auto metrics = printers.currentPageMetrics();
    ASSERT_TRUE(metrics.has_value());
    // A4 (11906 x 16838 twips) or Letter (12240 x 15840), whichever the queue uses.
    const bool a4 = std::abs(metrics->pageWidth - 11906) < 30 && std::abs(metrics->pageHeight - 16838) < 30;
    // 30 twips are about half a millimetre, room for drivers that round the paper size.
    const bool letter = std::abs(metrics->pageWidth - 12240) < 30 && std::abs(metrics->pageHeight - 15840) < 30;
    EXPECT_TRUE(a4 || letter) << metrics->pageWidth << " x " << metrics->pageHeight;
    EXPECT_GT(metrics->printableWidth, 0);
    EXPECT_LE(metrics->printableWidth, metrics->pageWidth);
    EXPECT_LE(metrics->printableHeight, metrics->pageHeight);
    EXPECT_GT(metrics->resolutionDpi, 0);
    // An inch has 1440 twips, so 600 DPI would give 2.4 twips a pixel.
    EXPECT_FLOAT_EQ(metrics->twipsPerPixelX, 1440.0f / static_cast<float>(metrics->resolutionDpi));

    const JobPageSetup page = jobPageSetup(printers);
    EXPECT_FLOAT_EQ(page.canvasWidth, metrics->pageWidth);
    // Only the canvas gets the extra height; pageHeight below stays that of the paper.
    EXPECT_FLOAT_EQ(page.canvasHeight, metrics->pageHeight + kCanvasExtraHeight);
    EXPECT_FLOAT_EQ(page.logicalWidth, metrics->printableWidth);
    EXPECT_FLOAT_EQ(page.pageHeight, metrics->pageHeight);
    ASSERT_TRUE(page.printerLogicalWidth.has_value());
}

} // namespace
} // namespace Pavo::Internal

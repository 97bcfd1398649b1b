// The printer-setup dialog's setup as it is put on and read off a Qt printer
// of the real CUPS queue "PavoPDF" (cups-pdf), without the dialog's window.
// Without the queue the tests skip.

#include "../../platform/qt/widgets/QtPrinterSetupDialog.h"

#include <QPrinter>
#include <QPageLayout>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

using Orientation = PrinterSetup::Orientation;

class QtPrinterSetupOnQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        info = QPrinterInfo::printerInfo(QStringLiteral("PavoPDF"));
        if (info.isNull())
            GTEST_SKIP() << "no CUPS queue PavoPDF (scripts/start-test-printer.sh adds it as root)";
    }
    QPrinterInfo info;
};

TEST_F(QtPrinterSetupOnQueue, AFreshPrinterReadsAsItsOwnPaperUprightWithNoOptions)
{
    QPrinter printer(info, QPrinter::HighResolution);
    const PrinterSetup setup = printerSetupOf(printer);
    EXPECT_EQ(setup.orientation, Orientation::Portrait);
    ASSERT_TRUE(setup.paper);
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Point) * 20;
    EXPECT_NEAR(setup.paper->width, paper.width(), 1);
    EXPECT_NEAR(setup.paper->height, paper.height(), 1);
    EXPECT_TRUE(setup.options.empty());
    ASSERT_TRUE(setup.margins);
    const QMarginsF own = printer.pageLayout().margins(QPageLayout::Point) * 20;
    EXPECT_EQ(*setup.margins, (PrinterSetup::Margins{own.left(), own.top(), own.right(), own.bottom()}));
}

// What the dialog starts from is what it reads back unchanged; pages per
// sheet are options only when more than one page goes on a sheet.
TEST_F(QtPrinterSetupOnQueue, ASetupPutOnAPrinterReadsBackAsItWas)
{
    const PrinterSetup::Paper letter{QStringLiteral("Letter"), 12240, 15840};
    PrinterSetup twoUp;
    twoUp.orientation = Orientation::Landscape;
    twoUp.paper = letter;
    twoUp.margins = PrinterSetup::Margins{720, 1440, 720, 360};
    twoUp.options = {{QStringLiteral("number-up"), QStringLiteral("2")},
                     {QStringLiteral("number-up-layout"), QStringLiteral("btlr")}};
    PrinterSetup oneUp = twoUp;
    oneUp.orientation = Orientation::Portrait;
    oneUp.options = {{QStringLiteral("number-up"), QStringLiteral("1")},
                     {QStringLiteral("number-up-layout"), QStringLiteral("lrtb")}};
    PrinterSetup oneUpRead = oneUp;
    oneUpRead.options.clear();
    const struct {
        const char* what;
        PrinterSetup put;
        PrinterSetup read;
    } cases[] = {
        {"landscape Letter, two pages a sheet", twoUp, twoUp},
        {"upright Letter, one page a sheet", oneUp, oneUpRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer(info, QPrinter::HighResolution);
        applyPrinterSetup(printer, c.put);
        PrinterSetup read = printerSetupOf(printer);
        ASSERT_TRUE(read.paper);
        EXPECT_NEAR(read.paper->width, letter.width, 1);
        EXPECT_NEAR(read.paper->height, letter.height, 1);
        // By the printer's own name for it ("ANSI A" on cups-pdf).
        EXPECT_FALSE(read.paper->name.isEmpty());
        read.paper = c.read.paper;
        EXPECT_EQ(read, c.read);
    }
}

} // namespace
} // namespace Pavo::Internal

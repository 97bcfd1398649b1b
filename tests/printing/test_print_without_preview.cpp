// Printing without preview through the control's public members: the job
// recorded on the real Qt page canvas is printed at printLastPage, every
// page once, into a PDF file standing in for the current printer.

#include "PdfWords.h"

#include "../support/InTemporaryDirectory.h"
#include "../support/ScriptedServices.h"

#include "../../control/printing/PrintMessages.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

class ControlPrintsWithoutPreview : public InTemporaryDirectory {
protected:
    void SetUp() override
    {
        if (!havePoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        InTemporaryDirectory::SetUp();
    }
    void TearDown() override
    {
        control.reset();
        InTemporaryDirectory::TearDown();
    }

    // A control whose current printer is `printer` (none when empty), and
    // whose print targets are the PDF file.
    PavoPP1LTR& make(const QString& printer)
    {
        ScriptedServices made = scriptedServices();
        messages = made.messages;
        if (!printer.isEmpty())
            made.services->printers = std::make_unique<FixedPrinters>(printer, PrinterPageMetrics{});
        const QString path = pdf;
        made.services->makePrintTarget = [path](const QString&) {
            return std::make_unique<QtPdfFileTarget>(path, fallbackSheetLayout());
        };
        control = makeControl(std::move(made.services));
        return *control;
    }

    // Two pages: a title and a line on each, with page numbers.
    void record(PavoPP1LTR& c)
    {
        c.StartPavoPrintPreview();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(12);
        c.printText(QStringLiteral("First"), Pavo::A2_JumpToNextLine);
        c.RightIT(QStringLiteral("Right"), Pavo::A2_JumpToNextLine);
        c.printPage();
        c.printText(QStringLiteral("Second"), Pavo::A2_JumpToNextLine);
        c.printLastPage();
    }

    std::vector<QString> sheets() const
    {
        std::vector<QString> out(static_cast<std::size_t>(std::max(0, pdfPageCount(pdf))));
        for (const PdfWord& w : pdfWords(pdf))
            out[static_cast<std::size_t>(w.page - 1)] += w.text + QLatin1Char(' ');
        return out;
    }

    QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    std::unique_ptr<PavoPP1LTR> control;
    ScriptedMessages* messages = nullptr;
};

TEST_F(ControlPrintsWithoutPreview, PrintLastPagePrintsEveryPageOnceOnTheCurrentPrinter)
{
    PavoPP1LTR& c = make(QStringLiteral("Office"));
    c.fxNumberOfFirstPage(5);
    c.fxPrintWithoutPreview(true);
    record(c);
    EXPECT_TRUE(messages->shown.empty());
    // Every page from the first, with the numbers they were recorded with.
    EXPECT_EQ(sheets(), (std::vector<QString>{QStringLiteral("First Right -5- "), QStringLiteral("Second -6- ")}));
}

TEST_F(ControlPrintsWithoutPreview, NothingIsPrintedUnlessAskedForAndTheSwitchCanBeCleared)
{
    PavoPP1LTR& c = make(QStringLiteral("Office"));
    record(c);
    c.fxPrintWithoutPreview(true);
    c.fxPrintWithoutPreview(false);
    record(c);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(ControlPrintsWithoutPreview, WithoutAPrinterThePrinterProblemIsShownAndNothingThrown)
{
    PavoPP1LTR& c = make(QString());
    c.fxPrintWithoutPreview(true);
    EXPECT_NO_THROW(record(c));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, PrintMessages().printerProblem);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

} // namespace
} // namespace Pavo::Internal::test

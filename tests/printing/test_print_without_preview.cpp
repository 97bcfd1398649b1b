// Printing without preview through the control's public members: the job
// recorded on the real Qt page canvas is printed at printLastPage, every
// page once, into a PDF file standing in for the current printer.

#include "PdfWords.h"

#include "../support/FixedPrinters.h"
#include "../support/ScriptedMessages.h"

#include "../../control/printing/PrintMessages.h"
#include "../../control/shell/ControlServices.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

class ControlPrintsWithoutPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        control.reset();
        QDir::setCurrent(previousDir);
    }

    // A control whose current printer is `printer` (none when empty), and
    // whose print targets are the PDF file.
    PavoPP1LTR& make(const QString& printer)
    {
        auto services = std::make_unique<ControlServices>();
        auto scripted = std::make_unique<ScriptedMessages>();
        messages = scripted.get();
        services->messages = std::move(scripted);
        services->container = std::make_unique<InMemoryPropertyBag>();
        services->screen = std::make_unique<FixedScreen>(640, 480);
        services->printers = printer.isEmpty() ? std::make_unique<FixedPrinters>()
                                               : std::make_unique<FixedPrinters>(printer, PrinterPageMetrics{});
        const QString path = pdf;
        services->makePrintTarget = [path](const QString&) {
            return std::make_unique<QtPdfFileTarget>(path, fallbackSheetLayout());
        };
        control = makeControl(std::move(services));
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

    QTemporaryDir dir;
    QString previousDir;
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

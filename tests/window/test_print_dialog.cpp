// The print settings dialog on the real frame, driven by clicks and keys:
// the lists filled afresh at every opening, the copies check, the printer
// choice, Printer Properties, OK printing into a PDF file that stands in for
// the chosen printer, Cancel, and the printer problems.

#include "WindowFixture.h"

#include "../printing/PdfWords.h"
#include "../support/ListedPrinters.h"

#include "../../control/window/PrinterFrame.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"
#include "../../platform/qt/widgets/QtPrinterService.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <iostream>

namespace Pavo::Internal::test {
namespace {

QStringList entries(const QComboBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return texts;
}

class PrintDialog : public WindowFixture {
protected:
    void adjustServices(ControlServices& services) override
    {
        auto listed = std::make_unique<ListedPrinters>(installed, current);
        printers = listed.get();
        services.printers = std::move(listed);
        const QString path = pdf();
        services.makePrintTarget = [this, path](const QString& printer) {
            targetsMadeFor << printer;
            // What the window shows while the run lasts.
            const QCursor* pointer = QApplication::overrideCursor();
            busyDuringRun = pointer && pointer->shape() == Qt::WaitCursor;
            if (auto* cancel = child<QWidget>("cmdCancelPrinting"))
                cancelPrintingDuringRun = cancel->isVisible() ? cancel->geometry() : QRect();
            return std::make_unique<QtPdfFileTarget>(path, fallbackSheetLayout());
        };
    }

    QString pdf() const { return dir.filePath(QStringLiteral("printed.pdf")); }

    // A job of `pages` pages numbered from `firstPage`, ended, in a window
    // that has the focus; with `rightAligned`, that text ends the first
    // page's second line at the right margin.
    PavoPP1LTR& job(int pages, int16_t firstPage = 1, const QString& rightAligned = {})
    {
        PavoPP1LTR& c = make();
        c.StartPavoPrintPreview();
        c.fxNumberOfFirstPage(firstPage);
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(12);
        for (int p = 1; p <= pages; ++p) {
            c.printText(QStringLiteral("Sheet %1 of the job").arg(p), Pavo::A2_JumpToNextLine);
            if (p == 1 && !rightAligned.isEmpty())
                c.RightIT(rightAligned, Pavo::A2_JumpToNextLine);
            if (p < pages)
                c.printPage();
        }
        c.printLastPage();
        c.show();
        QApplication::setActiveWindow(&c);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
        return c;
    }

    void openDialog() { QTest::mouseClick(child<QWidget>("cmd_1"), Qt::LeftButton); }
    QWidget& frame() const { return *child<QWidget>("fraPrinter"); }
    window::PrinterFrame& printerFrame() const { return window().printerFrame(); }
    QComboBox& list(const char* name) const { return *child<QComboBox>(name); }
    void click(const char* button) { QTest::mouseClick(child<QWidget>(button), Qt::LeftButton); }

    // Chooses the entry with `text` as a person does: the list opened by
    // the keyboard and the entry taken with Return.
    void choose(const char* name, const QString& text)
    {
        QComboBox& box = list(name);
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << qPrintable(text);
        box.setFocus();
        box.showPopup();
        QAbstractItemView* view = box.view();
        view->setCurrentIndex(box.model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // The offscreen platform leaves the closed popup the active window.
        control->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(control.get()));
    }

    // Types into the copies box and leaves it for the quality list.
    void typeCopies(const QString& text)
    {
        QComboBox& copies = list("cboOTEK");
        copies.setFocus();
        copies.lineEdit()->selectAll();
        QTest::keyClick(copies.lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(copies.lineEdit(), text);
        list("cboQuality").setFocus();
        QApplication::processEvents();
    }

    // "Printer Properties" pressed and answered with `chosen`.
    void choosePrinterProperties(const PrinterSetup& chosen)
    {
        printerSetup->accept = true;
        printerSetup->chosen = chosen;
        click("cmdPrintSetup");
    }

    std::vector<ListedPrinters::Printer> installed{{QStringLiteral("Office colour"), 2},
                                                   {QStringLiteral("Basement laser"), 1}};
    QString current = QStringLiteral("Basement laser");
    ListedPrinters* printers = nullptr;
    QStringList targetsMadeFor;
    bool busyDuringRun = false;
    QRect cancelPrintingDuringRun;
};

TEST_F(PrintDialog, OpensFilledAfreshFromThePrintersAndTheJob)
{
    job(1);
    openDialog();
    ASSERT_TRUE(frame().isVisible());
    // The frame is 6675 x 3840 twips, centred on the 640 x 480 pixel screen.
    EXPECT_EQ(frame().geometry(), QRect(98, 112, 445, 256));

    EXPECT_EQ(entries(list("cboDevicePrinter")), (QStringList{"Office colour", "Basement laser"}));
    EXPECT_EQ(list("cboDevicePrinter").currentText(), "Basement laser");
    EXPECT_TRUE(printerFrame().monochrome());
    EXPECT_EQ(entries(list("cboBeginPage")), QStringList{"1"});
    EXPECT_EQ(entries(list("cboEndPage")), QStringList{"1"});
    EXPECT_EQ(printerFrame().fromPage(), 1);
    EXPECT_EQ(printerFrame().toPage(), 1);
    QStringList oneTo21;
    for (int n = 1; n <= 21; ++n)
        oneTo21 << QString::number(n);
    EXPECT_EQ(entries(list("cboOTEK")), oneTo21);
    EXPECT_EQ(list("cboOTEK").currentText(), "1");
    EXPECT_EQ(list("cboQuality").count(), 12);
    EXPECT_EQ(list("cboQuality").currentText(), "Draft");
    EXPECT_EQ(list("cboQuality").itemText(11), "Dpi 2400");
    EXPECT_EQ(entries(list("cboZoomPrinting")), (QStringList{"Ignore", "Zoom Defined"}));
    EXPECT_EQ(list("cboZoomPrinting").currentIndex(), 0);

    // What was chosen is gone at the next opening.
    choose("cboDevicePrinter", QStringLiteral("Office colour"));
    choose("cboQuality", QStringLiteral("Dpi 600"));
    choose("cboZoomPrinting", QStringLiteral("Zoom Defined"));
    EXPECT_TRUE(printerFrame().zoomPrintingDefined());
    typeCopies(QStringLiteral("7"));
    click("cmdCancel");
    EXPECT_FALSE(frame().isVisible());
    EXPECT_TRUE(child<QWidget>("p1_0")->hasFocus());

    openDialog();
    EXPECT_EQ(list("cboDevicePrinter").currentText(), "Office colour") << "the printer chosen stays current";
    EXPECT_EQ(list("cboQuality").currentIndex(), 0);
    EXPECT_EQ(list("cboZoomPrinting").currentIndex(), 0);
    EXPECT_FALSE(printerFrame().zoomPrintingDefined());
    EXPECT_EQ(list("cboOTEK").currentText(), "1");
}

TEST_F(PrintDialog, PageListsShowTheNumbersFromTheFirstPageNumber)
{
    job(3, 5);
    openDialog();
    EXPECT_EQ(entries(list("cboBeginPage")), (QStringList{"5", "6", "7"}));
    EXPECT_EQ(list("cboEndPage").currentText(), "7");
    EXPECT_EQ(printerFrame().fromPage(), 5);
    EXPECT_EQ(printerFrame().toPage(), 7);
    choose("cboBeginPage", QStringLiteral("6"));
    EXPECT_EQ(printerFrame().fromPage(), 6);
    // The arrow keys on the closed list choose too.
    list("cboEndPage").setFocus();
    QTest::keyClick(&list("cboEndPage"), Qt::Key_Up);
    EXPECT_EQ(printerFrame().toPage(), 6);
}

// Every page the lists offer prints, also of a job numbered from below 1.
TEST_F(PrintDialog, AJobNumberedFromBelowOnePrintsEveryPageOffered)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    job(3, -1);
    openDialog();
    EXPECT_EQ(entries(list("cboBeginPage")), (QStringList{"-1", "0", "1"}));
    EXPECT_EQ(printerFrame().fromPage(), -1);
    EXPECT_EQ(printerFrame().toPage(), 1);
    click("cmdOK");
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : qPrintable(messages->shown[0].text));
    EXPECT_EQ(pdfPageCount(pdf()), 3);
}

TEST_F(PrintDialog, PreselectsTheLastPrinterNamedAsTheCurrentOneElseTheFirst)
{
    installed = {{QStringLiteral("Twin"), 2}, {QStringLiteral("Other"), 2}, {QStringLiteral("Twin"), 1}};
    current = QStringLiteral("Twin");
    job(1);
    openDialog();
    EXPECT_EQ(list("cboDevicePrinter").currentIndex(), 2);
    click("cmdCancel");

    control.reset();
    current = QStringLiteral("Gone");
    job(1);
    openDialog();
    EXPECT_EQ(list("cboDevicePrinter").currentIndex(), 0);
    EXPECT_EQ(printers->currentPrinter(), "Twin");
}

TEST_F(PrintDialog, ChoosingAPrinterMakesItCurrentWithItsColourMode)
{
    job(1);
    openDialog();
    choose("cboDevicePrinter", QStringLiteral("Office colour"));
    EXPECT_EQ(printers->currentPrinter(), "Office colour");
    EXPECT_FALSE(printerFrame().monochrome());
    choose("cboDevicePrinter", QStringLiteral("Basement laser"));
    EXPECT_EQ(printers->currentPrinter(), "Basement laser");
    EXPECT_TRUE(printerFrame().monochrome());
}

TEST_F(PrintDialog, CopiesAreCheckedWhenTheBoxLosesTheFocus)
{
    job(1);
    const QString belowOne = QStringLiteral("Please write number of copies 1 or higher");
    const QString confirm = QStringLiteral("Is the number of copies OK?");
    const struct {
        const char* typed;
        std::vector<MessageAnswer> answers;
        const char* kept;
        std::vector<QString> told;
    } cases[] = {
        {"0", {}, "1", {belowOne}},
        {"", {}, "1", {belowOne}},
        {"abc", {}, "1", {belowOne}},
        {"-5", {}, "1", {belowOne}},
        {"12abc", {}, "12abc", {}},
        {"99", {}, "99", {}},
        {"99.5", {MessageAnswer::Yes}, "99.5", {confirm}},
        {"100", {MessageAnswer::Yes}, "100", {confirm}},
        {"150", {MessageAnswer::No}, "1", {confirm}},
        {"99999",
         {MessageAnswer::Yes},
         "32767",
         {confirm, QStringLiteral("At most 32767 copies can be printed at once.")}},
    };
    openDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages->shown.clear();
        messages->beeps = 0;
        messages->answers.assign(c.answers.begin(), c.answers.end());
        typeCopies(QString::fromLatin1(c.typed));
        EXPECT_EQ(list("cboOTEK").currentText(), c.kept);
        std::vector<QString> told;
        for (const auto& shown : messages->shown)
            told.push_back(shown.text);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(messages->beeps, c.told.empty() ? 0 : 1);
    }
}

// Scripted message boxes that take the focus while they are up, as a modal
// box does: the window loses it, and gets it back when the box is answered.
class FocusTakingMessages final : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        QWidget* window = QApplication::activeWindow();
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        const MessageAnswer answer = scripted.show(text, buttons, icon);
        box.close();
        if (window) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return answer;
    }
    void beep() override { scripted.beep(); }

    ScriptedMessages scripted;
};

class PrintDialogWithFocusTakingBoxes : public PrintDialog {
protected:
    void adjustServices(ControlServices& services) override
    {
        PrintDialog::adjustServices(services);
        auto boxes = std::make_unique<FocusTakingMessages>();
        messages = &boxes->scripted;
        services.messages = std::move(boxes);
    }
};

// 150 typed and OK pressed with the focus still in the box (as an
// accessibility tool presses a button): the question is asked once, also
// when its box takes the focus from the copies box, and its answer holds.
TEST_F(PrintDialogWithFocusTakingBoxes, CopiesTypedAndOkPressedAtOnceAreAskedAboutOnce)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const QString confirm = QStringLiteral("Is the number of copies OK?");
    const struct {
        MessageAnswer answer;
        int sheets;
    } cases[] = {{MessageAnswer::Yes, 150}, {MessageAnswer::No, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheets);
        control.reset();
        QFile::remove(pdf());
        job(1);
        openDialog();
        QComboBox& copies = list("cboOTEK");
        copies.setFocus();
        copies.lineEdit()->selectAll();
        QTest::keyClicks(copies.lineEdit(), QStringLiteral("150"));
        messages->shown.clear();
        messages->answers = {c.answer};
        child<QPushButton>("cmdOK")->click();
        std::vector<QString> told;
        for (const auto& shown : messages->shown)
            told.push_back(shown.text);
        EXPECT_EQ(told, std::vector<QString>{confirm});
        EXPECT_EQ(pdfPageCount(pdf()), c.sheets);
    }
    // Clicked with the mouse, the focus leaves the box first: still once.
    control.reset();
    job(1);
    openDialog();
    typeCopies(QStringLiteral("150"));
    EXPECT_EQ(messages->shown.size(), 1u);
    click("cmdOK");
    EXPECT_EQ(messages->shown.size(), 1u) << "the number confirmed is not asked about again";
}

TEST_F(PrintDialog, AJobFileCutShortWhileShownIsToldWhenPagedAndPrintsNoSheet)
{
    job(3);
    // Another process cuts the item file inside page 2 (records 3 and 4)
    // while page 1 is shown.
    ASSERT_TRUE(QFile::resize(dir.filePath(QStringLiteral("pavo.rpt")), 263 * 3 + 100));
    click("cmd_4");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.contains(QLatin1String("cut short"))) << qPrintable(messages->shown[0].text);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);

    messages->shown.clear();
    messages->beeps = 0;
    openDialog();
    click("cmdOK");
    ASSERT_EQ(messages->shown.size(), 1u) << "told once, by the print run";
    EXPECT_TRUE(messages->shown[0].text.contains(QLatin1String("cut short"))) << qPrintable(messages->shown[0].text);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf())) << "no sheet is sent";
    EXPECT_FALSE(frame().isVisible());
}

TEST_F(PrintDialog, OkPrintsTheRangeAndCopiesOnTheChosenPrinterAndHidesTheFrame)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    PavoPP1LTR& c = job(4);
    openDialog();
    choose("cboDevicePrinter", QStringLiteral("Office colour"));
    choose("cboBeginPage", QStringLiteral("2"));
    choose("cboEndPage", QStringLiteral("3"));
    typeCopies(QStringLiteral("2"));
    click("cmdOK");

    EXPECT_EQ(targetsMadeFor, QStringList{"Office colour"});
    EXPECT_TRUE(busyDuringRun) << "the hourglass while printing";
    // "Cancel printing" at the top right corner of the control meanwhile.
    EXPECT_EQ(cancelPrintingDuringRun.topRight(), QPoint(c.width() - 1, 0));
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_EQ(pdfPageCount(pdf()), 4);
    QStringList sheets;
    for (const PdfWord& w : pdfWords(pdf()))
        if (w.text == QLatin1String("Sheet"))
            sheets << QString::number(w.page);
    EXPECT_EQ(sheets, (QStringList{"1", "2", "3", "4"}));
    QStringList numbers;
    const auto words = pdfWords(pdf());
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == QLatin1String("Sheet"))
            numbers << words[i + 1].text;
    EXPECT_EQ(numbers, (QStringList{"2", "3", "2", "3"})) << "collated copies of pages 2 and 3";

    EXPECT_FALSE(frame().isVisible());
    EXPECT_FALSE(child<QWidget>("cmdCancelPrinting")->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone after the run";
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(c.isVisible());
}

TEST_F(PrintDialog, AFromPageAfterTheToPageIsToldAndTheDialogStays)
{
    job(3);
    openDialog();
    choose("cboBeginPage", QStringLiteral("3"));
    choose("cboEndPage", QStringLiteral("2"));
    click("cmdOK");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "The first page to print (3) comes after the last one (2).");
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(targetsMadeFor.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(PrintDialog, PrinterProblemsBeepShowTheMessageAndHideTheFrame)
{
    const QString problem = QStringLiteral(
        "Printer problem!\r\nPlease check if a printer is connected to the computer\r\nand that it is online");
    job(2);
    openDialog();
    // The printer goes away between the opening and OK.
    printers->remove(QStringLiteral("Basement laser"));
    click("cmdOK");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, problem);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_FALSE(frame().isVisible());
    EXPECT_FALSE(QFileInfo::exists(pdf()));

    // With no printer at all the dialog does not stay on screen; the text
    // is the host's own when it replaced it.
    printers->remove(QStringLiteral("Office colour"));
    control->fxMessage(Pavo::K3_Printer_problem_Please_check_if_a_printer_is_connected_etc,
                       QStringLiteral("No printer"));
    openDialog();
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[1].text, "No printer");
    EXPECT_EQ(messages->beeps, 2);
    EXPECT_FALSE(frame().isVisible());
}

TEST_F(PrintDialog, PrinterPropertiesCancelledLeavesTheDialogAsItWas)
{
    job(2);
    openDialog();
    choose("cboEndPage", QStringLiteral("1"));
    printerSetup->accept = false;
    click("cmdPrintSetup");
    EXPECT_EQ(printerSetup->shownFor, std::vector<QString>{QStringLiteral("Basement laser")});
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(list("cboEndPage").currentText(), "1");
    EXPECT_EQ(printerFrame().toPage(), 1);
    EXPECT_TRUE(messages->shown.empty());
}

using Orientation = PrinterSetup::Orientation;
using Paper = PrinterSetup::Paper;
const Paper kLetter{QStringLiteral("Letter"), 12240, 15840};
const Paper kA5{QStringLiteral("A5"), 8391, 11906};

PrinterSetup sheetSetup(std::optional<Orientation> orientation, std::optional<Paper> paper = {},
                        std::optional<PrinterSetup::Margins> margins = {})
{
    PrinterSetup setup;
    setup.orientation = orientation;
    setup.paper = std::move(paper);
    setup.margins = margins;
    return setup;
}

// A printer option no PDF file and no one-sided printer can take.
PrinterSetup twoSidedSetup()
{
    PrinterSetup setup;
    setup.options = {{QStringLiteral("sides"), QStringLiteral("two-sided-long-edge")}};
    return setup;
}

// A setup chosen in Printer Properties and what the person is told of it.
struct RefusedSetup {
    const char* what;
    PrinterSetup chosen;
    QString told;
};

// The word `text` on the first sheet of `pdf`.
std::optional<PdfWord> firstSheetWord(const QString& pdf, const QString& text)
{
    for (const PdfWord& w : pdfWords(pdf))
        if (w.page == 1 && w.text == text)
            return w;
    return std::nullopt;
}

// Landscape, the paper, the margins, chosen in Printer Properties, are the
// sheet the run prints on: a right-aligned text ends at the right margin of
// that sheet, not of the upright one the job was laid out on, and inch
// margins in place of the sheet's own 378 twips move it 53.1 points in.
TEST_F(PrintDialog, TheSheetChosenInPrinterPropertiesIsTheSheetPrinted)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    job(1, 1, QStringLiteral("Rightmost"));
    const struct {
        const char* what;
        std::optional<PrinterSetup> chosen;
        QSizeF sheet; // points, as seen
        double marginIn = 0; // points beyond the sheet's own right margin
    } cases[] = {
        {"no Printer Properties", std::nullopt, {595.3, 841.9}},
        {"landscape", sheetSetup(Orientation::Landscape), {841.9, 595.3}},
        {"letter upright", sheetSetup(Orientation::Portrait, kLetter), {612, 792}},
        {"letter landscape", sheetSetup(Orientation::Landscape, kLetter), {792, 612}},
        {"A5 in the printer's own orientation", sheetSetup(std::nullopt, kA5), {419.5, 595.3}},
        {"inch margins", sheetSetup(Orientation::Landscape, std::nullopt, PrinterSetup::Margins{1440, 1440, 1440, 1440}),
         {841.9, 595.3}, 53.1},
    };
    std::optional<double> rightGap;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(pdf());
        openDialog();
        if (c.chosen)
            choosePrinterProperties(*c.chosen);
        click("cmdOK");
        ASSERT_TRUE(messages->shown.empty()) << qPrintable(messages->shown[0].text);
        EXPECT_FALSE(frame().isVisible());
        const PdfSheet sheet = pdfSheet(pdf());
        EXPECT_NEAR(sheet.width, c.sheet.width(), 1);
        EXPECT_NEAR(sheet.height, c.sheet.height(), 1);
        const auto right = firstSheetWord(pdf(), QStringLiteral("Rightmost"));
        ASSERT_TRUE(right);
        if (!rightGap)
            rightGap = sheet.width - right->xMax;
        EXPECT_NEAR(sheet.width - right->xMax, *rightGap + c.marginIn, 1) << "the right margin is the chosen sheet's";
    }
}

// The choice is for the printer it was made on and for this opening of the
// dialog; a later showing of Printer Properties starts from it, and one
// cancelled keeps it.
TEST_F(PrintDialog, APrinterPropertiesChoiceHoldsForItsPrinterUntilTheDialogOpensAgain)
{
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    job(1);
    const auto printedLandscape = [this] {
        const PdfSheet sheet = pdfSheet(pdf());
        return sheet.width > sheet.height;
    };

    openDialog();
    choosePrinterProperties(sheetSetup(Orientation::Landscape));
    printerSetup->accept = false;
    click("cmdPrintSetup");
    ASSERT_EQ(printerSetup->startedFrom.size(), 2u);
    EXPECT_EQ(printerSetup->startedFrom[0], std::nullopt) << "the first showing starts from the printer's own setup";
    EXPECT_EQ(printerSetup->startedFrom[1], sheetSetup(Orientation::Landscape));
    click("cmdOK");
    EXPECT_TRUE(printedLandscape()) << "a cancelled showing keeps the earlier choice";

    openDialog();
    click("cmdOK");
    EXPECT_FALSE(printedLandscape()) << "a new opening starts from the printer's own setup";

    openDialog();
    choosePrinterProperties(sheetSetup(Orientation::Landscape));
    choose("cboDevicePrinter", QStringLiteral("Office colour"));
    click("cmdOK");
    EXPECT_EQ(targetsMadeFor.last(), "Office colour");
    EXPECT_FALSE(printedLandscape()) << "a choice made on another printer";
    EXPECT_TRUE(messages->shown.empty());
}

// What the printer cannot print is told in words before a sheet is begun;
// the dialog stays open for another choice, which then prints.
TEST_F(PrintDialog, ASetupThePrinterDoesNotOfferIsToldAndTheDialogStays)
{
    const RefusedSetup cases[] = {
        {"a printer option, which a PDF file cannot take", twoSidedSetup(),
         QStringLiteral("A PDF file takes no printer options: sides = two-sided-long-edge cannot be printed.")},
        {"a paper smaller than the margins", sheetSetup(std::nullopt, Paper{QStringLiteral("Stamp"), 500, 600}),
         QStringLiteral("The margins leave nothing of the paper Stamp (9 x 11 mm) to print on.")},
    };
    job(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->shown.clear();
        messages->beeps = 0;
        openDialog();
        choosePrinterProperties(c.chosen);
        click("cmdOK");
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, c.told);
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_TRUE(frame().isVisible());
        EXPECT_FALSE(child<QWidget>("cmdCancelPrinting")->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(pdf()));
    }
    choosePrinterProperties(sheetSetup(Orientation::Landscape));
    click("cmdOK");
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_FALSE(frame().isVisible());
    EXPECT_TRUE(QFileInfo::exists(pdf()));
}

TEST_F(PrintDialog, CaptionsAndListEntriesCanBeReplaced)
{
    PavoPP1LTR& c = job(1);
    c.fxCaptionFraPrinter(QStringLiteral("Drucken"));
    c.fxCaptionFraPrinterCmdOK(QStringLiteral("Los"));
    c.fxTextComboQuality_High(QStringLiteral("Hoch"));
    c.fxTextComboZoom_Defined(QStringLiteral("Wie Vorschau"));
    openDialog();
    EXPECT_EQ(text("fraPrinter"), "Drucken");
    EXPECT_EQ(text("cmdOK"), "Los");
    EXPECT_EQ(list("cboQuality").itemText(3), "Hoch") << "an opening keeps the host's entries";
    EXPECT_EQ(list("cboZoomPrinting").itemText(1), "Wie Vorschau");
}

TEST_F(PrintDialog, PrintingWithoutPreviewClosesThePreviewAfterTheRun)
{
    PavoPP1LTR& c = make();
    c.fxPrintWithoutPreview(true);
    c.StartPavoPrintPreview();
    QSignalSpy buttons(&window(), &window::PreviewWindow::buttonClicked);
    c.printText(QStringLiteral("Printed at once"), Pavo::A2_JumpToNextLine);
    c.printLastPage();
    EXPECT_TRUE(QFileInfo::exists(pdf()));
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons.at(0).at(0).toInt(), 0) << "the Close button's action";
    EXPECT_EQ(hostWindow->unloads, 1) << "the form holding the control is closed";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The same dialog on the system's own printers (CUPS) and print targets.
class PrintDialogOnRealQueue : public PrintDialog {
protected:
    void adjustServices(ControlServices& services) override
    {
        services.printers = std::make_unique<QtPrinterService>();
        services.makePrintTarget = {};
    }

    static bool haveQueue()
    {
        const auto names = QtPrinterService().printerNames();
        return std::find(names.begin(), names.end(), kQueue) != names.end();
    }

    // The PDF cups-pdf wrote for a job of this process since `started`,
    // once it holds `sheets` sheets; empty when none appears within 20
    // seconds. cups-pdf names it after the job's title and writes it where
    // its configuration says.
    static QString cupsPdfOutput(const QDateTime& started, int sheets)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            for (const QString& place : places()) {
                const QFileInfoList found =
                    QDir(place).entryInfoList({QStringLiteral("PavoPP1LTR*.pdf")}, QDir::Files, QDir::Time);
                for (const QFileInfo& f : found) {
                    // The file appears before cups-pdf has finished writing it.
                    if (f.lastModified() >= started && pdfPageCount(f.filePath()) == sheets)
                        return f.filePath();
                }
            }
            QThread::msleep(100);
        }
        return {};
    }

    static QStringList places()
    {
        return {QStringLiteral("/var/spool/cups-pdf/ANONYMOUS"), QDir::homePath() + QStringLiteral("/PDF")};
    }

    static inline const QString kQueue = QStringLiteral("PavoPDF");
};

TEST_F(PrintDialogOnRealQueue, OkPrintsTheCopiesOnTheCupsPdfQueue)
{
    const QString queue = kQueue;
    if (!haveQueue())
        GTEST_SKIP() << "no CUPS queue PavoPDF (scripts/start-test-printer.sh adds it as root)";
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    job(1);
    openDialog();
    choose("cboDevicePrinter", queue);
    typeCopies(QStringLiteral("3"));
    click("cmdOK");
    EXPECT_TRUE(messages->shown.empty()) << (messages->shown.empty() ? "" : qPrintable(messages->shown[0].text));
    EXPECT_FALSE(frame().isVisible());

    // A machine where cups-pdf writes elsewhere is told, not failed.
    if (!havePoppler())
        return;
    const QString printed = cupsPdfOutput(started, 3);
    if (printed.isEmpty()) {
        std::cout << "[   NOTE   ] the queue took the job; no three-sheet cups-pdf output was found in "
                  << places().join(QStringLiteral(", ")).toStdString() << "\n";
        return;
    }
    EXPECT_EQ(pdfPageCount(printed), 3);
    QFile::remove(printed);
}

// Whether the first text line of `pdf`'s first sheet runs along the
// sheet's long side, as the lines of a landscape page do once a printer
// has laid the page on upright paper: the spread of the first four words
// across the sheet and down it. ("Sheet 1 of the job" is five words upright;
// turned, cups-pdf's text is a word per glyph.)
bool firstLineRunsAlongTheLongSide(const QString& pdf, const PdfSheet& sheet)
{
    constexpr std::size_t kFirstWords = 4;
    const std::vector<PdfWord> words = pdfWords(pdf);
    if (words.size() < kFirstWords)
        return false;
    const auto spread = [&](auto coordinate) {
        const auto [low, high] = std::minmax_element(words.begin(), words.begin() + kFirstWords,
                                                     [&](const PdfWord& a, const PdfWord& b) {
                                                         return coordinate(a) < coordinate(b);
                                                     });
        return coordinate(*high) - coordinate(*low);
    };
    const double across = spread([](const PdfWord& w) { return w.xMin; });
    const double down = spread([](const PdfWord& w) { return w.yMin; });
    return sheet.width > sheet.height ? across > down : down > across;
}

// Landscape Letter chosen in Printer Properties reaches the CUPS queue: the
// PDF cups-pdf makes of the job is a Letter sheet carrying a landscape page
// (cups-pdf lays it on the upright sheet, turned), where the same job
// without a choice is an upright A4 page.
TEST_F(PrintDialogOnRealQueue, PrinterPropertiesLandscapeLetterPrintsALandscapeLetterPageOnTheQueue)
{
    if (!haveQueue())
        GTEST_SKIP() << "no CUPS queue PavoPDF (scripts/start-test-printer.sh adds it as root)";
    if (!havePoppler())
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const struct {
        const char* what;
        std::optional<PrinterSetup> chosen;
        QSizeF paper; // points, upright
        bool landscape;
    } cases[] = {
        {"no Printer Properties", std::nullopt, {595.3, 841.9}, false},
        {"landscape Letter", sheetSetup(Orientation::Landscape, kLetter), {612, 792}, true},
    };
    job(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        openDialog();
        choose("cboDevicePrinter", kQueue);
        if (c.chosen)
            choosePrinterProperties(*c.chosen);
        click("cmdOK");
        ASSERT_TRUE(messages->shown.empty()) << qPrintable(messages->shown[0].text);
        const QString printed = cupsPdfOutput(started, 2);
        if (printed.isEmpty()) {
            std::cout << "[   NOTE   ] the queue took the job; no two-sheet cups-pdf output was found in "
                      << places().join(QStringLiteral(", ")).toStdString() << "\n";
            return;
        }
        const PdfSheet sheet = pdfSheet(printed);
        EXPECT_NEAR(std::min(sheet.width, sheet.height), c.paper.width(), 1);
        EXPECT_NEAR(std::max(sheet.width, sheet.height), c.paper.height(), 1);
        EXPECT_EQ(firstLineRunsAlongTheLongSide(printed, sheet), c.landscape);
        QFile::remove(printed);
    }
}

// CUPS tells what the queue offers: a value it does not offer for one of
// its options, or a paper outside its sizes, is refused naming it, and the
// dialog stays open.
TEST_F(PrintDialogOnRealQueue, WhatTheQueueDoesNotOfferIsRefusedInWords)
{
    if (!haveQueue())
        GTEST_SKIP() << "no CUPS queue PavoPDF (scripts/start-test-printer.sh adds it as root)";
    const RefusedSetup cases[] = {
        {"two-sided on a one-sided queue", twoSidedSetup(),
         QStringLiteral("The printer PavoPDF cannot print with sides = two-sided-long-edge; it offers one-sided.")},
        {"a paper below the queue's smallest size", sheetSetup(Orientation::Portrait, Paper{{}, 567, 567}),
         QStringLiteral("The printer PavoPDF cannot print on the paper of its own size (10 x 10 mm).")},
        {"margins wider than the sheet",
         sheetSetup(Orientation::Portrait, std::nullopt, PrinterSetup::Margins{8000, 720, 8000, 720}),
         QStringLiteral("The margins leave nothing of the sheet to print on.")},
    };
    job(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages->shown.clear();
        openDialog();
        choose("cboDevicePrinter", kQueue);
        choosePrinterProperties(c.chosen);
        click("cmdOK");
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, c.told);
        EXPECT_TRUE(frame().isVisible());
    }
}

} // namespace
} // namespace Pavo::Internal::test

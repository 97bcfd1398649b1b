// Option 0: the trial balance. Nine header lines defined once and printed on
// every page, one line per account with its debit and credit sums, and the
// closing totals between rule lines.

#include "../DemoPaths.h"
#include "DataFile.h"
#include "NumberFormats.h"
#include "SampleRun.h"

#include <QDateTime>

namespace {

// Record layout of "TrialBalance_ENG.bln", 53 bytes.
constexpr int kRecordLength = 53;
// Offsets count from 0 and the fields abut: the number fills bytes 0 to 9, the name 10 to 34, the
// 2-byte code 35 and 36, the debit double 37 to 44 and the credit double 45 to 52, which together
// make up the 53 bytes.
constexpr int kNumberAt = 0;
constexpr int kNumberWidth = 10;
constexpr int kNameAt = 10;
constexpr int kNameWidth = 25;
constexpr int kCodeAt = 35;
constexpr int kDebitAt = 37;
constexpr int kCreditAt = 45;

const QString kFont = QStringLiteral("Ms Sans Serif");
const QString kProducerLine = QStringLiteral("Produced with the PavoPP1LTR print preview control");
const QString kCompany = QStringLiteral("Industrial Company Ltd");
const QString kTitle = QStringLiteral("Trial Balance at December 31, 2000");

// The amount in "#,##0.00", ending at the right edge, staying on the line.
void PrintTrialAmount(Preview& pv, double amount, double rightEdge)
{
    const QString text = formatMoney(amount);
    // The text is measured in the font now set, so name, size and weight must be chosen before the
    // call. A text 700 wide with its edge at 9000 starts at 8300.
    pv.setCurrentX(rightEdge - pv.textWidth(text));
    pv.printText(text, After::Stay);
}

// A blue, bold, underlined column heading of header lines 5 to 9.
void defineColumnHeading(Preview& pv, int line, const QString& text, double x, int linesAfter)
{
    pv.headerColour(line, kBlue);
    pv.headerFontSize(line, 12);
    pv.headerBold(line, true);
    pv.headerUnderline(line, true);
    pv.headerLinesAfter(line, linesAfter);
    pv.headerX(line, x);
    pv.headerText(line, text);
}

// Date and time are read once here, so every page shows the same moment.
void defineHeaders(Preview& pv)
{
    pv.headerFontName(1, kFont);
    pv.headerFontSize(1, 8);
    pv.headerX(1, 1400);
    pv.headerText(1, kProducerLine);

    const QDateTime now = QDateTime::currentDateTime();
    pv.headerFontSize(2, 8);
    pv.headerX(2, 1400);
    pv.headerUnderline(2, true);
    pv.headerLinesAfter(2, 2);
    // With no AM/PM marker in the format, h runs from 0 to 23 without a leading zero: 3 in the
    // afternoon prints as 15:00:00.
    pv.headerText(2, QStringLiteral("Date of printing:") + now.toString(QStringLiteral("MM/dd/yyyy")) +
                         QStringLiteral("   Time of printing:") + now.toString(QStringLiteral("h:mm:ss")));

    for (int line : {3, 4}) {
        pv.headerColour(line, kRed);
        pv.headerAlign(line, 2);
        pv.headerFontSize(line, 14);
        pv.headerBold(line, true);
        pv.headerUnderline(line, true);
    }
    pv.headerText(3, kCompany);
    pv.headerLinesAfter(4, 2);
    pv.headerText(4, kTitle);

    // The five headings share one row: the first four ask for 0 lines after them, and the last
    // asks for 1 to end the row.
    defineColumnHeading(pv, 5, QStringLiteral("Account Number"), 1500, 0);
    defineColumnHeading(pv, 6, QStringLiteral("Account Name"), 3500, 0);
    defineColumnHeading(pv, 7, QStringLiteral("Code"), 7000, 0);
    defineColumnHeading(pv, 8, QStringLiteral("Sum Debit"), 8000, 0);
    defineColumnHeading(pv, 9, QStringLiteral("Sum Credit"), 9700, 1);
}

} // namespace

// One pass over the records both prints the rows and adds up the totals, so the totals are
// complete only after the loop. A missing file gives a warning but does not stop the run: header
// and closing lines are still printed.
void runTrialBalance(SampleRun& run)
{
    const DataFile data(DemoPaths::dataFile(DemoPaths::kTrialBalanceFile), kRecordLength);
    if (!data.exists())
        run.warn(QStringLiteral("The data file %1 was not found; the trial balance prints without accounts.")
                     .arg(data.path()));
    Preview& pv = run.openPreviewHost();
    pv.setHeader(true);
    if (run.choices.centerAllPages)
        pv.centerPages(true);
    defineHeaders(pv);
    // Needs the definitions made just above. This call serves the first page; the loop repeats it
    // whenever afterPage() reports true.
    pv.printHeader();

    double debitTotal = 0;
    double creditTotal = 0;
    // Record numbers start at 1, so the bound is inclusive; with a count of 0 the loop is skipped
    // and both totals stay 0.
    for (int record = 1; record <= data.recordCount(); ++record) {
        const double debit = data.doubleAt(record, kDebitAt);
        const double credit = data.doubleAt(record, kCreditAt);
        if (pv.afterPage())
            pv.printHeader();
        // Set again for each record, after the possible header, so a row never depends on the font
        // or colour used before it.
        pv.setFontName(kFont);
        pv.setForeColor(kBlack);
        pv.setFontSize(10);
        pv.setFontUnderline(false);
        pv.setFontBold(false);
        pv.setCurrentX(2000);
        pv.printText(data.textAt(record, kNumberAt, kNumberWidth), After::Stay);
        pv.setCurrentX(3500);
        pv.printText(data.textAt(record, kNameAt, kNameWidth), After::Stay);
        pv.setCurrentX(7100);
        pv.printText(formatPlain(data.int16At(record, kCodeAt)), After::Stay);
        pv.setCurrentX(8000);
        // An amount of zero leaves its column blank instead of printing 0.00.
        if (debit > 0)
            PrintTrialAmount(pv, debit, 9000);
        pv.setCurrentX(9700);
        if (credit > 0)
            PrintTrialAmount(pv, credit, 10700);
        // Everything printed above stays on the line, so this call alone ends the row, even when
        // both amounts are blank.
        pv.jumpToNextLine();
        debitTotal += debit;
        creditTotal += credit;
        // Called only once the row is finished, so the check falls between two accounts and not
        // inside one.
        pv.checkMin2();
    }

    const QString dashes(12, QChar(0x2013));
    const QString equals(12, QLatin1Char('='));
    // The rules start at 7800 and 9500, 200 to the left of the headings at 8000 and 9700.
    pv.setFontName(QStringLiteral("times new roman"));
    pv.setFontBold(false);
    pv.setFontSize(10);
    pv.setCurrentX(7800);
    pv.printText(dashes, After::Stay);
    pv.setCurrentX(9500);
    pv.printText(dashes, After::NextLine);
    pv.setFontName(kFont);
    // Bold has to be on before the totals are measured, or their right edges would be off; size 10
    // still holds from above.
    pv.setFontBold(true);
    pv.setCurrentX(8000);
    PrintTrialAmount(pv, debitTotal, 9000);
    pv.setCurrentX(9700);
    if (creditTotal > 0)
        PrintTrialAmount(pv, creditTotal, 10700);
    pv.jumpToNextLine();
    pv.setFontBold(false);
    pv.setCurrentX(7800);
    pv.printText(equals, After::Stay);
    pv.setCurrentX(9500);
    pv.printText(equals, After::NextLine);
    pv.printLastPage();
}

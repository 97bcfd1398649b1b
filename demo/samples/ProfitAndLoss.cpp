// Options 5 and 6: the profit and loss statement from records 18 to 28 of the
// statement data; lines without amounts are results and print the running
// totals. Option 6 saves the print commands to "flProfitandLoss.saved",
// which option 7 replays after the balance sheet; option 5 prints the
// footnote and the footers itself.

#include "../DemoPaths.h"
#include "SampleRun.h"
#include "StatementReport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstRecord = 18;
constexpr int kLastRecord = 28;

} // namespace

void runProfitAndLoss(SampleRun& run)
{
    Preview& pv = run.openPreviewHost();
    StatementReport report(pv, StatementReport::Kind::ProfitAndLoss);
    report.OpenStatementFile();
    if (!report.dataFound())
        run.warn(QStringLiteral("The data file %1 was not found; the statement prints without figures.")
                     .arg(report.dataPath()));
    report.prepareFontsAndHeadingEdges();
    // Centred whatever the main form says.
    pv.centerPages(true);
    if (run.choices.saveProfitAndLoss) {
        pv.savePrint(DemoPaths::savedProfitAndLoss());
    } else {
        report.PrintFootnote();
        report.SetStatementFooters();
    }
    pv.printingLineAbovePageNumber(QStringLiteral("="));
    report.PrintStatementTitle();

    // The widest amount of each year, among the lines and the running totals.
    double runningCurrent = 0;
    double runningPrior = 0;
    double largestCurrent = 0;
    double largestPrior = 0;
    for (int record = kFirstRecord; record <= kLastRecord; ++record) {
        const StatementLine line = report.line(record);
        runningCurrent += line.current;
        runningPrior += line.prior;
        largestCurrent = std::max({largestCurrent, std::fabs(static_cast<double>(line.current)),
                                   std::fabs(runningCurrent)});
        largestPrior =
            std::max({largestPrior, std::fabs(static_cast<double>(line.prior)), std::fabs(runningPrior)});
    }
    report.setUnderlineWidths(report.ProbeAmountWidth(largestCurrent), report.ProbeAmountWidth(largestPrior));

    pv.setFontUnderline(false);
    runningCurrent = 0;
    runningPrior = 0;
    double lineBelowLast = pv.currentY();
    for (int record = kFirstRecord; record <= kLastRecord; ++record) {
        const StatementLine line = report.line(record);
        report.setRecord(record);
        runningCurrent += line.current;
        runningPrior += line.prior;
        if (line.current != 0 || line.prior != 0) {
            pv.setFontSize(14);
            pv.setForeColor(kBlack);
            pv.setFontBold(false);
            pv.setCurrentX(500);
            pv.printText(line.caption, After::Stay);
            if (line.note != 0) {
                report.printNoteNumber(line.note);
                pv.setFontBold(false);
            }
            report.PrintAmount(std::fabs(static_cast<double>(line.current)), 7850, false);
            report.PrintPriorAmount(line.prior);
        } else {
            report.PrintUnderlineRow(kEnDash);
            pv.setFontSize(16);
            pv.setForeColor(kRed);
            pv.setFontBold(true);
            pv.setCurrentX(900);
            pv.printText(line.caption, After::Stay);
            report.PrintAmount(std::fabs(runningCurrent), 7850, false);
            report.PrintPriorAmount(runningPrior);
        }
        // An empty line between the lines of the statement.
        lineBelowLast = pv.currentY();
        pv.jumpToNextLine();
    }
    pv.setCurrentY(lineBelowLast);
    report.PrintUnderlineRow(kEqualsSign);
    pv.printLastPage();
}

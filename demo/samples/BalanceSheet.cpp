// Options 4 and 7: the balance sheet from records 1 to 17 of the statement
// data, its detail lines grouped under headings with subtotals, the section
// totals, the footers and the footnote; in mode 2 followed by the profit and
// loss statement that option 6 saved, replayed from its saved print file.

#include "../DemoPaths.h"
#include "SampleRun.h"
#include "StatementReport.h"

#include <cmath>

namespace {

// Divides the records between the two sides: up to this one amounts count as assets, after it as
// capital and liabilities.
constexpr int kLastAsset = 6;
constexpr int kLastRecord = 17;
constexpr int16_t kHeadingStyle = 1;
constexpr int16_t kDetailStyle = 2;
// No record of the generated data has this style; it is applied here for the section totals only.
constexpr int16_t kTotalStyle = 5;

// The detail lines of the heading being printed.
struct Group {
    double current = 0;
    double prior = 0;
    int details = 0;
};

// One run of the report. print() adds each detail line to group_, and the group's amounts have to
// be cleared before the next group starts, or they would flow into its subtotal. Both references
// must outlive the object.
class BalanceSheet {
public:
    BalanceSheet(Preview& pv, StatementReport& report) : pv_(pv), report_(report) {}

    void print(int mode);

private:
    void printSubtotal();
    void closeGroupAtHeading(int record);
    void printSectionTotal(const QString& caption, double current, double prior);

    Preview& pv_;
    StatementReport& report_;
    Group group_;
};

// Prints the group's sums between two rules and empties the group. With the generated data the
// heading at record 5 finds three details and prints 1500000 + 845300 + 612000 = 2957300.
void BalanceSheet::printSubtotal()
{
    report_.PrintUnderlineRow(kEnDash);
    report_.ApplyStatementStyle(kDetailStyle);
    report_.PrintAmount(std::fabs(group_.current), 7850, false);
    report_.PrintPriorAmount(group_.prior);
    group_ = {};
    report_.PrintUnderlineRow(kHyphen);
}

// A heading closes the group before it: a single detail line only gets a
// rule, two or more their subtotal.
void BalanceSheet::closeGroupAtHeading(int record)
{
    if (group_.details < 2) {
        // A group without detail lines gets no rule, except where the heading is record 2.
        if (group_.details == 1 || record == 2)
            report_.PrintUnderlineRow(kHyphen);
        group_ = {};
        return;
    }
    printSubtotal();
}

void BalanceSheet::printSectionTotal(const QString& caption, double current, double prior)
{
    // A single detail line would only be repeated by a subtotal. At record 6 the section total
    // therefore follows directly, while at record 17 five details first give the subtotal 970000.
    if (group_.details > 1)
        printSubtotal();
    pv_.jumpToNextLine();
    report_.ApplyStatementStyle(kTotalStyle);
    pv_.setFontUnderline(true);
    pv_.setCurrentX(1800);
    pv_.printText(caption, After::Stay);
    report_.ApplyStatementStyle(kTotalStyle);
    report_.PrintAmount(std::fabs(current), 7850, false);
    report_.PrintAmount(std::fabs(prior), 9850, false);
    pv_.jumpToNextLine();
    pv_.setFontBold(true);
    report_.PrintUnderlineRow(kEqualsSign);
    pv_.jumpToNextLine();
}

void BalanceSheet::print(int mode)
{
    // A first pass sums both sides before anything is printed, because the rule widths are taken
    // from the asset totals and are needed from the first group on. In the generated data both
    // sides come to 5307300 for the current year and 4440150 for the prior one.
    double assetsCurrent = 0;
    double assetsPrior = 0;
    double liabilitiesCurrent = 0;
    double liabilitiesPrior = 0;
    for (int record = 1; record <= kLastRecord; ++record) {
        const StatementLine line = report_.line(record);
        (record <= kLastAsset ? assetsCurrent : liabilitiesCurrent) += line.current;
        (record <= kLastAsset ? assetsPrior : liabilitiesPrior) += line.prior;
    }
    // One pair of widths serves the detail and the total rows.
    const double currentWidth = report_.ProbeAmountWidth(std::fabs(assetsCurrent));
    const double priorWidth = report_.ProbeAmountWidth(std::fabs(assetsPrior));
    report_.setUnderlineWidths(currentWidth, priorWidth);

    report_.SetStatementFooters();
    report_.PrintStatementTitle();

    for (int record = 1; record <= kLastRecord; ++record) {
        const StatementLine line = report_.line(record);
        report_.setRecord(record);
        double x = 900;
        if (line.style == kHeadingStyle) {
            if (record != 1)
                closeGroupAtHeading(record);
            x = 500;
        }
        pv_.setCurrentX(x);
        report_.ApplyStatementStyle(line.style);
        pv_.printText(line.caption, After::Stay);
        report_.printNoteNumber(line.note);
        // Applied again after the note number so that the amounts are printed in the line's own
        // style, then without underline whatever that style sets.
        report_.ApplyStatementStyle(line.style);
        pv_.setFontUnderline(false);

        // One amount is enough to print both columns: Inventories has 612000 and a prior 0. A line
        // with neither, such as a heading, still has to be ended here, since its caption was
        // printed with After::Stay.
        if (line.current != 0 || line.prior != 0) {
            report_.PrintAmount(std::fabs(static_cast<double>(line.current)), 7850, false);
            report_.PrintPriorAmount(line.prior);
        } else {
            pv_.jumpToNextLine();
        }
        if (line.style == kDetailStyle) {
            group_.current += line.current;
            group_.prior += line.prior;
            ++group_.details;
        }

        // Tested after the line has joined its group, so that the last detail is part of the
        // subtotal printed before the section total.
        if (record == kLastAsset)
            printSectionTotal(QStringLiteral("Sum of Assets"), assetsCurrent, assetsPrior);
        if (record == kLastRecord) {
            printSectionTotal(QStringLiteral("Sum of Capital and Liabilities"), liabilitiesCurrent,
                              liabilitiesPrior);
            report_.PrintFootnote();
            pv_.printingLineAbovePageNumber(QStringLiteral("="));
        }
    }

    pv_.printPage();
    // The balance sheet's page is finished before the saved print is read in. The footnote is then
    // printed a second time, after the replayed statement, and printLastPage() ends the job in
    // either mode.
    if (mode == 2) {
        pv_.readPrint(DemoPaths::savedProfitAndLoss());
        report_.PrintFootnote();
    }
    pv_.printLastPage();
}

} // namespace

// The host is opened first because the report prints into its preview. A missing data file only
// gives a warning and the run goes on; centring is set before the first line is printed.
void runBalanceSheet(SampleRun& run)
{
    Preview& pv = run.openPreviewHost();
    pv.setZoom(6); // 80 %
    StatementReport report(pv, StatementReport::Kind::BalanceSheet);
    report.OpenStatementFile();
    if (!report.dataFound())
        run.warn(QStringLiteral("The data file %1 was not found; the balance sheet prints without figures.")
                     .arg(report.dataPath()));
    report.prepareFontsAndHeadingEdges();
    if (run.choices.centerAllPages)
        pv.centerPages(true);
    BalanceSheet(pv, report).print(run.choices.balanceSheetMode);
}

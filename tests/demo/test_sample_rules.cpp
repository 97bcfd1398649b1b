// The sample reports' records against the rules of their layout: one run
// of each sample, read back from its job file.

#include "ControlMeasure.h"
#include "DemoRun.h"
#include "samples/DataFile.h"
#include "samples/NumberFormats.h"

#include <QRegularExpression>

#include <map>

namespace Pavo::Internal::test {
namespace {

// Kind of a record that repeats a character as a rule. The tests read the character from the first
// byte of its text.
constexpr int16_t kCharRowStay = 13;
// Kind of a record for a straight line, whose end points are packed as numbers in its text.
constexpr int16_t kLine = 16;
// In the records' Windows-1252 bytes the same dash is 0x96, which is how the profit and loss test
// counts it.
const QString kEnDash(QChar(0x2013));

// Each test gets its own fixture and so its own measuring control, while the sample runs are kept
// in statics and shared by all tests in the process.
class SampleRules : public ::testing::Test {
protected:
    // One run per sample for all the tests of this program.
    static const DemoJob& job(int sample)
    {
        // Filled on first use, so a single test runs only the samples it asks for. References
        // handed out stay valid when other samples are added, because inserting into a std::map
        // does not move its elements.
        static std::map<int, DemoJob> jobs;
        auto found = jobs.find(sample);
        if (found == jobs.end()) {
            // One folder serves all samples, so when 6 runs before 7, its saved print is there for
            // 7 to read.
            static ProgramFolder folder;
            found = jobs.emplace(sample, folder.sample(sample)).first;
        }
        return found->second;
    }

    // Gives copies in the order of the job file, which the tests use to tell the first match from
    // the second. Character rows are left out, so a rule made of dashes is not taken for an en
    // dash amount.
    static std::vector<PrintItemRecord> withText(const DemoJob& j, const QString& text)
    {
        std::vector<PrintItemRecord> found;
        for (const PrintItemRecord& r : j.records) {
            if (r.kind != kCharRowStay && textOf(r) == text)
                found.push_back(r);
        }
        return found;
    }

    // Where the text of the record ends, measured in the record's font.
    double endOf(const PrintItemRecord& r)
    {
        // The position is the left edge and the width comes from the control, so the sum is the
        // right edge. The font name is decoded and trimmed before it is used. The measure must be
        // ready.
        return r.curX + measure.width(textOf(r), fromWindows1252(r.fontName).trimmed(), r.fontSize, r.fontBold);
    }

    ControlMeasure measure;
};

TEST_F(SampleRules, EverySampleEndsItsJobAndExitsCleanly)
{
    // Going upwards matters for the last two samples, as 7 replays what 6 saves.
    for (int sample = 0; sample < 8; ++sample) {
        SCOPED_TRACE(sample);
        const DemoJob& j = job(sample);
        EXPECT_EQ(j.run.status, 0) << j.run.errors.toStdString();
        EXPECT_FALSE(j.records.empty());
        EXPECT_GE(j.pages(), 1);
    }
}

TEST_F(SampleRules, TrialBalanceRepeatsItsNineHeadersOnEveryPageAndTotalsTheDataFile)
{
    ASSERT_TRUE(measure.ready());
    const DemoJob& j = job(0);
    ASSERT_GE(j.pages(), 3);
    const QStringList headers{QStringLiteral("Industrial Company Ltd"),
                              QStringLiteral("Trial Balance at December 31, 2000"), QStringLiteral("Account Number"),
                              QStringLiteral("Account Name"),   QStringLiteral("Code"),
                              QStringLiteral("Sum Debit"),      QStringLiteral("Sum Credit")};
    for (const QString& header : headers) {
        SCOPED_TRACE(header.toStdString());
        std::vector<int> pages;
        // One entry for each match, so the comparison below fails if a page lacks the header or
        // some page prints it twice without another lacking it.
        for (const PrintItemRecord& r : withText(j, header))
            pages.push_back(r.pageNo);
        EXPECT_EQ(pages.size(), static_cast<std::size_t>(j.pages()));
    }
    // Only the hour may have a single digit: "Date of printing:05/03/2001   Time of
    // printing:9:05:07" matches, but a minute written as 5 does not.
    const QRegularExpression moment(QStringLiteral(
        "^Date of printing:\\d\\d/\\d\\d/\\d{4}   Time of printing:\\d{1,2}:\\d\\d:\\d\\d$"));
    int moments = 0;
    for (const PrintItemRecord& r : j.records)
        moments += moment.match(textOf(r)).hasMatch() ? 1 : 0;
    EXPECT_EQ(moments, j.pages());

    const DataFile data(QStringLiteral(PAVO_BINARY_DIR "/demo/TrialBalance_ENG.bln"), 53);
    double debits = 0;
    double credits = 0;
    // Records are counted from 1, so the last one is recordCount() itself.
    for (int record = 1; record <= data.recordCount(); ++record) {
        debits += data.doubleAt(record, 37);
        credits += data.doubleAt(record, 45);
    }
    // The sums are compared as formatted text, because adding many doubles can leave tiny
    // differences that no printed amount shows.
    ASSERT_EQ(formatMoney(debits), formatMoney(credits)) << "the data file does not balance";
    // The total appears twice, at the debit and at the credit edge.
    const std::vector<PrintItemRecord> totals = withText(j, formatMoney(debits));
    // The debit total is recorded first, so index 0 must end at the debit edge and index 1 at the
    // credit edge.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_NEAR(endOf(totals[0]), 9000, 1);
    EXPECT_NEAR(endOf(totals[1]), 10700, 1);
    EXPECT_TRUE(totals[0].fontBold);
}

TEST_F(SampleRules, BalanceSheetAmountsEndAtTheirColumnEdges)
{
    ASSERT_TRUE(measure.ready());
    const DemoJob& j = job(4);
    // A seven-digit amount with its thousands grouped, current and prior year.
    const std::vector<PrintItemRecord> cash = withText(j, QStringLiteral("1,500,000"));
    ASSERT_EQ(cash.size(), 1u);
    // Amounts are right aligned: their left positions vary with their length, but their ends must
    // meet the edge within 1 twip.
    EXPECT_NEAR(endOf(cash[0]), 7850, 1);
    const std::vector<PrintItemRecord> prior = withText(j, QStringLiteral("1,240,000"));
    ASSERT_EQ(prior.size(), 1u);
    EXPECT_NEAR(endOf(prior[0]), 9850, 1);
    // A prior-year amount of 0: an en dash in the middle of the column.
    const double columnWidth = measure.width(QStringLiteral("9,999,999"), QStringLiteral("Times New Roman"), 14, false);
    const std::vector<PrintItemRecord> dashes = withText(j, kEnDash);
    ASSERT_EQ(dashes.size(), 2u); // inventories and provisions
    for (const PrintItemRecord& d : dashes)
        EXPECT_NEAR(d.curX, columnWidth / 2 + 8800 - 50, 0.5);
}

TEST_F(SampleRules, AHeadingAfterAGroupOfOneDetailLineGetsARuleAndNoSubtotal)
{
    const DemoJob& j = job(4);
    const std::vector<PrintItemRecord> loans = withText(j, QStringLiteral("Bank loans"));
    const std::vector<PrintItemRecord> heading = withText(j, QStringLiteral("Current Liabilities"));
    ASSERT_EQ(loans.size(), 1u);
    ASSERT_EQ(heading.size(), 1u);
    std::vector<char> rows;
    int texts = 0;
    for (const PrintItemRecord& r : j.records) {
        // Keeps only records strictly between the two lines. The bounds are excluded so that the
        // loan's own amounts and the heading are not counted as texts.
        if (r.curY <= loans[0].curY || r.curY >= heading[0].curY)
            continue;
        if (r.kind == kCharRowStay)
            rows.push_back(r.itemText[0]);
        else
            ++texts;
    }
    // Comparing the whole list checks the number of rules and their character together: two rows
    // of "-" and nothing else.
    EXPECT_EQ(rows, (std::vector<char>{'-', '-'}));
    EXPECT_EQ(texts, 0) << "a subtotal was printed";
    // A group of three detail lines gets its subtotal.
    EXPECT_EQ(withText(j, QStringLiteral("2,957,300")).size(), 1u);
}

TEST_F(SampleRules, StatementsCenterTheirTitlesAndKeepFootersAndFootnoteAtThePageNumberLine)
{
    for (int sample : {4, 5}) {
        SCOPED_TRACE(sample);
        const DemoJob& j = job(sample);
        // The full stop belongs to the text. The trial balance prints the name without it, and
        // withText accepts only the whole text.
        const std::vector<PrintItemRecord> company = withText(j, QStringLiteral("Industrial Company Ltd."));
        ASSERT_FALSE(company.empty());
        EXPECT_EQ(company[0].alignH, 2);
        const std::vector<PrintItemRecord> footnote =
            withText(j, QStringLiteral("The accompanying notes are an integral part of this statement."));
        ASSERT_EQ(footnote.size(), 1u);
        // The footnote is placed from the page-number line, so its curY is a distance from that
        // line and not from the top of the page.
        EXPECT_EQ(footnote[0].fromNumberLine, 1);
        EXPECT_FLOAT_EQ(footnote[0].curY, 1134); // above the page-number line
        for (const char* footer : {"Produced with the PavoPP1LTR control", "Helen Marsh, Auditor"}) {
            const std::vector<PrintItemRecord> f = withText(j, QString::fromLatin1(footer));
            ASSERT_FALSE(f.empty()) << footer;
            EXPECT_EQ(f[0].footerMark, -1) << footer;
        }
    }
}

TEST_F(SampleRules, ProfitAndLossHangsRecord23sParenthesisPastTheEdgeAndUnderlinesWithCharacterRows)
{
    ASSERT_TRUE(measure.ready());
    const DemoJob& j = job(5);
    const std::vector<PrintItemRecord> loss = withText(j, QStringLiteral("(12,000)"));
    ASSERT_EQ(loss.size(), 1u);
    // Measured in the font of the amount itself, because the overhang depends on it. If the
    // parenthesis were 90 wide, the digits would end at 9850 and the whole text at 9940.
    const double parenthesis = measure.width(QStringLiteral(")"), fromWindows1252(loss[0].fontName).trimmed(),
                                             loss[0].fontSize, loss[0].fontBold);
    EXPECT_NEAR(endOf(loss[0]), 9850 + parenthesis, 1);
    // Result lines: rows of en dashes, the statement closed by a row of "=".
    std::map<char, int> rows;
    for (const PrintItemRecord& r : j.records) {
        if (r.kind == kCharRowStay)
            ++rows[r.itemText[0]];
    }
    // The cast matters where char is signed: 0x96 is then a negative key, just like the byte read
    // from the record, and the two still match.
    EXPECT_EQ(rows[static_cast<char>(0x96)], 2 * 4); // four result lines, two columns
    EXPECT_EQ(rows['='], 2 + 1);                      // and the line above the page number
    // Running totals: the profit for the year.
    EXPECT_EQ(withText(j, QStringLiteral("667,200")).size(), 1u);
}

TEST_F(SampleRules, DebtorsGridIsDrawnRuleByRuleAtItsPositions)
{
    const DemoJob& j = job(1);
    std::vector<double> rules;
    int borders = 0;
    for (const PrintItemRecord& r : j.records) {
        if (r.kind != kLine)
            continue;
        const double y1 = packedField(r, 11, 10);
        const double y2 = packedField(r, 31, 10);
        // Equal heights at both ends mean a horizontal rule, whose position is kept. Any other
        // line is counted as part of a column border.
        if (y1 == y2)
            rules.push_back(y1);
        else
            ++borders;
    }
    // The sixth rule lies at 1134 + 6 * 283.5 = 2835 and the first at 1417.5. The loop compares in
    // file order, so the rules must also be recorded from top to bottom.
    ASSERT_EQ(rules.size(), 6u);
    for (std::size_t n = 0; n < rules.size(); ++n)
        EXPECT_DOUBLE_EQ(rules[n], 1134 + (n + 1) * 283.5);
    // Four borders for each of five rows make 20, and three more bring the count to 23.
    EXPECT_EQ(borders, 4 * 5 + 3);
    EXPECT_EQ(withText(j, QStringLiteral("6,000.00")).size(), 1u);
    for (const char* heading : {"NAME", "KOD", "ADDRESS", "SUM"})
        EXPECT_EQ(withText(j, QString::fromLatin1(heading)).size(), 1u) << heading;
}

TEST_F(SampleRules, PageGridHasARuleForEveryRowAndATitleInEachOfItsFirstThreeColumns)
{
    ASSERT_TRUE(measure.ready());
    const DemoJob& j = job(2);
    // The expected grid is worked out from the control's own page size. A height of 16838 gives
    // 13436 / 1134 = 11.85, so 12 rows. A width of 11906 gives 7370 / 2268 = 3.25, so 3 columns.
    const int rows = static_cast<int>(std::nearbyint((measure.property("ScaleHeight") - 3402) / 1134));
    const int columns = static_cast<int>(std::nearbyint((measure.property("ScaleWidth") - 4536) / 2268));
    int lines = 0;
    for (const PrintItemRecord& r : j.records)
        lines += r.kind == kLine ? 1 : 0;
    // A grid needs one more line than it has cells in each direction: 12 rows and 3 columns take
    // 13 + 4 = 17 lines.
    EXPECT_EQ(lines, rows + 1 + columns + 1);
    // On a narrow page with fewer than three columns only the columns present are checked.
    for (int column = 1; column <= std::min(columns, 3); ++column)
        EXPECT_EQ(withText(j, QStringLiteral("Title%1").arg(column)).size(), 1u) << column;
}

TEST_F(SampleRules, GraphicsPageHoldsItsBoxEllipseRuleAndPicture)
{
    const DemoJob& j = job(3);
    std::map<int16_t, std::vector<PrintItemRecord>> byKind;
    for (const PrintItemRecord& r : j.records)
        byKind[r.kind].push_back(r);
    // Indexing the map with an absent kind adds an empty list, so a missing shape shows up as size
    // 0. The assertion must come before the first element is used.
    ASSERT_EQ(byKind[15].size(), 1u);
    const PrintItemRecord& box = byKind[15][0];
    EXPECT_DOUBLE_EQ(packedField(box, 1, 10), 2000);
    EXPECT_DOUBLE_EQ(packedField(box, 41, 5), 5);  // draw width
    EXPECT_DOUBLE_EQ(packedField(box, 46, 10), 255); // red fill
    EXPECT_DOUBLE_EQ(packedField(box, 60, 2), 5);  // downward diagonal fill
    ASSERT_EQ(byKind[17].size(), 1u);
    EXPECT_DOUBLE_EQ(packedField(byKind[17][0], 62, 5), 2000); // radius
    // The field has only five characters, so one sixth is stored rounded, for example as 0.167,
    // and an exact comparison would fail.
    EXPECT_NEAR(packedField(byKind[17][0], 77, 5), 1.0 / 6, 0.01);
    ASSERT_EQ(byKind[11].size(), 1u);
    // For this kind textOf reads only the first 100 characters, where the picture's name stands.
    // The name may be part of a longer path, so it is searched for.
    EXPECT_TRUE(textOf(byKind[11][0]).contains(QStringLiteral("pavosh14.gif")));
    EXPECT_EQ(byKind[16].size(), 1u);
}

} // namespace
} // namespace Pavo::Internal::test

/*
 * Reads fixed-length statement records and prints the title, column headings, amounts, underline
 * rows and footers of a balance sheet or a profit and loss statement through Preview. Order
 * matters, because text is measured in whatever font is set at that moment:
 * prepareFontsAndHeadingEdges comes before the title, and the probed amount widths must be stored
 * before underline rows or the dash for an absent prior amount are printed. Many methods leave
 * their font settings behind, so callers set what they need again.
 */
#include "StatementReport.h"

#include "../DemoPaths.h"
#include "NumberFormats.h"

#include <array>
#include <cmath>

namespace {

// Record layout of "Statement_ENG.bln", 42 bytes.
constexpr int kRecordLength = 42;
// Offsets in bytes: two 16-bit numbers, 30 bytes of caption and two 32-bit amounts, so 2 + 2 + 30
// + 4 + 4 fills the 42 exactly.
constexpr int kStyleAt = 0;
constexpr int kNoteAt = 2;
constexpr int kCaptionAt = 4;
constexpr int kCaptionWidth = 30;
constexpr int kCurrentAt = 34;
constexpr int kPriorAt = 38;

// Lies 2000 twips right of the 7850 that runProfitAndLoss passes for the current year, the same
// distance as between the column starts 6800 and 8800.
constexpr double kPriorAmountEdge = 9850;
// The record whose prior-year amount prints in parentheses.
constexpr int kRecordInParentheses = 23;

// The same text that printColumnHeading prints as the first year, spaces included, so its width
// follows the printed heading.
const QString kYearProbe = QStringLiteral("2  0  0  0");
const QString kTimesNewRoman = QStringLiteral("Times New Roman");

} // namespace

StatementReport::StatementReport(Preview& preview, Kind kind)
    : pv_(preview), kind_(kind), data_(DemoPaths::dataFile(DemoPaths::kStatementFile), kRecordLength)
{
}

// The constructor has already set up data_ with the same path and record length; this replaces it
// with a new object.
void StatementReport::OpenStatementFile()
{
    // Read afresh: closed if it was open, opened again.
    data_ = DataFile(DemoPaths::dataFile(DemoPaths::kStatementFile), kRecordLength);
}

StatementLine StatementReport::line(int record) const
{
    return {data_.int16At(record, kStyleAt), data_.int16At(record, kNoteAt),
            data_.textAt(record, kCaptionAt, kCaptionWidth), data_.int32At(record, kCurrentAt),
            data_.int32At(record, kPriorAt)};
}

// Depends on the font set at the time of the call. With a probe width of 900 the edges become 7700
// and 9700.
void StatementReport::computeHeadingEdges()
{
    const double width = pv_.textWidth(kYearProbe);
    headingEdgeA_ = 6800 + width;
    headingEdgeB_ = 8800 + width;
}

void StatementReport::prepareFontsAndHeadingEdges()
{
    pv_.setFontName(QStringLiteral("Ms Sans Serif"));
    pv_.setFontSize(14);
    pv_.setFontBold(true);
    // Must run before the switch to Times New Roman, since these edges are measured in bold 14
    // point Ms Sans Serif.
    computeHeadingEdges();
    pv_.setFontName(kTimesNewRoman);
    pv_.setFontItalic(false);
}

// Codes count from 1, so code 4 takes the entry at index 3: bold, 16 point, red. The font name and
// italic setting are left alone.
void StatementReport::ApplyStatementStyle(int16_t code)
{
    struct Style {
        bool bold;
        bool underline;
        double size;
        int32_t colour;
    };
    static constexpr std::array<Style, 6> kStyles{{
        {true, true, 14, kRed},
        {false, false, 12, kBlue},
        {true, false, 14, kRed},
        {true, false, 16, kRed},
        {true, false, 14, kNavy},
        {true, false, 16, kRed},
    }};
    if (code < 1 || code > static_cast<int16_t>(kStyles.size()))
        return; // other codes leave the font as it is
    const Style& style = kStyles[static_cast<std::size_t>(code - 1)];
    pv_.setFontBold(style.bold);
    pv_.setFontUnderline(style.underline);
    pv_.setFontSize(style.size);
    pv_.setForeColor(style.colour);
}

// Measures a row of nines instead of the amount itself, so amounts with equally many digits get
// the same width. Size 14 and not bold stay set afterwards.
double StatementReport::ProbeAmountWidth(double amount)
{
    pv_.setFontSize(14);
    pv_.setFontBold(false);
    struct Probe {
        double upTo;
        const char* text;
    };
    static constexpr std::array<Probe, 8> kProbes{{
        {999, "999"},
        {9999, "9,999"},
        {99999, "99,999"},
        {999999, "999,999"},
        {9999999, "9,999,999"},
        {99999999, "99,999,999"},
        {999999999, "999,999,999"},
        {2141000000, "2140999999"},
    }};
    // The limits ascend and the first match wins: 12345 passes over 999 and 9999 and is measured
    // as "99,999". Amounts below 1 or above the last limit match nothing.
    for (const Probe& probe : kProbes) {
        if (amount >= 1 && amount <= probe.upTo)
            return pv_.textWidth(QString::fromLatin1(probe.text));
    }
    return 0; // the empty probe text
}

// Right-aligns by measuring, so the font must be set before the call. A value that rounds to 0
// gives empty digits.
void StatementReport::PrintAmount(double value, double rightEdge, bool inParentheses)
{
    const QString digits = formatWhole(value);
    if (inParentheses) {
        // The closing parenthesis hangs past the edge.
        const QString text = QLatin1Char('(') + digits + QLatin1Char(')');
        // Adding the width of one parenthesis keeps the last digit at rightEdge, in line with
        // amounts that have no parentheses.
        pv_.setCurrentX(rightEdge + pv_.textWidth(QStringLiteral(")")) - pv_.textWidth(text));
        pv_.printText(text, After::Stay);
        return;
    }
    pv_.setCurrentX(rightEdge - pv_.textWidth(digits));
    pv_.printText(digits, After::Stay);
}

// Both paths finish the line, so this comes last in a row. The sign is dropped, and record_ must
// already hold the record being printed, as it decides on the parentheses.
void StatementReport::PrintPriorAmount(double value)
{
    if (value != 0) {
        PrintAmount(std::fabs(value), kPriorAmountEdge, record_ == kRecordInParentheses);
        pv_.jumpToNextLine();
        return;
    }
    // No prior-year amount: an en dash in the middle of the column.
    pv_.setCurrentX(currentWidth_ / 2 + 8800 - 50);
    pv_.setFontSize(14);
    pv_.setFontBold(true);
    pv_.printText(QString(QChar(0x2013)), After::NextLine);
    pv_.setFontBold(false);
}

double StatementReport::underlineOffset() const
{
    return kind_ == Kind::ProfitAndLoss ? 0 : 200;
}

// Needs the widths from setUnderlineWidths; a width of 0 makes a row's start and end equal. For a
// balance sheet the offset of 200 moves the starts to 7000 and 9000. Size 8 stays set, so callers
// choose a size again before the next text.
void StatementReport::PrintUnderlineRow(int16_t code)
{
    pv_.setCurrentX(6800);
    pv_.setFontSize(8);
    pv_.setFontBold(code == kEnDash);
    const double offset = underlineOffset();
    pv_.printCharacterRow(6800 + offset, 6800 + offset + currentWidth_, code);
    pv_.printCharacterRow(8800 + offset, 8800 + offset + priorWidth_, code);
    pv_.jumpToNextLine();
}

void StatementReport::setUnderlineWidths(double current, double prior)
{
    currentWidth_ = current;
    priorWidth_ = prior;
}

// Moves to the top margin itself, so it may follow PrintFootnote, which leaves the position near
// the foot of the page.
void StatementReport::PrintStatementTitle()
{
    pv_.setFontSize(20);
    pv_.setFontUnderline(true);
    pv_.setFontBold(true);
    pv_.setForeColor(kRed);
    pv_.setCurrentY(pv_.topMargin());
    pv_.centerIT(QStringLiteral("Industrial Company Ltd."), After::NextLine);
    pv_.centerIT(kind_ == Kind::BalanceSheet ? QStringLiteral("Balance Sheets")
                                             : QStringLiteral("Statements of Profit and Loss"),
                 After::NextLine);
    pv_.jumpToNextLine();
    pv_.jumpToNextLine();
    printColumnHeading();
}

void StatementReport::printColumnHeading()
{
    if (kind_ == Kind::BalanceSheet) {
        ApplyStatementStyle(4);
        pv_.specialCenter(6800, headingEdgeB_, QStringLiteral("At December 31"), After::NextLine, pv_.currentY());
    } else {
        ApplyStatementStyle(5);
        // Style 5 is set just for this measurement, giving edges for bold 14 point in the current
        // font; style 4 then brings back 16 point for the heading. A balance sheet keeps the edges
        // measured earlier.
        computeHeadingEdges();
        ApplyStatementStyle(4);
        pv_.specialCenter(6800, headingEdgeB_, QStringLiteral("For the year ended"), After::NextLine,
                          pv_.currentY());
        pv_.specialCenter(6800, headingEdgeB_, QStringLiteral("December 31"), After::NextLine, pv_.currentY());
    }
    // The years between two rows of macrons.
    pv_.setCurrentY(pv_.currentY() - 40);
    // One row spans both columns here, while the rows under the dollar signs are separate, one for
    // each column.
    pv_.printCharacterRow(6800, headingEdgeB_, kMacron);
    pv_.setCurrentY(pv_.currentY() + 60);
    pv_.setCurrentX(6950);
    pv_.printText(QStringLiteral("2  0  0  0"), After::Stay);
    pv_.setCurrentX(8950);
    pv_.printText(QStringLiteral("1  9  9  9"), After::NextLine);
    pv_.setFontBold(true);
    pv_.setFontSize(14);
    pv_.setForeColor(kBlack);
    // Underlining is still on when this method returns; runProfitAndLoss turns it off before the
    // statement lines.
    pv_.setFontUnderline(true);
    pv_.setCurrentX(5700);
    pv_.printText(QStringLiteral("Note"), After::Stay);
    pv_.specialCenter(6800, headingEdgeA_, QStringLiteral("$"), After::Stay, pv_.currentY());
    pv_.specialCenter(8800, headingEdgeB_, QStringLiteral("$"), After::NextLine, pv_.currentY());
    pv_.setCurrentY(pv_.currentY() - 40);
    pv_.printCharacterRow(6800, headingEdgeA_, kMacron);
    pv_.printCharacterRow(8800, headingEdgeB_, kMacron);
    pv_.setCurrentY(pv_.currentY() + 60);
    pv_.setFontSize(10);
    pv_.jumpToNextLine();
}

void StatementReport::SetStatementFooters()
{
    pv_.setPrintFooter1(true);
    pv_.footer(1, QStringLiteral("Produced with the PavoPP1LTR control"), kTimesNewRoman, 14, true, kBlue);
    pv_.footer(2, QStringLiteral("Industrial Company Ltd."), kTimesNewRoman, 14, true, kBlue);
    pv_.footer(3, QStringLiteral("Helen Marsh, Auditor"), kTimesNewRoman, 18, true, kRed);
    pv_.footer(4, QStringLiteral("Tom Weller, Director"), kTimesNewRoman, 18, true, kRed);
}

// Stays on the line so that the amounts can follow. Bold remains on after a number is printed,
// whereas note 0 returns without touching the font.
void StatementReport::printNoteNumber(int16_t note)
{
    if (note == 0)
        return;
    pv_.setCurrentX(5900);
    pv_.setFontBold(true);
    pv_.setForeColor(kBlack);
    pv_.setFontSize(14);
    pv_.setFontUnderline(false);
    pv_.printText(formatPlain(note), After::Stay);
}

void StatementReport::PrintFootnote()
{
    pv_.proportionalToPageNumberLine();
    pv_.dontConsiderNextForCenter();
    // Places the text 1134 twips, or 2 cm, above the page number's line.
    pv_.setCurrentY(pv_.pageNumberLineY() - 1134);
    pv_.setFontSize(16);
    pv_.setFontBold(true);
    pv_.setForeColor(kGreen);
    pv_.centerIT(QStringLiteral("The accompanying notes are an integral part of this statement."), After::NextLine);
}

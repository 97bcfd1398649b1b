// Option 1: a small table of debtors drawn band by band from the top, each
// rule and border as a line, with the title, the column headings, three
// debtors and their total.

#include "NumberFormats.h"
#include "SampleRun.h"

#include <array>
#include <map>

namespace {

// The table: left edge 567, 7952 wide, rules 283.5 apart below Y 1134.
constexpr double kLeft = 567;
constexpr double kWidth = 7952;
constexpr double kRowPitch = 283.5;
constexpr double kFirstRuleBase = 1134;
// Column borders as shares of the width: NAME, KOD, ADDRESS and SUM.
constexpr std::array<double, 5> kBorderShares{0, 0.20, 0.30, 0.85, 1.0};

struct Debtor {
    const char* name;
    const char* code;
    const char* address;
    double amount;
};

constexpr std::array<Debtor, 3> kDebtors{{
    {"Anna Keller", "Kod 1", "12 Mill Lane, Eastbridge", 1000},
    {"Boris Lindqvist", "Kod 2", "7 Harbour Road, Westby", 2000},
    {"Clara Novak", "Kod 3", "31 Orchard Street, Northam", 3000},
}};

class DebtorsTable {
public:
    DebtorsTable(Preview& pv, double twipsPerPixelX) : pv_(pv), twipsPerPixel_(twipsPerPixelX) {}

    void draw();

private:
    static double ruleY(int n) { return kFirstRuleBase + n * kRowPitch; }
    void rule(int n);
    // The borders of band k, between rule k and rule k + 1; with the three
    // borders of a total row only the left edge, the SUM column's and the right edge.
    void borders(int band, bool totalRow = false);
    void headings();
    void debtorRow(int band, const Debtor& debtor);
    void totalRow();

    Preview& pv_;
    double twipsPerPixel_;
    int drawWidth_ = 2;
    int32_t colour_ = kRed;
    std::map<int, double> rules_;   // Y of rule n
    std::map<int, double> borders_; // X of border 1 to 5
    double total_ = 0;
};

void DebtorsTable::rule(int n)
{
    const double y = ruleY(n);
    pv_.printLine(kLeft, y, kLeft + kWidth, y, colour_, drawWidth_);
    rules_[n] = y;
}

void DebtorsTable::borders(int band, bool totalRow)
{
    for (std::size_t i = 0; i < kBorderShares.size(); ++i) {
        if (totalRow && (i == 1 || i == 2))
            continue;
        const double x = kLeft + kBorderShares[i] * kWidth;
        pv_.printLine(x, ruleY(band), x, ruleY(band + 1), colour_, drawWidth_);
        borders_[static_cast<int>(i) + 1] = x;
    }
}

void DebtorsTable::headings()
{
    pv_.setFontName(QStringLiteral("Ms Sans Serif"));
    pv_.setFontBold(true);
    pv_.setFontSize(16);
    pv_.setFontUnderline(true);
    pv_.setForeColor(kBlue);
    pv_.setCurrentY(800);
    pv_.centerIT(QStringLiteral("LIST OF DEBTORS"), After::NextLine);

    pv_.setFontName(QStringLiteral("Times New Roman"));
    pv_.setForeColor(kBlue);
    pv_.setFontBold(true);
    pv_.setFontSize(10);
    pv_.setFontUnderline(false);
    // Below rule 1 by the width of a line of width 1 on the screen.
    const double top = rules_[1] + 1 * twipsPerPixel_;
    const double bottom = rules_[2];
    const std::array<const char*, 4> titles{"NAME", "KOD", "ADDRESS", "SUM"};
    for (int column = 1; column <= 4; ++column) {
        pv_.specialCenter(borders_[column], borders_[column + 1],
                          QString::fromLatin1(titles[static_cast<std::size_t>(column - 1)]), After::Stay, top,
                          bottom);
    }
}

void DebtorsTable::debtorRow(int band, const Debtor& debtor)
{
    pv_.setForeColor(kBlack);
    pv_.setFontBold(false);
    pv_.setFontSize(10);
    const double height = rules_[band + 1] - rules_[band];
    pv_.setCurrentY(rules_[band] + (height - pv_.textHeight(QStringLiteral("Abc"))) / 2);
    pv_.setCurrentX(borders_[1] + 50);
    pv_.printText(QString::fromUtf8(debtor.name), After::Stay);
    pv_.setCurrentX(borders_[2] + 50);
    pv_.printText(QString::fromUtf8(debtor.code), After::Stay);
    pv_.setCurrentX(borders_[3] + 50);
    pv_.printText(QString::fromUtf8(debtor.address), After::Stay);
    pv_.setCurrentX(borders_[4] + 100);
    pv_.printText(formatMoney(debtor.amount), After::Stay);
    total_ += debtor.amount;
}

void DebtorsTable::totalRow()
{
    // The band below a rule of width 3.
    pv_.setCurrentY(rules_[5] +
                    (rules_[6] + 3 * twipsPerPixel_ - rules_[5] - pv_.textHeight(QStringLiteral("Abc"))) / 2);
    pv_.setCurrentX(4000);
    pv_.setForeColor(kGreen);
    pv_.setFontBold(true);
    pv_.printText(QStringLiteral("sum of all debtors"), After::Stay);
    pv_.setCurrentX(borders_[4] + 100);
    pv_.setFontBold(true);
    pv_.printText(formatMoney(total_), After::Stay);
}

void DebtorsTable::draw()
{
    pv_.setHeader(true); // no header lines are defined
    pv_.setFontName(QStringLiteral("Ms Sans Serif"));
    pv_.setCurrentY(pv_.topMargin());

    rule(1);
    borders(1);
    rule(2);
    drawWidth_ = 1;
    borders(2);
    headings();
    rule(3);
    borders(3);
    debtorRow(2, kDebtors[0]);
    rule(4);
    borders(4);
    debtorRow(3, kDebtors[1]);
    drawWidth_ = 3;
    colour_ = kBlack;
    rule(5);
    debtorRow(4, kDebtors[2]);
    rule(6);
    borders(5, true);
    totalRow();
    drawWidth_ = 1;
    pv_.printLastPage();
}

} // namespace

void runGridStepByStep(SampleRun& run)
{
    Preview& pv = run.openPreviewHost();
    if (run.choices.centerAllPages)
        pv.centerPages(true);
    DebtorsTable(pv, run.twipsPerPixelX).draw();
}

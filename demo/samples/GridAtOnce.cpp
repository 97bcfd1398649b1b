// Option 2: a grid filling the page, every rule and then every border drawn
// at once, with a title centred in each of the first three cells of its
// first row.

#include "SampleRun.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kTop = 1134;
constexpr double kLeft = 567;
constexpr double kRowHeight = 1134;
constexpr double kColumnWidth = 2268;

struct Title {
    const char* text;
    double size;
    int32_t colour;
    bool italic;
};

// The title table: three titles; a fourth or later column stays empty.
constexpr std::array<Title, 3> kTitles{{
    {"Title1", 12, kRed, false},
    {"Title2", 20, kGreen, true},
    {"Title3", 16, kBlue, false},
}};

} // namespace

void runGridAtOnce(SampleRun& run)
{
    Preview& pv = run.openPreviewHost();
    if (run.choices.centerAllPages)
        pv.centerPages(true);
    pv.setFontName(QStringLiteral("Ms Sans Serif"));
    pv.setFontSize(12);
    pv.setCurrentY(pv.topMargin());
    const int rows = static_cast<int>(std::nearbyint((pv.scaleHeight() - 3402) / kRowHeight));
    const int columns = static_cast<int>(std::nearbyint((pv.scaleWidth() - 4536) / kColumnWidth));

    std::vector<double> rules;
    for (int i = 0; i <= rows; ++i) {
        const double y = kTop + i * kRowHeight;
        pv.printLine(kLeft, y, kLeft + columns * kColumnWidth, y, kRed, 1);
        rules.push_back(y);
    }
    std::vector<double> borders;
    for (int j = 0; j <= columns; ++j) {
        const double x = kLeft + j * kColumnWidth;
        pv.printLine(x, kTop, x, kTop + rows * kRowHeight, kRed, 1);
        borders.push_back(x);
    }

    // A page without a whole row has no first row to hold the titles.
    if (rows >= 1) {
        for (int j = 1; j <= columns && j <= static_cast<int>(kTitles.size()); ++j) {
            const Title& title = kTitles[static_cast<std::size_t>(j - 1)];
            pv.setFontBold(true);
            pv.setFontSize(title.size);
            pv.setForeColor(title.colour);
            pv.setFontItalic(title.italic);
            pv.specialCenter(borders[static_cast<std::size_t>(j - 1)], borders[static_cast<std::size_t>(j)],
                             QString::fromLatin1(title.text), After::Stay, rules[0], rules[1]);
        }
    }
    pv.printLastPage();
}

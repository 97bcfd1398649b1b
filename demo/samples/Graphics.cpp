// Option 3: a page of shapes with texts inside them, a centred name, a rule
// and the sample picture.

#include "../DemoPaths.h"
#include "SampleRun.h"

namespace {

constexpr int kCentered = 2;
constexpr int kFillDownwardDiagonal = 5;
constexpr int kFillSolid = 0;

} // namespace

void runGraphics(SampleRun& run)
{
    Preview& pv = run.openPreviewHost();
    if (run.choices.centerAllPages)
        pv.centerPages(true);
    pv.setCurrentY(pv.topMargin());
    pv.setFontBold(true);
    pv.setFontSize(24);
    pv.setForeColor(kBlue);
    pv.printBox(2000, 500, 6000, 1400, kRed, 5, kFillDownwardDiagonal, kCentered, QStringLiteral("Maria Olsen"));

    pv.setFontBold(true);
    pv.setForeColor(kGreen);
    pv.setFontSize(26);
    // A flat ellipse: height a sixth of its width.
    pv.printCircle(4000, 4000, kRed, 6, kFillSolid, 2000, kCentered, kBlue, QStringLiteral("Peter Hansen"), 1.0 / 6);

    pv.setCurrentY(1800);
    pv.setForeColor(kMagenta);
    pv.setCurrentY(pv.currentY() + 150);
    pv.setCurrentX(pv.leftMargin());
    pv.centerIT(QStringLiteral("Laura Bianchi"), After::NextLine);

    pv.printLine(2000, 2500, 2000 + pv.textWidth(QStringLiteral("Jonas Berg")), 2500, kBlue, 6, kCentered);

    pv.setCurrentX(5000);
    pv.setCurrentY(2700);
    pv.printPicture(DemoPaths::dataFile(DemoPaths::kPicture), kCentered, 0);
    pv.printLastPage();
}

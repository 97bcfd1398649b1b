// The preview window's children: their names, their places at 96 DPI, the
// toolbar scaled to a wider screen, and what a second start does.

#include "WindowFixture.h"

#include "../../control/window/PageView.h"

#include <QScrollBar>

#include <cmath>

namespace Pavo::Internal::test {
namespace {

using WindowLayout = WindowFixture;

// The name is the key for child(), and pixels() ignores it, so a Place used only for its numbers
// may leave it empty. The sizes are doubles because centring halves odd twip counts: (9600 - 6555)
// / 2 is 1522.5.
struct Place {
    const char* name;
    double left, top, width, height;   // twips, in the child's container
};

// At 96 DPI a pixel is 15 twips. nearbyint, in the default rounding mode, sends a half to the even
// neighbour: 101.5 gives 102 but 180.5 gives 180. Rounding halves up instead would shift some of
// the centred frames by a pixel.
int px(double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); }
// Each number is rounded on its own, so the right edge is the rounded left plus the rounded width.
// For the centred fraSearch that is 102 + 437 = 539, while rounding its right edge of 8077.5 twips
// would give 538.
QRect pixels(const Place& p) { return {px(p.left), px(p.top), px(p.width), px(p.height)}; }

// Every child whose place does not depend on the screen, as the window's
// design gives it.
const Place kDesign[] = {
    {"cmd_0", 0, 0, 900, 700},          {"cmd_1", 840, 0, 900, 700},
    {"cmd_2", 1680, 0, 900, 700},       {"cmd_3", 2520, 0, 900, 700},
    {"cmd_4", 3360, 0, 900, 700},       {"cmd_5", 4200, 0, 900, 700},
    {"cmd_6", 5040, 0, 900, 700},       {"cmd_7", 5880, 0, 900, 700},
    {"cboZoom", 6840, 0, 735, 315},     {"cboMoreOptions", 7560, 0, 2055, 315},
    {"cboPage", 6840, 360, 2055, 315},  {"Image1", 8880, 360, 315, 330},
    {"Image2", 9240, 360, 315, 330},    {"cmdShowDaf", 6240, 840, 2775, 600},
    {"PIC", 4320, 840, 375, 375},       {"Pic1", 3840, 840, 375, 255},
    {"Prg1", 720, 4320, 3585, 255},     {"cmdCancelPrinting", 2880, 3480, 1215, 735},
    {"cboChangeBackcolor", 1440, 5520, 5655, 315},
    {"lblChangeZoom", 120, 360, 1935, 495},         {"chkZoomCurrentx", 120, 960, 1815, 255},
    {"chkZoomWidth", 120, 1320, 1815, 255},         {"chkZoomHeight", 120, 1680, 1815, 255},
    {"cmdOKZoomOptions", 120, 2280, 975, 375},      {"cmdCancelZoomOptions", 1200, 2280, 855, 375},
    {"lblLeftMargin", 240, 360, 1095, 255},         {"cboLeftMargin", 1440, 360, 855, 315},
    {"lblRightMargin", 240, 840, 1170, 255},        {"cboRightMargin", 1440, 840, 855, 315},
    {"lblTopMargin", 240, 1320, 1095, 195},         {"cboTopMargin", 1440, 1320, 855, 315},
    {"lblBottomMargin", 240, 1800, 1200, 285},      {"cboBottomMargin", 1440, 1800, 855, 315},
    {"chkDefaultMargins", 240, 2280, 2055, 285},    {"cmdOKMarginsSetup", 240, 2640, 975, 375},
    {"cmdCancelMarginsSetup", 1440, 2640, 855, 375},
    {"lblSearch", 120, 480, 2295, 975},             {"txtSearch", 2520, 480, 3855, 375},
    {"cmdSearch", 3120, 1080, 1215, 375},           {"cmdCancelSearch", 4800, 1080, 1215, 375},
    {"lblPrinterName", 240, 360, 1455, 435},        {"cboDevicePrinter", 1800, 360, 4695, 315},
    {"lblCopies", 240, 840, 1455, 435},             {"cboOTEK", 1800, 840, 975, 315},
    {"cmdPrintSetup", 5040, 1200, 1335, 495},       {"lblQuality", 240, 1320, 1455, 435},
    {"cboQuality", 1800, 1320, 2055, 315},          {"lblZoomPrinting", 240, 1800, 1455, 315},
    {"cboZoomPrinting", 1800, 1800, 2055, 315},     {"lblFromPage", 240, 2400, 1905, 435},
    {"cboBeginPage", 2280, 2400, 735, 315},         {"lblToPage", 3120, 2400, 1665, 435},
    {"cboEndPage", 4920, 2400, 735, 315},           {"cmdOK", 1680, 3120, 1215, 375},
    {"cmdCancel", 3840, 3120, 1215, 375},
};

// The table holds unscaled places, so it fits only a screen of 9600 twips, where the toolbar's
// scale is 1. The wider screen has its own test below.
TEST_F(WindowLayout, EveryChildStandsAtItsDesignPlaceOnA9600TwipScreen)
{
    started();
    for (const Place& p : kDesign) {
        SCOPED_TRACE(p.name);
        QWidget* w = child(p.name);
        // A missing child ends the test here, since the next line dereferences the pointer. A
        // wrong place is only recorded, and the loop goes on to the remaining children.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), pixels(p));
    }
}

TEST_F(WindowLayout, TheStartLaysOutTheScreenSizedWindow)
{
    started();
    // 640 x 480 pixels: 9600 x 7200 twips.
    EXPECT_EQ(control->geometry(), QRect(0, 0, 640, 480));
    // The toolbar strip is 705 twips high, 47 pixels, and the preview area starts right at its
    // lower edge.
    EXPECT_EQ(child("Picture1")->geometry(), QRect(0, 0, 640, px(705)));
    EXPECT_EQ(child("Mainpicture")->geometry(), QRect(0, px(705), 640, px(7200 - 1430)));
    // 5770 twips, the height of Mainpicture. Both scroll bars are measured from it, and it returns
    // as the visible height in the scroll range of a finished job.
    const double area = 7200 - 1430;
    // The bar's top is 5770 - 255 - 50 = 5465 twips, 364 pixels. Its width of 9550 twips comes to
    // 637 pixels and its height to 17.
    EXPECT_EQ(child("HScroll")->geometry(), pixels({"", 0, area - 255 - 50, 9600 - 50, 255}));
    // The vertical bar stands at the left edge and is 5465 twips long, so it ends at the height
    // where the horizontal bar begins.
    EXPECT_EQ(child("VScroll")->geometry(), pixels({"", 0, 0, 255, area - 255 - 50}));
    for (const Place& frame : {Place{"fraZoomOptions", 0, 0, 2175, 2775}, Place{"fraMarginsSetup", 0, 0, 2535, 3135},
                               Place{"fraSearch", 0, 0, 6555, 1785}}) {
        SCOPED_TRACE(frame.name);
        // Centred on the whole screen, not on the preview area. For fraZoomOptions the left is
        // (9600 - 2175) / 2 = 3712.5 twips, 247.5 pixels, which rounds to 248.
        const Place centred{frame.name, (9600 - frame.width) / 2, (7200 - frame.height) / 2, frame.width,
                            frame.height};
        EXPECT_EQ(child(frame.name)->geometry(), pixels(centred));
    }
    // The page canvas at the top of the preview area, as large as the fallback page.
    QWidget* page = child("p1_0");
    // One widget stands between the canvas and Mainpicture. Qt clips a child to its parent, so
    // this widget's lower edge decides where a page stops being seen.
    EXPECT_EQ(page->parentWidget()->parentWidget(), child("Mainpicture"));
    // A page scrolled up is seen only above the horizontal bar, never over or below it.
    EXPECT_EQ(page->parentWidget()->geometry().bottom() + 1, child("HScroll")->geometry().top());
    // 794 x 1151 pixels, larger than the 640 x 385 of the preview area. The canvas keeps its full
    // size and is clipped, not shrunk.
    EXPECT_EQ(page->geometry(), QRect(px(120), 0, px(11909), px(17259)));
    // isVisibleTo asks whether the child would be seen if the control were shown, so these checks
    // do not need a window on the screen.
    EXPECT_TRUE(child("cmdShowDaf")->isVisibleTo(control.get()));
    for (const char* hidden : {"VScroll", "HScroll", "fraPrinter", "fraZoomOptions", "fraMarginsSetup", "fraSearch",
                               "PIC", "Pic1", "Prg1", "cmdCancelPrinting", "cboChangeBackcolor"})
        EXPECT_FALSE(child(hidden)->isVisibleTo(control.get())) << hidden;
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(child<QComboBox>("cboZoom")->count(), 19);
    EXPECT_EQ(child<QComboBox>("cboMoreOptions")->count(), 6);
    EXPECT_EQ(child("cmd_0")->toolTip(), QStringLiteral("Close Print Preview Control"));
    EXPECT_EQ(child("Image1")->toolTip(), QStringLiteral("Zoom In"));
    EXPECT_EQ(child("Image2")->toolTip(), QStringLiteral("Zoom Out"));
}

TEST_F(WindowLayout, AWiderScreenScalesTheToolbarOnceHoweverOftenAJobStarts)
{
    // 1024 pixels: 15360 twips, r = 1.6.
    PavoPP1LTR& c = make(1024, 768);
    // The second round must give the same numbers as the first. Scaling the already scaled place
    // again would move the left of button 1 from 1344 to 2150.4.
    for (int start = 0; start < 2; ++start) {
        c.StartPavoPrintPreview();
        SCOPED_TRACE(start);
        // Index 1 is cmd_1: 840 * 1.6 = 1344 and 900 * 1.6 = 1440.
        const window::TwipRect print = window().toolbarPlace(1);
        EXPECT_DOUBLE_EQ(print.left, 1344);
        EXPECT_DOUBLE_EQ(print.width, 1440);
        // Index 10 is cboPage, counted in the order of kDesign: 6840 * 1.6 = 10944 and 2055 * 1.6
        // = 3288. Only left and width grow; top and height keep their design values.
        const window::TwipRect pages = window().toolbarPlace(10);
        EXPECT_DOUBLE_EQ(pages.left, 10944);
        EXPECT_DOUBLE_EQ(pages.width, 3288);
        EXPECT_DOUBLE_EQ(pages.top, 360);
        EXPECT_DOUBLE_EQ(pages.height, 315);
        // The widget itself must follow the computed place: 729.6 pixels rounds to 730 and 219.2
        // to 219.
        EXPECT_EQ(child("cboPage")->geometry(), QRect(px(10944), px(360), px(3288), px(315)));
        // The margin lists are filled afresh, not appended to.
        EXPECT_EQ(child<QComboBox>("cboLeftMargin")->count(), 401);
    }
}

TEST_F(WindowLayout, TheFormattingIndicatorCountsThePagesWhileAJobIsRecorded)
{
    PavoPP1LTR& c = started();
    auto* indicator = child<QAbstractButton>("cmdShowDaf");
    EXPECT_EQ(indicator->text(), QString());
    c.printText(QStringLiteral("one"), Pavo::A2_JumpToNextLine);
    c.printPage();
    c.printText(QStringLiteral("two"), Pavo::A2_JumpToNextLine);
    c.printPage();
    // Two printPage calls have been made, and the text carries that count while the job is still
    // open.
    EXPECT_EQ(indicator->text(), QStringLiteral("Formating Page 2"));
    EXPECT_TRUE(indicator->isVisibleTo(control.get()));
    c.printLastPage();
    // printLastPage ends the recording, and the indicator goes with it.
    EXPECT_FALSE(indicator->isVisibleTo(control.get()));
}

TEST_F(WindowLayout, TheEndOfAJobShowsTheScrollBarsThePageListAndTheFirstPage)
{
    PavoPP1LTR& c = finishedJob();
    EXPECT_TRUE(child("VScroll")->isVisibleTo(control.get()));
    EXPECT_TRUE(child("HScroll")->isVisibleTo(control.get()));
    EXPECT_FALSE(child("cmdShowDaf")->isVisibleTo(control.get()));
    auto* pages = child<QComboBox>("cboPage");
    // An ASSERT, because the text and the scroll ranges below are those of a job with a single
    // page.
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->currentText(), QStringLiteral("Page Number 1"));
    EXPECT_TRUE(c.gtAfterPage());
    // The preview area is 9600 x 5770 twips; the page 11909 x 17259.
    auto* vertical = child<QScrollBar>("VScroll");
    // The scroll bars count in twips, not pixels. The range is the part of the page that does not
    // fit: 11489 twips.
    EXPECT_EQ(vertical->maximum(), 17259 - 5770);
    // Integer division: a tenth of 11489 is 1148.
    EXPECT_EQ(vertical->pageStep(), (17259 - 5770) / 10);
    EXPECT_EQ(child<QScrollBar>("HScroll")->maximum(), 11909 - 9600);
    // The scroll bars move the page under the preview area.
    vertical->setValue(1500);
    // 1500 twips are 100 pixels, and scrolling down moves the canvas up, hence the minus sign.
    EXPECT_EQ(child("p1_0")->y(), -100);
}

} // namespace
} // namespace Pavo::Internal::test

// The record replay on its own: under printer rules onto a printer-sized
// surface, as the print run will use it, and what it leaves alone.
//
// The "printer" is a deterministic surface 11200 twips wide; its page is the
// fixture's (margins 850, page-number line at 14438.5).

#include "RendererFixture.h"

#include "../../control/viewer/RecordReplay.h"

namespace Pavo::Internal::test {
namespace {

constexpr float kPrinterWidth = 11200;

class PrinterReplay : public RendererFixture {
protected:
    PrinterReplay()
    {
        paper.setSize(kPrinterWidth, 16000);
        paper.setScaleSize(kPrinterWidth, 16000);
        settings.rules = ReplayRules::Printer;
        settings.shift = CenteringShift::Printer;
        settings.pageNumberLineY = geometry.pageNumberLineY;
    }

    // Replays the whole job record by record, as the print run does.
    void replayAll()
    {
        replay.setSettings(settings);
        for (RecordNumber n = 1; n <= job.recordCount; ++n)
            n = replay.replayRecord(n, job.recordCount);
    }

    std::vector<TestSurface::Call> printed() const { return paper.callsOf("print"); }

    TestSurface paper;
    ReplaySettings settings;
    RecordReplay replay{paper, files, geometry, pictures};
};

TEST_F(PrinterReplay, TextTakesThePrinterShiftMonochromeBlackAndALineBreakOnPaper)
{
    PrintItemRecord red = textRecord("red", 1000, 2000, 2);
    red.foreColor = 0x0000FF;
    red.centerShiftPreview = 300;
    red.centerShiftPrinter = 100;
    add(red);
    // A continued text takes no shift and starts where the last one ended.
    add(textRecord("on", -1, 2000));
    PrintItemRecord right = textRecord("end", 0, 2500, 1, 1);
    right.foreColor = 0x00FF00;
    add(right);
    settings.monochrome = true;
    job.afterPage = true;
    replayAll();

    const auto texts = printed();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FLOAT_EQ(texts[0].x, 1100);
    EXPECT_EQ(texts[0].colour, 0);
    EXPECT_EQ(paper.callsOf("newLine").size(), 1u);
    EXPECT_FLOAT_EQ(texts[1].x, 1100 + 3 * kChar12);
    // Right alignment measures on the printer's width.
    EXPECT_FLOAT_EQ(texts[2].x, kPrinterWidth - kRight - 3 * kChar12);
    EXPECT_EQ(texts[2].colour, 0);

    // Nothing is measured on paper, and the control's state is untouched.
    EXPECT_EQ(replay.extents().canvas, Extents{});
    EXPECT_TRUE(job.afterPage);
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, kNumberLineY);
}

TEST_F(PrinterReplay, CenteringShiftIsTheOneTheSettingsName)
{
    PrintItemRecord r = textRecord("x", 1000, 2000);
    r.centerShiftPreview = 300;
    r.centerShiftPrinter = 100;
    r.centerShiftSpare = 7;
    add(r);
    const std::pair<CenteringShift, float> cases[] = {
        {CenteringShift::Preview, 1300}, {CenteringShift::Printer, 1100},
        {CenteringShift::Spare, 1007},   {CenteringShift::None, 1000}};
    for (const auto& [shift, x] : cases) {
        settings.shift = shift;
        paper.calls.clear();
        replayAll();
        ASSERT_EQ(printed().size(), 1u);
        EXPECT_FLOAT_EQ(printed()[0].x, x) << static_cast<int>(shift);
    }
}

TEST_F(PrinterReplay, BoxedTextFollowsTheZoomInXOnlyWithTheCurrentXOption)
{
    PrintItemRecord r = textRecord(QString(), 0, 4000, 3);
    r.itemText = packed::writeBoxedText("Sum", numberField(2000, 10) + numberField(6000, 10) +
                                                   numberField(4000, 10) + numberField(5000, 10));
    add(r);
    settings.zoom = 0.5;
    for (const bool currentX : {false, true}) {
        settings.zoomOptions.currentX = currentX;
        paper.calls.clear();
        replayAll();
        ASSERT_EQ(printed().size(), 1u);
        const float textWidth = 3 * 6 * TestSurface::kCharWidthPerPoint;
        const float x1 = currentX ? 1000 : 2000;
        const float x2 = currentX ? 3000 : 6000;
        EXPECT_FLOAT_EQ(printed()[0].x, x1 + (x2 - x1 - textWidth) / 2) << currentX;
        EXPECT_FLOAT_EQ(printed()[0].y, 2000 + (2500 - 2000 - 144) / 2.0f) << currentX;
    }
}

TEST_F(PrinterReplay, ShapesConvertTheirPenToPrinterPixelsAndAlignOnThePrintersWidth)
{
    ShapeParameters s = corners(1000, 400, 3000, 800);
    s.drawWidth = 2;
    s.fillColour = 0x0000FF;
    s.alignment = 1;
    add(shapeRecord(static_cast<int16_t>(Kind::Box), s));
    settings.monochrome = true;
    settings.screenTwipsPerPixelX = 15;
    settings.printerTwipsPerPixelX = 2.4f;
    replayAll();

    const auto boxes = paper.callsOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    // 2 screen pixels at 600 dpi: 12.5 rounds to even.
    EXPECT_EQ(boxes[0].drawWidth, 12);
    // A monochrome printer keeps the colours of shapes.
    EXPECT_EQ(boxes[0].colour, 0x0000FF);
    EXPECT_FLOAT_EQ(boxes[0].x, kPrinterWidth - kRight - 2000);
    EXPECT_FLOAT_EQ(boxes[0].x2, kPrinterWidth - kRight);
}

TEST_F(PrinterReplay, PiecesOfAMixedLineOnThePageNumberLineStandOnIt)
{
    PrintItemRecord a = textRecord("ab", 0, 300, 1, 6);
    a.fromNumberLine = 1;
    PrintItemRecord b = textRecord("cd", 0, 300, 2);
    b.fromNumberLine = 1;
    add(a);
    add(b);
    replayAll();
    const auto texts = printed();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].y, kNumberLineY - 300);
    EXPECT_FLOAT_EQ(texts[1].y, kNumberLineY - 300);
    EXPECT_FLOAT_EQ(texts[0].x, kLeft + (kPrinterWidth - kLeft - kRight - 4 * kChar12) / 2);
}

} // namespace
} // namespace Pavo::Internal::test

// The dispatcher alone, fed explicit items on its own job files and the
// deterministic surface (a character is 10 twips per point wide): how it
// mends kinds and alignments it does not know, and what carries over from
// one item to the next.

#include "DispatcherOnJobFiles.h"

#include "../../control/recording/PrintItem.h"

namespace Pavo::Internal::test {
namespace {

// Each test hands items to the dispatcher and checks the outcome by reading back the newest record
// from the job files, often together with the canvas position. The margins, width, font size and
// starting height are fixed, so expected positions are plain arithmetic: two characters are 200
// twips wide. Canvas, dispatcher and job live through a whole test, so a position or mark left by
// one dispatch can reach the next; the tests either set it again first or check that very
// carry-over.
class DispatcherCore : public DispatcherOnJobFiles {
protected:
    static constexpr float kMargin = 850;
    static constexpr float kScaleWidth = 11150;

    void SetUp() override
    {
        DispatcherOnJobFiles::SetUp();
        geometry.leftMargin = kMargin;
        geometry.rightMargin = kMargin;
        geometry.pageTopY = 850;
        geometry.pageNumberLineY = 14000;
        canvas.setScaleSize(kScaleWidth, 16171);
        canvas.setFontSize(10); // 100 twips a character
        canvas.setCurrentY(2000);
    }

    // Records are numbered from 1, so the count is also the number of the newest one. At least one
    // record must have been written before this is called.
    PrintItemRecord last() { return files.read(job.recordCount); }
};

TEST_F(DispatcherCore, UnknownKindsAreTextAndUnknownAlignmentsNone)
{
    struct Case {
        int16_t kind;
        int16_t alignment;
        int16_t recordedKind;
        int16_t recordedAlignment;
        float x; // where a 2-character text starts
    };
    // (11150 - 1700 - 200) / 2 + 850 = 5475: half the space left between the margins, counted from
    // the left margin.
    const float centred = (kScaleWidth - 2 * kMargin - 200) / 2 + kMargin;
    const Case cases[] = {
        {1, 2, 1, 2, centred},
        {9, 1, 1, 1, kScaleWidth - kMargin - 200}, // no kind 9: text staying on the line
        {2, 3, 2, 3, kMargin},
        {1, 4, 1, 0, 500},                          // picture centre is for pictures only
        {1, 5, 1, 5, 500},                          // no movement is kept
        {1, 6, 1, 6, 500},
        {1, 7, 1, 0, 500},
        {1, -1, 1, 0, 500},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", alignment " << k.alignment);
        PrintItem item = PrintItem::plainText(QStringLiteral("ab"), false, static_cast<AlignMode>(k.alignment));
        // The kind is overwritten after plainText() has built the item, which lets a number such
        // as 9 reach the dispatcher.
        item.kind = static_cast<Kind>(k.kind);
        // An earlier case may have moved the canvas. Alignments that do not place the text
        // themselves must start it at exactly 500.
        canvas.setCurrentX(500);
        dispatcher.dispatch(item);
        const PrintItemRecord r = last();
        EXPECT_EQ(r.kind, k.recordedKind);
        EXPECT_EQ(r.alignH, k.recordedAlignment);
        EXPECT_FLOAT_EQ(r.curX, k.x);
    }
}

TEST_F(DispatcherCore, MarksOfAnItemAndOfTheHostReachOnlyTheNextRecord)
{
    dispatcher.setNextFromNumberLine(1);
    dispatcher.dispatch(PrintItem::lineEnd()); // records nothing, keeps what waits
    // Taken after the line end, which may itself move the canvas, so that both expectations on
    // curY start from the height the texts really get.
    const float y = canvas.currentY();
    // The item's own number line mark, the third value, is 0. The 1 found in the record can
    // therefore come from the host's call alone, kept across the line end.
    dispatcher.dispatch(PrintItem::plainText(QStringLiteral("a"), false, AlignMode::None, {3, -1, 0, true}));
    PrintItemRecord r = last();
    EXPECT_EQ(r.fromNumberLine, 1);
    // A text marked for the number line stores its height as a distance from that line, not as the
    // canvas height; the next, unmarked text stores y itself.
    EXPECT_FLOAT_EQ(r.curY, geometry.pageNumberLineY - y);
    EXPECT_EQ(r.zoomMark, 3);
    EXPECT_EQ(r.footerMark, -1);
    EXPECT_EQ(r.noCenter, 1);

    // No marks are given here, so anything but zeros in this record would be left over from the
    // text before.
    dispatcher.dispatch(PrintItem::plainText(QStringLiteral("b"), false));
    r = last();
    EXPECT_EQ(r.fromNumberLine, 0);
    EXPECT_FLOAT_EQ(r.curY, y);
    EXPECT_EQ(r.zoomMark, 0);
    EXPECT_EQ(r.footerMark, 0);
    EXPECT_EQ(r.noCenter, 0);
    // Two texts and one line end were dispatched; the line end took no record number.
    EXPECT_EQ(job.recordCount, 2);
}

TEST_F(DispatcherCore, ATextWithoutAnItemRecordsAndMovesAsItsItemDoes)
{
    // The text path beside dispatch(): the same bytes in the file and the
    // same canvas and drawing state after it, whatever the text's
    // alignment, marks, end and what waits from the host.
    struct Case {
        const char16_t* text;
        bool endLine;
        int16_t alignment;
        ItemMarks marks;
        float startX;           // negative: where the last text ended
        bool hostNumberLine;    // fxProporional_CurrentY before the text
        bool hostExcluded;      // DontConsiderForCenter before the text
    };
    const Case cases[] = {
        {u"plain", false, 0, {}, 500, false, false},
        {u"ends the line", true, 0, {}, 500, false, false},
        {u"  right  ", false, 1, {}, 500, false, false},
        {u"centred \u00e4\u20ac", true, 2, {}, 500, false, false},
        {u"left", false, 3, {}, 9000, false, false},
        {u"picture centre is for pictures", false, 4, {}, 500, false, false},
        {u"unknown alignment", false, 9, {}, 500, false, false},
        {u"footer", false, 0, {3, -1, 0, true}, 500, false, false},
        {u"from the number line", true, 0, {0, 0, 1, false}, 500, false, false},
        {u"host marks", false, 0, {}, 500, true, true},
        {u"after the last", false, 0, {}, -1, false, false},
        {u"", false, 2, {}, 500, false, false},
    };
    for (const Case& k : cases) {
        const QString text = QString::fromUtf16(k.text);
        SCOPED_TRACE(testing::Message() << text.toStdString());
        // Beside the record's bytes, this holds the state a following text depends on. The members
        // are filled by position further down and six of them are floats, so a changed order would
        // still compile.
        struct After {
            PrintItemRecord::Bytes record;
            float canvasX, canvasY, currentX, currentY, lastStart, lastEnd;
        };
        // Runs one case from a fixed start, so that the second run does not inherit the first
        // one's position or marks. The text "before" starts at 300 and is 600 twips wide, which
        // gives a case with a negative startX a known end, 900, to continue from.
        const auto recordOnce = [&](bool asItem) {
            canvas.setCurrentY(2000);
            canvas.setCurrentX(300);
            dispatcher.dispatch(PrintItem::plainText(QStringLiteral("before"), false));
            canvas.setCurrentX(k.startX);
            // Set after "before" has been dispatched, since that text would otherwise use up the
            // host's marks. Both are set in each run, also when off.
            dispatcher.setNextFromNumberLine(k.hostNumberLine ? 1 : 0);
            dispatcher.setExcludeNextFromCentering(k.hostExcluded);
            const auto alignment = static_cast<AlignMode>(k.alignment);
            if (asItem)
                dispatcher.dispatch(PrintItem::plainText(text, k.endLine, alignment, k.marks));
            else
                dispatcher.dispatchText(text, k.endLine, alignment, k.marks);
            return After{last().encode(), canvas.currentX(), canvas.currentY(),   drawing.currentX,
                         drawing.currentY, drawing.lastTextStartX, drawing.lastTextEndX};
        };
        // Both runs append to the same job, so the two records compared have different numbers but
        // must hold the same bytes.
        const After item = recordOnce(true);
        const After lean = recordOnce(false);
        EXPECT_TRUE(item.record == lean.record);
        EXPECT_FLOAT_EQ(lean.canvasX, item.canvasX);
        EXPECT_FLOAT_EQ(lean.canvasY, item.canvasY);
        EXPECT_FLOAT_EQ(lean.currentX, item.currentX);
        EXPECT_FLOAT_EQ(lean.currentY, item.currentY);
        EXPECT_FLOAT_EQ(lean.lastStart, item.lastStart);
        EXPECT_FLOAT_EQ(lean.lastEnd, item.lastEnd);
    }
}

TEST_F(DispatcherCore, ItemsWithoutWhatTheirKindNeedsRecordNothingAndLeaveTheCanvas)
{
    // Together with the height of 2000 from SetUp() this is the position that must survive all
    // five items. It is not set again in the loop, so a move by one item would show in the checks
    // that follow.
    canvas.setCurrentX(500);
    PrintItem shapeWithoutParameters = PrintItem::plainText(QString(), false);
    shapeWithoutParameters.kind = Kind::Box;
    // Asks for the end of the line, as some of the others do; the height must stay at 2000 even
    // so.
    PrintItem rowWithoutParameters = PrintItem::plainText(QStringLiteral("-"), true);
    rowWithoutParameters.kind = Kind::CharRowEndLine;
    PrintItem pictureWithoutPicture = PrintItem::picture(QStringLiteral("a.png"), {}, AlignMode::Centre);
    for (const PrintItem& item : {PrintItem::boxedText(QString(), true, {}),
                                  PrintItem::charRow(QStringLiteral("ab"), true, {}), rowWithoutParameters,
                                  shapeWithoutParameters, pictureWithoutPicture}) {
        dispatcher.dispatch(item);
        EXPECT_EQ(job.recordCount, 0);
        EXPECT_FLOAT_EQ(canvas.currentX(), 500);
        EXPECT_FLOAT_EQ(canvas.currentY(), 2000);
    }
}

} // namespace
} // namespace Pavo::Internal::test

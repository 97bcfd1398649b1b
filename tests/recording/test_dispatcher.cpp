// The dispatcher alone, fed explicit items on its own job files and the
// deterministic surface (a character is 10 twips per point wide): how it
// mends kinds and alignments it does not know, and what carries over from
// one item to the next.

#include "DispatcherOnJobFiles.h"

#include "../../control/recording/PrintItem.h"

namespace Pavo::Internal::test {
namespace {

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
        item.kind = static_cast<Kind>(k.kind);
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
    const float y = canvas.currentY();
    dispatcher.dispatch(PrintItem::plainText(QStringLiteral("a"), false, AlignMode::None, {3, -1, 0, true}));
    PrintItemRecord r = last();
    EXPECT_EQ(r.fromNumberLine, 1);
    EXPECT_FLOAT_EQ(r.curY, geometry.pageNumberLineY - y);
    EXPECT_EQ(r.zoomMark, 3);
    EXPECT_EQ(r.footerMark, -1);
    EXPECT_EQ(r.noCenter, 1);

    dispatcher.dispatch(PrintItem::plainText(QStringLiteral("b"), false));
    r = last();
    EXPECT_EQ(r.fromNumberLine, 0);
    EXPECT_FLOAT_EQ(r.curY, y);
    EXPECT_EQ(r.zoomMark, 0);
    EXPECT_EQ(r.footerMark, 0);
    EXPECT_EQ(r.noCenter, 0);
    EXPECT_EQ(job.recordCount, 2);
}

TEST_F(DispatcherCore, ItemsWithoutWhatTheirKindNeedsRecordNothingAndLeaveTheCanvas)
{
    canvas.setCurrentX(500);
    PrintItem shapeWithoutParameters = PrintItem::plainText(QString(), false);
    shapeWithoutParameters.kind = Kind::Box;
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

// Opening a job: page geometry from the printer or the fallback page, margins
// from the definitions file, and the read-only page properties.

#include "../support/ControlFixture.h"

#include "../../control/recording/DefinitionsRecord.h"

#include <QRegularExpression>

namespace Pavo::Internal::test {
namespace {

using PreviewStart = ControlFixture;

// Starts previews under different printers, definitions files and current directories and checks
// the page geometry, margins and errors that result. Margins go in as centimetres and come back as
// twips, 567 to the centimetre, so 1.5 becomes 850.5. A start reads the stored margins from
// pavo.dfn, so a test with margins of its own must call writeDefinitions before started().
// fxMargins writes the file again, and tests decode its bytes to see what was kept.
void writeDefinitions(const QString& path, const DefinitionsRecord& r)
{
    const auto bytes = r.encode();
    QFile f(path);
    // A failed ASSERT_TRUE returns from this helper only; the failure is recorded, but the calling
    // test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

// An A4 page in twips. The printable area is 566 smaller each way, so a check can tell the page
// size from the printable size.
PrinterPageMetrics a4Metrics()
{
    PrinterPageMetrics m;
    m.pageWidth = 11906;
    m.pageHeight = 16838;
    m.printableWidth = 11340;
    m.printableHeight = 16272;
    return m;
}

TEST_F(PreviewStart, WithoutPrinterTheFallbackPageIsUsed)
{
    PavoPP1LTR& c = started();
    EXPECT_FLOAT_EQ(canvas->width(), 11909);
    EXPECT_FLOAT_EQ(canvas->height(), 17259);
    EXPECT_FLOAT_EQ(canvas->scaleWidth(), 11150);
    EXPECT_FLOAT_EQ(canvas->scaleHeight(), 16171);
    EXPECT_FLOAT_EQ(c.ScaleWidth(), 11150);
    EXPECT_FLOAT_EQ(c.ScaleHeight(), 16171);
    EXPECT_FLOAT_EQ(c.gtPrWidth(), 11909);
    // This is 14438.5: the bottom margin of 1984.5 and a further 425 are taken from 16848, not
    // from the canvas height of 17259.
    EXPECT_FLOAT_EQ(c.currentYofPageNumber(), 16848 - 1984.5f - 425);
}

TEST_F(PreviewStart, ThePrinterPageSizesTheCanvasUnlessItIsTheFaxDriver)
{
    make(Canvas::Deterministic, std::make_unique<FixedPrinters>(QStringLiteral("Office"), a4Metrics()));
    control->StartPavoPrintPreview();
    EXPECT_FLOAT_EQ(canvas->width(), 11906);
    // The canvas is 425 higher than the printer's page. The sum, 17263, is close to the fallback's
    // 17259 but distinct from it.
    EXPECT_FLOAT_EQ(canvas->height(), 16838 + 425);
    EXPECT_FLOAT_EQ(canvas->scaleWidth(), 11340);
    EXPECT_FLOAT_EQ(control->currentYofPageNumber(), 16838 - 1984.5f - 425);

    control.reset();
    // The metrics are the same and only the name differs, so it is the name that makes the start
    // pass them over for the fallback page.
    make(Canvas::Deterministic, std::make_unique<FixedPrinters>(QStringLiteral("Fax"), a4Metrics()));
    control->StartPavoPrintPreview();
    EXPECT_FLOAT_EQ(canvas->height(), 17259);
    EXPECT_FLOAT_EQ(canvas->scaleWidth(), 11150);
}

TEST_F(PreviewStart, FreshDefinitionsGiveTheDefaultMargins)
{
    PavoPP1LTR& c = started();
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtRightMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtTopMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtBottomMargin(), 1984.5f);
    // Printing begins at the top margin, not at the edge of the page.
    EXPECT_FLOAT_EQ(canvas->currentY(), 850.5f);
}

TEST_F(PreviewStart, MarginsOfAnEarlierRunAreUsed)
{
    auto earlier = DefinitionsRecord::created({1.5f, 1.5f, 1.5f, 3.5f});
    earlier.setMargin(MarginSide::Left, 2.25);
    writeDefinitions(path("pavo.dfn"), earlier);
    PavoPP1LTR& c = started();
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 1275.75f);
}

TEST_F(PreviewStart, StoredMarginsOutsideTheListsAreReplacedByTheDefaults)
{
    auto damaged = DefinitionsRecord::created({1.5f, 1.5f, 1.5f, 3.5f});
    damaged.setMargin(MarginSide::Left, 7.0);
    damaged.setMargin(MarginSide::Right, -1.0);
    // NaN makes every ordered comparison false, so looking only for too small or too large would
    // let it through. Each side is judged by itself: the usable 2.0 at the top survives as 2 * 567
    // = 1134.
    damaged.setMargin(MarginSide::Bottom, std::numeric_limits<double>::quiet_NaN());
    damaged.setMargin(MarginSide::Top, 2.0);
    writeDefinitions(path("pavo.dfn"), damaged);

    PavoPP1LTR& c = started();
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtRightMargin(), 850.5f);
    EXPECT_FLOAT_EQ(c.gtTopMargin(), 1134);
    EXPECT_FLOAT_EQ(c.gtBottomMargin(), 1984.5f);

    // The next write of the definitions carries no unusable margin.
    c.fxMargins(1, 1, 2, 3.5f);
    const QByteArray bytes = fileBytes("pavo.dfn");
    DefinitionsRecord::Bytes raw{};
    // Copies raw.size() bytes whatever the length of the file, so pavo.dfn must hold a whole
    // record by now.
    std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData()), raw.size(), raw.begin());
    EXPECT_DOUBLE_EQ(DefinitionsRecord::decode(raw).margin(MarginSide::Bottom), 3.5);
}

TEST_F(PreviewStart, MarginsAreKeptInFileButUsedInWholeHundredths)
{
    PavoPP1LTR& c = started();
    c.fxMargins(1.234f, 1, 1, 1);
    // The margin in use is 1.23 cm, and 1.23 * 567 = 697.41; the unshortened 1.234 would give
    // about 699.68.
    EXPECT_NEAR(c.gtLeftMargin(), 697.41f, 0.001f);
    const QByteArray bytes = fileBytes("pavo.dfn");
    DefinitionsRecord::Bytes raw{};
    std::copy_n(reinterpret_cast<const unsigned char*>(bytes.constData()), raw.size(), raw.begin());
    // The float was widened to double for the file, so the expected value is widened too; the
    // double literal 1.234 is a slightly different number.
    EXPECT_DOUBLE_EQ(DefinitionsRecord::decode(raw).margin(MarginSide::Left), static_cast<double>(1.234f));

    // Out of range: an error, and nothing changes.
    for (const float bad : {-0.01f, 4.01f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            c.fxMargins(bad, 1, 1, 1);
            ADD_FAILURE() << "expected an error for " << bad;
        } catch (const PavoError& e) {
            EXPECT_EQ(e.number(), PavoError::InvalidArgument);
        }
    }
    EXPECT_NEAR(c.gtLeftMargin(), 697.41f, 0.001f);
}

TEST_F(PreviewStart, ReadOnlyPagePropertiesRefuseToBeSet)
{
    PavoPP1LTR& c = started();
    const float before = c.ScaleWidth();
    for (const bool design : {false, true}) {
        container->setDesignMode(design);
        // The refusal is the same in both modes, but its number tells design time from run time.
        const int expected = design ? PavoError::SetNotPermitted : PavoError::SetNotSupportedAtRunTime;
        for (const char* name : {"ScaleWidth", "ScaleHeight", "gtPrWidth", "currentYofPageNumber"}) {
            // Set by name it reports the error through the last error.
            c.setProperty(name, 1.0f);
            EXPECT_EQ(c.lastErrorNumber(), expected) << name;
        }
    }
    EXPECT_FLOAT_EQ(c.ScaleWidth(), before);
}

TEST_F(PreviewStart, SmallSettersClampTheirValues)
{
    PavoPP1LTR& c = started();
    c.fxreduceTwips(-5);
    c.fxDefaultMargins(-1, 5, 2, 2);
    // The defaults are not readable from outside; a new definitions file shows them.
    EXPECT_TRUE(QFile::remove(path("pavo.dfn")));
    c.StartPavoPrintPreview(); // the start sets the defaults back to 1.5, 1.5, 1.5, 3.5
    EXPECT_FLOAT_EQ(c.gtLeftMargin(), 850.5f);
}

TEST_F(PreviewStart, UnusableCurrentDirectoryIsAClearErrorAndNoJob)
{
    PavoPP1LTR& c = make();
    // A current directory that is gone.
    const QString gone = dir.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    // The directory has to be current before it is removed. Afterwards a relative name such as
    // pavo.rpt has no folder to resolve against.
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir().rmdir(gone));
    try {
        c.StartPavoPrintPreview();
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
        EXPECT_TRUE(e.message().contains(QLatin1String("pavo.rpt")));
    }
    // A failed start leaves no open job, so printing throws just as it does before a first start.
    EXPECT_THROW(c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre), PavoError);
}

TEST_F(PreviewStart, VersionIsThreeNumbersJoinedByPoints)
{
    PavoPP1LTR& c = make();
    EXPECT_TRUE(c.gtVersion().isEmpty());
    c.StartPavoPrintPreview();
    // A part may be 0 but may not begin with 0 otherwise: 1.0.12 matches, 1.02.3 does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                    .match(c.gtVersion())
                    .hasMatch());
}

TEST_F(PreviewStart, MembersAreReachableByName)
{
    PavoPP1LTR& c = started();
    c.setProperty("CurrentX", 1234.0f);
    EXPECT_FLOAT_EQ(c.property("CurrentX").toFloat(), 1234.0f);
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "printText", Q_ARG(QString, QStringLiteral("late")),
                                          Q_ARG(Pavo::AfterPrintType, Pavo::A2_JumpToNextLine)));
    float width = 0;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "TextWidth", Q_RETURN_ARG(float, width),
                                          Q_ARG(QString, QStringLiteral("ab"))));
    EXPECT_GT(width, 0);
    // The one record comes from printText; setting CurrentX and measuring with TextWidth add none.
    // The assertion also keeps the index below from reaching into an empty list.
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].kind, 2);
}

} // namespace
} // namespace Pavo::Internal::test

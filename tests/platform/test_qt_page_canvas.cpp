// The Qt page canvas with real fonts: names served by the font database or
// the substitution table, refused names, sizes and colours, metrics that
// scale with the size up to the largest legal size, and the width cache that
// gives the engine's widths bit for bit within its bound.

#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtPageCanvas.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace Pavo::Internal {
namespace {

TEST(QtPageCanvas, KnownNamesAndTheirSubstitutesAreLegalOthersAreRefused)
{
    QtPageCanvas canvas;
    for (const char* name : {"Liberation Sans", "Arial", "times new roman", "Courier New", "MS Sans Serif",
                             "Ms Sans Serif"}) {
        EXPECT_NO_THROW(canvas.setFontName(QString::fromLatin1(name))) << name;
        EXPECT_EQ(canvas.fontName(), QString::fromLatin1(name));
    }
    EXPECT_THROW(canvas.setFontName(QStringLiteral("No Such Font 4711")), SurfaceError);
    EXPECT_THROW(canvas.setFontName(QString()), SurfaceError);
    EXPECT_EQ(canvas.fontName(), QStringLiteral("Ms Sans Serif"));
}

TEST(QtPageCanvas, SizesOutsideOneTo2048PointsAndIllegalColoursAreRefused)
{
    QtPageCanvas canvas;
    canvas.setFontSize(10);
    for (const float bad : {0.0f, 0.99f, -5.0f, 2049.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(canvas.setFontSize(bad), SurfaceError) << bad;
    EXPECT_FLOAT_EQ(canvas.fontSize(), 10);
    EXPECT_NO_THROW(canvas.setFontSize(1));
    EXPECT_NO_THROW(canvas.setFontSize(2048));

    EXPECT_NO_THROW(canvas.setForeColor(0xFFFFFF));
    EXPECT_NO_THROW(canvas.setForeColor(static_cast<int32_t>(0x80000005u))); // window background
    EXPECT_THROW(canvas.setForeColor(0x01000000), SurfaceError);
    EXPECT_THROW(canvas.setForeColor(-1), SurfaceError);
    EXPECT_THROW(canvas.setForeColor(static_cast<int32_t>(0x80000100u)), SurfaceError);
    EXPECT_EQ(canvas.foreColor(), static_cast<int32_t>(0x80000005u));
}

TEST(QtPageCanvas, MetricsAreTwipsAndScaleLinearlyWithTheSize)
{
    QtPageCanvas canvas;
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(10);
    const float w10 = canvas.textWidth(QStringLiteral("Balance sheet 2026"));
    const float h10 = canvas.textHeight(QStringLiteral("x"));
    canvas.setFontSize(20);
    const float w20 = canvas.textWidth(QStringLiteral("Balance sheet 2026"));
    EXPECT_NEAR(w20, 2 * w10, w10 * 0.01f);
    EXPECT_NEAR(canvas.textHeight(QStringLiteral("x")), 2 * h10, h10 * 0.02f);
    // A 10-point line is a little more than 200 twips.
    EXPECT_GT(h10, 200);
    EXPECT_LT(h10, 260);
    EXPECT_FLOAT_EQ(canvas.textHeight(QStringLiteral("a\nb\nc")), 3 * canvas.textHeight(QStringLiteral("a")));
}

TEST(QtPageCanvas, PrintMovesXByTheWidthAndNewLineByOneLine)
{
    QtPageCanvas canvas;
    canvas.setFontSize(12);
    canvas.setCurrentX(100);
    canvas.setCurrentY(500);
    const float w = canvas.textWidth(QStringLiteral("Total"));
    canvas.print(QStringLiteral("Total"));
    EXPECT_FLOAT_EQ(canvas.currentX(), 100 + w);
    EXPECT_FLOAT_EQ(canvas.currentY(), 500);
    canvas.newLine();
    EXPECT_FLOAT_EQ(canvas.currentX(), 0);
    EXPECT_FLOAT_EQ(canvas.currentY(), 500 + canvas.textHeight(QStringLiteral("x")));
    canvas.clear();
    EXPECT_FLOAT_EQ(canvas.currentY(), 0);
}

// The X a text leaves is measured when read, in the font the text was
// printed in: Xs kept while many later texts are printed, in other fonts,
// each still give their own text's end.
TEST(QtPageCanvas, KeptXsEachGiveTheEndOfTheirOwnText)
{
    QtPageCanvas canvas;
    canvas.setFontName(QStringLiteral("Liberation Sans"));
    struct Kept {
        LaterX x;
        float expected;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < 12; ++i) {
        canvas.setFontSize(static_cast<float>(8 + i));
        canvas.setFontBold(i % 2 == 1);
        const QString text = QStringLiteral("Text %1").arg(QString(i + 1, QLatin1Char('w')));
        const float start = static_cast<float>(100 * i);
        canvas.setCurrentX(start);
        const float expected = start + canvas.textWidth(text);
        canvas.print(text);
        // Every other X is read at once; the rest only at the end.
        if (i % 2 == 0) {
            EXPECT_FLOAT_EQ(canvas.currentXLater().value(), expected) << i;
        }
        kept.push_back({canvas.currentXLater(), expected});
    }
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_FLOAT_EQ(kept[i].x.value(), kept[i].expected) << i;
}

// An X still owing its text's width holds what it needs to measure it: it
// can be read after the canvas that printed the text is gone.
TEST(QtPageCanvas, AnXOwingItsWidthIsReadAfterItsCanvasIsGone)
{
    LaterX x;
    float expected = 0;
    {
        auto canvas = std::make_unique<QtPageCanvas>();
        canvas->setFontName(QStringLiteral("Liberation Serif"));
        canvas->setCurrentX(250);
        const QString text = QStringLiteral("Outlives");
        expected = 250 + canvas->textWidth(text);
        canvas->print(text);
        x = canvas->currentXLater();
        canvas->print(QStringLiteral("later"));
    }
    EXPECT_FLOAT_EQ(x.value(), expected);
}

// The font a surface paints with carries every attribute of the state.
TEST(QtFontState, FontFollowsEverySetter)
{
    QtFontState state;
    state.setName(QStringLiteral("Liberation Serif"));
    EXPECT_EQ(state.font().family(), QStringLiteral("Liberation Serif"));
    state.setSize(17.5f);
    EXPECT_DOUBLE_EQ(state.font().pointSizeF(), 17.5);
    state.setBold(true);
    state.setItalic(true);
    state.setUnderline(true);
    state.setStrikethru(true);
    const QFont& font = state.font();
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_TRUE(font.strikeOut());
    EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting);
    state.setBold(false);
    EXPECT_FALSE(state.font().bold());
    EXPECT_TRUE(state.font().italic());
}

// What the font engine itself measures on the twip device, unhinted.
QFontMetricsF engineMetrics(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return QFontMetricsF(font, &QtFontState::twipDevice());
}

struct FontCase {
    const char* family;
    bool bold;
    bool italic;
};

constexpr FontCase kLiberationFaces[] = {
    {"Liberation Sans", false, false}, {"Liberation Sans", true, false}, {"Liberation Serif", false, true},
    {"Liberation Serif", true, false}, {"Liberation Mono", false, false}, {"Liberation Mono", true, true},
};

const QString kSample = QStringLiteral("Total 4,711.08");

// From about 905 points on the engine reports an ascent of -16384 twips on
// the twip device; a line end would move up the page, page flow would never
// break, and the preview would put the baseline above the text's cell.
// Every legal size must measure in proportion to the font.
TEST(QtPageCanvas, EveryLegalSizeMeasuresInProportionToTheFont)
{
    // 800 points is the largest round size the engine measures soundly for
    // these faces; its pixel size is 16000.
    constexpr double kReferencePoints = 800;
    constexpr double kReferencePixels = 16000;
    constexpr double kSizes[] = {1, 8.25, 10, 25.6, 26, 100, 500, 800, 900, 904, 905, 906, 950,
                                 1000, 1440, 1637.5, 1805, 1900, 2047.95, 2048};
    for (const FontCase& face : kLiberationFaces) {
        const QString family = QString::fromLatin1(face.family);
        const QFontMetricsF reference = engineMetrics(family, kReferencePoints, face.bold, face.italic);
        QtPageCanvas canvas;
        canvas.setFontName(family);
        canvas.setFontBold(face.bold);
        canvas.setFontItalic(face.italic);
        QtFontState font;
        font.setName(family);
        font.setBold(face.bold);
        font.setItalic(face.italic);
        for (const double points : kSizes) {
            SCOPED_TRACE(testing::Message() << face.family << (face.bold ? " bold" : "")
                                            << (face.italic ? " italic" : "") << " at " << points << " pt");
            canvas.setFontSize(static_cast<float>(points));
            font.setSize(static_cast<float>(points));
            // The engine measures at whole pixels (twips on this device).
            const double ratio = std::round(points * 20) / kReferencePixels;
            const float height = canvas.textHeight(kSample);
            const float width = canvas.textWidth(kSample);
            EXPECT_GT(height, 0);
            EXPECT_GT(width, 0);
            EXPECT_NEAR(height, reference.lineSpacing() * ratio, 1.0);
            EXPECT_NEAR(width, reference.horizontalAdvance(kSample) * ratio, 1.0);
            EXPECT_NEAR(font.ascent(), reference.ascent() * ratio, 1.0);
            EXPECT_FLOAT_EQ(font.height(kSample), height);

            canvas.setCurrentX(0);
            canvas.setCurrentY(1000);
            canvas.print(kSample);
            EXPECT_FLOAT_EQ(canvas.currentX(), width);
            canvas.newLine();
            EXPECT_FLOAT_EQ(canvas.currentY(), 1000 + height);
        }
    }
}

// Sizes the engine measures soundly are measured exactly as it does, so that
// no ordinary record moves by a fraction of a twip; widths are the engine's
// at every size.
TEST(QtPageCanvas, SoundSizesMeasureExactlyAsTheEngine)
{
    for (const FontCase& face : kLiberationFaces) {
        const QString family = QString::fromLatin1(face.family);
        QtPageCanvas canvas;
        canvas.setFontName(family);
        canvas.setFontBold(face.bold);
        canvas.setFontItalic(face.italic);
        for (const double points : {1.0, 8.25, 10.0, 12.5, 25.55, 26.0, 100.0, 800.0, 900.0, 1500.0, 2048.0}) {
            SCOPED_TRACE(testing::Message() << face.family << " at " << points << " pt");
            canvas.setFontSize(static_cast<float>(points));
            const QFontMetricsF engine = engineMetrics(family, points, face.bold, face.italic);
            EXPECT_EQ(canvas.textWidth(kSample), static_cast<float>(engine.horizontalAdvance(kSample)));
            if (points <= 900) {
                EXPECT_EQ(canvas.textHeight(kSample), static_cast<float>(engine.lineSpacing()));
            }
        }
    }
}

// The preview page takes its baseline from the same font state: text of the
// largest sizes (as a 950-point text shows at 190 % and 200 %) is drawn
// inside its cell, not above the page.
TEST(QtPageCanvas, LargeTextIsDrawnInsideItsCellOnThePreviewPage)
{
    constexpr float kTwipsPerPixel = 15;
    constexpr float kTop = 3000;
    for (const float points : {500.0f, 950.0f, 1805.0f, 1900.0f, 2048.0f}) {
        SCOPED_TRACE(testing::Message() << points << " pt");
        QtImageSurface page(kTwipsPerPixel, 1.0);
        page.setSize(60000, 60000);
        page.clear();
        page.setFontName(QStringLiteral("Liberation Sans"));
        page.setFontSize(points);
        page.setCurrentY(kTop);
        page.print(QStringLiteral("H"));
        const float cellBottom = kTop + page.textHeight(QStringLiteral("H"));

        const QImage& image = page.image();
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(row[x]) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(bottom, 0) << "nothing drawn";
        EXPECT_GE(top, kTop / kTwipsPerPixel);
        EXPECT_LE(bottom, cellBottom / kTwipsPerPixel);
        // A capital stands on the baseline, one ascent below the cell's top.
        QtFontState font;
        font.setName(QStringLiteral("Liberation Sans"));
        font.setSize(points);
        EXPECT_NEAR(bottom + 1, (kTop + font.ascent()) / kTwipsPerPixel, 2);
    }
}

struct CachedFontCase {
    const char* name;
    float points;
    bool bold;
    bool italic;
    bool underline;
    bool strikethru;
};

constexpr CachedFontCase kCachedFonts[] = {
    {"Liberation Sans", 10, false, false, false, false}, {"Arial", 10, true, false, false, false},
    {"Liberation Sans", 10, false, true, false, false},  {"Liberation Serif", 8.25f, false, true, false, false},
    {"Liberation Mono", 12.5f, false, false, true, false}, {"Courier New", 10, false, false, false, true},
    {"Liberation Sans", 950, true, false, false, false}, {"Liberation Serif", 10, false, false, false, false},
    {"Times New Roman", 10, true, false, false, false},
};

void applyTo(QtPageCanvas& canvas, const CachedFontCase& f)
{
    canvas.setFontName(QString::fromLatin1(f.name));
    canvas.setFontSize(f.points);
    canvas.setFontBold(f.bold);
    canvas.setFontItalic(f.italic);
    canvas.setFontUnderline(f.underline);
    canvas.setFontStrikethru(f.strikethru);
}

// Measured by a font state of its own, with no cache anywhere.
float uncachedWidth(const CachedFontCase& f, const QString& text)
{
    QtFontState font;
    font.setName(QString::fromLatin1(f.name));
    font.setSize(f.points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikethru(f.strikethru);
    return font.width(text);
}

std::uint32_t bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The cache must never change a measurement: the same text in another font
// (or the same font under another name), a blank, an empty text, several
// lines, ligatures and characters outside Latin-1 all measure as the engine
// measures them, however often and in whatever order they come.
TEST(QtPageCanvas, CachedWidthsAreTheEnginesBitForBit)
{
    const QString texts[] = {
        QStringLiteral("Total"),      QStringLiteral(" Total "),   QStringLiteral("4,711.08"),
        QString(),                    QStringLiteral(""),          QStringLiteral("----------"),
        QStringLiteral("a\nbb\nccc"), QStringLiteral("Gr\u00FC\u00DFe \u20AC"), QStringLiteral("\uFB01nal office"),
        QStringLiteral("iiiiiiiiii"), QStringLiteral("WWWWWWWWWW"), QString(64, QLatin1Char('m')),
        QString(65, QLatin1Char('m')),
    };
    QtPageCanvas canvas;
    for (int round = 0; round < 3; ++round) {
        for (const CachedFontCase& f : kCachedFonts) {
            applyTo(canvas, f);
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message() << "round " << round << ", " << f.name << " " << f.points
                                                << " pt, \"" << text.toStdString() << '"');
                const float expected = uncachedWidth(f, text);
                EXPECT_EQ(bits(canvas.textWidth(text)), bits(expected));
                canvas.setCurrentX(0);
                canvas.print(text);
                EXPECT_EQ(bits(canvas.currentX()), bits(expected));
            }
        }
    }
    // The later rounds were answered from the cache.
    EXPECT_GT(canvas.measuredTexts(), 0);
}

TEST(QtTextWidthCache, KeepsRepeatedShortTextsWithinItsBound)
{
    QtFontState font;
    font.setName(QStringLiteral("Liberation Sans"));
    font.setSize(10);
    QtTextWidthCache cache;

    // A text measured once is not kept; the second time it is.
    cache.width(font, QStringLiteral("Balance"));
    cache.width(font, QStringLiteral("Debit"));
    EXPECT_EQ(cache.size(), 0);
    cache.width(font, QStringLiteral("Balance"));
    EXPECT_EQ(cache.size(), 1);
    // Longer texts are never kept.
    const QString longText(QtTextWidthCache::kMaxTextLength + 1, QLatin1Char('x'));
    for (int i = 0; i < 3; ++i)
        cache.width(font, longText);
    EXPECT_EQ(cache.size(), 1);

    // Three times as many texts as it may hold, each measured twice with
    // another text between: it fills up to its bound, never beyond, and
    // still gives the engine's widths.
    const qsizetype count = 3 * QtTextWidthCache::kMaxEntries / 2;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString texts[] = {QStringLiteral("Account %1").arg(i), QStringLiteral("%1.00").arg(i)};
        for (const QString& text : {texts[0], texts[1], texts[0], texts[1]}) {
            const float width = cache.width(font, text);
            if (i % 997 == 0) {
                EXPECT_EQ(bits(width), bits(font.width(text))) << text.toStdString();
            }
            largest = std::max(largest, cache.size());
            ASSERT_LE(cache.size(), QtTextWidthCache::kMaxEntries);
        }
    }
    EXPECT_EQ(largest, QtTextWidthCache::kMaxEntries);

    // Cleared, it forgets the widths and the texts it has seen once, and
    // measures as before in the fonts it had, and in new ones.
    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(bits(cache.width(font, QStringLiteral("Balance"))), bits(font.width(QStringLiteral("Balance"))));
    EXPECT_EQ(cache.size(), 0);
    font.setBold(true);
    EXPECT_EQ(bits(cache.width(font, QStringLiteral("Balance"))), bits(font.width(QStringLiteral("Balance"))));
}

} // namespace
} // namespace Pavo::Internal

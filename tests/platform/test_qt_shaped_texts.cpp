// Texts shaped once and kept: the widths are the font engine's own, the
// store stays within its bounds, the page's texts outlast its generations, and a text drawn from its kept glyph runs
// stands where the same text drawn from a fresh layout stands.

#include "../../platform/qt/QtFontState.h"
#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtShapedTexts.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

struct Sample {
    const char* font;
    float size;
    bool bold;
    bool underline;
    const char* text;
};

// Body and heading fonts, a zoomed size that is no whole point, a fallback
// glyph and kerned pairs.
const std::vector<Sample> kSamples = {
    {"Arial", 8, false, false, "Invoice 4711 to customer account 42"},
    {"Arial", 8.8f, false, false, "AVATAR Ty.Wo 1,234.56"},
    {"Times New Roman", 14, true, false, "Trial balance"},
    {"Courier New", 10, false, true, "underlined amount"},
    {"Arial", 12, false, false, "Euro \u20AC and \u0416"},
};

QtFontState fontOf(const Sample& s)
{
    QtFontState font;
    font.setName(QString::fromLatin1(s.font));
    font.setSize(s.size);
    font.setBold(s.bold);
    font.setUnderline(s.underline);
    return font;
}

// A sample as the store is asked for it: its font, resolved for the twip
// device, the attributes that key it, and its text.
struct Asked {
    explicit Asked(const Sample& s)
        : font(fontOf(s)), device(font.font(), &QtFontState::twipDevice()),
          key{font.name(), s.size, s.bold, false, s.underline, false}, text(QString::fromUtf8(s.text))
    {
    }
    QtFontState font;
    QFont device;
    ShapingFont key;
    QString text;
};

TEST(QtShapedTexts, WidthsAreTheFontEnginesWhetherKeptReadyToDrawOrNot)
{
    QtShapedTexts texts;
    QtShapedTexts recentOnly;
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.text);
        const Asked a(s);
        const float measured = a.font.width(a.text);
        EXPECT_EQ(texts.shaped(a.key, a.device, a.text).width, measured);
        const QtShapedTexts::Shaped& kept = texts.shaped(a.key, a.device, a.text, true);
        EXPECT_EQ(kept.width, measured);
        // Underlined texts are drawn from their layouts.
        EXPECT_EQ(kept.hasRuns, !s.underline);
        EXPECT_EQ(kept.runs.isEmpty(), s.underline);
        EXPECT_EQ(recentOnly.shapedRecently(a.key, a.device, a.text).width, measured);
    }
    EXPECT_EQ(texts.size(), kSamples.size());
    // Kept with the last few layouts alone.
    EXPECT_EQ(recentOnly.size(), 0u);
}

TEST(QtShapedTexts, KeepsAtMostTwoGenerationsAndFindsWhatItKept)
{
    QtShapedTexts texts(10);
    const QFont device(QFont(QStringLiteral("Arial"), 8), &QtFontState::twipDevice());
    const ShapingFont key{QStringLiteral("Arial"), 8};
    for (int i = 0; i < 100; ++i) {
        texts.shaped(key, device, QString::number(i));
        EXPECT_LE(texts.size(), 20u);
    }
    // The newest is found again without growing the store.
    const std::size_t before = texts.size();
    texts.shaped(key, device, QStringLiteral("99"));
    EXPECT_EQ(texts.size(), before);
    // The same text in another font is measured in that font.
    const QFont larger(QFont(QStringLiteral("Arial"), 16), &QtFontState::twipDevice());
    const float width8 = texts.shaped(key, device, QStringLiteral("99")).width;
    EXPECT_GT(texts.shaped(ShapingFont{QStringLiteral("Arial"), 16}, larger, QStringLiteral("99")).width, width8);
}

// The same width, ascent and glyph runs, glyph by glyph.
void expectSameShape(const QtShapedTexts::Shaped& kept, const QtShapedTexts::Shaped& shapedNow)
{
    EXPECT_EQ(kept.width, shapedNow.width);
    EXPECT_EQ(kept.lineAscent, shapedNow.lineAscent);
    ASSERT_EQ(kept.runs.size(), shapedNow.runs.size());
    for (qsizetype i = 0; i < kept.runs.size(); ++i) {
        EXPECT_EQ(kept.runs[i].glyphIndexes(), shapedNow.runs[i].glyphIndexes());
        EXPECT_EQ(kept.runs[i].positions(), shapedNow.runs[i].positions());
    }
}

TEST(QtShapedTexts, ThePagesTextsOutlastTheGenerationsAsTheyWereShaped)
{
    // Room for two texts: every other text drops the first from the
    // generations, while the page keeps it.
    QtShapedTexts texts(1);
    QtShapedTexts fresh;
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.text);
        const Asked a(s);
        EXPECT_EQ(texts.keptForPage(a.key, a.device, a.text).width, a.font.width(a.text));
    }
    EXPECT_EQ(texts.pageTexts(), kSamples.size());
    // Found again as shaped, glyph by glyph: nothing is shaped anew.
    const std::size_t shaped = texts.size();
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.text);
        const Asked a(s);
        const QtShapedTexts::Shaped& kept = texts.keptForPage(a.key, a.device, a.text);
        expectSameShape(kept, fresh.shaped(a.key, a.device, a.text, true));
    }
    EXPECT_EQ(texts.size(), shaped);

    // Bounded, and let go when the page is left.
    const QFont device(QFont(QStringLiteral("Arial"), 8), &QtFontState::twipDevice());
    const ShapingFont key{QStringLiteral("Arial"), 8};
    for (std::size_t i = 0; i <= QtShapedTexts::kPageTextsKept; ++i)
        texts.keptForPage(key, device, QString::number(i));
    EXPECT_LE(texts.pageTexts(), QtShapedTexts::kPageTextsKept);
    texts.forgetPage();
    EXPECT_EQ(texts.pageTexts(), 0u);
}

// Through many turns of the generations (texts found in the older one,
// new ones kept in the nodes of the one let go) every text keeps its own
// shape: the same as a store that shaped it alone.
TEST(QtShapedTexts, TextsKeepTheirOwnShapesThroughTurnsOfTheGenerations)
{
    QtShapedTexts texts(10);
    const QFont device(QFont(QStringLiteral("Arial"), 8), &QtFontState::twipDevice());
    const ShapingFont key{QStringLiteral("Arial"), 8};
    const auto textOf = [](int i) { return QString(i % 13 + 1, QLatin1Char('W')) + QString::number(i); };
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Every third step asks again for a text some steps back, which by
        // now is in the older generation or gone.
        const int asked = i % 3 == 0 ? std::max(0, i - 12) : i;
        const QString text = textOf(asked);
        const QtShapedTexts::Shaped& kept = texts.shaped(key, device, text, asked % 2 == 0);
        QtShapedTexts alone;
        const QtShapedTexts::Shaped& fresh = alone.shaped(key, device, text, true);
        if (asked % 2 == 0) {
            expectSameShape(kept, fresh);
        } else {
            EXPECT_EQ(kept.width, fresh.width);
            EXPECT_EQ(kept.lineAscent, fresh.lineAscent);
        }
        EXPECT_LE(texts.size(), 20u);
    }
}

// The ink of each sample, drawn alone in a cell of its own, by a surface that
// keeps what it shapes ready to draw and by one that keeps only its last
// texts (the underlined one drawn from its layout).
QImage drawSamples(bool keepsGlyphRuns, double ratio)
{
    QtImageSurface surface(15.0f, ratio);
    surface.setKeepsGlyphRuns(keepsGlyphRuns);
    surface.setSize(9000, 1000.0f * static_cast<float>(kSamples.size()));
    surface.clear();
    float y = 200;
    for (const Sample& s : kSamples) {
        surface.setFontName(QString::fromLatin1(s.font));
        surface.setFontSize(s.size);
        surface.setFontBold(s.bold);
        surface.setFontUnderline(s.underline);
        surface.setCurrentX(333.3f);
        surface.setCurrentY(y);
        surface.print(QString::fromUtf8(s.text));
        y += 1000;
    }
    return surface.image().copy();
}

QRect inkIn(const QImage& image, int top, int bottom)
{
    QRect ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(QtShapedTexts, GlyphRunsStandWhereTheLayoutPutsTheGlyphsWithinOneDevicePixel)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage fromRuns = drawSamples(true, ratio);
        const QImage fromLayouts = drawSamples(false, ratio);
        const int cell = fromRuns.height() / static_cast<int>(kSamples.size());
        for (std::size_t i = 0; i < kSamples.size(); ++i) {
            SCOPED_TRACE(kSamples[i].text);
            const int top = static_cast<int>(i) * cell;
            const QRect a = inkIn(fromRuns, top, top + cell);
            const QRect b = inkIn(fromLayouts, top, top + cell);
            ASSERT_FALSE(b.isEmpty());
            EXPECT_LE(std::abs(a.left() - b.left()), 1);
            EXPECT_LE(std::abs(a.right() - b.right()), 1);
            EXPECT_LE(std::abs(a.top() - b.top()), 1);
            EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
        }
    }
}

} // namespace
} // namespace Pavo::Internal

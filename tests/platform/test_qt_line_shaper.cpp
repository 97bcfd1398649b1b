// One-line texts shaped straight through HarfBuzz come out as Qt lays them
// out, bit for bit: the same glyphs at the same positions, the same advance
// and ascent, and the same pixels when drawn; what only Qt can lay out is
// left to it, and so is every text when the environment asks for it or when
// a face's shapes disagree with Qt's.

#include "../../platform/qt/QtFontState.h"
#include "../../platform/qt/QtLineShaper.h"
#include "../../platform/qt/QtShapedTexts.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

#include <optional>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

constexpr const char* kNoShaper = "built without the HarfBuzz line shaper (PAVO_WITH_HARFBUZZ_SHAPER=OFF)";

struct Font {
    const char* name;
    float size;
    bool bold;
    bool italic;
};

// Body, heading and fixed-pitch fonts at sizes a zoom makes, from the
// smallest the page draws to a heading.
const std::vector<Font> kFonts = {
    {"Arial", 8, false, false},           {"Arial", 8.8f, false, false}, {"Arial", 1, false, false},
    {"Arial", 14, true, false},           {"Times New Roman", 11.1f, false, true},
    {"Times New Roman", 36, true, false}, {"Courier New", 10, false, false},
};

QtFontState fontState(const Font& f)
{
    QtFontState state;
    state.setName(QString::fromLatin1(f.name));
    state.setSize(f.size);
    state.setBold(f.bold);
    state.setItalic(f.italic);
    return state;
}

QFont twipFont(const Font& f)
{
    return QFont(fontState(f).font(), &QtFontState::twipDevice());
}

// Every character of the code page that prints.
QString codePage()
{
    QString all;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        all.append(QChar(c));
    for (const char16_t c : {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                             0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178})
        all.append(QChar(c));
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        all.append(QChar(c));
    return all;
}

// Ledger texts, kerned pairs, soft hyphens inside and at the end, spaces
// around and no-break spaces, the whole code page, and random texts of it.
std::vector<QString> samples()
{
    std::vector<QString> texts = {
        QStringLiteral("Invoice 4711 to customer account 42"),
        QStringLiteral("1,234.56"),
        QStringLiteral("01.02.2026"),
        QStringLiteral("AVATAR Ty.Wo To Wa LT P. V, Yo"),
        QStringLiteral("fi fl ffi ff"),
        QString::fromUtf8("co\u00ADoperate A\u00ADV\u00AD"),
        QString::fromUtf8("\u00AD\u00AD"),
        QStringLiteral("  leading and trailing  "),
        QString::fromUtf8("12\u00A0500\u00A0\u20AC"),
        QStringLiteral(" "),
        codePage(),
    };
    const QString all = codePage();
    std::mt19937 random(1440);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<qsizetype> character(0, all.size() - 1);
    for (int i = 0; i < 300; ++i) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text.append(all[character(random)]);
        texts.push_back(text);
    }
    return texts;
}

struct QtLine {
    QList<QGlyphRun> runs;
    qreal advance;
    qreal ascent;
};

QtLine laidOutByQt(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.glyphRuns(), line.horizontalAdvance(), line.ascent()};
}

TEST(QtLineShaper, ShapesEveryTextOfTheCodePageAsQtLaysItOut)
{
    if (!QtLineShaper::isBuiltIn())
        GTEST_SKIP() << kNoShaper;
    const std::vector<QString> texts = samples();
    for (const Font& f : kFonts) {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.size << (f.bold ? " bold" : "")
                                        << (f.italic ? " italic" : ""));
        const QFont font = twipFont(f);
        const std::unique_ptr<QtLineShaper> shaper = QtLineShaper::forFont(font);
        ASSERT_NE(shaper, nullptr);
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            QtLineShaper::Line line;
            ASSERT_TRUE(shaper->shape(text, line));
            const QtLine qt = laidOutByQt(font, text);
            EXPECT_EQ(line.width, static_cast<float>(qt.advance));
            EXPECT_EQ(line.ascent, static_cast<float>(qt.ascent));
            QList<quint32> glyphs;
            QList<QPointF> positions;
            for (const QGlyphRun& run : qt.runs) {
                glyphs += run.glyphIndexes();
                positions += run.positions();
            }
            EXPECT_EQ(line.run.glyphIndexes(), glyphs);
            EXPECT_EQ(line.run.positions(), positions);
        }
    }
}

TEST(QtLineShaper, LeavesToQtWhatOnlyQtLaysOut)
{
    if (!QtLineShaper::isBuiltIn())
        GTEST_SKIP() << kNoShaper;
    const std::unique_ptr<QtLineShaper> shaper = QtLineShaper::forFont(twipFont(kFonts.front()));
    ASSERT_NE(shaper, nullptr);
    // A tab, a control, a letter of another script (another font's), a joiner.
    for (const char* text : {"Total\t12", "line\x01", "Name \u4E2D", "a\u200Db"}) {
        SCOPED_TRACE(text);
        QtLineShaper::Line line;
        line.width = -1;
        EXPECT_FALSE(shaper->shape(QString::fromUtf8(text), line));
        EXPECT_EQ(line.width, -1);
    }
    // A font Qt spaces itself.
    QFont spaced = twipFont(kFonts.front());
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 20);
    EXPECT_EQ(QtLineShaper::forFont(spaced), nullptr);
}

// The samples, one a line, drawn on a page image at 15 twips a pixel from
// the shaper's glyph runs or from Qt's layouts.
QImage drawn(const Font& f, bool shapedHere, double ratio)
{
    const std::vector<QString> texts = samples();
    QImage image(QSize(900, 12 * 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(1 / 15.0, 1 / 15.0);
    painter.setPen(Qt::black);
    const QFont font = twipFont(f);
    const std::unique_ptr<QtLineShaper> shaper = QtLineShaper::forFont(font);
    for (std::size_t i = 0; i < 40; ++i) {
        const QPointF at(333.3, 15.0 * 12 * static_cast<double>(i) + 7.7);
        if (shapedHere) {
            QtLineShaper::Line line;
            shaper->shape(texts[i], line);
            painter.drawGlyphRun(at, line.run);
        } else {
            QTextLayout layout(texts[i], font);
            layout.setCacheEnabled(true);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            layout.lineAt(0).draw(&painter, at);
        }
    }
    return image;
}

TEST(QtLineShaper, DrawsThePixelsQtsLayoutDraws)
{
    if (!QtLineShaper::isBuiltIn())
        GTEST_SKIP() << kNoShaper;
    for (const double ratio : {1.0, 2.0}) {
        for (const Font& f : {kFonts[0], kFonts[4]}) {
            SCOPED_TRACE(testing::Message() << f.name << " at ratio " << ratio);
            EXPECT_EQ(drawn(f, true, ratio), drawn(f, false, ratio));
        }
    }
}

// Sets PAVO_TEXT_SHAPER for the life of one case, and puts back what was.
class TextShaperVariable {
public:
    explicit TextShaperVariable(const char* value)
    {
        if (qEnvironmentVariableIsSet(kName))
            before_ = qgetenv(kName);
        qputenv(kName, value);
    }
    ~TextShaperVariable()
    {
        if (before_)
            qputenv(kName, *before_);
        else
            qunsetenv(kName);
    }
    TextShaperVariable(const TextShaperVariable&) = delete;
    TextShaperVariable& operator=(const TextShaperVariable&) = delete;

private:
    static constexpr const char* kName = "PAVO_TEXT_SHAPER";
    std::optional<QByteArray> before_;
};

TEST(QtLineShaper, LeavesEveryTextToQtWhenTheEnvironmentSaysSo)
{
    if (!QtLineShaper::isBuiltIn())
        GTEST_SKIP() << kNoShaper;
    const QFont font = twipFont(kFonts.front());
    for (const auto& [value, leftToQt] : {std::pair{"qt", true}, std::pair{"QT", true},
                                          std::pair{"harfbuzz", false}, std::pair{"", false}}) {
        SCOPED_TRACE(value);
        const TextShaperVariable variable(value);
        EXPECT_EQ(QtLineShaper::forFont(font) == nullptr, leftToQt);
    }
}

// One glyph's advance off by a 64th of a pixel, for the faces made while
// it lives.
class PerturbedAdvance {
public:
    PerturbedAdvance(char16_t c, int units) { QtLineShaper::perturbAdvanceForTesting(c, units); }
    ~PerturbedAdvance() { QtLineShaper::perturbAdvanceForTesting(0, 0); }
    PerturbedAdvance(const PerturbedAdvance&) = delete;
    PerturbedAdvance& operator=(const PerturbedAdvance&) = delete;
};

TEST(QtLineShaper, SelfCheckLeavesToQtAFaceWhoseShapesDisagreeWithQtsOnce)
{
    if (!QtLineShaper::isBuiltIn())
        GTEST_SKIP() << kNoShaper;
    // Sizes no other case asks for, so that their faces are checked here.
    const Font disagreeing{"Arial", 13.35f, false, false};
    const Font agreeing{"Arial", 13.4f, false, false};
    const QFont font = twipFont(disagreeing);
    const QString text = QStringLiteral("Invoice 4711 to customer account 42");
    {
        const PerturbedAdvance perturbed(u'e', 1);
        // What the store measures is Qt's own width, not the shaper's.
        QtShapedTexts texts;
        const QtFontState state = fontState(disagreeing);
        const ShapingFont key{state.name(), disagreeing.size};
        EXPECT_EQ(texts.shaped(key, font, text).width, state.width(text));
        EXPECT_EQ(QtLineShaper::forFont(font), nullptr);
    }
    // The verdict is kept for the face: it is not checked again.
    EXPECT_EQ(QtLineShaper::forFont(font), nullptr);
    // Other faces keep their shaper.
    EXPECT_NE(QtLineShaper::forFont(twipFont(agreeing)), nullptr);
}

} // namespace
} // namespace Pavo::Internal

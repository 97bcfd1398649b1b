// What each way to measure and draw a text costs, on the 280 texts of a
// ledger page (five a line, 56 lines, Arial 8 as the page canvas
// resolves it) drawn onto a page image at 15 twips a pixel: the parts a
// page render is made of, against the method of the render floor
// (QPainter::drawText in a font at the image's own resolution). Every
// iteration takes the texts of another page, so that nothing is shaped
// twice; Qt keeps no shapes of its own.
//
//   BM_Advance            QFontMetricsF::horizontalAdvance, 1440 DPI
//   BM_LineLayout         a one-line QTextLayout, 1440 DPI (shaping and line layout)
//   BM_LineLayoutDraw     the same and QTextLine::draw under the 1/15 scale:
//                         how the page renderer draws a text Qt must lay out
//   BM_LineLayoutRuns     the same layout and its glyph runs taken out
//   BM_KeptRunsDraw       drawing glyph runs taken out before, under the scale
//   BM_DrawText1440       QPainter::drawText in the 1440-DPI font under the scale
//   BM_DrawTextDevice     QPainter::drawText in a font at the image's resolution,
//                         no transform: the floor's method
//   BM_DeviceLayoutDraw   a one-line QTextLayout in that font, drawn with no transform
//   BM_AdvanceAndDrawText the advance and then drawText at the image's resolution:
//                         a text measured before it is drawn, shaped twice
//   BM_LineShaper         QtLineShaper: the advance and the glyph run, 1440 DPI
//   BM_LineShaperDraw     the same and its glyph run drawn under the scale: how
//                         the page renderer measures and draws a text now

#include "../platform/qt/QtFontState.h"
#include "../platform/qt/QtLineShaper.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Pavo::Internal::QtFontState;
using Pavo::Internal::QtLineShaper;

constexpr int kLines = 56;
constexpr double kTwipsPerPixel = 15;
constexpr int kLeftTwips = 850;
constexpr int kLineTwips = 250;

// The ledger texts of page `page`: date, text, debit, credit and balance.
std::vector<QString> ledgerTexts(int page)
{
    std::vector<QString> texts;
    texts.reserve(kLines * 5);
    for (int line = 0; line < kLines; ++line) {
        const int n = page * kLines + line;
        texts.push_back(QStringLiteral("%1.%2.2026").arg(1 + line % 28, 2, 10, QLatin1Char('0')).arg(1 + page % 12));
        texts.push_back(QStringLiteral("Invoice %1 to customer account %2").arg(4000 + n).arg(line * 3 % 97));
        texts.push_back(QStringLiteral("%1.%2").arg(1000 + n * 37).arg(line % 100, 2, 10, QLatin1Char('0')));
        texts.push_back(QStringLiteral("%1.%2").arg(700 + n * 13).arg((line * 7) % 100, 2, 10, QLatin1Char('0')));
        texts.push_back(QStringLiteral("%1.00").arg(50000 + n * 24));
    }
    return texts;
}

QFont ledgerFont()
{
    QtFontState state;
    state.setName(QStringLiteral("Arial"));
    state.setSize(8);
    return state.font();
}

// The font as the page renderer lays texts out in it: at 1440 DPI.
QFont twipFont()
{
    return QFont(ledgerFont(), &QtFontState::twipDevice());
}

// An A4 page image at 15 twips a pixel; `dpi` is what its fonts resolve at.
QImage pageImage(double dpi)
{
    QImage image(794, 1123, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

// One line laid out in `layout`, ready to measure and draw.
QTextLine layOut(QTextLayout& layout, const QString& text)
{
    layout.setText(text);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    return line;
}

struct OneLineLayout {
    QTextLayout layout;
    explicit OneLineLayout(const QFont& font)
    {
        layout.setFont(font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        // Otherwise the shapes are dropped at the end of the layout and
        // shaped again to draw.
        layout.setCacheEnabled(true);
    }
};

int nextPage()
{
    static int page = 0;
    return ++page;
}

// Twips of the text at `index`: down the page, five a line.
QPointF twipsAt(std::size_t index)
{
    const auto i = static_cast<int>(index);
    return {kLeftTwips + 1800.0 * (i % 5), kLeftTwips + kLineTwips * (i / 5.0)};
}

// The sum of `measure(text)` over a page's texts.
template <class Measure>
void measurePage(benchmark::State& state, Measure measure)
{
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<QString> texts = ledgerTexts(nextPage());
        state.ResumeTiming();
        qreal sum = 0;
        for (const QString& text : texts)
            sum += measure(text);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_Advance(benchmark::State& state)
{
    const QFontMetricsF metrics(twipFont());
    measurePage(state, [&](const QString& text) { return metrics.horizontalAdvance(text); });
}

void BM_LineLayout(benchmark::State& state)
{
    OneLineLayout one(twipFont());
    measurePage(state, [&](const QString& text) { return layOut(one.layout, text).horizontalAdvance(); });
}

void BM_LineLayoutRuns(benchmark::State& state)
{
    OneLineLayout one(twipFont());
    measurePage(state, [&](const QString& text) {
        return static_cast<qreal>(layOut(one.layout, text).glyphRuns().size());
    });
}

// The texts drawn by `draw(painter, index, text)` onto a cleared page
// image whose fonts resolve at `dpi`, under the 1/15 scale when `scaled`.
template <class Draw>
void drawPage(benchmark::State& state, double dpi, bool scaled, Draw draw)
{
    QImage image = pageImage(dpi);
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<QString> texts = ledgerTexts(nextPage());
        state.ResumeTiming();
        image.fill(Qt::white);
        QPainter painter(&image);
        if (scaled)
            painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
        painter.setPen(Qt::black);
        for (std::size_t i = 0; i < texts.size(); ++i)
            draw(painter, i, texts[i]);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_LineLayoutDraw(benchmark::State& state)
{
    OneLineLayout one(twipFont());
    drawPage(state, 1440, true, [&](QPainter& p, std::size_t i, const QString& text) {
        layOut(one.layout, text).draw(&p, twipsAt(i));
    });
}

void BM_KeptRunsDraw(benchmark::State& state)
{
    OneLineLayout one(twipFont());
    std::vector<QList<QGlyphRun>> kept;
    for (const QString& text : ledgerTexts(0))
        kept.push_back(layOut(one.layout, text).glyphRuns());
    drawPage(state, 1440, true, [&](QPainter& p, std::size_t i, const QString&) {
        for (const QGlyphRun& run : kept[i])
            p.drawGlyphRun(twipsAt(i), run);
    });
}

void BM_DrawText1440(benchmark::State& state)
{
    const QFont font = twipFont();
    drawPage(state, 1440, true, [&](QPainter& p, std::size_t i, const QString& text) {
        if (i == 0)
            p.setFont(font);
        p.drawText(twipsAt(i), text);
    });
}

void BM_DrawTextDevice(benchmark::State& state)
{
    const QImage device = pageImage(96);
    const QFont font(ledgerFont(), &device);
    drawPage(state, 96, false, [&](QPainter& p, std::size_t i, const QString& text) {
        if (i == 0)
            p.setFont(font);
        p.drawText(twipsAt(i) / kTwipsPerPixel, text);
    });
}

void BM_DeviceLayoutDraw(benchmark::State& state)
{
    const QImage device = pageImage(96);
    OneLineLayout one(QFont(ledgerFont(), &device));
    drawPage(state, 96, false, [&](QPainter& p, std::size_t i, const QString& text) {
        layOut(one.layout, text).draw(&p, twipsAt(i) / kTwipsPerPixel);
    });
}

void BM_AdvanceAndDrawText(benchmark::State& state)
{
    const QImage device = pageImage(96);
    const QFont font(ledgerFont(), &device);
    const QFontMetricsF metrics(twipFont());
    qreal sum = 0;
    drawPage(state, 96, false, [&](QPainter& p, std::size_t i, const QString& text) {
        if (i == 0)
            p.setFont(font);
        sum += metrics.horizontalAdvance(text);
        p.drawText(twipsAt(i) / kTwipsPerPixel, text);
    });
    benchmark::DoNotOptimize(sum);
}

constexpr const char* kNoShaper =
    "no line shaper: built with PAVO_WITH_HARFBUZZ_SHAPER=OFF, or PAVO_TEXT_SHAPER=qt set";

void BM_LineShaper(benchmark::State& state)
{
    const std::unique_ptr<QtLineShaper> shaper = QtLineShaper::forFont(twipFont());
    if (!shaper) {
        state.SkipWithError(kNoShaper);
        return;
    }
    QtLineShaper::Line line;
    measurePage(state, [&](const QString& text) {
        shaper->shape(text, line);
        return static_cast<qreal>(line.width);
    });
}

void BM_LineShaperDraw(benchmark::State& state)
{
    const std::unique_ptr<QtLineShaper> shaper = QtLineShaper::forFont(twipFont());
    if (!shaper) {
        state.SkipWithError(kNoShaper);
        return;
    }
    QtLineShaper::Line line;
    drawPage(state, 1440, true, [&](QPainter& p, std::size_t i, const QString& text) {
        shaper->shape(text, line);
        p.drawGlyphRun(twipsAt(i), line.run);
    });
}

BENCHMARK(BM_Advance)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineLayoutDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineLayoutRuns)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeptRunsDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawText1440)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTextDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeviceLayoutDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvanceAndDrawText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineShaper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineShaperDraw)->Unit(benchmark::kMicrosecond);

} // namespace

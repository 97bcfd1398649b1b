// The preview page of a dense ledger page (331 items), against the floor:
// the same text items drawn with QPainter::drawText straight onto the same
// image, with fonts at the image's own resolution (96 dpi) and no painter
// transform. Also the memory a whole job of 32767 records costs when every
// page is rendered in turn.
//
//   bench_render_page                             everything
//   bench_render_page --benchmark_filter=Against  the ratios alone
//   bench_render_page --benchmark_filter=Memory   the memory run alone
//
// Arguments of the timings: zoom in percent, and 1 for transparent texts (0:
// opaque, as the page canvas records texts now, so that every text cell is
// first filled with the background; the floor then draws in Qt's opaque
// background mode, which fills the text's own box). Ratio to aim
// for: render / floor at most 1.2 at both zooms; BM_RenderAgainstFloor
// times the two in turn, repetition by repetition, and reports the ratio;
// BM_RenderAgainstSharedFontFloor does the same against a leaner floor
// that resolves each distinct font once and sets font and pen only when
// they change.
// The memory run reports the growth of the resident set over what the
// process used before the job (goal: at most 10 MiB).

#include "LedgerJob.h"
#include "ResidentMemory.h"

#include "../control/recording/PrintItemRecord.h"
#include "../control/recording/Windows1252.h"
#include "../control/viewer/PreviewPage.h"
#include "../platform/qt/QtImageSurface.h"
#include "../platform/qt/QtPageCanvas.h"
#include "../platform/qt/QtPictureLoader.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Pavo::Internal;
using Pavo::Internal::test::PageMargins;
using Pavo::Internal::test::PreviewJob;
using namespace Pavo::Internal::bench;

// The job of ledger pages, and its preview page on a QImage at 15 twips a
// pixel, with every zoom option on.
struct RenderSetup : PreviewJob {
    QtPictureLoader pictures;
    QtImageSurface page{15.0f, 1.0};
    PreviewPage renderer{page, files, job, geometry, pictures};

    // Renders the view's current page and puts its layout in force.
    void render() { applyLayout(renderer.render(view), view, geometry, job); }

    RenderSetup(int linesPerPage, RecordNumber records, bool transparent = false)
        : PreviewJob(PageMargins{kLeft, kRight, kTop, 1984.5f})
    {
        writeLedgerJob(*this, linesPerPage, records, transparent);
        view.zoomOptions = ZoomOptions{true, true, true};
    }
};

// A surface that draws through to the image surface and notes every text,
// so that the floor draws exactly the renderer's items.
struct PrintedItem {
    QString text;
    QPointF baseline;
    QFont font;
    QColor colour;
    // An opaque text fills its cell with the page's background first.
    bool opaque;
    QColor background;
};

class NotingSurface final : public Surface {
public:
    explicit NotingSurface(QtImageSurface& inner) : s_(inner) {}
    std::vector<PrintedItem> items;
    QFont currentFont;

    float currentX() const override { return s_.currentX(); }
    float currentY() const override { return s_.currentY(); }
    void setCurrentX(float x) override { s_.setCurrentX(x); }
    void setCurrentY(float y) override { s_.setCurrentY(y); }
    float scaleWidth() const override { return s_.scaleWidth(); }
    float scaleHeight() const override { return s_.scaleHeight(); }
    float width() const override { return s_.width(); }
    float height() const override { return s_.height(); }
    void setScaleSize(float w, float h) override { s_.setScaleSize(w, h); }
    void setSize(float w, float h) override { s_.setSize(w, h); }
    QString fontName() const override { return s_.fontName(); }
    float fontSize() const override { return s_.fontSize(); }
    bool fontBold() const override { return s_.fontBold(); }
    bool fontItalic() const override { return s_.fontItalic(); }
    bool fontUnderline() const override { return s_.fontUnderline(); }
    bool fontStrikethru() const override { return s_.fontStrikethru(); }
    bool fontTransparent() const override { return s_.fontTransparent(); }
    void setFontName(const QString& n) override { s_.setFontName(n); }
    void setFontSize(float p) override { s_.setFontSize(p); }
    void setFontBold(bool on) override { s_.setFontBold(on); }
    void setFontItalic(bool on) override { s_.setFontItalic(on); }
    void setFontUnderline(bool on) override { s_.setFontUnderline(on); }
    void setFontStrikethru(bool on) override { s_.setFontStrikethru(on); }
    void setFontTransparent(bool on) override { s_.setFontTransparent(on); }
    int32_t foreColor() const override { return s_.foreColor(); }
    void setForeColor(int32_t c) override { s_.setForeColor(c); }
    int32_t backColor() const override { return s_.backColor(); }
    void setBackColor(int32_t c) override { s_.setBackColor(c); }
    void print(const QString& text) override
    {
        QtFontState font;
        font.setName(s_.fontName());
        font.setSize(s_.fontSize());
        font.setBold(s_.fontBold());
        font.setItalic(s_.fontItalic());
        font.setUnderline(s_.fontUnderline());
        font.setStrikethru(s_.fontStrikethru());
        const auto colour = [](int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
        items.push_back({text, QPointF(s_.currentX(), s_.currentY() + font.ascent()), font.font(),
                         colour(s_.foreColor()), !s_.fontTransparent(), colour(s_.backColor())});
        s_.print(text);
    }
    void newLine() override { s_.newLine(); }
    float textWidth(const QString& t) const override { return s_.textWidth(t); }
    float textHeight(const QString& t) const override { return s_.textHeight(t); }
    void clear() override { s_.clear(); }
    void paintPicture(const Picture& p, float x, float y) override { s_.paintPicture(p, x, y); }
    void paintPicture(const Picture& p, float x, float y, float w, float h) override { s_.paintPicture(p, x, y, w, h); }
    void setDrawWidth(int w) override { s_.setDrawWidth(w); }
    void setDrawStyle(int v) override { s_.setDrawStyle(v); }
    void setDrawMode(int v) override { s_.setDrawMode(v); }
    void setFillStyle(int v) override { s_.setFillStyle(v); }
    void setFillColor(int32_t c) override { s_.setFillColor(c); }
    void line(float a, float b, float c, float d, int32_t e) override { s_.line(a, b, c, d, e); }
    void box(float a, float b, float c, float d, int32_t e) override { s_.box(a, b, c, d, e); }
    void circle(float a, float b, float r, int32_t c, float s, float e, float asp) override
    {
        s_.circle(a, b, r, c, s, e, asp);
    }

private:
    QtImageSurface& s_;
};

constexpr int kDenseLines = 66;   // 5 items a line and the page number: 331 items

// The dense ledger page at the zoom (percent) and transparency of the
// benchmark's arguments.
std::unique_ptr<RenderSetup> densePage(const benchmark::State& state)
{
    auto setup = std::make_unique<RenderSetup>(kDenseLines, kDenseLines * kItemsPerLine + 1, state.range(1) != 0);
    setup->view.zoom = static_cast<double>(state.range(0)) / 100.0;
    return setup;
}

// A render as on a first visit of the page: no text is shaped yet (the
// surface keeps what it shaped, so a repeated render would shape nothing).
void coldRender(RenderSetup& setup)
{
    setup.page.shapedTexts()->clear();
    setup.render();
}

// The floor: the renderer's texts, drawn straight onto an image like the
// page's with QPainter::drawText at their baseline in pixels, the font (at
// the image's own resolution) and the pen set for every item. Every item
// has a font of its own, so that the floor resolves a font engine per item;
// drawSharingFonts() is the leaner floor that gives one font to all items
// alike and sets font and pen only when they change.
class Floor {
public:
    explicit Floor(RenderSetup& setup)
    {
        NotingSurface noting(setup.page);
        PreviewPage renderer(noting, setup.files, setup.job, setup.geometry, setup.pictures);
        applyLayout(renderer.render(setup.view), setup.view, setup.geometry, setup.job);
        items_ = noting.items;
        image_ = setup.page.image().copy();
        const double pixelsPerTwip = setup.page.devicePixelRatio() / setup.page.twipsPerPixel();
        const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerTwip * 1440 / 0.0254));
        image_.setDotsPerMeterX(dotsPerMetre);
        image_.setDotsPerMeterY(dotsPerMetre);
        const double toPixels = 1.0 / setup.page.twipsPerPixel();
        for (PrintedItem& item : items_) {
            item.baseline *= toPixels;
            const auto same = std::find(sharedFonts_.begin(), sharedFonts_.end(), item.font);
            fontOf_.push_back(static_cast<std::size_t>(same - sharedFonts_.begin()));
            if (same == sharedFonts_.end())
                sharedFonts_.push_back(item.font);
            item.font = QFont(item.font, &image_);
        }
        for (QFont& font : sharedFonts_)
            font = QFont(font, &image_);
    }

    void draw()
    {
        image_.fill(Qt::white);
        QPainter p(&image_);
        for (const PrintedItem& item : items_) {
            p.setFont(item.font);
            p.setPen(item.colour);
            p.setBackgroundMode(item.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
            p.setBackground(item.background);
            p.drawText(item.baseline, item.text);
        }
        p.end();
        benchmark::DoNotOptimize(image_.constBits());
    }

    void drawSharingFonts()
    {
        image_.fill(Qt::white);
        QPainter p(&image_);
        std::size_t font = sharedFonts_.size();
        QColor colour;
        std::optional<bool> opaque;
        QColor background;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].opaque != opaque) {
                opaque = items_[i].opaque;
                p.setBackgroundMode(*opaque ? Qt::OpaqueMode : Qt::TransparentMode);
            }
            if (items_[i].background != background) {
                background = items_[i].background;
                p.setBackground(background);
            }
            if (fontOf_[i] != font) {
                font = fontOf_[i];
                p.setFont(sharedFonts_[font]);
            }
            if (items_[i].colour != colour) {
                colour = items_[i].colour;
                p.setPen(colour);
            }
            p.drawText(items_[i].baseline, items_[i].text);
        }
        p.end();
        benchmark::DoNotOptimize(image_.constBits());
    }

    std::size_t items() const { return items_.size(); }

private:
    std::vector<PrintedItem> items_;
    // The distinct fonts of the items, and each item's index among them.
    std::vector<QFont> sharedFonts_;
    std::vector<std::size_t> fontOf_;
    QImage image_;
};

void BM_RenderDensePage(benchmark::State& state)
{
    const std::unique_ptr<RenderSetup> dense = densePage(state);
    RenderSetup& setup = *dense;
    for (auto _ : state) {
        coldRender(setup);
        benchmark::DoNotOptimize(setup.page.image().constBits());
    }
    state.counters["items"] = static_cast<double>(setup.view.range.last - setup.view.range.first + 1);
}

void BM_FloorDensePage(benchmark::State& state)
{
    const std::unique_ptr<RenderSetup> dense = densePage(state);
    RenderSetup& setup = *dense;
    Floor floor(setup);
    for (auto _ : state)
        floor.draw();
    state.counters["items"] = static_cast<double>(floor.items());
}

// The render and a floor in turn, so that both see the same machine: the
// ratio is the figure to judge.
template <void (Floor::*draw)()>
void renderAgainst(benchmark::State& state)
{
    const std::unique_ptr<RenderSetup> dense = densePage(state);
    RenderSetup& setup = *dense;
    Floor floor(setup);
    using Clock = std::chrono::steady_clock;
    Clock::duration render{};
    Clock::duration straight{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        coldRender(setup);
        benchmark::DoNotOptimize(setup.page.image().constBits());
        const auto t1 = Clock::now();
        (floor.*draw)();
        const auto t2 = Clock::now();
        render += t1 - t0;
        straight += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["render_ms"] = ms(render);
    state.counters["floor_ms"] = ms(straight);
    state.counters["ratio"] = ms(render) / ms(straight);
}

void BM_RenderAgainstFloor(benchmark::State& state)
{
    renderAgainst<&Floor::draw>(state);
}

// Against the leaner floor that resolves each distinct font once.
void BM_RenderAgainstSharedFontFloor(benchmark::State& state)
{
    renderAgainst<&Floor::drawSharingFonts>(state);
}

BENCHMARK(BM_RenderDensePage)->ArgsProduct({{100, 200}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorDensePage)->ArgsProduct({{100, 200}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAgainstFloor)->ArgsProduct({{100, 200}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAgainstSharedFontFloor)->ArgsProduct({{100, 200}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_MemoryWholeLargestJob(benchmark::State& state)
{
    // 56 lines of 5 items and a page number: 281 records a page, 117 pages.
    constexpr int kLinesPerPage = 56;
    constexpr double kMiB = 1024.0 * 1024.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double beforeJob = residentBytes();
        double peak = beforeJob;
        {
            RenderSetup setup(kLinesPerPage, 32767);
            const double beforeFirstPage = residentBytes();
            double afterTenthPage = 0;
            state.ResumeTiming();
            for (int p = 1; p <= setup.job.pagesFinished; ++p) {
                setup.view.currentPage = p;
                setup.render();
                benchmark::DoNotOptimize(setup.page.image().constBits());
                peak = std::max(peak, residentBytes());
                if (p == 10)
                    afterTenthPage = residentBytes();
            }
            state.PauseTiming();
            state.counters["pages"] = setup.job.pagesFinished;
            // What the job's pages cost on top of the job's files being open.
            state.counters["render_growth_MiB"] = (peak - beforeFirstPage) / kMiB;
            // Pages 11 to the last may not keep adding.
            state.counters["growth_after_page_10_MiB"] = (residentBytes() - afterTenthPage) / kMiB;
        }
        // The goal: at most 10 MiB over what the process used before the job.
        state.counters["growth_MiB"] = (peak - beforeJob) / kMiB;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_MemoryWholeLargestJob)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

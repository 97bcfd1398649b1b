// The preview window's page canvas on the largest job (32767 records of
// dense ledger pages): what a paint of what is exposed costs against one
// render of the whole page, and what the process grows by when the page is
// previewed at 200 % on a screen of device pixel ratio 2.
//
//   bench_preview_window                          everything
//   bench_preview_window --benchmark_filter=Memory the memory run alone
//
// Goals: a scroll step (the strip one small step of the vertical scroll bar
// exposes, 240 twips, across a 1024-pixel preview area) repaints in at most
// the time of one page render at the same zoom and ratio; previewing at
// 200 % and ratio 2 grows the process by at most 10 MiB more than at 100 %.
// The page canvas holds no page-sized image: at 200 % and ratio 2 one would
// be 3176 x 4603 pixels, 58 MB.

#include "../tests/support/PreviewJob.h"

#include "../control/recording/PrintItemRecord.h"
#include "../control/recording/Windows1252.h"
#include "../control/viewer/PreviewPage.h"
#include "../control/window/PreviewPageSource.h"
#include "../platform/qt/QtImageSurface.h"
#include "../platform/qt/QtPictureLoader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <unistd.h>

namespace {

using namespace Pavo::Internal;
using Pavo::Internal::test::PageMargins;
using Pavo::Internal::test::PreviewJob;

constexpr RecordNumber kLargestJob = 32767;
constexpr int kLinesPerPage = 70;
constexpr float kLineHeight = 200;
// The preview area of a 1024 x 768 screen at 15 twips a pixel: 1024 pixels
// wide, 768 - 1430 / 15 high.
constexpr int kAreaWidth = 1024;
constexpr int kAreaHeight = 673;
// The vertical scroll bar's small step: 240 twips, 16 pixels.
constexpr int kScrollStepPixels = 16;

PrintItemRecord ledgerText(float x, float y, int16_t alignH, const QString& text)
{
    PrintItemRecord r;
    r.setFontName("Arial");
    r.fontSize = 8;
    r.curX = x;
    r.curY = y;
    r.kind = alignH == 0 ? 1 : 2;
    r.alignH = alignH;
    r.noCenter = alignH != 0 ? 1 : 0;
    r.setItemText(toWindows1252(text));
    return r;
}

// Pages of ledger lines, five items a line, until the job is full.
struct LargestJob : PreviewJob {
    QtPictureLoader pictures;

    LargestJob() : PreviewJob(PageMargins{850.5f, 850.5f, 850.5f, 1984.5f})
    {
        int line = 0;
        while (job.recordCount < kLargestJob) {
            for (int i = 0; i < kLinesPerPage && job.recordCount < kLargestJob; ++i, ++line) {
                const float y = 850.5f + static_cast<float>(i) * kLineHeight;
                const RecordNumber room = kLargestJob - job.recordCount;
                const PrintItemRecord items[] = {
                    ledgerText(850.5f, y, 0, QStringLiteral("%1.03.2026").arg(1 + line % 28, 2, 10, QLatin1Char('0'))),
                    ledgerText(2100, y, 0, QStringLiteral("Invoice %1 to customer account %2").arg(4000 + line).arg(line % 97)),
                    ledgerText(6800, y, 0, QStringLiteral("%1.%2").arg(1000 + line * 37).arg(line % 100)),
                    ledgerText(8400, y, 0, QStringLiteral("%1.%2").arg(700 + line * 13).arg(line * 7 % 100)),
                    ledgerText(0, y, 1, QStringLiteral("%1.00").arg(50000 + line * 24)),
                };
                for (RecordNumber k = 0; k < 5 && k < room; ++k)
                    add(items[k]);
            }
            endPage();
        }
        view.zoomOptions = ZoomOptions{true, true, true};
    }
};

LargestJob& largestJob()
{
    static LargestJob job;
    return job;
}

void previewAt(LargestJob& job, double zoom)
{
    job.view.zoom = zoom;
    job.view.currentPage = 1;
}

// The time of a paint of `area` (pixels of the page) at the ratio.
void paintArea(benchmark::State& state, const QRect& area, double ratio)
{
    LargestJob& job = largestJob();
    previewAt(job, state.range(0) / 100.0);
    window::PreviewPageSource source(job.files, job.job, job.geometry, job.view, job.pictures, 15.0f, nullptr, {});
    source.layOut();
    QImage target(area.size() * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.translate(-area.topLeft());
        source.paint(painter, area, ratio);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_ScrollStepRepaint(benchmark::State& state)
{
    // The strip a step down exposes at the bottom of the preview area, part
    // way down the page.
    paintArea(state, QRect(0, 600 + kAreaHeight - kScrollStepPixels, kAreaWidth, kScrollStepPixels),
              static_cast<double>(state.range(1)));
}
BENCHMARK(BM_ScrollStepRepaint)->ArgNames({"zoom", "ratio"})->Args({100, 1})->Args({200, 2})
    ->Unit(benchmark::kMillisecond);

void BM_VisibleAreaRepaint(benchmark::State& state)
{
    paintArea(state, QRect(0, 600, kAreaWidth, kAreaHeight), static_cast<double>(state.range(1)));
}
BENCHMARK(BM_VisibleAreaRepaint)->ArgNames({"zoom", "ratio"})->Args({100, 1})->Args({200, 2})
    ->Unit(benchmark::kMillisecond);

// One render of the whole page onto an image of its size: what a canvas
// holding the page as a picture would do at every page or zoom change.
void BM_PageRender(benchmark::State& state)
{
    LargestJob& job = largestJob();
    previewAt(job, state.range(0) / 100.0);
    QtImageSurface page(15.0f, static_cast<double>(state.range(1)));
    PreviewPage preview(page, job.files, job.job, job.geometry, job.pictures);
    for (auto _ : state) {
        applyLayout(preview.render(job.view), job.view, job.geometry, job.job);
        benchmark::DoNotOptimize(page.image().constBits());
    }
}
BENCHMARK(BM_PageRender)->ArgNames({"zoom", "ratio"})->Args({100, 1})->Args({200, 2})
    ->Unit(benchmark::kMillisecond);

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}

// Lays the page out, paints the visible area and reads the next page ahead,
// as the window does when a page is shown; the growth of the resident set
// over the steps before.
void BM_Memory(benchmark::State& state)
{
    LargestJob& job = largestJob();
    window::PreviewPageSource source(job.files, job.job, job.geometry, job.view, job.pictures, 15.0f, nullptr, {});
    // What is painted on stands for the screen's backing store: made before
    // the first measure, at the largest ratio, so that it is not counted.
    QImage target(QSize(kAreaWidth, kAreaHeight) * 2, QImage::Format_RGB32);
    target.fill(Qt::white);
    const auto preview = [&](double zoom, double ratio) {
        previewAt(job, zoom);
        source.layOut();
        target.setDevicePixelRatio(ratio);
        QPainter painter(&target);
        for (int top = 0; top < 2000; top += kScrollStepPixels * 8)
            source.paint(painter, QRect(0, top, kAreaWidth, kAreaHeight), ratio);
        // The next page's visible part, drawn ahead while the page is read.
        source.readAhead(QRect(0, 0, kAreaWidth, kAreaHeight), ratio);
    };
    for (auto _ : state) {
        const double before = residentMiB();
        preview(1.0, 1.0);
        const double at100 = residentMiB();
        preview(1.0, 2.0);
        const double at100Ratio2 = residentMiB();
        preview(2.0, 2.0);
        const double at200Ratio2 = residentMiB();
        state.counters["MiB_100pct_ratio1"] = at100 - before;
        state.counters["MiB_100pct_ratio2_more"] = at100Ratio2 - at100;
        state.counters["MiB_200pct_ratio2_more"] = at200Ratio2 - at100Ratio2;
        state.counters["MiB_200pct_ratio2_over_100pct_ratio1"] = at200Ratio2 - at100;
    }
}
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

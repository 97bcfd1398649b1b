// What previewing the ledger report costs in memory, through the real
// window on the offscreen platform, at 32767 records (117 pages) and at
// 300,000 records (1068 pages).
//
// After a warm-up preview of a short job in a window of its own, closed
// again (so that fonts and Qt's caches are in place), a new control's
// window is shown and the job is recorded through the print methods, paged
// through with the Next button to its last page, each page painted, and
// searched once for a text that is in no record (the "not found" message
// answered at once). growth_MiB is the largest resident set seen over those
// steps less the one before the window; shown_MiB, recorded_MiB and
// paged_MiB the same up to the window shown, the job recorded and its
// first page painted, and its last page painted; again_MiB is the growth
// for the job previewed once more in that window. heap_MiB is the most heap
// in use over the first preview's steps less the heap in use before the
// window: the program's own allocations, whatever freed heap the C library
// kept from earlier runs. Goals: growth at most 8 MiB at either size, and at
// most 0.5 MiB more at 300,000 records than at 32767.
//
// Run each size in a process of its own for the figures of a first preview:
// a later repetition reuses heap that an earlier, larger one freed, so its
// growth_MiB reads lower, by up to the window's images (about 5 MiB).
//
//   bench_preview_memory --benchmark_filter=records:32767/
//   bench_preview_memory --benchmark_filter=records:300000/

#include "LedgerHost.h"
#include "ResidentMemory.h"

#include "../control/shell/ControlServices.h"
#include "../tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace Pavo::Internal;
using namespace Pavo::Internal::bench;

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kWarmUpRecords = 3 * 281;
const QString kAbsent = QStringLiteral("no such text in the ledger");

std::unique_ptr<PavoPP1LTR> controlAnsweringMessages()
{
    auto services = std::make_unique<ControlServices>();
    services->messages = std::make_unique<test::ScriptedMessages>();
    return makeControl(std::move(services));
}

// The largest resident set seen, bytes, after each step of a preview.
struct Peaks {
    double recorded = 0;
    double paged = 0;
    double searched = 0;
    // The most heap in use over the same steps.
    double heap = 0;
};

// Records the pages, pages through them all and searches once; every peak
// is 0 when a page did not paint.
Peaks previewPeaks(ControlWindow& window, PaintWatch& paints, const std::vector<LedgerPage>& pages)
{
    Peaks peaks;
    window.record(pages);
    if (!paints.waitForPaint())
        return {};
    peaks.recorded = residentBytes();
    peaks.heap = heapBytes();
    double peak = peaks.recorded;
    for (std::size_t p = 1; p < pages.size(); ++p) {
        QTest::mouseClick(&window.button("cmd_4"), Qt::LeftButton);
        if (!paints.waitForPaint())
            return {};
        peak = std::max(peak, residentBytes());
        peaks.heap = std::max(peaks.heap, heapBytes());
    }
    peaks.paged = peak;
    QTest::mouseClick(&window.button("cmd_6"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* text = window.control->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QTest::keyClicks(text, kAbsent);
    QTest::keyClick(text, Qt::Key_Return);
    QCoreApplication::processEvents();
    peaks.searched = std::max(peak, residentBytes());
    peaks.heap = std::max(peaks.heap, heapBytes());
    return peaks;
}

void BM_PreviewMemory(benchmark::State& state)
{
    const std::vector<LedgerPage> warmUp = ledgerPages(kWarmUpRecords);
    const std::vector<LedgerPage> pages = ledgerPages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        {
            ControlWindow window(controlAnsweringMessages);
            PaintWatch paints(window.page());
            if (previewPeaks(window, paints, warmUp).searched == 0) {
                state.SkipWithError("a page of the warm-up did not paint");
                return;
            }
        }
        const double before = residentBytes();
        const double heapBefore = heapBytes();
        ControlWindow window(controlAnsweringMessages);
        PaintWatch paints(window.page());
        const double shown = residentBytes();
        const Peaks peaks = previewPeaks(window, paints, pages);
        // The same again in the window that has shown it: what the job
        // itself costs.
        const double beforeAgain = residentBytes();
        const Peaks again = previewPeaks(window, paints, pages);
        if (peaks.searched == 0 || again.searched == 0) {
            state.SkipWithError("a page did not paint");
            return;
        }
        state.counters["growth_MiB"] = (peaks.searched - before) / kMiB;
        state.counters["shown_MiB"] = (shown - before) / kMiB;
        state.counters["recorded_MiB"] = (peaks.recorded - before) / kMiB;
        state.counters["paged_MiB"] = (peaks.paged - before) / kMiB;
        state.counters["again_MiB"] = (again.searched - beforeAgain) / kMiB;
        state.counters["heap_MiB"] = (peaks.heap - heapBefore) / kMiB;
        state.counters["pages"] = static_cast<double>(pages.size());
    }
}
BENCHMARK(BM_PreviewMemory)->ArgName("records")->Arg(32767)->Arg(300000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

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
// steps less the one before the window; again_MiB the same for the job
// previewed once more in that window. Goals: growth at most 8 MiB at either
// size, and at most 0.5 MiB more at 300,000 records than at 32767.
//
//   bench_preview_memory --benchmark_repetitions=3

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

// Records the pages, pages through them all and searches once; the largest
// resident set seen, bytes, or 0 when a page did not paint.
double previewPeak(ControlWindow& window, PaintWatch& paints, const std::vector<LedgerPage>& pages)
{
    window.record(pages);
    if (!paints.waitForPaint())
        return 0;
    double peak = residentBytes();
    for (std::size_t p = 1; p < pages.size(); ++p) {
        QTest::mouseClick(&window.button("cmd_4"), Qt::LeftButton);
        if (!paints.waitForPaint())
            return 0;
        peak = std::max(peak, residentBytes());
    }
    QTest::mouseClick(&window.button("cmd_6"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* text = window.control->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QTest::keyClicks(text, kAbsent);
    QTest::keyClick(text, Qt::Key_Return);
    QCoreApplication::processEvents();
    return std::max(peak, residentBytes());
}

void BM_PreviewMemory(benchmark::State& state)
{
    const std::vector<LedgerPage> warmUp = ledgerPages(kWarmUpRecords);
    const std::vector<LedgerPage> pages = ledgerPages(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        {
            ControlWindow window(controlAnsweringMessages);
            PaintWatch paints(window.page());
            if (previewPeak(window, paints, warmUp) == 0) {
                state.SkipWithError("a page of the warm-up did not paint");
                return;
            }
        }
        const double before = residentBytes();
        ControlWindow window(controlAnsweringMessages);
        PaintWatch paints(window.page());
        const double peak = previewPeak(window, paints, pages);
        // The same again in the window that has shown it: what the job
        // itself costs.
        const double beforeAgain = residentBytes();
        const double peakAgain = previewPeak(window, paints, pages);
        if (peak == 0 || peakAgain == 0) {
            state.SkipWithError("a page did not paint");
            return;
        }
        state.counters["growth_MiB"] = (peak - before) / kMiB;
        state.counters["again_MiB"] = (peakAgain - beforeAgain) / kMiB;
        state.counters["pages"] = static_cast<double>(pages.size());
    }
}
BENCHMARK(BM_PreviewMemory)->ArgName("records")->Arg(32767)->Arg(300000)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

// Text search and page centering on the ledger report at 32767 records
// (117 pages) and at 300,000 records (1068 pages).
//
//   bench_search_centering --benchmark_filter=Search   the search ratios
//   bench_search_centering --benchmark_filter=Centre   the centering figures
//
// BM_SearchAbsentAgainstFloor times, in turn, a search for a text that is in
// no record and the floor: the whole item file read in one pass into a
// buffer and scanned with memmem. Goal: search / floor at most 0.9; run
// with --benchmark_repetitions=5 and read the median ratio.
// BM_CenterAllPages centres every page and reports the time per page and its
// ratio to one render of a page, timed in the same run.
// BM_MemoryPreviewJob previews a written job through the navigation
// controller (every page in turn, one search, one page centred) and reports
// the growth of the resident set over what the process used before the job
// (goal: at most 10 MiB, and no more at 300,000 records than at 32767).

#include "LedgerJob.h"
#include "ResidentMemory.h"

#include "../tests/support/RendererPageSource.h"

#include "../control/viewer/NavigationController.h"
#include "../control/viewer/PageCentering.h"
#include "../control/viewer/PreviewPage.h"
#include "../control/viewer/TextSearch.h"
#include "../control/window/PageSourceDrawing.h"
#include "../platform/MessageService.h"
#include "../platform/qt/QtImageSurface.h"
#include "../platform/qt/QtPictureLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include <string.h>
#include <unistd.h>

namespace {

using namespace Pavo::Internal;
using namespace Pavo::Internal::bench;
using Pavo::Internal::test::RendererPageSource;
using Pavo::Internal::window::PageSourceDrawing;
using Clock = std::chrono::steady_clock;

// The ledger job and its preview page on a QImage at 15 twips a pixel, with
// every zoom option on.
struct RenderSetup : PreviewJob {
    QtPictureLoader pictures;
    QtImageSurface page{15.0f, 1.0};
    PreviewPage renderer{page, files, job, geometry, pictures};

    // Renders the view's current page and puts its layout in force.
    void render() { applyLayout(renderer.render(view), view, geometry, job); }

    explicit RenderSetup(int linesPerPage, RecordNumber records)
        : PreviewJob(test::PageMargins{kLeft, kRight, kTop, 1984.5f})
    {
        writeLedgerJob(*this, linesPerPage, records, false);
        view.zoomOptions = ZoomOptions{true, true, true};
    }
};

// 56 lines of 5 items and a page number: 281 records a page.
constexpr int kLinesPerPage = 56;
constexpr char kAbsent[] = "no such text in the ledger";

// The floor: one read of the whole file, one memmem over it.
bool floorFinds(const QString& path, std::vector<char>& buffer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    buffer.resize(static_cast<std::size_t>(file.size()));
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t r = ::pread(file.handle(), buffer.data() + got, buffer.size() - got, static_cast<off_t>(got));
        if (r <= 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    return ::memmem(buffer.data(), got, kAbsent, std::strlen(kAbsent)) != nullptr;
}

void BM_SearchAbsentAgainstFloor(benchmark::State& state)
{
    RenderSetup setup(kLinesPerPage, static_cast<RecordNumber>(state.range(0)));
    TextSearch search;
    std::vector<char> buffer;
    Clock::duration searching{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(search.find(setup.files, kAbsent, 1, setup.job.recordCount));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(floorFinds(setup.files.itemPath(), buffer));
        const auto t2 = Clock::now();
        searching += t1 - t0;
        floor += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["records"] = setup.job.recordCount;
    state.counters["search_ms"] = std::chrono::duration<double, std::milli>(searching).count() / n;
    state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(floor).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(searching).count() /
                              std::chrono::duration<double>(floor).count();
}

void BM_CenterAllPages(benchmark::State& state)
{
    RenderSetup setup(kLinesPerPage, static_cast<RecordNumber>(state.range(0)));
    RendererPageSource source(setup.renderer, setup.page, setup.view, setup.geometry);
    PageSourceDrawing drawing(source, setup.view, setup.geometry, [&] { return std::optional(source.layOut()); }, {});
    PageCentering centering(setup.files, setup.job, [&](RecordRange range) {
        PageLayout measured = drawing.measure(range);
        applyLayout(measured, setup.view, setup.geometry, setup.job);
        return measured;
    });
    const int pages = setup.job.pagesFinished;
    Clock::duration centring{};
    Clock::duration render{};
    int renders = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        centering.centre(1, pages, [](int value) { benchmark::DoNotOptimize(value); });
        const auto t1 = Clock::now();
        centring += t1 - t0;
        // One page drawn, as the preview draws it, for the ratio.
        for (int p = 1; p <= 10; ++p, ++renders) {
            setup.view.currentPage = p;
            const auto r0 = Clock::now();
            setup.render();
            benchmark::DoNotOptimize(setup.page.image().constBits());
            render += Clock::now() - r0;
        }
    }
    const double perPage =
        std::chrono::duration<double, std::milli>(centring).count() / static_cast<double>(state.iterations()) / pages;
    const double perRender = std::chrono::duration<double, std::milli>(render).count() / renders;
    state.counters["pages"] = pages;
    state.counters["center_ms_per_page"] = perPage;
    state.counters["render_ms"] = perRender;
    state.counters["ratio_to_render"] = perPage / perRender;
}

// Message boxes answered at once: the search for an absent text ends in one.
class NoMessages final : public MessageService {
public:
    MessageAnswer show(const QString&, MessageButtons, MessageIcon) override { return MessageAnswer::Ok; }
    void beep() override {}
};

void BM_MemoryPreviewJob(benchmark::State& state)
{
    constexpr double kMiB = 1024.0 * 1024.0;
    for (auto _ : state) {
        state.PauseTiming();
        const double beforeJob = residentBytes();
        double peak = beforeJob;
        {
            RenderSetup setup(kLinesPerPage, static_cast<RecordNumber>(state.range(0)));
            RendererPageSource source(setup.renderer, setup.page, setup.view, setup.geometry);
            PageSourceDrawing drawing(source, setup.view, setup.geometry,
                                      [&] { return std::optional(source.layOut()); }, {});
            NoMessages messages;
            NavigationController nav(setup.view, setup.job, setup.geometry, setup.files, drawing, messages);
            state.ResumeTiming();
            nav.startPreview();
            nav.endJob(setup.view.lastPageIndex);
            for (int p = 1; p < setup.job.pagesFinished; ++p) {
                nav.pressPageButton(NavigationController::PageButton::Next);
                peak = std::max(peak, residentBytes());
            }
            nav.openSearch();
            nav.setSearchText(QString::fromLatin1(kAbsent));
            nav.search();
            peak = std::max(peak, residentBytes());
            nav.centerThisPage();
            peak = std::max(peak, residentBytes());
            state.PauseTiming();
            state.counters["pages"] = setup.job.pagesFinished;
        }
        state.counters["growth_MiB"] = (peak - beforeJob) / kMiB;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_SearchAbsentAgainstFloor)->Arg(32767)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CenterAllPages)->Arg(32767)->Arg(300000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPreviewJob)->Arg(32767)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

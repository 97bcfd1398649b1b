// The control as a main window's central widget on the largest job (32767
// records of ledger pages), resized by its host between 800 x 600 and
// 1400 x 900 pixels, against one render of the page on show and against
// Qt's own relayout of the same main window around a plain widget.
//
// BM_PageRender: the page on show laid out again (its records replayed)
// and painted, as a new zoom option or margin draws it, in the main window
// at each of the two sizes in turn (the size changed untimed before).
// BM_ResizeRelayout: the main window resized, until the control's page
// canvas has painted: the menu bar, status bar and the control laid out by
// Qt, the preview laid out again in the control's new size, and the part of
// the page the larger or smaller area shows painted.
// BM_QtRelayoutWithoutPage: the same resizes of the same main window around
// a control whose job has started but not ended: Qt lays out and paints the
// menu bar, the status bar and every widget of the control, and the page
// canvas has nothing to draw.
// BM_QtRelayoutAlone: the same resizes around a plain widget: the floor.
//
// Goal: BM_ResizeRelayout at most BM_PageRender + BM_QtRelayoutWithoutPage:
// a resize lays nothing out again but the window (the page keeps its
// layout, only the scroll ranges follow the preview area); what it costs
// beyond Qt's relayout is the paint of the page part now in view. Counter
// ms: the median step of the run.

#include "LedgerHost.h"

#include "../control/viewer/NavigationController.h"
#include "../control/window/PreviewWindow.h"

#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace Pavo::Internal::bench;

constexpr int kLargestJob = 32767;
const QSize kSizes[] = {QSize(800, 600), QSize(1400, 900)};

// A main window with a menu and a status bar around `central`, shown.
void frame(QMainWindow& main, QWidget* central)
{
    main.menuBar()->addMenu(QStringLiteral("&File"));
    main.statusBar()->showMessage(QStringLiteral("Ready"));
    main.setCentralWidget(central);
    main.resize(kSizes[0]);
    main.show();
    QApplication::processEvents();
}

double medianMs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// The largest job recorded into a control that a main window holds; or,
// `ended` false, a job started and not ended, with no page to show.
struct ControlInMainWindow {
    ControlWindow control;
    QMainWindow main;

    explicit ControlInMainWindow(bool ended = true)
    {
        if (ended)
            control.record(ledgerPages(kLargestJob));
        else
            control.control->StartPavoPrintPreview();
        frame(main, control.control.get());
    }
    ~ControlInMainWindow()
    {
        // The control window owns the control.
        main.takeCentralWidget();
    }
};

// Times `step` until `watch` has painted; `untimed` runs before each step.
void timed(benchmark::State& state, const std::function<void(int step)>& step, PaintWatch& watch,
           const std::function<void(int step)>& untimed = {})
{
    std::vector<double> samples;
    int n = 0;
    for (auto _ : state) {
        if (untimed) {
            untimed(n);
            watch.waitForPaint();
        }
        QElapsedTimer timer;
        timer.start();
        step(n++);
        if (!watch.waitForPaint()) {
            state.SkipWithError("nothing painted");
            return;
        }
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms"] = medianMs(samples);
}

void BM_PageRender(benchmark::State& state)
{
    ControlInMainWindow host;
    auto& window = *host.control.control->findChild<Pavo::Internal::window::PreviewWindow*>();
    PaintWatch watch(host.control.page());
    timed(state, [&](int) { window.navigation().redraw(); }, watch,
          [&](int step) { host.main.resize(kSizes[step % 2]); });
}
BENCHMARK(BM_PageRender)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ResizeRelayout(benchmark::State& state)
{
    ControlInMainWindow host;
    PaintWatch watch(host.control.page());
    timed(state, [&](int step) { host.main.resize(kSizes[(step + 1) % 2]); }, watch);
}
BENCHMARK(BM_ResizeRelayout)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QtRelayoutWithoutPage(benchmark::State& state)
{
    ControlInMainWindow host(false);
    PaintWatch watch(host.control.page());
    timed(state, [&](int step) { host.main.resize(kSizes[(step + 1) % 2]); }, watch);
}
BENCHMARK(BM_QtRelayoutWithoutPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QtRelayoutAlone(benchmark::State& state)
{
    QMainWindow main;
    auto* plain = new QWidget;
    plain->setAutoFillBackground(true);
    frame(main, plain);
    PaintWatch watch(*plain);
    timed(state, [&](int step) { main.resize(kSizes[(step + 1) % 2]); }, watch);
}
BENCHMARK(BM_QtRelayoutAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

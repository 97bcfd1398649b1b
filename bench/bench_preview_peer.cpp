// The preview window against Qt's QPrintPreviewWidget on the ledger report,
// both shown on the offscreen platform and timed in the same run, each step
// until the page is painted.
//
// Same page, same size, same window area: the control shows the page at
// 100 %, where its page canvas is wider than A4 at the screen's resolution
// (the page is widened by the screen's width), and lays its window out by
// the screen whatever size it is asked for. Left at its default (fit in
// view) in the 1024 x 768 window asked for, the peer would draw the whole
// page a fraction of that size, far fewer pixels, in a larger view. So
// once both are shown, the peer zooms (custom zoom) to the factor at which
// its page is as wide in pixels as the control's canvas, and its view is
// sized to the control's page area: both paint the same part of the same
// page at the same size. That factor is the peer's 100 %; a zoom step of
// the control is the same multiple of it on the peer. With a custom zoom
// the peer, like the control, brings the top left of a page into view on
// a page change.
//
// BM_FirstPageShown: from StartPavoPrintPreview through recording the job
// (printText, RightIT, printPage, printLastPage) to the first page painted
// in the window, against updatePreview of a QPrintPreviewWidget whose
// paintRequested draws the same texts with QPainter on its QPrinter, page
// by page, and the first page painted in its view.
// BM_NextPage: the toolbar's Next button, against setCurrentPage(page + 1),
// click after click with no pause between them: cold, nothing done ahead.
// BM_NextPageAfterReading: the same, but before every click both windows
// get the event loop to themselves for a while, as when the page is read
// before Next is clicked, so that work either schedules for idle time
// (reading the next page ahead, drawing the part of it that will be seen)
// has run: warm.
// BM_ZoomChange: the zoom list between 100 % and 150 %, against the peer's
// base factor and 1.5 times it. After the first change a cache may hold
// both sizes: warm.
// BM_ZoomChangeCold: the zoom list through 100 %, 110 % ... 200 % and round
// again, against the same multiples of the peer's base factor: eleven
// sizes, none repeated within ten changes.
//
// Goal of each: the control's time at most 0.5 times the peer's. Counters:
// control_ms and peer_ms are the fastest of each in the run, ratio is
// control_ms / peer_ms. The two are timed in turn within every iteration,
// so that they meet the same load.
//
// The steps as a person takes them, each timed until the page canvas (the
// peer's view) has painted, with the event loop running in between as the
// window's own would; control_ms and peer_ms are the medians of every step
// of the run, ratio control_ms / peer_ms:
// BM_NextRightAfterPaint: Next clicked (Qt Test's mouse click on the
// toolbar's Next button) as soon as the page before has painted, as a held
// Page Down pages; runs of clicks on each in turn. Goal 0.5.
// BM_NextAfterPause: Next clicked after 50 ms of reading. Goal 0.25.
// BM_ZoomStepWarm: each entry of the zoom list 110 % ... 200 %, 100 %, in
// turn, after one such cycle untimed; a cycle on each in turn. Goal 0.4.
// BM_ZoomStepFirstVisit: the same cycle in fresh windows, every size new.
// Goal 0.7.
//
//   bench_preview_peer --benchmark_filter=32767   the reference job alone
//   bench_preview_peer --benchmark_filter='(Right|Pause|Step)' --benchmark_repetitions=5

#include "LedgerHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace Pavo::Internal::bench;
using Clock = std::chrono::steady_clock;

constexpr float kRightMargin = 850.5f;
constexpr int kTwipsPerInch = 1440;
// How long a page is read before the next click: time enough for the work
// a window leaves for idle time.
constexpr int kReadingMs = 20;

// The width of the control's page canvas and the size of the area that
// shows it.
struct ControlSight {
    int pageWidth;
    QSize pageArea;
};

// The control's window and what it shows of a page.
struct SightedControl : ControlWindow {
    ControlSight sight() const { return {page().width(), page().parentWidget()->size()}; }
};

// QPrintPreviewWidget on a QPrinter, drawing the same pages with QPainter.
struct PeerWindow {
    QPrinter printer{QPrinter::HighResolution};
    QPrintPreviewWidget preview{&printer};
    const std::vector<LedgerPage>* pages = nullptr;

    PeerWindow()
    {
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [this](QPrinter* target) { draw(*target); });
        preview.resize(kWindowWidth, kWindowHeight);
    }

    void draw(QPrinter& target) const
    {
        QPainter painter(&target);
        const double scale = target.resolution() / static_cast<double>(kTwipsPerInch);
        const QRectF paper = target.pageRect(QPrinter::DevicePixel);
        const double rightEdge = paper.width() - kRightMargin * scale;
        QFont text(QStringLiteral("Arial"), 8);
        QFont number(QStringLiteral("Ms Sans Serif"), 14, QFont::Bold);
        for (std::size_t p = 0; p < pages->size(); ++p) {
            if (p > 0)
                target.newPage();
            painter.setFont(text);
            const QFontMetricsF metrics(text, &target);
            for (const LedgerText& t : (*pages)[p].texts) {
                const double x = t.balance ? rightEdge - metrics.horizontalAdvance(t.text) : t.x * scale;
                painter.drawText(QPointF(x, t.y * scale + metrics.ascent()), t.text);
            }
            painter.setFont(number);
            painter.drawText(QRectF(0, paper.height() - 2410 * scale, paper.width(), 600 * scale), Qt::AlignHCenter,
                             (*pages)[p].pageNumber);
        }
    }

    QWidget& view() const { return *preview.findChild<QGraphicsView*>()->viewport(); }

    // The peer's 100 %: the factor at which its page is as wide as the
    // control's page canvas.
    double baseZoom = 1.0;

    // The page's width in the view at zoom factor 1: the paper at the
    // printer's resolution, scaled as the peer scales it (by the ratio of
    // the widget's vertical DPI to the printer's, both axes).
    double pageWidthAtZoom1() const
    {
        const int paper = printer.pageLayout().fullRectPixels(printer.resolution()).width();
        return paper * preview.logicalDpiY() / static_cast<double>(printer.logicalDpiY());
    }

    // Shows the page as the control does, one page under another; a custom
    // zoom also has setCurrentPage bring a page's top left into view.
    void showLike(const ControlSight& control)
    {
        preview.setViewMode(QPrintPreviewWidget::SinglePageView);
        preview.setZoomMode(QPrintPreviewWidget::CustomZoom);
        baseZoom = control.pageWidth / pageWidthAtZoom1();
        zoomTo(1.0);
        // Scroll bars come and go with the size: twice, to settle.
        for (int i = 0; i < 2; ++i) {
            preview.resize(preview.size() + control.pageArea - view().size());
            QApplication::processEvents();
        }
        // The first page placed as the peer places a page it turns to.
        preview.setCurrentPage(2);
        preview.setCurrentPage(1);
    }

    // `relative` times the peer's 100 %.
    void zoomTo(double relative) { preview.setZoomFactor(baseZoom * relative); }
};

// What the control shows of a page of the ledger before any zoom.
ControlSight controlSight(const std::vector<LedgerPage>& pages)
{
    SightedControl control;
    control.record({pages.front()});
    return control.sight();
}

// As a person reading the page before the next click: the event loop to
// both windows for a while, so that work either leaves for idle time
// (zero-time timers, queued calls) runs.
void readForAMoment()
{
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < kReadingMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The fastest time of each, the control's as the benchmark's time.
struct Pair {
    double control = std::numeric_limits<double>::max();
    double peer = std::numeric_limits<double>::max();

    void report(benchmark::State& state) const
    {
        state.counters["control_ms"] = control;
        state.counters["peer_ms"] = peer;
        state.counters["ratio"] = control / peer;
    }
};

template <class ControlStep, class PeerStep>
void timeInTurn(benchmark::State& state, Pair& pair, ControlStep controlStep, PeerStep peerStep)
{
    const auto once = [](auto& step) {
        const auto start = Clock::now();
        step();
        return msSince(start);
    };
    const bool controlFirst = state.iterations() % 2 == 0;
    const double peerFirst = controlFirst ? 0 : once(peerStep);
    const double control = once(controlStep);
    const double peer = controlFirst ? once(peerStep) : peerFirst;
    pair.control = std::min(pair.control, control);
    pair.peer = std::min(pair.peer, peer);
    state.SetIterationTime(control / 1000.0);
}

void BM_FirstPageShown(benchmark::State& state)
{
    const std::vector<LedgerPage> pages = ledgerPages(static_cast<int>(state.range(0)));
    const ControlSight sight = controlSight(pages);
    SightedControl control;
    PeerWindow peer;
    peer.pages = &pages;
    peer.preview.show();
    QApplication::processEvents();
    peer.showLike(sight);
    Pair pair;
    for (auto _ : state) {
        timeInTurn(
            state, pair,
            [&] {
                control.record(pages);
                control.page().repaint();
            },
            [&] {
                peer.preview.updatePreview();
                peer.preview.setCurrentPage(1);
                peer.view().repaint();
            });
    }
    pair.report(state);
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_FirstPageShown)->ArgName("records")->Arg(32767)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A recorded job on both, first page shown.
struct BothShown {
    std::vector<LedgerPage> pages;
    SightedControl control;
    PeerWindow peer;

    explicit BothShown(int records) : pages(ledgerPages(records))
    {
        peer.pages = &pages;
        control.record(pages);
        peer.preview.show();
        QApplication::processEvents();
        peer.showLike(control.sight());
        QApplication::processEvents();
    }
};

// Next from the first page to the last and round again; `reading` gives
// both windows the event loop for a while before every click.
void nextPages(benchmark::State& state, bool reading)
{
    BothShown both(static_cast<int>(state.range(0)));
    const int last = static_cast<int>(both.pages.size());
    int page = 1;
    if (!reading) {
        // Showing the first page gave both the event loop: the second page
        // may be ready. Paged to untimed, so that every timed click is cold.
        both.control.button("cmd_4").click();
        both.control.page().repaint();
        both.peer.preview.setCurrentPage(++page);
        both.peer.view().repaint();
    }
    Pair pair;
    for (auto _ : state) {
        if (page == last) {
            both.control.button("cmd_2").click();
            page = 1;
        }
        if (reading)
            readForAMoment();
        timeInTurn(
            state, pair,
            [&] {
                both.control.button("cmd_4").click();
                both.control.page().repaint();
            },
            [&] {
                both.peer.preview.setCurrentPage(page + 1);
                both.peer.view().repaint();
            });
        ++page;
    }
    pair.report(state);
}

void BM_NextPage(benchmark::State& state) { nextPages(state, false); }
BENCHMARK(BM_NextPage)->ArgName("records")->Arg(32767)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_NextPageAfterReading(benchmark::State& state) { nextPages(state, true); }
BENCHMARK(BM_NextPageAfterReading)->ArgName("records")->Arg(32767)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The zoom list through `percents` in turn and round again, against the
// same multiples of the peer's 100 %.
void zoomThrough(benchmark::State& state, const std::vector<int>& percents)
{
    BothShown both(static_cast<int>(state.range(0)));
    QComboBox& list = both.control.zoomList();
    std::vector<int> steps;
    for (int percent : percents) {
        const int step = list.findText(QStringLiteral("%1%").arg(percent));
        if (step < 0) {
            state.SkipWithError("a zoom step is missing from the zoom list");
            return;
        }
        steps.push_back(step);
    }
    std::size_t next = 0;
    Pair pair;
    for (auto _ : state) {
        const int step = steps[next];
        const double relative = percents[next] / 100.0;
        timeInTurn(
            state, pair,
            [&] {
                list.setCurrentIndex(step);
                emit list.activated(step);
                both.control.page().repaint();
            },
            [&] {
                both.peer.zoomTo(relative);
                both.peer.view().repaint();
            });
        next = (next + 1) % steps.size();
    }
    pair.report(state);
}

void BM_ZoomChange(benchmark::State& state) { zoomThrough(state, {150, 100}); }
BENCHMARK(BM_ZoomChange)->ArgName("records")->Arg(32767)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ZoomChangeCold(benchmark::State& state)
{
    zoomThrough(state, {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 100});
}
BENCHMARK(BM_ZoomChangeCold)->ArgName("records")->Arg(32767)->Arg(300000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// What follows clicks and picks as a person does (Qt Test's mouse click on
// the Next button, an entry of the zoom list) and times each step until the
// page canvas, or the peer's view, has painted, running the event loop as
// the window's own does in between; each reports the medians of its steps.

// Every step's time, the control's and the peer's, for their medians.
struct Samples {
    std::vector<double> control;
    std::vector<double> peer;

    static double median(std::vector<double> times)
    {
        if (times.empty())
            return 0;
        const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        return *middle;
    }
    void report(benchmark::State& state) const
    {
        const double controlMs = median(control);
        const double peerMs = median(peer);
        state.counters["control_ms"] = controlMs;
        state.counters["peer_ms"] = peerMs;
        state.counters["ratio"] = controlMs / peerMs;
    }
};

// Both windows with the first page shown, each watched for its paints.
struct BothWatched : BothShown {
    PaintWatch controlPaints{control.page()};
    PaintWatch peerPaints{peer.view()};
    int controlPage = 1;
    int peerPage = 1;

    explicit BothWatched(int records) : BothShown(records) {}

    int last() const { return static_cast<int>(pages.size()); }

    // One step until painted, milliseconds; a negative time when nothing
    // painted.
    template <class Step>
    static double untilPainted(PaintWatch& paints, Step step)
    {
        const auto start = Clock::now();
        step();
        return paints.waitForPaint() ? msSince(start) : -1;
    }
    double controlNext()
    {
        ++controlPage;
        return untilPainted(controlPaints,
                            [&] { QTest::mouseClick(&control.button("cmd_4"), Qt::LeftButton); });
    }
    double peerNext()
    {
        return untilPainted(peerPaints, [&] { peer.preview.setCurrentPage(++peerPage); });
    }
    // Back to the first page, untimed.
    void controlToFirst()
    {
        QTest::mouseClick(&control.button("cmd_2"), Qt::LeftButton);
        controlPaints.waitForPaint();
        controlPage = 1;
    }
    void peerToFirst()
    {
        peer.preview.setCurrentPage(peerPage = 1);
        peerPaints.waitForPaint();
    }
    double controlZoom(int step)
    {
        QComboBox& list = control.zoomList();
        return untilPainted(controlPaints, [&] {
            list.setCurrentIndex(step);
            emit list.activated(step);
        });
    }
    double peerZoom(double relative)
    {
        return untilPainted(peerPaints, [&] { peer.zoomTo(relative); });
    }
};

// Runs the control's part and the peer's, in turn, the other first every
// other iteration; the iteration's time is the control's part.
template <class ControlPart, class PeerPart>
bool inTurn(benchmark::State& state, ControlPart controlPart, PeerPart peerPart)
{
    const bool controlFirst = state.iterations() % 2 == 0;
    double controlMs = 0;
    bool painted = true;
    if (!controlFirst)
        painted = peerPart();
    const auto start = Clock::now();
    painted = controlPart() && painted;
    controlMs = msSince(start);
    if (controlFirst)
        painted = peerPart() && painted;
    state.SetIterationTime(controlMs / 1000.0);
    if (!painted)
        state.SkipWithError("a step did not paint within a second");
    return painted;
}

// Next clicked right after the page before has painted, as a held Page Down
// pages: a run of clicks on each in turn. A run starts with a click untimed,
// so that every timed one follows a paint of the same window, not the other
// window's turn (in which the first may have done its idle work).
void BM_NextRightAfterPaint(benchmark::State& state)
{
    constexpr int kRun = 8;
    BothWatched both(static_cast<int>(state.range(0)));
    if (both.last() < kRun + 2) {
        state.SkipWithError("the job is too short for a run of clicks");
        return;
    }
    Samples samples;
    const auto run = [](auto toFirst, int& page, int last, auto next, std::vector<double>& times) {
        if (page + kRun + 1 > last)
            toFirst();
        if (next() < 0)
            return false;
        for (int i = 0; i < kRun; ++i) {
            const double ms = next();
            if (ms < 0)
                return false;
            times.push_back(ms);
        }
        return true;
    };
    for (auto _ : state) {
        if (!inTurn(
                state,
                [&] {
                    return run([&] { both.controlToFirst(); }, both.controlPage, both.last(),
                               [&] { return both.controlNext(); }, samples.control);
                },
                [&] {
                    return run([&] { both.peerToFirst(); }, both.peerPage, both.last(),
                               [&] { return both.peerNext(); }, samples.peer);
                }))
            return;
    }
    samples.report(state);
}
BENCHMARK(BM_NextRightAfterPaint)->ArgName("records")->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond);

// Next clicked after the page was read for 50 ms, on each in turn.
void BM_NextAfterPause(benchmark::State& state)
{
    constexpr int kPauseMs = 50;
    BothWatched both(static_cast<int>(state.range(0)));
    Samples samples;
    const auto paused = [](auto next, std::vector<double>& times) {
        QElapsedTimer reading;
        reading.start();
        while (reading.elapsed() < kPauseMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ms = next();
        times.push_back(ms);
        return ms >= 0;
    };
    for (auto _ : state) {
        if (both.controlPage == both.last())
            both.controlToFirst();
        if (both.peerPage == both.last())
            both.peerToFirst();
        if (!inTurn(
                state, [&] { return paused([&] { return both.controlNext(); }, samples.control); },
                [&] { return paused([&] { return both.peerNext(); }, samples.peer); }))
            return;
    }
    samples.report(state);
}
BENCHMARK(BM_NextAfterPause)->ArgName("records")->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond);

// The zoom list's sizes a cycle picks in turn: 110 % to 200 %, then 100 %.
const std::vector<int> kZoomCycle = {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 100};

// One cycle through the sizes on each in turn, every step timed.
bool zoomCycleInTurn(benchmark::State& state, BothWatched& both, const std::vector<int>& steps, Samples& samples)
{
    const auto cycle = [&](auto zoom, std::vector<double>& times) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const double ms = zoom(i);
            if (ms < 0)
                return false;
            times.push_back(ms);
        }
        return true;
    };
    return inTurn(
        state, [&] { return cycle([&](std::size_t i) { return both.controlZoom(steps[i]); }, samples.control); },
        [&] { return cycle([&](std::size_t i) { return both.peerZoom(kZoomCycle[i] / 100.0); }, samples.peer); });
}

// The zoom list's entries of the cycle, or none when one is missing.
std::vector<int> zoomSteps(benchmark::State& state, const BothWatched& both)
{
    std::vector<int> steps;
    for (int percent : kZoomCycle) {
        const int step = both.control.zoomList().findText(QStringLiteral("%1%").arg(percent));
        if (step < 0) {
            state.SkipWithError("a zoom step is missing from the zoom list");
            return {};
        }
        steps.push_back(step);
    }
    return steps;
}

// Each zoom step of the cycle after one cycle untimed: every size has been
// shown before.
void BM_ZoomStepWarm(benchmark::State& state)
{
    BothWatched both(static_cast<int>(state.range(0)));
    const std::vector<int> steps = zoomSteps(state, both);
    if (steps.empty())
        return;
    Samples warmUp;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        warmUp.control.push_back(both.controlZoom(steps[i]));
        warmUp.peer.push_back(both.peerZoom(kZoomCycle[i] / 100.0));
    }
    Samples samples;
    for (auto _ : state)
        if (!zoomCycleInTurn(state, both, steps, samples))
            return;
    samples.report(state);
}
BENCHMARK(BM_ZoomStepWarm)->ArgName("records")->Arg(32767)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each zoom step of the first cycle in fresh windows: every size but the
// last, 100 %, shown for the first time. One cycle a repetition: run with
// --benchmark_repetitions for more.
void BM_ZoomStepFirstVisit(benchmark::State& state)
{
    Samples samples;
    for (auto _ : state) {
        state.PauseTiming();
        BothWatched both(static_cast<int>(state.range(0)));
        const std::vector<int> steps = zoomSteps(state, both);
        state.ResumeTiming();
        if (steps.empty() || !zoomCycleInTurn(state, both, steps, samples))
            return;
    }
    samples.report(state);
}
BENCHMARK(BM_ZoomStepFirstVisit)->ArgName("records")->Arg(32767)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

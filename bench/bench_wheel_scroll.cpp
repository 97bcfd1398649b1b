// The wheel over the page of the preview window, shown on the offscreen
// platform on a screen of 1024 x 768 logical pixels at device pixel ratio 2,
// the ledger report's first page at 200 % with every zoom option on (the
// page canvas is the page magnified).
//
// BM_WheelNotchRepaint: one notch of the wheel over the page (three small
// steps of the vertical bar, 720 twips, 48 pixels), timed from the wheel
// event until the page canvas has painted; down the page and back up.
// Counters: notch_ms, the median notch; page_render_ms, the median of the
// page drawn anew in the same window (the "First F5" button on the first
// page: laid out and the whole visible part painted); notch_over_render,
// their ratio; painted_kpx, the device pixels a notch repaints (thousands);
// ratio, the window's device pixel ratio.
//
// Goal: a notch repaints within one page render (notch_over_render <= 1).
//
//   bench_wheel_scroll

#include "LedgerHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace Pavo::Internal::bench;

// Before main makes the application: unless a platform is chosen, the
// offscreen platform's one screen is 2048 x 1536 device pixels at 192 DPI,
// which Qt takes as ratio 2 over 1024 x 768.
QTemporaryDir screenConfigDir;
const bool screenAtRatio2 = [] {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !screenConfigDir.isValid())
        return false;
    const QString config = screenConfigDir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 2048, "height": 1536,)"
               R"( "logicalDpi": 192, "logicalBaseDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}();

// Counts the device pixels each paint of the page canvas covers.
class PaintedArea final : public QObject {
public:
    explicit PaintedArea(QWidget& page) : page_(page) { page.installEventFilter(this); }
    long long taken()
    {
        const long long area = area_;
        area_ = 0;
        return area;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const double ratio = page_.devicePixelRatioF();
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                area_ += static_cast<long long>(r.width() * ratio) * static_cast<long long>(r.height() * ratio);
        }
        return false;
    }

private:
    QWidget& page_;
    long long area_ = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_WheelNotchRepaint(benchmark::State& state)
{
    ControlWindow window;
    window.record(ledgerPages(3 * 281));
    PavoPP1LTR& c = *window.control;
    c.findChild<QCheckBox*>(QStringLiteral("chkZoomWidth"))->setChecked(true);
    c.findChild<QCheckBox*>(QStringLiteral("chkZoomHeight"))->setChecked(true);
    c.findChild<QPushButton*>(QStringLiteral("cmdOKZoomOptions"))->click();
    c.setZoom(Pavo::Z18_200percent);
    QWidget& page = window.page();
    PaintWatch watch(page);
    PaintedArea painted(page);
    watch.waitForPaint();
    auto* vertical = c.findChild<QScrollBar*>(QStringLiteral("VScroll"));

    std::vector<double> renders;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.button("cmd_2").click();
        if (!watch.waitForPaint()) {
            state.SkipWithError("the page did not paint after First");
            return;
        }
        renders.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    painted.taken();

    std::vector<double> notches;
    long long area = 0;
    int direction = -120;
    for (auto _ : state) {
        if (vertical->value() >= vertical->maximum() - 720)
            direction = 120;
        else if (vertical->value() <= 720)
            direction = -120;
        QWheelEvent notch(QPointF(100, 100), page.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, direction),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(&page, &notch);
        if (!watch.waitForPaint()) {
            state.SkipWithError("the page did not paint after a notch");
            return;
        }
        notches.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        area += painted.taken();
    }
    const double notchMs = median(notches);
    const double renderMs = median(renders);
    state.counters["notch_ms"] = notchMs;
    state.counters["page_render_ms"] = renderMs;
    state.counters["notch_over_render"] = renderMs > 0 ? notchMs / renderMs : 0;
    state.counters["painted_kpx"] = notches.empty() ? 0 : static_cast<double>(area) / notches.size() / 1000.0;
    state.counters["ratio"] = page.devicePixelRatioF();
}
BENCHMARK(BM_WheelNotchRepaint)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

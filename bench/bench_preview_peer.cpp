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
//   bench_preview_peer --benchmark_filter=32767   the reference job alone

#include <PavoPP1LTR/PavoPP1LTR.h>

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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The ledger report's layout, twips: the default margins of a job, 56
// lines a page in Arial 8, five texts a line (date, text, debit and credit
// against their column's right edge, the balance against the right margin),
// and the page number printPage records: 281 records a page.
constexpr float kLeft = 850.5f;
constexpr float kTop = 850.5f;
constexpr float kRightMargin = 850.5f;
constexpr int kLinesPerPage = 56;
constexpr int kRecordsPerLine = 5;
constexpr int kTwipsPerInch = 1440;
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
// How long a page is read before the next click: time enough for the work
// a window leaves for idle time.
constexpr int kReadingMs = 20;

struct LedgerText {
    float x;  // twips; ignored for the balance
    float y;  // twips from the top of the page
    QString text;
    bool balance; // against the right margin
};

struct LedgerPage {
    std::vector<LedgerText> texts;
    QString pageNumber;
};

// The pages of a job of `records` records, as the control records them.
std::vector<LedgerPage> ledgerPages(int records)
{
    const QFont font(QStringLiteral("Arial"), 8);
    const QFontMetricsF metrics(font);
    const auto twips = [&](const QString& s) { return static_cast<float>(metrics.horizontalAdvance(s) * 15.0); };
    const float lineHeight = static_cast<float>(metrics.height() * 15.0);
    std::vector<LedgerPage> pages;
    int written = 0;
    int line = 0;
    while (written < records) {
        LedgerPage page;
        const int pageNo = static_cast<int>(pages.size()) + 1;
        for (int i = 0; i < kLinesPerPage && written + kRecordsPerLine < records; ++i, ++line) {
            const float y = kTop + static_cast<float>(i) * lineHeight;
            const QString debit = QStringLiteral("%1.%2").arg(1000 + line * 37).arg(line % 100, 2, 10, QLatin1Char('0'));
            const QString credit =
                QStringLiteral("%1.%2").arg(700 + line * 13).arg((line * 7) % 100, 2, 10, QLatin1Char('0'));
            page.texts.push_back(
                {kLeft, y, QStringLiteral("%1.%2.2026").arg(1 + line % 28, 2, 10, QLatin1Char('0')).arg(1 + pageNo % 12),
                 false});
            page.texts.push_back(
                {2100, y, QStringLiteral("Invoice %1 to customer account %2").arg(4000 + line).arg(line * 3 % 97), false});
            page.texts.push_back({7600 - twips(debit), y, debit, false});
            page.texts.push_back({9200 - twips(credit), y, credit, false});
            page.texts.push_back({0, y, QStringLiteral("%1.00").arg(50000 + line * 24), true});
            written += kRecordsPerLine;
        }
        page.pageNumber = QStringLiteral("-%1-").arg(pageNo);
        ++written;
        pages.push_back(std::move(page));
    }
    return pages;
}

// The width of the control's page canvas and the size of the area that
// shows it.
struct ControlSight {
    int pageWidth;
    QSize pageArea;
};

// The control in a shown window of its own, in a fresh current directory.
struct ControlWindow {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    std::unique_ptr<PavoPP1LTR> control;

    ControlWindow()
    {
        QDir::setCurrent(dir.path());
        control = std::make_unique<PavoPP1LTR>();
        control->resize(kWindowWidth, kWindowHeight);
        control->show();
        QApplication::processEvents();
    }
    ~ControlWindow()
    {
        control.reset();
        QDir::setCurrent(previous);
    }

    QWidget& page() const { return *control->findChild<QWidget*>(QStringLiteral("p1_0")); }
    ControlSight sight() const { return {page().width(), page().parentWidget()->size()}; }
    QAbstractButton& button(const char* name) const
    {
        return *control->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    QComboBox& zoomList() const { return *control->findChild<QComboBox*>(QStringLiteral("cboZoom")); }

    void record(const std::vector<LedgerPage>& pages)
    {
        PavoPP1LTR& c = *control;
        c.StartPavoPrintPreview();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(8);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const LedgerText& t : pages[p].texts) {
                c.setCurrentY(t.y);
                if (t.balance) {
                    c.RightIT(t.text, Pavo::A1_StayWhereYouAre);
                } else {
                    c.setCurrentX(t.x);
                    c.printText(t.text, Pavo::A1_StayWhereYouAre);
                }
            }
            if (p + 1 < pages.size())
                c.printPage();
        }
        c.printLastPage();
    }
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
    ControlWindow control;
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
    ControlWindow control;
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
    ControlWindow control;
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

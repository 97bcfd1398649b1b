// The print run on the ledger report of 32767 records, printed to a PDF
// file through QPrinter, against the floor: the same text items drawn
// straight with QPainter on a QPrinter in PDF format, at the same 600 DPI,
// in the same run. Times are per page.
//
//   bench_print_pdf                              everything
//   bench_print_pdf --benchmark_filter=Against   the ratio alone
//
// Ratio to aim for: print run / floor at most 1.2. BM_PrintAgainstFloor
// prints the whole job both ways in turn and reports the ratio.

#include "LedgerJob.h"

#include "../control/printing/PrintRun.h"
#include "../platform/MessageService.h"
#include "../platform/qt/QtFontState.h"
#include "../platform/qt/QtPictureLoader.h"
#include "../platform/qt/widgets/QtPrintTargets.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <stdexcept>

namespace {

using namespace Pavo::Internal;
using namespace Pavo::Internal::bench;

// The largest job of the 16-bit record numbers: the benchmarks' reference size.
constexpr RecordNumber kRecords = 32767;
constexpr int kLinesPerPage = 60;
constexpr int kDpi = 600;
constexpr double kTwipsPerPoint = 20;

class NoMessages final : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageButtons, MessageIcon) override
    {
        throw std::runtime_error(text.toStdString());
    }
    void beep() override {}
};

// A text of the floor: where and how the print run draws it.
struct FloorItem {
    QString text;
    QPointF baseline;
    QFont font;
};

struct PrintSetup : PreviewJob {
    QtPictureLoader pictures;
    QTemporaryDir out;
    SheetLayout sheet = fallbackSheetLayout();
    std::vector<std::vector<FloorItem>> floorPages;

    PrintSetup() : PreviewJob(test::PageMargins{kLeft, kRight, kTop, 1984.5f})
    {
        writeLedgerJob(*this, kLinesPerPage, kRecords, true);
        // Every page but the last ends with a page break.
        job.pageEndFlags.assign(static_cast<std::size_t>(job.recordCount) + 1, false);
        for (std::size_t p = 1; p + 1 < job.pageLastRecord.size(); ++p)
            job.pageEndFlags[static_cast<std::size_t>(job.pageLastRecord[p])] = true;
        noteFloorItems();
    }

    int pages() const { return job.pagesFinished; }

    void print()
    {
        QtPdfFileTarget target(out.filePath(QStringLiteral("run.pdf")), sheet);
        NoMessages messages;
        const PrintJobSource source{files, job, geometry, pictures, view.zoomOptions, geometry.pageNumberLineY, 15};
        PrintSettings settings = PrintSettings::withoutPreview(view.lastPageIndex, 2);
        settings.quality = PrintQuality{kDpi};
        const PrintOutcome outcome = PrintRun(target, messages).run(source, view.lastPageIndex, settings, 1.0,
                                                                   QStringLiteral("ledger"));
        if (!outcome.printed || outcome.sheets != pages())
            throw std::runtime_error("the ledger did not print");
    }

    // The floor: the noted items straight onto a QPrinter in PDF format.
    void printFloor()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("floor.pdf")));
        printer.setResolution(kDpi);
        printer.setPageLayout(QPageLayout(QPageSize(sheet.sheet / kTwipsPerPoint, QPageSize::Point),
                                          QPageLayout::Portrait, sheet.margins / kTwipsPerPoint));
        QPainter p(&printer);
        p.scale(kDpi / 1440.0, kDpi / 1440.0);
        p.setPen(Qt::black);
        for (std::size_t page = 0; page < floorPages.size(); ++page) {
            if (page > 0)
                printer.newPage();
            for (const FloorItem& item : floorPages[page]) {
                p.setFont(item.font);
                p.drawText(item.baseline, item.text);
            }
        }
    }

private:
    // Where the run puts each text: the record's X, or against the right
    // margin, or centred, at the record's Y (the page number up from its
    // line), with the baseline one ascent down.
    void noteFloorItems()
    {
        const float width = static_cast<float>(sheet.sheet.width() - sheet.margins.left() - sheet.margins.right());
        floorPages.resize(static_cast<std::size_t>(pages()));
        RecordNumber n = 1;
        for (int page = 1; page <= pages(); ++page) {
            for (; n <= job.pageLastRecord[static_cast<std::size_t>(page)]; ++n) {
                const PrintItemRecord r = files.read(n);
                QtFontState font;
                font.setName(QString::fromLatin1(r.fontName.c_str()).trimmed());
                font.setSize(r.fontSize);
                font.setBold(r.fontBold);
                const QString text = QString::fromLatin1(r.itemText.c_str()).trimmed();
                float x = r.curX;
                if (r.alignH == 1)
                    x = width - kRight - font.width(text);
                else if (r.alignH == 2)
                    x = kLeft + (width - kLeft - kRight - font.width(text)) / 2;
                const float y = r.fromNumberLine == 1 ? geometry.pageNumberLineY - r.curY : r.curY;
                floorPages[static_cast<std::size_t>(page - 1)].push_back(
                    {text, QPointF(x, y + font.ascent()), font.font()});
            }
        }
    }
};

PrintSetup& setup()
{
    static PrintSetup ledger;
    return ledger;
}

// Seconds per page, shown with an SI prefix (1.2m is 1.2 ms).
void perPage(benchmark::State& state, int pages)
{
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PrintLedgerToPdf(benchmark::State& state)
{
    PrintSetup& ledger = setup();
    for (auto _ : state)
        ledger.print();
    perPage(state, ledger.pages());
}
BENCHMARK(BM_PrintLedgerToPdf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_FloorLedgerToPdf(benchmark::State& state)
{
    PrintSetup& ledger = setup();
    for (auto _ : state)
        ledger.printFloor();
    perPage(state, ledger.pages());
}
BENCHMARK(BM_FloorLedgerToPdf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The two in turn, so that both see the same machine; reports run / floor.
void BM_PrintAgainstFloor(benchmark::State& state)
{
    PrintSetup& ledger = setup();
    using Clock = std::chrono::steady_clock;
    Clock::duration run{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ledger.print();
        const auto t1 = Clock::now();
        ledger.printFloor();
        const auto t2 = Clock::now();
        run += t1 - t0;
        floor += t2 - t1;
    }
    const double pages = static_cast<double>(ledger.pages()) * static_cast<double>(state.iterations());
    state.counters["run_ms_per_page"] = std::chrono::duration<double, std::milli>(run).count() / pages;
    state.counters["floor_ms_per_page"] = std::chrono::duration<double, std::milli>(floor).count() / pages;
    state.counters["ratio"] = std::chrono::duration<double>(run).count() / std::chrono::duration<double>(floor).count();
}
BENCHMARK(BM_PrintAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

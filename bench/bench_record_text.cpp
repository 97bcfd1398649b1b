// Recording a job of text items, against its floor.
//
// RecordTextJob: one whole job of 32767 text items (the most a job holds, no
// page breaks) through the control's printText on the real page canvas,
// alternating between staying on the line and ending it. Opening the job is
// not timed.
//
// MeasureAndWriteFloor: the least any recorder must do for the same items:
// measure each text with the same font engine and write one 263-byte record
// to a file opened as the job item file is (unbuffered, seek + write).

#include "../control/recording/PrintItemRecord.h"
#include "../platform/qt/QtFontState.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int kItemsPerJob = Pavo::Internal::kMaxRecords;
const QString kFontName = QStringLiteral("Arial");
constexpr float kFontPoints = 10;

// Texts of the length and mix a financial report prints.
std::vector<QString> reportTexts()
{
    std::vector<QString> texts;
    for (int i = 0; i < 64; ++i) {
        texts.push_back(i % 2 == 0 ? QStringLiteral("Account %1 Receivables and accrued income").arg(4000 + i * 7)
                                   : QStringLiteral("%1.%2").arg(1000 + i * 313).arg(i % 100, 2, 10, QLatin1Char('0')));
    }
    return texts;
}

// Runs the benchmark with a fresh temporary directory as the current one.
class TemporaryCurrentDir {
public:
    TemporaryCurrentDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TemporaryCurrentDir() { QDir::setCurrent(previous_); }
    bool valid() const { return dir_.isValid(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

void RecordTextJob(benchmark::State& state)
{
    TemporaryCurrentDir dir;
    if (!dir.valid()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::vector<QString> texts = reportTexts();
    PavoPP1LTR control;
    for (auto _ : state) {
        state.PauseTiming();
        control.StartPavoPrintPreview();
        control.setFontName(kFontName);
        control.setFontSize(kFontPoints);
        state.ResumeTiming();
        for (int i = 0; i < kItemsPerJob; ++i)
            control.printText(texts[static_cast<std::size_t>(i) % texts.size()],
                              i % 2 == 0 ? Pavo::A1_StayWhereYouAre : Pavo::A2_JumpToNextLine);
        state.PauseTiming();
        const bool whole = QFileInfo(dir.filePath(QStringLiteral("pavo.rpt"))).size() ==
                           static_cast<qint64>(kItemsPerJob) * static_cast<qint64>(Pavo::Internal::PrintItemRecord::kFileSize);
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the job item file does not hold every item");
            return;
        }
    }
    state.counters["items/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kItemsPerJob, benchmark::Counter::kIsRate);
}

void MeasureAndWriteFloor(benchmark::State& state)
{
    TemporaryCurrentDir dir;
    if (!dir.valid()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::vector<QString> texts = reportTexts();
    Pavo::Internal::QtFontState font;
    font.setName(kFontName);
    font.setSize(kFontPoints);
    std::array<char, Pavo::Internal::PrintItemRecord::kFileSize> record{};
    const qint64 recordLength = static_cast<qint64>(record.size());
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(dir.filePath(QStringLiteral("floor.rpt")));
        if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) {
            state.SkipWithError("cannot open the floor file");
            return;
        }
        state.ResumeTiming();
        for (int i = 0; i < kItemsPerJob; ++i) {
            const float width = font.width(texts[static_cast<std::size_t>(i) % texts.size()]);
            std::memcpy(record.data() + 45, &width, sizeof width);
            if (!file.seek(i * recordLength) || file.write(record.data(), recordLength) != recordLength) {
                state.SkipWithError("cannot write the floor file");
                return;
            }
        }
        state.PauseTiming();
        file.close();
        state.ResumeTiming();
    }
    state.counters["items/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kItemsPerJob, benchmark::Counter::kIsRate);
}

// On a shared machine the fastest of several repetitions is the steadiest
// figure. Compare the two with
//   --benchmark_repetitions=12 --benchmark_enable_random_interleaving=true
// so that both meet the same load; "min" is reported beside the mean.
double fastest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

BENCHMARK(RecordTextJob)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);
BENCHMARK(MeasureAndWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

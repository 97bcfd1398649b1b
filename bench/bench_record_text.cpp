// Recording a job of text items through printText, against its floor.
//
// Two jobs of 32767 records each (the most a job holds), recorded on the
// real page canvas with its real fonts:
//
// TrialBalance: a trial balance as a host prints one. Every item is a short
// text (about 10 characters) that the host places itself, setting CurrentX
// and CurrentY before it. Each page has a bold title, the date, bold column
// captions with a rule under each, 48 account lines (number, name, debit,
// credit) and a bold subtotal line between rules; then printPage, which
// records the page number. The fonts change between the title, the captions,
// the lines and the totals. A real report repeats much: captions, rules,
// account names and zero amounts come back on every page, the account
// numbers and most amounts do not.
//
// UniqueTexts: the same pages, items, positions, fonts and page breaks, but
// every text is one no other item has, so that nothing measured can be used
// again.
//
// Each iteration records the job through the control and then runs its
// floor, or the other way round on every other iteration, so that both meet
// the same load; the reported time is the control's. The floor is the least
// any recorder must do for the same records: measure each text once with
// QFontMetricsF of the same font on a 1440-DPI device, unhinted (one
// QFontMetricsF per font, made before the clock runs), and write each
// 263-byte record with one pwrite at its place in the file. The page number
// that printPage records is measured and written by the floor too.
//
// The lean floor is the least once nothing is measured that no one reads:
// the host places every text itself, so only the page number (centred) is
// measured, and the records are written 64 to a pwrite, as the control
// gathers them. lean_ratio is record_ms / lean_floor_ms. The HarfBuzz lean
// floor does the same but shapes each distinct text it measures once,
// straight through HarfBuzz, and keeps its width: hb_lean_ratio is
// record_ms / hb_lean_floor_ms.
//
// Counters: record_ms and floor_ms are the fastest job of each in the run,
// ratio is record_ms / floor_ms, hits is the share of the host's texts that
// an earlier item of the job had in the same font. Opening the job (and the
// floor's file) is not timed. On a shared machine run with
//   --benchmark_repetitions=5
// and read the ratio of the repetitions (the fastest jobs of each are paired
// within one repetition).

#include "../control/recording/PrintItemRecord.h"
#include "../control/shell/ControlServices.h"
#include "../platform/qt/QtFontState.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Pavo::Internal::PrintItemRecord;

// The largest job of the 16-bit record numbers: the benchmarks' reference size.
constexpr int kRecordsPerJob = 32767;
const QString kFontName = QStringLiteral("Arial");

// The fonts a trial balance uses, by index.
struct FontChoice {
    float points;
    bool bold;
};
constexpr std::array<FontChoice, 5> kFonts = {{
    {14, true},  // title
    {9, false},  // date
    {10, true},  // captions and totals
    {10, false}, // account lines and rules
    {14, true},  // the page number printPage records
}};
constexpr int kTitleFont = 0;
constexpr int kDateFont = 1;
constexpr int kCaptionFont = 2;
constexpr int kLineFont = 3;
constexpr int kPageNumberFont = 4;

// One host step: a text at a place in a font, or a page break.
struct Step {
    bool pageBreak = false;
    int font = kLineFont;
    float x = 0;
    float y = 0;
    QString text;
};

constexpr float kTopY = 1440;
constexpr float kLineHeight = 240;
constexpr int kLinesPerPage = 48;
constexpr std::array<float, 4> kColumnX = {1000, 2600, 6200, 8400};

// The texts the steps take, by what they are. A repeating report asks for
// the same caption, rule, name or zero again; a unique one never does.
class TextSource {
public:
    explicit TextSource(bool unique) : unique_(unique) {}

    QString fixed(const QString& text) { return unique_ ? next() : text; }
    QString account(int number)
    {
        return unique_ ? next()
                       : QStringLiteral("%1-%2").arg(1000 + number / 100).arg(number % 100, 4, 10, QLatin1Char('0'));
    }
    QString name(int number)
    {
        static const std::array<const char*, 24> kNames = {
            "Cash", "Petty cash", "Bank EUR", "Bank USD", "Receivable", "Doubtful", "Inventory", "Prepaid",
            "Equipment", "Vehicles", "Buildings", "Land", "Payables", "Accrued", "VAT payable", "Wages",
            "Loans", "Equity", "Retained", "Sales", "Discounts", "Purchases", "Rent", "Insurance"};
        return unique_ ? next() : QString::fromLatin1(kNames[static_cast<std::size_t>(number) % kNames.size()]);
    }
    // Amounts in a ledger's spread; a line has either a debit or a credit,
    // the other column shows a zero.
    QString amount()
    {
        if (unique_)
            return next();
        const long cents = std::uniform_int_distribution<long>(1, 99999999)(random_);
        return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    }

private:
    // Ten characters no other item has.
    QString next() { return QStringLiteral("U%1").arg(serial_++, 9, 36, QLatin1Char('0')); }

    bool unique_;
    long serial_ = 0;
    std::mt19937 random_{4711};
};

// A whole job of kRecordsPerJob records: the host's texts and the page
// numbers their page breaks record.
std::vector<Step> trialBalance(bool unique)
{
    TextSource texts(unique);
    std::vector<Step> steps;
    int records = 0;
    int account = 0;
    const auto add = [&](int font, float x, float y, const QString& text) {
        if (records < kRecordsPerJob) {
            steps.push_back({false, font, x, y, text});
            ++records;
        }
    };
    while (records < kRecordsPerJob) {
        float y = kTopY;
        add(kTitleFont, 4200, y, texts.fixed(QStringLiteral("Trial balance")));
        add(kDateFont, 8400, y, texts.fixed(QStringLiteral("31.12.2026")));
        y += 2 * kLineHeight;
        const std::array<QString, 4> captions = {QStringLiteral("Account"), QStringLiteral("Name"),
                                                 QStringLiteral("Debit"), QStringLiteral("Credit")};
        for (std::size_t c = 0; c < captions.size(); ++c)
            add(kCaptionFont, kColumnX[c], y, texts.fixed(captions[c]));
        y += kLineHeight;
        for (const float x : kColumnX)
            add(kLineFont, x, y, texts.fixed(QStringLiteral("----------")));
        y += kLineHeight;
        for (int line = 0; line < kLinesPerPage; ++line, ++account, y += kLineHeight) {
            add(kLineFont, kColumnX[0], y, texts.account(account));
            add(kLineFont, kColumnX[1], y, texts.name(account));
            const bool debit = account % 3 != 0;
            add(kLineFont, kColumnX[2], y, debit ? texts.amount() : texts.fixed(QStringLiteral("0.00")));
            add(kLineFont, kColumnX[3], y, debit ? texts.fixed(QStringLiteral("0.00")) : texts.amount());
        }
        add(kLineFont, kColumnX[2], y, texts.fixed(QStringLiteral("----------")));
        add(kLineFont, kColumnX[3], y, texts.fixed(QStringLiteral("----------")));
        y += kLineHeight;
        add(kCaptionFont, kColumnX[1], y, texts.fixed(QStringLiteral("Subtotal")));
        add(kCaptionFont, kColumnX[2], y, texts.amount());
        add(kCaptionFont, kColumnX[3], y, texts.amount());
        y += kLineHeight;
        add(kLineFont, kColumnX[2], y, texts.fixed(QStringLiteral("==========")));
        add(kLineFont, kColumnX[3], y, texts.fixed(QStringLiteral("==========")));
        // printPage records the page number: one more record.
        if (records < kRecordsPerJob) {
            steps.push_back({true, kPageNumberFont, 0, 0, {}});
            ++records;
        }
    }
    return steps;
}

// The share of texts an earlier text of the job repeats.
double repeatedShare(const std::vector<Step>& steps)
{
    QSet<QString> seen;
    int repeats = 0;
    int texts = 0;
    for (const Step& step : steps) {
        if (step.pageBreak)
            continue;
        ++texts;
        const QString key = QString::number(step.font) + QLatin1Char('|') + step.text;
        if (seen.contains(key))
            ++repeats;
        else
            seen.insert(key);
    }
    return texts > 0 ? static_cast<double>(repeats) / texts : 0;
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

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The host's calls for the steps; the job is open. Returns seconds.
double recordThroughTheControl(PavoPP1LTR& control, const std::vector<Step>& steps)
{
    int font = -1;
    const Clock::time_point start = Clock::now();
    for (const Step& step : steps) {
        if (step.pageBreak) {
            control.printPage();
            continue;
        }
        if (step.font != font) {
            control.setFontSize(kFonts[static_cast<std::size_t>(step.font)].points);
            control.setFontBold(kFonts[static_cast<std::size_t>(step.font)].bold);
            font = step.font;
        }
        control.setCurrentX(step.x);
        control.setCurrentY(step.y);
        control.printText(step.text, Pavo::A1_StayWhereYouAre);
    }
    // The job's records are all in its file, as when the job ends.
    Pavo::Internal::completeItemFile(control);
    return secondsSince(start);
}

// The floor for the steps into an open, empty file. Returns seconds, or a
// negative value when a write fails.
double recordTheFloor(int fd, const std::vector<QFontMetricsF>& metrics, const std::vector<Step>& steps)
{
    std::array<char, PrintItemRecord::kFileSize> record{};
    int page = 1;
    off_t offset = 0;
    const Clock::time_point start = Clock::now();
    for (const Step& step : steps) {
        const QFontMetricsF& font = metrics[static_cast<std::size_t>(step.font)];
        const float width = static_cast<float>(
            font.horizontalAdvance(step.pageBreak ? QStringLiteral("-%1-").arg(page++) : step.text));
        std::memcpy(record.data() + 45, &width, sizeof width);
        if (pwrite(fd, record.data(), record.size(), offset) != static_cast<ssize_t>(record.size()))
            return -1;
        offset += static_cast<off_t>(record.size());
    }
    return secondsSince(start);
}

// The lean floor: only what a record's placement needs is measured (the
// page number, centred between the margins; every other text is placed by
// the host), by `width` (twips of a text in a font of kFonts), and the
// records are written 64 to a pwrite, as the control gathers them.
template <class Width>
double recordTheLeanFloor(int fd, Width width, const std::vector<Step>& steps)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    constexpr std::size_t kGathered = 64;
    std::vector<char> records(kGathered * kRecord);
    std::size_t gathered = 0;
    int page = 1;
    off_t offset = 0;
    const auto writeOut = [&] {
        const auto bytes = static_cast<ssize_t>(gathered * kRecord);
        const bool written = pwrite(fd, records.data(), static_cast<std::size_t>(bytes), offset) == bytes;
        offset += bytes;
        gathered = 0;
        return written;
    };
    const Clock::time_point start = Clock::now();
    for (const Step& step : steps) {
        char* record = records.data() + gathered * kRecord;
        const float x = step.pageBreak ? width(step.font, QStringLiteral("-%1-").arg(page++)) : step.x;
        std::memcpy(record + 45, &x, sizeof x);
        const QByteArray text = step.text.toLatin1();
        std::memcpy(record + 100, text.constData(), std::min<std::size_t>(static_cast<std::size_t>(text.size()), 100));
        if (++gathered == kGathered && !writeOut())
            return -1;
    }
    if (gathered > 0 && !writeOut())
        return -1;
    return secondsSince(start);
}

// Widths of texts shaped straight through HarfBuzz on the font file
// fontconfig finds for each of kFonts, each distinct text once: what the
// least a recorder that measures placed texts must do.
class HarfBuzzWidths {
public:
    HarfBuzzWidths()
    {
        for (const FontChoice& choice : kFonts)
            fonts_.push_back(std::make_unique<Font>(choice));
    }
    bool valid() const
    {
        return std::all_of(fonts_.begin(), fonts_.end(), [](const auto& f) { return f->font != nullptr; });
    }
    // Twips.
    float operator()(int font, const QString& text) { return fonts_[static_cast<std::size_t>(font)]->width(text); }
    void forget()
    {
        for (auto& font : fonts_)
            font->widths.clear();
    }

private:
    struct Font {
        hb_font_t* font = nullptr;
        hb_buffer_t* buffer = hb_buffer_create();
        float twipsPerUnit = 0;
        QHash<QString, float> widths;

        explicit Font(const FontChoice& choice)
        {
            // Arial is Liberation Sans here, as the control substitutes it.
            FcPattern* pattern = FcNameParse(
                reinterpret_cast<const FcChar8*>(choice.bold ? "Liberation Sans:bold" : "Liberation Sans"));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            FcPattern* match = FcFontMatch(nullptr, pattern, &result);
            FcChar8* file = nullptr;
            int index = 0;
            if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(match, FC_INDEX, 0, &index);
                hb_blob_t* blob = hb_blob_create_from_file(reinterpret_cast<const char*>(file));
                hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
                font = hb_font_create(face);
                twipsPerUnit = choice.points * 20.0f / static_cast<float>(hb_face_get_upem(face));
                hb_face_destroy(face);
                hb_blob_destroy(blob);
            }
            if (match != nullptr)
                FcPatternDestroy(match);
            FcPatternDestroy(pattern);
        }
        ~Font()
        {
            hb_buffer_destroy(buffer);
            hb_font_destroy(font);
        }
        Font(const Font&) = delete;
        Font& operator=(const Font&) = delete;

        float width(const QString& text)
        {
            if (const auto known = widths.constFind(text); known != widths.constEnd())
                return *known;
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), static_cast<int>(text.size()),
                                0, static_cast<int>(text.size()));
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
            hb_position_t advance = 0;
            for (unsigned i = 0; i < count; ++i)
                advance += positions[i].x_advance;
            const float twips = static_cast<float>(advance) * twipsPerUnit;
            widths.insert(text, twips);
            return twips;
        }
    };
    std::vector<std::unique_ptr<Font>> fonts_;
};

std::vector<QFontMetricsF> floorMetrics()
{
    Pavo::Internal::QtFontState state;
    state.setName(kFontName);
    std::vector<QFontMetricsF> metrics;
    for (const FontChoice& choice : kFonts) {
        state.setSize(choice.points);
        state.setBold(choice.bold);
        metrics.emplace_back(state.font(), &Pavo::Internal::QtFontState::twipDevice());
    }
    return metrics;
}

void RecordJob(benchmark::State& state, bool unique)
{
    TemporaryCurrentDir dir;
    if (!dir.valid()) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::vector<Step> steps = trialBalance(unique);
    const std::vector<QFontMetricsF> metrics = floorMetrics();
    const QByteArray floorPath = QFile::encodeName(dir.filePath(QStringLiteral("floor.rpt")));
    const qint64 jobBytes = static_cast<qint64>(kRecordsPerJob) * PrintItemRecord::kFileSize;
    // A control on the real platform, made so that its gathered records can
    // be written out (completeItemFile).
    const std::unique_ptr<PavoPP1LTR> made = Pavo::Internal::makeControl(nullptr);
    PavoPP1LTR& control = *made;

    double fastestRecord = std::numeric_limits<double>::infinity();
    double fastestFloor = std::numeric_limits<double>::infinity();
    double fastestLean = std::numeric_limits<double>::infinity();
    double fastestShaped = std::numeric_limits<double>::infinity();
    HarfBuzzWidths shaped;
    if (!shaped.valid()) {
        state.SkipWithError("fontconfig finds no Liberation Sans");
        return;
    }
    bool floorFirst = false;
    for (auto _ : state) {
        control.StartPavoPrintPreview();
        control.setFontName(kFontName);
        const int fd = ::open(floorPath.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            state.SkipWithError("cannot open the floor file");
            return;
        }
        double floorSeconds = floorFirst ? recordTheFloor(fd, metrics, steps) : 0;
        const double recordSeconds = recordThroughTheControl(control, steps);
        if (!floorFirst)
            floorSeconds = recordTheFloor(fd, metrics, steps);
        const bool leanWritten = ::ftruncate(fd, 0) == 0;
        const auto qtWidth = [&metrics](int font, const QString& text) {
            return static_cast<float>(metrics[static_cast<std::size_t>(font)].horizontalAdvance(text));
        };
        const double leanSeconds = leanWritten ? recordTheLeanFloor(fd, qtWidth, steps) : -1;
        // Each job shapes its texts anew, as the control's job does.
        shaped.forget();
        const bool shapedWritten = ::ftruncate(fd, 0) == 0;
        const double shapedSeconds = shapedWritten ? recordTheLeanFloor(fd, std::ref(shaped), steps) : -1;
        ::close(fd);
        floorFirst = !floorFirst;
        if (floorSeconds < 0 || leanSeconds < 0 || shapedSeconds < 0 ||
            QFileInfo(QString::fromLocal8Bit(floorPath)).size() != jobBytes) {
            state.SkipWithError("cannot write the floor file");
            return;
        }
        if (QFileInfo(dir.filePath(QStringLiteral("pavo.rpt"))).size() != jobBytes) {
            state.SkipWithError("the job item file does not hold every record");
            return;
        }
        state.SetIterationTime(recordSeconds);
        fastestRecord = std::min(fastestRecord, recordSeconds);
        fastestFloor = std::min(fastestFloor, floorSeconds);
        fastestLean = std::min(fastestLean, leanSeconds);
        fastestShaped = std::min(fastestShaped, shapedSeconds);
    }
    state.counters["record_ms"] = fastestRecord * 1e3;
    state.counters["floor_ms"] = fastestFloor * 1e3;
    state.counters["ratio"] = fastestRecord / fastestFloor;
    state.counters["lean_floor_ms"] = fastestLean * 1e3;
    state.counters["lean_ratio"] = fastestRecord / fastestLean;
    state.counters["hb_lean_floor_ms"] = fastestShaped * 1e3;
    state.counters["hb_lean_ratio"] = fastestRecord / fastestShaped;
    state.counters["hits"] = repeatedShare(steps);
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRecordsPerJob, benchmark::Counter::kIsRate);
}

void TrialBalance(benchmark::State& state) { RecordJob(state, false); }
void UniqueTexts(benchmark::State& state) { RecordJob(state, true); }

} // namespace

BENCHMARK(TrialBalance)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(UniqueTexts)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

#include "QtPrintTargets.h"

#include "QtPrinterSurface.h"

#include "../AtomicOutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace Pavo::Internal {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr int kOwnPdfResolution = 1200;
// What a PDF file ends with when its writer finished it.
constexpr QByteArrayView kEndOfFile = "%%EOF";
constexpr qint64 kTailLength = 64;

[[noreturn]] void fail(const QString& message)
{
    throw PrintError(message.toStdString());
}

QPageLayout::Orientation orientationOf(const PrinterSetup& setup, QPageLayout::Orientation own)
{
    if (!setup.orientation)
        return own;
    return *setup.orientation == PrinterSetup::Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait;
}

QPageSize pageSizeOf(const PrinterSetup::Paper& paper)
{
    const QSizeF points = QSizeF(paper.width, paper.height) / kTwipsPerPoint;
    return QPageSize(points, QPageSize::Point, paper.name, QPageSize::FuzzyMatch);
}

// The paper's name and size, for messages: "A4 (210 x 297 mm)".
QString describe(const PrinterSetup::Paper& paper)
{
    constexpr double kTwipsPerMillimetre = 1440 / 25.4;
    return QStringLiteral("%1 (%2 x %3 mm)")
        .arg(paper.name.isEmpty() ? QStringLiteral("of its own size") : paper.name)
        .arg(std::round(paper.width / kTwipsPerMillimetre))
        .arg(std::round(paper.height / kTwipsPerMillimetre));
}

[[noreturn]] void refuse(const QString& message)
{
    throw PrinterSetupRefused(message.toStdString());
}

QMarginsF marginsOf(const PrinterSetup::Margins& m) { return QMarginsF(m.left, m.top, m.right, m.bottom); }

// Refuses margins below 0 and margins that leave nothing of the sheet of
// `layout` to print on.
void requirePrintableArea(const QPageLayout& layout, const PrinterSetup& setup)
{
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        refuse(QStringLiteral("A margin cannot be below 0."));
    const QRectF full = layout.fullRect(QPageLayout::Point);
    if (full.width() <= margins.left() + margins.right() || full.height() <= margins.top() + margins.bottom()) {
        const QString paper =
            setup.paper ? QStringLiteral("the paper %1").arg(describe(*setup.paper)) : QStringLiteral("the sheet");
        refuse(QStringLiteral("The margins leave nothing of %1 to print on.").arg(paper));
    }
}

// The sheet of a PDF file for `setup`: its paper in place of the layout's
// sheet and its margins in place of the layout's, turned as the setup says.
// A PDF takes no printer options.
QPageLayout pageLayoutOf(const SheetLayout& layout, const PrinterSetup& setup)
{
    if (!setup.options.empty())
        refuse(QStringLiteral("A PDF file takes no printer options: %1 = %2 cannot be printed.")
                   .arg(setup.options.front().first, setup.options.front().second));
    const QMarginsF margins = setup.margins ? marginsOf(*setup.margins) : layout.margins;
    const QPageSize size = setup.paper ? pageSizeOf(*setup.paper)
                                       : QPageSize(layout.sheet / kTwipsPerPoint, QPageSize::Point, QString(),
                                                   QPageSize::ExactMatch);
    // Without minimum margins, so that the layout holds the margins as they
    // are asked for and the check below sees them.
    QPageLayout pdf(size, orientationOf(setup, QPageLayout::Portrait), QMarginsF(), QPageLayout::Point, QMarginsF());
    pdf.setMode(QPageLayout::FullPageMode);
    pdf.setMargins(margins / kTwipsPerPoint);
    requirePrintableArea(pdf, setup);
    pdf.setMode(QPageLayout::StandardMode);
    return pdf;
}

// Whether the PDF drawn into `pdf` ends as its writer ends a complete one.
bool endsLikeACompletePdf(QIODevice& pdf)
{
    const qint64 size = pdf.size();
    if (size < kTailLength || !pdf.seek(size - kTailLength))
        return false;
    return pdf.read(kTailLength).contains(kEndOfFile.toByteArray());
}

// The state of a CUPS queue that keeps it from printing, or nothing when it
// takes jobs.
std::optional<QString> queueProblem(const QString& queue)
{
    const QByteArray name = queue.toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return QStringLiteral("the printer %1 does not exist").arg(queue);
    std::optional<QString> problem;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // IPP printer states: 3 idle, 4 processing, 5 stopped.
    if (state && std::atoi(state) == 5)
        problem = QStringLiteral("the printer %1 is stopped").arg(queue);
    else if (accepting && QByteArray(accepting).compare("true", Qt::CaseInsensitive) != 0)
        problem = QStringLiteral("the printer %1 does not accept jobs").arg(queue);
    cupsFreeDests(1, dest);
    return problem;
}

// Where a PDF document is drawn, and where it goes once it is complete.
class PdfOutput {
public:
    virtual ~PdfOutput() = default;
    // Open for reading and writing; the document is written through it and
    // through nothing else.
    virtual QIODevice& device() = 0;
    // Hands the complete document on. Throws PrintError.
    virtual void deliver() = 0;
};

// A document drawn into a PDF output and delivered once it is complete.
class PdfDocument final : public PrintDocument {
public:
    PdfDocument(std::unique_ptr<PdfOutput> output, const QPageLayout& layout, int dpi, const QString& title)
        : output_(std::move(output))
    {
        writer_ = std::make_unique<QPdfWriter>(&output_->device());
        writer_->setResolution(dpi);
        writer_->setTitle(title);
        writer_->setCreator(QStringLiteral("PavoPP1LTR"));
        if (!writer_->setPageLayout(layout))
            fail(QStringLiteral("the page layout cannot be set"));
        surface_ = std::make_unique<QtPrinterSurface>(*writer_, dpi);
    }

    ~PdfDocument() override
    {
        // An unfinished document: the painter ends first, then the output
        // goes.
        surface_.reset();
        writer_.reset();
    }

    Surface& surface() override { return *surface_; }
    void newPage() override { surface_->newPage(); }
    int resolutionDpi() const override { return surface_->resolutionDpi(); }
    int pagesStarted() const override { return surface_->pagesStarted(); }

    void finish() override
    {
        if (finished_)
            fail(QStringLiteral("the document is already finished"));
        finished_ = true;
        const bool ended = surface_->end();
        QIODevice& pdf = output_->device();
        // The system's own reason (a full disk, a file too large) says more
        // than "not complete".
        if (auto* file = qobject_cast<QFileDevice*>(&pdf); file && (!file->flush() || file->error() != QFileDevice::NoError))
            fail(QStringLiteral("the document could not be written: %1").arg(file->errorString()));
        if (!ended || !endsLikeACompletePdf(pdf))
            fail(QStringLiteral("the document could not be written completely"));
        output_->deliver();
    }

private:
    std::unique_ptr<PdfOutput> output_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtPrinterSurface> surface_;
    bool finished_ = false;
};

// A PDF file put in its target's place when complete.
class PdfFileOutput final : public PdfOutput {
public:
    PdfFileOutput(const QString& path, const std::vector<FileIdentity>& keep) : file_(path, keep) {}
    QIODevice& device() override { return file_.device(); }
    void deliver() override
    {
        try {
            file_.commit();
        } catch (const AtomicOutputFile::Error& e) {
            fail(QString::fromStdString(e.what()));
        }
    }

private:
    AtomicOutputFile file_;
};

// A PDF document for a printer queue: drawn into a temporary file that only
// this process can open and streamed to the queue from there.
class PdfQueueOutput final : public PdfOutput {
public:
    PdfQueueOutput(QString queue, QString title, std::vector<std::pair<QByteArray, QByteArray>> options)
        : queue_(std::move(queue)), title_(std::move(title)), options_(std::move(options))
    {
        file_.setFileTemplate(QDir(QDir::tempPath()).filePath(QStringLiteral("pavo-print.XXXXXX.pdf")));
        if (!file_.open())
            fail(QStringLiteral("cannot write a temporary file in %1: %2")
                     .arg(QDir::toNativeSeparators(QDir::tempPath()), file_.errorString()));
    }
    QIODevice& device() override { return file_; }
    void deliver() override
    {
        // The queue may have changed while the document was drawn.
        if (const auto problem = queueProblem(queue_))
            fail(*problem);
        const QByteArray queue = queue_.toLocal8Bit();
        const QByteArray title = title_.toUtf8();
        cups_option_t* options = nullptr;
        int count = 0;
        for (const auto& [name, value] : options_)
            count = cupsAddOption(name.constData(), value.constData(), count, &options);
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), count, options);
        cupsFreeOptions(count, options);
        if (job <= 0)
            refused();
        if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE)
            cancel(job);
        if (!file_.seek(0))
            cancel(job);
        constexpr qint64 kChunk = 64 * 1024;
        while (!file_.atEnd()) {
            const QByteArray chunk = file_.read(kChunk);
            if (chunk.isEmpty() ||
                cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), static_cast<std::size_t>(chunk.size())) !=
                    HTTP_STATUS_CONTINUE)
                cancel(job);
        }
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK)
            refused();
    }

private:
    [[noreturn]] void refused() const
    {
        fail(QStringLiteral("the printer %1 refused the document: %2")
                 .arg(queue_, QString::fromUtf8(cupsLastErrorString())));
    }
    [[noreturn]] void cancel(int job) const
    {
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue_.toLocal8Bit().constData());
        cupsCancelJob(queue_.toLocal8Bit().constData(), job);
        fail(QStringLiteral("the printer %1 refused the document: %2").arg(queue_, reason));
    }

    QString queue_;
    QString title_;
    std::vector<std::pair<QByteArray, QByteArray>> options_;
    QTemporaryFile file_;
};

// A queue's description of what it offers, as CUPS gives it.
class QueueOffer {
public:
    explicit QueueOffer(const QString& queue) : name_(queue.toLocal8Bit())
    {
        dest_ = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name_.constData(), nullptr);
        if (dest_)
            info_ = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest_);
    }
    ~QueueOffer()
    {
        if (info_)
            cupsFreeDestInfo(info_);
        if (dest_)
            cupsFreeDests(1, dest_);
    }
    QueueOffer(const QueueOffer&) = delete;
    QueueOffer& operator=(const QueueOffer&) = delete;

    // Whether the queue offers `value` for `option`. An option the queue
    // does not describe is taken as it is (a driver's own option, which
    // CUPS hands to the driver unchecked).
    bool offers(const QByteArray& option, const QByteArray& value) const
    {
        if (!info_ || !cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest_, info_, option.constData()))
            return true;
        return cupsCheckDestSupported(CUPS_HTTP_DEFAULT, dest_, info_, option.constData(), value.constData()) != 0;
    }

    // The values the queue offers for `option`, for a message; empty when
    // they are not a short list of words.
    QString offered(const QByteArray& option) const
    {
        constexpr int kListed = 12;
        ipp_attribute_t* values =
            info_ ? cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest_, info_, option.constData()) : nullptr;
        if (!values || ippGetCount(values) > kListed)
            return {};
        QStringList words;
        for (int i = 0; i < ippGetCount(values); ++i) {
            const ipp_tag_t tag = ippGetValueTag(values);
            if (tag == IPP_TAG_INTEGER || tag == IPP_TAG_ENUM)
                words << QString::number(ippGetInteger(values, i));
            else if (const char* word = ippGetString(values, i, nullptr))
                words << QString::fromUtf8(word);
        }
        return words.join(QStringLiteral(", "));
    }

private:
    QByteArray name_;
    cups_dest_t* dest_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
};

// The CUPS name of a paper: a standard size's own name, else a custom one.
QByteArray mediaName(const PrinterSetup::Paper& paper)
{
    // PWG sizes are hundredths of a millimetre.
    const auto hundredths = [](double twips) { return static_cast<int>(std::lround(twips * 2540.0 / 1440.0)); };
    const int width = hundredths(paper.width);
    const int height = hundredths(paper.height);
    if (const pwg_media_t* media = pwgMediaForSize(width, height); media && media->pwg)
        return QByteArray(media->pwg);
    char name[128];
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, width, height, nullptr);
    return QByteArray(name);
}

// The job options that print `setup` on `queue`: the paper and the
// printer's own options. The orientation needs none: the document's pages
// are drawn turned. Throws PrinterSetupRefused for what the queue does not
// offer.
std::vector<std::pair<QByteArray, QByteArray>> jobOptions(const QString& queue, const PrinterSetup& setup)
{
    const QueueOffer offer(queue);
    std::vector<std::pair<QByteArray, QByteArray>> options;
    if (setup.paper) {
        const QByteArray media = mediaName(*setup.paper);
        if (!offer.offers("media", media))
            refuse(QStringLiteral("The printer %1 cannot print on the paper %2.").arg(queue, describe(*setup.paper)));
        options.emplace_back("media", media);
    }
    for (const auto& [name, value] : setup.options) {
        const QByteArray option = name.toUtf8();
        if (!offer.offers(option, value.toUtf8())) {
            const QString offered = offer.offered(option);
            refuse(QStringLiteral("The printer %1 cannot print with %2 = %3%4.")
                       .arg(queue, name, value,
                            offered.isEmpty() ? QString() : QStringLiteral("; it offers %1").arg(offered)));
        }
        options.emplace_back(option, value.toUtf8());
    }
    return options;
}

} // namespace

std::optional<SheetLayout> sheetLayoutOf(const QString& queue)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull())
        return std::nullopt;
    const QPrinter printer(info, QPrinter::HighResolution);
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRectPoints();
    const QMarginsF margins = layout.marginsPoints();
    return SheetLayout{sheet.size() * kTwipsPerPoint, margins * kTwipsPerPoint};
}

SheetLayout fallbackSheetLayout()
{
    // A4 is 11906 x 16838 twips; the printable area of a job without a
    // printer is 11150 x 16171, centred on it.
    constexpr double width = 11906;
    constexpr double height = 16838;
    constexpr double horizontal = (width - 11150) / 2;
    constexpr double vertical = (height - 16171) / 2;
    return SheetLayout{QSizeF(width, height), QMarginsF(horizontal, vertical, horizontal, vertical)};
}

int resolutionFor(PrintQuality quality, int own, const QList<int>& offered)
{
    int wanted = own;
    switch (quality.value) {
    case static_cast<int>(PrintQuality::Symbolic::Draft): wanted = 150; break;
    case static_cast<int>(PrintQuality::Symbolic::Low): wanted = 300; break;
    case static_cast<int>(PrintQuality::Symbolic::Medium): wanted = 600; break;
    case static_cast<int>(PrintQuality::Symbolic::High): wanted = 1200; break;
    default:
        if (quality.value > 0)
            wanted = quality.value;
        break;
    }
    int best = wanted;
    int bestDistance = -1;
    for (const int dpi : offered) {
        if (dpi <= 0)
            continue;
        const int distance = std::abs(dpi - wanted);
        if (bestDistance < 0 || distance < bestDistance) {
            best = dpi;
            bestDistance = distance;
        }
    }
    return best > 0 ? best : own;
}

QtPdfFileTarget::QtPdfFileTarget(const QString& path, SheetLayout layout, std::vector<FileIdentity> keep)
    : path_(QDir::cleanPath(QFileInfo(path).absoluteFilePath())), layout_(layout), keep_(std::move(keep))
{
}

std::unique_ptr<PrintDocument> QtPdfFileTarget::begin(const QString& title, PrintQuality quality,
                                                       const PrinterSetup& setup)
{
    const QPageLayout layout = pageLayoutOf(layout_, setup);
    std::unique_ptr<PdfOutput> output;
    try {
        output = std::make_unique<PdfFileOutput>(path_, keep_);
    } catch (const AtomicOutputFile::Error& e) {
        fail(QString::fromStdString(e.what()));
    }
    const int dpi = resolutionFor(quality, kOwnPdfResolution, {});
    return std::make_unique<PdfDocument>(std::move(output), layout, dpi, title);
}

QtPrinterQueueTarget::QtPrinterQueueTarget(QString queue) : queue_(std::move(queue)) {}

int QtPrinterQueueTarget::colourMode() const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue_);
    if (info.isNull())
        return 2;
    return info.defaultColorMode() == QPrinter::GrayScale ? 1 : 2;
}

std::unique_ptr<PrintDocument> QtPrinterQueueTarget::begin(const QString& title, PrintQuality quality,
                                                            const PrinterSetup& setup)
{
    if (const auto problem = queueProblem(queue_))
        fail(*problem);
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue_);
    if (info.isNull())
        fail(QStringLiteral("the printer %1 does not exist").arg(queue_));
    auto options = jobOptions(queue_, setup);
    QPrinter native(info, QPrinter::HighResolution);
    // The printer's own margins for the paper chosen.
    if (setup.paper && !native.setPageSize(pageSizeOf(*setup.paper)))
        refuse(QStringLiteral("The printer %1 cannot print on the paper %2.").arg(queue_, describe(*setup.paper)));
    native.setPageOrientation(orientationOf(setup, native.pageLayout().orientation()));
    if (setup.margins) {
        // Qt keeps margins at or beyond the least ones the printer can print.
        const QMarginsF wanted = marginsOf(*setup.margins) / kTwipsPerPoint;
        const bool taken = native.setPageMargins(wanted, QPageLayout::Point);
        const QMarginsF set = native.pageLayout().margins(QPageLayout::Point);
        const auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
        if (!taken || !near(set.left(), wanted.left()) || !near(set.top(), wanted.top()) ||
            !near(set.right(), wanted.right()) || !near(set.bottom(), wanted.bottom()))
            refuse(QStringLiteral("The printer %1 cannot print that near the edge of the paper.").arg(queue_));
    }
    requirePrintableArea(native.pageLayout(), setup);
    const int dpi = resolutionFor(quality, native.resolution() > 0 ? native.resolution() : 600,
                                  native.supportedResolutions());
    return std::make_unique<PdfDocument>(std::make_unique<PdfQueueOutput>(queue_, title, std::move(options)),
                                         native.pageLayout(), dpi, title);
}

} // namespace Pavo::Internal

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
#include <QTemporaryFile>

#include <cups/cups.h>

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

QPageLayout pageLayoutOf(const SheetLayout& layout)
{
    const QSizeF points = layout.sheet / kTwipsPerPoint;
    const QMarginsF margins = layout.margins / kTwipsPerPoint;
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, margins, QPageLayout::Point, QMarginsF());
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
    PdfQueueOutput(QString queue, QString title) : queue_(std::move(queue)), title_(std::move(title))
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
        const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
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
    QTemporaryFile file_;
};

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

std::unique_ptr<PrintDocument> QtPdfFileTarget::begin(const QString& title, PrintQuality quality)
{
    std::unique_ptr<PdfOutput> output;
    try {
        output = std::make_unique<PdfFileOutput>(path_, keep_);
    } catch (const AtomicOutputFile::Error& e) {
        fail(QString::fromStdString(e.what()));
    }
    const int dpi = resolutionFor(quality, kOwnPdfResolution, {});
    return std::make_unique<PdfDocument>(std::move(output), pageLayoutOf(layout_), dpi, title);
}

QtPrinterQueueTarget::QtPrinterQueueTarget(QString queue) : queue_(std::move(queue)) {}

int QtPrinterQueueTarget::colourMode() const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue_);
    if (info.isNull())
        return 2;
    return info.defaultColorMode() == QPrinter::GrayScale ? 1 : 2;
}

std::unique_ptr<PrintDocument> QtPrinterQueueTarget::begin(const QString& title, PrintQuality quality)
{
    if (const auto problem = queueProblem(queue_))
        fail(*problem);
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue_);
    if (info.isNull())
        fail(QStringLiteral("the printer %1 does not exist").arg(queue_));
    QPrinter native(info, QPrinter::HighResolution);
    const int dpi = resolutionFor(quality, native.resolution() > 0 ? native.resolution() : 600,
                                  native.supportedResolutions());
    return std::make_unique<PdfDocument>(std::make_unique<PdfQueueOutput>(queue_, title), native.pageLayout(), dpi,
                                         title);
}

} // namespace Pavo::Internal

#include "QtPrintTargets.h"

#include "QtPrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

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

bool endsLikeACompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kTailLength)
        return false;
    file.seek(file.size() - kTailLength);
    return file.read(kTailLength).contains(kEndOfFile.toByteArray());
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

// A document drawn into a PDF file at `temporary`, delivered by `deliver`
// once it is complete.
class PdfDocument final : public PrintDocument {
public:
    using Delivery = std::function<void(const QString& pdfPath)>;

    PdfDocument(std::unique_ptr<QTemporaryFile> temporary, const QPageLayout& layout, int dpi,
                const QString& title, Delivery deliver)
        : temporary_(std::move(temporary)), deliver_(std::move(deliver))
    {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(temporary_->fileName());
        printer_->setResolution(dpi);
        printer_->setDocName(title);
        printer_->setCreator(QStringLiteral("PavoPP1LTR"));
        printer_->setFullPage(false);
        if (!printer_->setPageLayout(layout))
            fail(QStringLiteral("the page layout cannot be set"));
        surface_ = std::make_unique<QtPrinterSurface>(*printer_);
    }

    ~PdfDocument() override
    {
        // An unfinished document: the painter ends first, then the temporary
        // file goes.
        surface_.reset();
        printer_.reset();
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
        const QString path = temporary_->fileName();
        if (!ended || !endsLikeACompletePdf(path))
            fail(QStringLiteral("the document could not be written completely"));
        deliver_(path);
    }

private:
    std::unique_ptr<QTemporaryFile> temporary_;
    Delivery deliver_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QtPrinterSurface> surface_;
    bool finished_ = false;
};

std::unique_ptr<QTemporaryFile> temporaryIn(const QString& directory, const QString& stem)
{
    auto file = std::make_unique<QTemporaryFile>(QDir(directory).filePath(stem + QStringLiteral(".XXXXXX.part")));
    if (!file->open())
        return nullptr;
    file->close();
    return file;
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

QtPdfFileTarget::QtPdfFileTarget(QString path, SheetLayout layout) : path_(std::move(path)), layout_(layout) {}

std::unique_ptr<PrintDocument> QtPdfFileTarget::begin(const QString& title, PrintQuality quality)
{
    const QFileInfo target(path_);
    const QString directory = target.absolutePath();
    if (!QFileInfo(directory).isDir())
        fail(QStringLiteral("the directory %1 does not exist").arg(QDir::toNativeSeparators(directory)));
    if (target.isDir())
        fail(QStringLiteral("%1 is a directory").arg(QDir::toNativeSeparators(path_)));
    auto temporary = temporaryIn(directory, target.fileName());
    if (!temporary)
        fail(QStringLiteral("cannot write in the directory %1").arg(QDir::toNativeSeparators(directory)));
    const int dpi = resolutionFor(quality, kOwnPdfResolution, {});
    const QString finalPath = target.absoluteFilePath();
    QTemporaryFile* file = temporary.get();
    return std::make_unique<PdfDocument>(std::move(temporary), pageLayoutOf(layout_), dpi, title,
                                         [finalPath, file](const QString& pdf) {
                                             std::error_code error;
                                             std::filesystem::rename(pdf.toStdString(), finalPath.toStdString(),
                                                                     error);
                                             if (error)
                                                 fail(QStringLiteral("cannot write %1: %2")
                                                          .arg(QDir::toNativeSeparators(finalPath),
                                                               QString::fromStdString(error.message())));
                                             // The file now has its own name: nothing to remove.
                                             file->setAutoRemove(false);
                                         });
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
    auto temporary = temporaryIn(QDir::tempPath(), QStringLiteral("pavo-print"));
    if (!temporary)
        fail(QStringLiteral("cannot write a temporary file in %1").arg(QDir::toNativeSeparators(QDir::tempPath())));
    const QString queue = queue_;
    const QString jobTitle = title;
    return std::make_unique<PdfDocument>(std::move(temporary), native.pageLayout(), dpi, title,
                                         [queue, jobTitle](const QString& pdf) {
                                             // The queue may have changed while the document was drawn.
                                             if (const auto problem = queueProblem(queue))
                                                 fail(*problem);
                                             const int job = cupsPrintFile(queue.toLocal8Bit().constData(),
                                                                           QFile::encodeName(pdf).constData(),
                                                                           jobTitle.toUtf8().constData(), 0, nullptr);
                                             if (job <= 0)
                                                 fail(QStringLiteral("the printer %1 refused the document: %2")
                                                          .arg(queue, QString::fromUtf8(cupsLastErrorString())));
                                         });
}

} // namespace Pavo::Internal

#include "JobPages.h"

#include "../../control/recording/Blanks.h"
#include "../../control/recording/JobOpening.h"
#include "../../control/recording/Windows1252.h"
#include "../../control/viewer/SearchHighlight.h"
#include "../../control/viewer/TextSearch.h"
#include "../../platform/Colour.h"
#include "../../platform/PrinterService.h"
#include "../../platform/qt/widgets/QtPrinterService.h"

#include <PavoPP1LTR/PavoError.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace Pavo::Internal::render {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kMetresPerInch = 0.0254;

[[noreturn]] void fail(const QString& message)
{
    throw JobError(message.toStdString());
}

QString inJob(const QString& directory, const char* name)
{
    return QDir(directory).filePath(QLatin1String(name));
}

// Makes `path` current while it lives, so that relative picture paths are
// read from the job directory, where the host that recorded them stood.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString previous_;
};

} // namespace

JobPages::JobPages(const QString& jobDirectory, const RenderSettings& settings)
    : jobDirectory_(QFileInfo(jobDirectory).absoluteFilePath())
{
    if (!QFileInfo(jobDirectory_).isDir())
        fail(QStringLiteral("%1 is not a directory").arg(jobDirectory));
    const QString itemPath = inJob(jobDirectory_, JobFiles::kItemFileName);
    const QString definitionsPath = inJob(jobDirectory_, JobFiles::kDefinitionsFileName);
    for (const QString& path : {itemPath, definitionsPath}) {
        if (!QFileInfo(path).isFile())
            fail(QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(path)));
    }
    if (QFileInfo(definitionsPath).size() < static_cast<qint64>(DefinitionsRecord::kFileSize))
        fail(QStringLiteral("%1 is shorter than one definitions record (%2 bytes)")
                 .arg(QDir::toNativeSeparators(definitionsPath))
                 .arg(DefinitionsRecord::kFileSize));
    if (!copy_.isValid())
        fail(QStringLiteral("cannot make a temporary directory: %1").arg(copy_.errorString()));
    if (!QFile::copy(definitionsPath, inJob(copy_.path(), JobFiles::kDefinitionsFileName)))
        fail(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(definitionsPath)));

    JobPageSetup page;
    try {
        const QtPrinterService printers;
        page = openJob(files_, geometry_, printers, copy_.path());
        copyRecords(itemPath);
    } catch (const PavoError& e) {
        fail(e.message());
    }
    setUpPage(settings, page);
}

void JobPages::copyRecords(const QString& itemPath)
{
    QFile items(itemPath);
    if (!items.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(QDir::toNativeSeparators(itemPath), items.errorString()));
    const qint64 recordSize = static_cast<qint64>(PrintItemRecord::kFileSize);
    if (items.size() == 0 || items.size() % recordSize != 0)
        fail(QStringLiteral("%1 is %2 bytes long, not a whole number of %3-byte records")
                 .arg(QDir::toNativeSeparators(itemPath))
                 .arg(items.size())
                 .arg(recordSize));
    if (items.size() / recordSize > kMaxRecords)
        fail(QStringLiteral("%1 holds more than %2 records").arg(QDir::toNativeSeparators(itemPath)).arg(kMaxRecords));

    const auto count = static_cast<RecordNumber>(items.size() / recordSize);
    std::vector<int16_t> pageNumbers;
    pageNumbers.reserve(static_cast<std::size_t>(count));
    for (RecordNumber n = 1; n <= count; ++n) {
        PrintItemRecord::Bytes bytes{};
        if (items.read(reinterpret_cast<char*>(bytes.data()), recordSize) != recordSize)
            fail(QStringLiteral("cannot read record %1 of %2").arg(n).arg(QDir::toNativeSeparators(itemPath)));
        const PrintItemRecord record = PrintItemRecord::decode(bytes);
        pageNumbers.push_back(record.pageNo);
        files_.write(n, record);
    }

    job_.startJob();
    job_.firstPageNumber = 1;
    view_.lastPageIndex = rebuildPageIndex(
        job_, count, [&pageNumbers](RecordNumber n) { return pageNumbers[static_cast<std::size_t>(n - 1)]; });
}

void JobPages::setUpPage(const RenderSettings& settings, const JobPageSetup& page)
{
    const DefinitionsRecord& definitions = files_.definitions();
    usesPrinterPage_ = page.printerLogicalWidth.has_value();

    // No preview area around the page: it is shown whole.
    view_.viewport = Viewport{page.canvasWidth, page.canvasHeight};
    view_.pageAt100 = pageAt100(page, geometry_, view_.viewport);
    view_.screenFactor = 1;
    view_.zoom = settings.zoomPercent / 100.0;
    view_.zoomOptions = settings.zoomOptions ? *settings.zoomOptions : ZoomOptions::fromStored(definitions);

    dotsPerInch_ = settings.dpi * settings.pixelRatio;
    surface_.emplace(static_cast<float>(kTwipsPerInch / settings.dpi), settings.pixelRatio);
    const int32_t background = definitions.partColours[0];
    surface_->setBackColor(isLegalColour(background) ? background : kWhite);
    renderer_.emplace(*surface_, files_, job_, geometry_, pictures_);
}

void JobPages::draw(int page)
{
    view_.currentPage = page;
    const CurrentDirectory inJobDirectory(jobDirectory_);
    applyLayout(renderer_->render(view_), view_, geometry_, job_);
}

QImage JobPages::render(int page)
{
    draw(page);
    return image();
}

std::optional<std::pair<int, QImage>> JobPages::renderFirstHit(const QString& text)
{
    const QString wanted = trimBlanks(text);
    const std::string bytes = toWindows1252(wanted);
    // A character Windows-1252 cannot hold is in no record.
    if (wanted.isEmpty() || fromWindows1252(bytes) != wanted)
        return std::nullopt;
    TextSearch search;
    const std::optional<SearchHit> hit = search.find(files_, bytes, 1, job_.recordCount);
    if (!hit)
        return std::nullopt;
    draw(hit->pageNo);
    const PrintItemRecord record = files_.read(hit->startRecord);
    drawSearchHighlight(*surface_, SearchHighlight{record, hit->prefix, wanted}, static_cast<float>(view_.zoom),
                        geometry_, geometry_.pageNumberLineY);
    return std::pair<int, QImage>{hit->pageNo, image()};
}

QImage JobPages::image()
{
    QImage image = surface_->image().copy();
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch_ / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

PrintOutcome JobPages::print(PrintTarget& target, MessageService& messages, PrintQuality quality)
{
    PrintSettings settings = PrintSettings::withoutPreview(view_.lastPageIndex, target.colourMode());
    settings.quality = quality;
    // The files keep no page-end flags: each page ended at its last record.
    job_.pageEndFlags.assign(static_cast<std::size_t>(job_.recordCount) + 1, false);
    for (std::size_t p = 1; p < job_.pageLastRecord.size(); ++p)
        job_.pageEndFlags[static_cast<std::size_t>(job_.pageLastRecord[p])] = true;
    // The page is drawn for a screen of 96 DPI, 15 twips a pixel.
    const PrintJobSource source{files_, job_, geometry_, pictures_, view_.zoomOptions, view_.pageAt100.numberLineY, 15};
    const CurrentDirectory inJobDirectory(jobDirectory_);
    PrintRun run(target, messages);
    return run.run(source, view_.lastPageIndex, settings, 1.0, QFileInfo(jobDirectory_).fileName());
}

} // namespace Pavo::Internal::render

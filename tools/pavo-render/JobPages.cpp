/*
 * Opens a recorded job, checks its records, and draws its pages onto an image surface or sends
 * them to a print target. Construction checks the files' presence and lengths, takes the page
 * setup from the definitions, passes once over the item records to build the page index and
 * collect picture files, and then makes the surface and the renderer. Drawing, searching and
 * printing afterwards share that state, and the images handed out are copies of the one surface.
 * Pages are drawn and printed with the job directory as the process's current directory.
 */
#include "JobPages.h"

#include "../../control/recording/Blanks.h"
#include "../../control/recording/JobOpening.h"
#include "../../control/recording/LittleEndian.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"
#include "../../control/viewer/RecordRange.h"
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

// The constructor's handler for PavoError does not catch JobError, so a message raised here passes
// through it unchanged.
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
    // The current directory belongs to the whole process: while this lives, other relative paths
    // are resolved there too. The destructor brings the old one back, also when drawing throws.
    explicit CurrentDirectory(const QString& path) : previous_(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString previous_;
};

} // namespace

// The path is made absolute first, because draw and print change the current directory later and a
// relative one would then point elsewhere.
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

    JobPageSetup page;
    try {
        files_.openToRead(jobDirectory_);
        for (const QString& path : {itemPath, definitionsPath}) {
            if (const auto identity = fileIdentityOf(path))
                filesRead_.push_back(*identity);
        }
        const QtPrinterService printers;
        page = setUpJobPage(files_.definitions(), geometry_, printers);
        indexRecords(itemPath);
    } catch (const PavoError& e) {
        fail(e.message());
    }
    setUpPage(settings, page);
}

void JobPages::indexRecords(const QString& itemPath)
{
    const qint64 recordSize = static_cast<qint64>(PrintItemRecord::kFileSize);
    const qint64 size = QFileInfo(itemPath).size();
    // An empty file is refused too: 0 is a multiple of the record size, but there would be no page
    // to draw.
    if (size == 0 || size % recordSize != 0)
        fail(QStringLiteral("%1 is %2 bytes long, not a whole number of %3-byte records")
                 .arg(QDir::toNativeSeparators(itemPath))
                 .arg(size)
                 .arg(recordSize));
    // Compared in 64 bits, before the count is cast to RecordNumber.
    if (size / recordSize > kMaxRecords)
        fail(QStringLiteral("%1 holds more than %2 records").arg(QDir::toNativeSeparators(itemPath)).arg(kMaxRecords));
    const auto count = static_cast<RecordNumber>(size / recordSize);

    // The records are checked as they are read, a block at a time, so that
    // a bad record is reported before the rest of the file is even read.
    constexpr std::size_t kBlockRecords = 1024;
    std::vector<unsigned char> block(kBlockRecords * PrintItemRecord::kFileSize);
    RecordNumber blockFirst = 1;
    RecordNumber blockCount = 0;
    // Gives the page number of record n, loading a new block when n lies past the one in memory.
    // The first call has 1 >= 1 + 0 and loads; after a full block of records 1 to 1024, record
    // 1025 loads the next. Requests must run forward, since a number before blockFirst is not
    // loaded again.
    const auto pageOf = [&](RecordNumber n) {
        if (n >= blockFirst + blockCount) {
            blockFirst = n;
            blockCount = files_.readRecords(n, block);
            if (blockCount == 0)
                fail(QStringLiteral("%1 ended before record %2: it changed while it was read")
                         .arg(QDir::toNativeSeparators(itemPath))
                         .arg(n));
        }
        const unsigned char* at = block.data() + static_cast<std::size_t>(n - blockFirst) * PrintItemRecord::kFileSize;
        notePicture(at);
        return LittleEndianReader(at + PrintItemRecord::kPageNoOffset).get<int16_t>();
    };
    job_.startJob();
    job_.firstPageNumber = 1;
    view_.lastPageIndex = rebuildPageIndex(job_, count, pageOf);
}

// Reads the kind straight from the raw bytes, so records of other kinds need no decoding here. The
// picture files are collected so that an output can be kept from replacing them.
void JobPages::notePicture(const unsigned char* recordBytes)
{
    const auto kind = LittleEndianReader(recordBytes + PrintItemRecord::kKindOffset).get<int16_t>();
    if (kind != static_cast<int16_t>(Kind::Picture))
        return;
    const std::string_view text(reinterpret_cast<const char*>(recordBytes + PrintItemRecord::kItemTextOffset),
                                PrintItemRecord::kItemTextLength);
    // A relative picture path is read from the job directory.
    const QString path = QDir(jobDirectory_).filePath(fromWindows1252(packed::readPicture(text).path));
    if (picturesSeen_.contains(path))
        return;
    picturesSeen_.insert(path);
    // A file without an identity is left out and raises no error here; a picture that cannot be
    // loaded is reported when its page is drawn.
    if (const auto identity = fileIdentityOf(path))
        filesRead_.push_back(*identity);
}

// The order matters: pageAt100 needs the viewport, and the renderer is built on the surface, which
// must exist by then.
void JobPages::setUpPage(const RenderSettings& settings, const JobPageSetup& page)
{
    const DefinitionsRecord& definitions = files_.definitions();
    usesPrinterPage_ = page.printerLogicalWidth.has_value();

    // No preview area around the page: it is shown whole.
    view_.viewport = Viewport{page.canvasWidth, page.canvasHeight};
    view_.pageAt100 = pageAt100(page, geometry_, view_.viewport);
    view_.zoom = settings.zoomPercent / 100.0;
    view_.zoomOptions = settings.zoomOptions ? *settings.zoomOptions : ZoomOptions::fromStored(definitions);

    dotsPerInch_ = settings.dpi * settings.pixelRatio;
    // The surface is given twips per screen pixel: 1440 / 96 = 15 at 96 DPI. The pixel ratio is
    // passed beside it and does not change that number.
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
    // Converted there and back: a character that has no Windows-1252 byte does not come back as
    // itself, so the texts differ.
    const std::string bytes = toWindows1252(wanted);
    // A character Windows-1252 cannot hold is in no record.
    if (wanted.isEmpty() || fromWindows1252(bytes) != wanted)
        return std::nullopt;
    TextSearch search;
    const std::optional<SearchHit> hit = search.find(files_, bytes, 1, job_.recordCount);
    if (!hit)
        return std::nullopt;
    // The page comes first, as the highlight is written over it.
    draw(hit->pageNo);
    const PrintItemRecord record = files_.read(hit->startRecord);
    drawSearchHighlight(*surface_, SearchHighlight{record, hit->prefix, wanted},
                        shownPageSettings(view_, geometry_.pageNumberLineY), geometry_);
    return std::pair<int, QImage>{hit->pageNo, image()};
}

QImage JobPages::image()
{
    // A copy with its own pixels, so that drawing the next page on the surface leaves this image
    // unchanged.
    QImage image = surface_->image().copy();
    // PNG stores the resolution per metre: 96 / 0.0254 is about 3779.5, rounded to 3780.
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
    // Records are numbered from 1, hence the extra flag at index 0. If page 1 ends at record 2 and
    // page 2 at record 3, flags 2 and 3 are set and flag 1 stays false.
    for (std::size_t p = 1; p < job_.pageLastRecord.size(); ++p)
        job_.pageEndFlags[static_cast<std::size_t>(job_.pageLastRecord[p])] = true;
    // The page is drawn for a screen of 96 DPI, 15 twips a pixel.
    const PrintJobSource source{files_, job_, geometry_, pictures_, view_.zoomOptions, view_.pageAt100.numberLineY, 15};
    const CurrentDirectory inJobDirectory(jobDirectory_);
    PrintRun run(target, messages);
    return run.run(source, view_.lastPageIndex, settings, 1.0, QFileInfo(jobDirectory_).fileName());
}

} // namespace Pavo::Internal::render

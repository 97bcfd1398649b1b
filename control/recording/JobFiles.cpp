#include "JobFiles.h"

#include <PavoPP1LTR/PavoError.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace Pavo::Internal {

namespace {

QString describe(const RandomAccessFile& file)
{
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(file.path()), file.errorText());
}

[[noreturn]] void fail(int number, const QString& what, const RandomAccessFile& file)
{
    throw PavoError(number, what + QLatin1Char(' ') + describe(file));
}

} // namespace

JobFiles::DefinitionsOrigin JobFiles::open(const QString& directory, const std::array<float, 4>& defaultMarginsCm)
{
    close();
    const QString itemPath = directory + QLatin1Char('/') + QLatin1String(kItemFileName);
    const QString definitionsPath = directory + QLatin1Char('/') + QLatin1String(kDefinitionsFileName);
    // A current directory that has gone away reads as empty: never fall back
    // to the root of the file system.
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        throw PavoError(PavoError::PathFileAccessError,
                        QStringLiteral("Cannot create the job item file \"%1\": the directory does not exist")
                            .arg(QDir::toNativeSeparators(itemPath)));

    try {
        // The definitions file is opened first and locked before anything is
        // changed: it is the one file of the directory that stays in place
        // from job to job.
        if (!definitions_.openOrCreate(definitionsPath))
            fail(PavoError::PathFileAccessError, QStringLiteral("Cannot open the definitions file"), definitions_);
        if (!definitions_.tryLock())
            throw PavoError(PavoError::FileAlreadyOpen,
                            QStringLiteral("The job files in \"%1\" are in use by another job: "
                                           "a directory holds one job at a time")
                                .arg(QDir::toNativeSeparators(directory)));
        if (!items_.replaceWithNew(itemPath))
            fail(PavoError::PathFileAccessError, QStringLiteral("Cannot create the job item file"), items_);
        writesSinceNameCheck_ = 0;

        const qint64 size = definitions_.size();
        if (size < 0)
            fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the definitions file"), definitions_);
        if (size >= static_cast<qint64>(DefinitionsRecord::kFileSize)) {
            DefinitionsRecord::Bytes bytes{};
            if (definitions_.readAt(0, bytes.data(), bytes.size()) != static_cast<std::ptrdiff_t>(bytes.size()))
                fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the definitions file"), definitions_);
            // The file is one record long: anything after it goes.
            if (size > static_cast<qint64>(DefinitionsRecord::kFileSize) &&
                !definitions_.resize(static_cast<qint64>(DefinitionsRecord::kFileSize)))
                fail(PavoError::DeviceIoError, QStringLiteral("Cannot write the definitions file"), definitions_);
            definitionsRecord_ = DefinitionsRecord::decode(bytes);
            return DefinitionsOrigin::Read;
        }
        // An empty file is new; a shorter one cannot hold a record and is
        // made anew rather than read as zeros.
        definitionsRecord_ = DefinitionsRecord::created(defaultMarginsCm);
        writeDefinitions();
        return size == 0 ? DefinitionsOrigin::Created : DefinitionsOrigin::ReplacedShort;
    } catch (...) {
        close();
        throw;
    }
}

void JobFiles::close()
{
    readAheadCount_ = 0;
    items_.close();
    definitions_.close();
}

void JobFiles::requireOpen(const RandomAccessFile& file) const
{
    if (!file.isOpen())
        throw PavoError(PavoError::BadFileNameOrNumber,
                        QStringLiteral("No job is open: call StartPavoPrintPreview first (%1)")
                            .arg(file.path().isEmpty() ? QLatin1String(kItemFileName) : file.path()));
}

void JobFiles::requireStillNamed()
{
    writesSinceNameCheck_ = 0;
    if (!items_.stillNamed())
        throw PavoError(PavoError::PathFileAccessError,
                        QStringLiteral("The job item file \"%1\" has been removed with its directory: "
                                       "the job cannot be kept, nor a saved print file in that directory")
                            .arg(QDir::toNativeSeparators(items_.path())));
}

void JobFiles::write(RecordNumber n, const PrintItemRecord& record)
{
    requireOpen(items_);
    if (++writesSinceNameCheck_ >= kNameCheckEvery)
        requireStillNamed();
    readAheadCount_ = 0;
    const auto bytes = record.encode();
    const qint64 offset = static_cast<qint64>(n - 1) * static_cast<qint64>(PrintItemRecord::kFileSize);
    if (!items_.writeAt(offset, bytes.data(), bytes.size())) {
        const RandomAccessFile& failed = items_;
        const QString reason = describe(failed);
        // Keep only whole records: a write that stopped part-way leaves the
        // file ending inside this record's slot, so cut it back to the slot's
        // start. The length is asked for only here, as it costs a system call
        // that every record would otherwise pay.
        const qint64 sizeAfter = items_.size();
        if (sizeAfter > offset && sizeAfter < offset + static_cast<qint64>(PrintItemRecord::kFileSize))
            items_.resize(offset);
        throw PavoError(PavoError::DeviceIoError,
                        QStringLiteral("Cannot write record %1 of the job item file %2").arg(n).arg(reason));
    }
}

std::size_t JobFiles::readAt(qint64 offset, unsigned char* into, std::size_t length, RecordNumber n)
{
    const std::ptrdiff_t got = items_.readAt(offset, into, length);
    if (got < 0)
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot read record %1 of the job item file").arg(n), items_);
    return static_cast<std::size_t>(got);
}

PrintItemRecord JobFiles::read(RecordNumber n)
{
    requireOpen(items_);
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    PrintItemRecord::Bytes bytes{};
    if (n < 1)
        return PrintItemRecord::decode(bytes);
    const qint64 offset = static_cast<qint64>(n - 1) * static_cast<qint64>(kRecord);

    // A page is read record after record: one read brings the next records
    // along. Every write empties this buffer, so what is read is what the
    // file holds.
    const auto buffered = [this](RecordNumber k) { return k >= readAheadFirst_ && k < readAheadFirst_ + readAheadCount_; };
    if (!buffered(n)) {
        readAhead_.resize(kReadAheadRecords * kRecord);
        readAheadFirst_ = n;
        readAheadCount_ = static_cast<RecordNumber>(readAt(offset, readAhead_.data(), readAhead_.size(), n) / kRecord);
    }
    if (buffered(n)) {
        const auto at = readAhead_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - readAheadFirst_) * kRecord);
        std::copy(at, at + static_cast<std::ptrdiff_t>(kRecord), bytes.begin());
    } else {
        // Past the last whole record: what the file holds of the slot, then zeros.
        readAt(offset, bytes.data(), bytes.size(), n);
    }
    return PrintItemRecord::decode(bytes);
}

RecordNumber JobFiles::readRecords(RecordNumber first, std::span<unsigned char> into)
{
    requireOpen(items_);
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    if (first < 1)
        return 0;
    const std::size_t wanted = into.size() / kRecord * kRecord;
    const qint64 offset = static_cast<qint64>(first - 1) * static_cast<qint64>(kRecord);
    return static_cast<RecordNumber>(readAt(offset, into.data(), wanted, first) / kRecord);
}

RecordNumber JobFiles::itemCount()
{
    requireOpen(items_);
    const qint64 size = items_.size();
    if (size < 0)
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the length of the job item file"), items_);
    return static_cast<RecordNumber>(size / static_cast<qint64>(PrintItemRecord::kFileSize));
}

void JobFiles::writeDefinitions()
{
    requireOpen(definitions_);
    const auto bytes = definitionsRecord_.encode();
    if (!definitions_.writeAt(0, bytes.data(), bytes.size()))
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot write the definitions file"), definitions_);
}

} // namespace Pavo::Internal

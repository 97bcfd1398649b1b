#include "JobFiles.h"

#include <PavoPP1LTR/PavoError.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace Pavo::Internal {

namespace {

QString describe(const QFile& file)
{
    return QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

[[noreturn]] void fail(int number, const QString& what, const QFile& file)
{
    throw PavoError(number, what + QLatin1Char(' ') + describe(file));
}

} // namespace

JobFiles::DefinitionsOrigin JobFiles::open(const QString& directory, const std::array<float, 4>& defaultMarginsCm)
{
    close();
    items_.setFileName(directory + QLatin1Char('/') + QLatin1String(kItemFileName));
    definitions_.setFileName(directory + QLatin1Char('/') + QLatin1String(kDefinitionsFileName));
    // A current directory that has gone away reads as empty: never fall back
    // to the root of the file system.
    if (directory.isEmpty() || !QFileInfo(directory).isDir())
        throw PavoError(PavoError::PathFileAccessError,
                        QStringLiteral("Cannot create the job item file \"%1\": the directory does not exist")
                            .arg(QDir::toNativeSeparators(items_.fileName())));

    if (items_.exists() && !items_.remove())
        fail(PavoError::PathFileAccessError, QStringLiteral("Cannot empty the job item file"), items_);
    if (!items_.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        fail(PavoError::PathFileAccessError, QStringLiteral("Cannot create the job item file"), items_);

    if (!definitions_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        items_.close();
        fail(PavoError::PathFileAccessError, QStringLiteral("Cannot open the definitions file"), definitions_);
    }

    try {
        const qint64 size = definitions_.size();
        if (size >= static_cast<qint64>(DefinitionsRecord::kFileSize)) {
            DefinitionsRecord::Bytes bytes{};
            if (!definitions_.seek(0) || definitions_.read(reinterpret_cast<char*>(bytes.data()), bytes.size()) !=
                                             static_cast<qint64>(bytes.size()))
                fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the definitions file"), definitions_);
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

void JobFiles::requireOpen(const QFile& file) const
{
    if (!file.isOpen())
        throw PavoError(PavoError::BadFileNameOrNumber,
                        QStringLiteral("No job is open: call StartPavoPrintPreview first (%1)")
                            .arg(file.fileName().isEmpty() ? QLatin1String(kItemFileName) : file.fileName()));
}

void JobFiles::write(RecordNumber n, const PrintItemRecord& record)
{
    requireOpen(items_);
    readAheadCount_ = 0;
    const auto bytes = record.encode();
    const qint64 offset = static_cast<qint64>(n - 1) * static_cast<qint64>(PrintItemRecord::kFileSize);
    if (!items_.seek(offset) ||
        items_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != static_cast<qint64>(bytes.size())) {
        // Keep only whole records: a write that stopped part-way leaves the
        // file ending inside this record's slot, so cut it back to the slot's
        // start. The length is asked for only here, as it costs a system call
        // that every record would otherwise pay.
        const qint64 sizeAfter = items_.size();
        if (sizeAfter > offset && sizeAfter < offset + static_cast<qint64>(PrintItemRecord::kFileSize))
            items_.resize(offset);
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot write record %1 of the job item file").arg(n), items_);
    }
}

std::size_t JobFiles::readAt(qint64 offset, unsigned char* into, std::size_t length, RecordNumber n) const
{
    // A positioned read: the file's own position is left to the writes.
    std::size_t got = 0;
    while (got < length) {
        const ssize_t r = ::pread(items_.handle(), into + got, length - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
        if (r == 0)
            break;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            throw PavoError(PavoError::DeviceIoError, QStringLiteral("Cannot read record %1 of the job item file \"%2\": %3")
                                                          .arg(n)
                                                          .arg(QDir::toNativeSeparators(items_.fileName()),
                                                               QString::fromLocal8Bit(std::strerror(errno))));
        }
        got += static_cast<std::size_t>(r);
    }
    return got;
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

RecordNumber JobFiles::itemCount() const
{
    requireOpen(items_);
    return static_cast<RecordNumber>(items_.size() / static_cast<qint64>(PrintItemRecord::kFileSize));
}

void JobFiles::writeDefinitions()
{
    requireOpen(definitions_);
    const auto bytes = definitionsRecord_.encode();
    if (!definitions_.seek(0) ||
        definitions_.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != static_cast<qint64>(bytes.size()))
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot write the definitions file"), definitions_);
}

} // namespace Pavo::Internal

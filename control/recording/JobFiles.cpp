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

// The folder is checked before anything in it is touched, so that a wrong
// one is named as such and not as a file inside it.
void requireJobDirectory(const QString& directory)
{
    const QFileInfo folder(directory);
    QString why;
    // A current directory that has gone away reads as empty: never fall back
    // to the root of the file system.
    if (directory.isEmpty() || (!folder.exists() && !folder.isSymLink()))
        why = QStringLiteral("does not exist");
    // A link could be turned to another folder between two jobs.
    else if (folder.isSymLink())
        why = QStringLiteral("is a symbolic link; give the folder it points to");
    else if (!folder.isDir())
        why = QStringLiteral("is a file, not a folder");
    else if (!folder.isWritable())
        why = QStringLiteral("is not writable");
    if (!why.isEmpty())
        throw PavoError(PavoError::PathFileAccessError,
                        QStringLiteral("Cannot create the job item file \"%1\": the folder \"%2\" %3")
                            .arg(QDir::toNativeSeparators(directory + QLatin1Char('/') +
                                                          QLatin1String(JobFiles::kItemFileName)),
                                 QDir::toNativeSeparators(directory), why));
}

constexpr std::size_t kRecord = PrintItemRecord::kFileSize;

qint64 recordOffset(RecordNumber n)
{
    return static_cast<qint64>(n - 1) * static_cast<qint64>(kRecord);
}

} // namespace

JobFiles::DefinitionsOrigin JobFiles::open(const QString& directory, const std::array<float, 4>& defaultMarginsCm)
{
    close();
    const QString itemPath = directory + QLatin1Char('/') + QLatin1String(kItemFileName);
    const QString definitionsPath = directory + QLatin1Char('/') + QLatin1String(kDefinitionsFileName);
    requireJobDirectory(directory);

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
        nextAppended_ = 1;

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

void JobFiles::openToRead(const QString& directory)
{
    close();
    const QString itemPath = directory + QLatin1Char('/') + QLatin1String(kItemFileName);
    const QString definitionsPath = directory + QLatin1Char('/') + QLatin1String(kDefinitionsFileName);
    try {
        if (!items_.openToRead(itemPath))
            fail(PavoError::PathFileAccessError, QStringLiteral("Cannot open the job item file"), items_);
        if (!definitions_.openToRead(definitionsPath))
            fail(PavoError::PathFileAccessError, QStringLiteral("Cannot open the definitions file"), definitions_);
        readOnly_ = true;
        nextAppended_ = 1;
        DefinitionsRecord::Bytes bytes{};
        const std::ptrdiff_t got = definitions_.readAt(0, bytes.data(), bytes.size());
        if (got < 0)
            fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the definitions file"), definitions_);
        if (got != static_cast<std::ptrdiff_t>(bytes.size()))
            throw PavoError(PavoError::DeviceIoError,
                            QStringLiteral("The definitions file \"%1\" is shorter than one record (%2 bytes)")
                                .arg(QDir::toNativeSeparators(definitionsPath))
                                .arg(DefinitionsRecord::kFileSize));
        definitionsRecord_ = DefinitionsRecord::decode(bytes);
    } catch (...) {
        close();
        throw;
    }
}

void JobFiles::requireWritable() const
{
    if (readOnly_)
        throw PavoError(PavoError::PermissionDenied,
                        QStringLiteral("The job files in \"%1\" are open only to be read")
                            .arg(QDir::toNativeSeparators(QFileInfo(items_.path()).absolutePath())));
}

JobFiles::~JobFiles()
{
    try {
        flush();
    } catch (...) {
        // A destructor cannot report: the records that did not reach the
        // file are lost, and the file keeps only whole records.
    }
}

void JobFiles::close()
{
    try {
        flush();
    } catch (...) {
        closeFiles();
        throw;
    }
    closeFiles();
}

void JobFiles::closeFiles()
{
    readAheadCount_ = 0;
    writeBufferCount_ = 0;
    readOnly_ = false;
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
    if (unsigned char* place = gatheringPlace(n)) {
        record.encodeInto(place);
        gathered();
        return;
    }
    writeInPlace(n, record.encode().data());
}

void JobFiles::write(RecordNumber n, const PrintItemRecord& record, QStringView itemText)
{
    if (unsigned char* place = gatheringPlace(n)) {
        record.encodeInto(place, itemText);
        gathered();
        return;
    }
    PrintItemRecord::Bytes bytes;
    record.encodeInto(bytes.data(), itemText);
    writeInPlace(n, bytes.data());
}

unsigned char* JobFiles::gatheringPlace(RecordNumber n)
{
    requireOpen(items_);
    requireWritable();
    if (++writesSinceNameCheck_ >= kNameCheckEvery)
        requireStillNamed();
    readAheadCount_ = 0;

    // Recording appends record after record: they are gathered and written
    // with one system call rather than one each, each encoded straight into
    // its place among them.
    if (n == nextAppended_) {
        if (writeBufferCount_ == 0) {
            writeBuffer_.resize(kWriteBufferRecords * kRecord);
            writeBufferFirst_ = n;
        }
        return writeBuffer_.data() + static_cast<std::size_t>(writeBufferCount_) * kRecord;
    }

    // Anywhere else (a page centred rewrites its records in place) the
    // records gathered go first, so that the file's length and order stay
    // those of the records written.
    flush();
    return nullptr;
}

void JobFiles::gathered()
{
    ++writeBufferCount_;
    ++nextAppended_;
    if (static_cast<std::size_t>(writeBufferCount_) == kWriteBufferRecords)
        flush();
}

void JobFiles::writeInPlace(RecordNumber n, const unsigned char* bytes)
{
    const LostRecords lost = writeRecords(n, bytes, 1);
    if (lost.first != 0)
        failWrite(lost);
    if (n >= nextAppended_)
        nextAppended_ = n + 1;
}

void JobFiles::flush()
{
    if (writeBufferCount_ == 0)
        return;
    // Taken out of the buffer whether or not they reach the file: a failed
    // write is reported once, not tried again at every later access.
    const RecordNumber count = writeBufferCount_;
    writeBufferCount_ = 0;
    const LostRecords lost = writeRecords(writeBufferFirst_, writeBuffer_.data(), count);
    if (lost.first != 0) {
        nextAppended_ = lost.first;
        failWrite(lost);
    }
}

JobFiles::LostRecords JobFiles::writeRecords(RecordNumber first, const unsigned char* from, RecordNumber count)
{
    const qint64 offset = recordOffset(first);
    const std::size_t length = static_cast<std::size_t>(count) * kRecord;
    if (items_.writeAt(offset, from, length))
        return {};
    const QString reason = describe(items_);
    // Keep only whole records: a write that stopped part-way leaves the file
    // ending inside a record's slot, so cut it back to the slot's start. The
    // length is asked for only here, as it costs a system call that every
    // write would otherwise pay.
    const qint64 sizeAfter = items_.size();
    const qint64 end = offset + static_cast<qint64>(length);
    qint64 wholeEnd = offset;
    if (sizeAfter > offset && sizeAfter < end) {
        wholeEnd = offset + (sizeAfter - offset) / static_cast<qint64>(kRecord) * static_cast<qint64>(kRecord);
        if (wholeEnd != sizeAfter)
            items_.resize(wholeEnd);
    }
    const auto written = static_cast<RecordNumber>((wholeEnd - offset) / static_cast<qint64>(kRecord));
    return {first + written, reason};
}

void JobFiles::failWrite(const LostRecords& lost)
{
    throw PavoError(PavoError::DeviceIoError,
                    QStringLiteral("Cannot write record %1 of the job item file %2").arg(lost.first).arg(lost.reason));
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
    PrintItemRecord record;
    read(n, record);
    return record;
}

void JobFiles::read(RecordNumber n, PrintItemRecord& record)
{
    requireOpen(items_);
    flush();
    PrintItemRecord::Bytes bytes{};
    if (n < 1) {
        record.decodeFrom(bytes.data());
        return;
    }
    const qint64 offset = recordOffset(n);

    // A page is read record after record: one read brings the next records
    // along. Every write empties this buffer and every read writes out the
    // records gathered, so what is read is what was written.
    const auto buffered = [this](RecordNumber k) { return k >= readAheadFirst_ && k < readAheadFirst_ + readAheadCount_; };
    if (!buffered(n)) {
        readAhead_.resize(kReadAheadRecords * kRecord);
        readAheadFirst_ = n;
        readAheadCount_ = static_cast<RecordNumber>(readAt(offset, readAhead_.data(), readAhead_.size(), n) / kRecord);
    }
    if (buffered(n)) {
        record.decodeFrom(readAhead_.data() + static_cast<std::size_t>(n - readAheadFirst_) * kRecord);
        return;
    }
    // Past the last whole record: what the file holds of the slot, then zeros.
    readAt(offset, bytes.data(), bytes.size(), n);
    record.decodeFrom(bytes.data());
}

RecordNumber JobFiles::readRecords(RecordNumber first, std::span<unsigned char> into)
{
    requireOpen(items_);
    flush();
    if (first < 1)
        return 0;
    const std::size_t wanted = into.size() / kRecord * kRecord;
    return static_cast<RecordNumber>(readAt(recordOffset(first), into.data(), wanted, first) / kRecord);
}

RecordNumber JobFiles::itemCount()
{
    requireOpen(items_);
    flush();
    const qint64 size = items_.size();
    if (size < 0)
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot read the length of the job item file"), items_);
    return static_cast<RecordNumber>(size / static_cast<qint64>(PrintItemRecord::kFileSize));
}

void JobFiles::requireRecordsThrough(RecordNumber last)
{
    const RecordNumber whole = itemCount();
    if (whole < last)
        throw cutShort(whole + 1);
}

PavoError JobFiles::cutShort(RecordNumber missing) const
{
    return PavoError(PavoError::DeviceIoError,
                     QStringLiteral("The job item file \"%1\" ends before record %2: it was cut short while the "
                                    "preview was open")
                         .arg(QDir::toNativeSeparators(items_.path()))
                         .arg(missing));
}

void JobFiles::writeDefinitions()
{
    requireOpen(definitions_);
    requireWritable();
    const auto bytes = definitionsRecord_.encode();
    if (!definitions_.writeAt(0, bytes.data(), bytes.size()))
        fail(PavoError::DeviceIoError, QStringLiteral("Cannot write the definitions file"), definitions_);
}

} // namespace Pavo::Internal

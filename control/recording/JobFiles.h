#pragma once

#include "DefinitionsRecord.h"
#include "PrintItemRecord.h"
#include "RandomAccessFile.h"

#include <PavoPP1LTR/PavoError.h>

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace Pavo::Internal {

// The two job files in a directory: the item file "pavo.rpt", one 263-byte
// record per item, and the definitions file "pavo.dfn", one 1024-byte record.
// Failures reach the caller as PavoError naming the file; the item file
// never keeps a part of a record.
//
// Records appended in order are gathered and written kWriteBufferRecords at
// a time; every other access to the item file writes them out first, so
// what is read is always what was written. A failure to write them out
// reaches the call that wrote them out.
//
// An open job holds the exclusive lock of the directory's definitions file
// until it is closed, so that a second job, of this process or another,
// cannot empty the files of a job that lives. Neither file is ever written
// through a symbolic link: the item file is made anew (a link of its name
// is removed, not followed), and a definitions file that is a link or no
// regular file is refused.
class JobFiles {
public:
    static constexpr const char* kItemFileName = "pavo.rpt";
    static constexpr const char* kDefinitionsFileName = "pavo.dfn";

    // How the definitions record came to be when the job opened.
    enum class DefinitionsOrigin { Read, Created, ReplacedShort };

    JobFiles() = default;
    JobFiles(const JobFiles&) = delete;
    JobFiles& operator=(const JobFiles&) = delete;
    ~JobFiles();

    // Closes any files still open (see close), empties the item file and
    // opens both. A definitions file that is empty, or too short to hold a
    // record, gets a new record made of the default margins; a longer one is
    // cut to its record. Throws on failure and leaves nothing open; a
    // directory whose files another job holds is left untouched.
    DefinitionsOrigin open(const QString& directory, const std::array<float, 4>& defaultMarginsCm);
    // Opens the files of a recorded job in `directory` to read them as they
    // stand, without a copy and without the job's lock (a job being recorded
    // there meanwhile is read as it is then): both must be regular files, the
    // definitions file at least one record long. Every write then throws.
    // Throws on failure and leaves nothing open.
    void openToRead(const QString& directory);
    // Writes out the records still gathered, then closes both files; they
    // are closed also when that write fails and throws.
    void close();
    bool isOpen() const { return items_.isOpen() && definitions_.isOpen(); }

    QString itemPath() const { return items_.path(); }
    QString definitionsPath() const { return definitions_.path(); }

    // Writes record n (1-based) in place; the file grows by whole records.
    // The record after the last one is gathered with those before it and
    // may reach the file only at a later call: a failure then names the
    // first record that did not reach it, and those gathered are lost.
    void write(RecordNumber n, const PrintItemRecord& record);
    // The same with `itemText` (converted to Windows-1252) in place of the
    // record's own.
    void write(RecordNumber n, const PrintItemRecord& record, QStringView itemText);
    // Writes the gathered records to the file, so that it holds the whole
    // job; the end of a recording calls it. Those that cannot be written are
    // dropped, not tried again.
    void flush();
    // The records written at the end of the file or gathered to be: after a
    // failed write, those the file kept.
    RecordNumber appendedRecords() const { return nextAppended_ - 1; }
    // Reads record n; a slot past the end of the file reads as all zeros.
    PrintItemRecord read(RecordNumber n);
    // The same into `record`, which keeps its text buffers: a replay reads
    // record after record without allocating.
    void read(RecordNumber n, PrintItemRecord& record);
    // Reads whole records from record `first` (1-based) into `into`, as many
    // as it holds, in one positioned read; returns how many it got (fewer at
    // the end of the file). For scans over the whole job.
    RecordNumber readRecords(RecordNumber first, std::span<unsigned char> into);
    // Whole records in the item file: its length / 263.
    RecordNumber itemCount();
    // Throws PavoError (device I/O) when the item file holds fewer than
    // `last` whole records: another process cut it short while the job was
    // shown, and what is missing would read as blank items.
    void requireRecordsThrough(RecordNumber last);
    // The error of an item file that ends before record `missing`.
    PavoError cutShort(RecordNumber missing) const;
    // Throws PavoError (path/file access) once the open item file has lost
    // its name (its directory was removed): what is recorded would be lost
    // with the control, and a saved print beside it too.
    void requireStillNamed();

    const DefinitionsRecord& definitions() const { return definitionsRecord_; }
    DefinitionsRecord& definitions() { return definitionsRecord_; }
    // Writes the record held in memory as record 1 of the definitions file.
    void writeDefinitions();

private:
    void requireOpen(const RandomAccessFile& file) const;
    // Reads up to `length` bytes of the item file at `offset`; fewer at its
    // end. `n` names the record in an error.
    std::size_t readAt(qint64 offset, unsigned char* into, std::size_t length, RecordNumber n);

    // Records written at the end and not yet in the file: writeBufferCount_
    // whole records from writeBufferFirst_. nextAppended_ is the record after
    // the last one gathered or written at the end of the file.
    static constexpr std::size_t kWriteBufferRecords = 64;
    std::vector<unsigned char> writeBuffer_;
    RecordNumber writeBufferFirst_ = 0;
    RecordNumber writeBufferCount_ = 0;
    RecordNumber nextAppended_ = 1;
    // Writes `count` whole records from record `first` on. On failure cuts
    // the file back to its last whole record and returns the first record
    // that did not reach it, with the system's reason; first is 0 when all
    // of them did.
    struct LostRecords {
        RecordNumber first = 0;
        QString reason;
    };
    LostRecords writeRecords(RecordNumber first, const unsigned char* from, RecordNumber count);
    // A write of record n in two steps: where to encode it among the records
    // gathered (none when it is not the next one at the end, and the
    // gathered ones are then written out), then its gathering, or its
    // writing in place from the encoded bytes.
    unsigned char* gatheringPlace(RecordNumber n);
    void gathered();
    void writeInPlace(RecordNumber n, const unsigned char* bytes);
    [[noreturn]] static void failWrite(const LostRecords& lost);
    void closeFiles();
    void requireWritable() const;
    bool readOnly_ = false;

    // Records read ahead: readAheadCount_ whole records from readAheadFirst_.
    static constexpr std::size_t kReadAheadRecords = 64;
    std::vector<unsigned char> readAhead_;
    RecordNumber readAheadFirst_ = 0;
    RecordNumber readAheadCount_ = 0;

    // Whether the item file still has its name is asked once in this many
    // writes: a system call for every record would cost recording several
    // per cent.
    static constexpr int kNameCheckEvery = 64;
    int writesSinceNameCheck_ = 0;

    RandomAccessFile items_;
    RandomAccessFile definitions_;
    DefinitionsRecord definitionsRecord_;
};

} // namespace Pavo::Internal

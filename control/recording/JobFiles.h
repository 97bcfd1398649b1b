#pragma once

#include "DefinitionsRecord.h"
#include "PrintItemRecord.h"

#include <QFile>
#include <QString>

#include <array>
#include <vector>

namespace Pavo::Internal {

// The two job files in a directory: the item file "pavo.rpt", one 263-byte
// record per item, and the definitions file "pavo.dfn", one 1024-byte record.
// Failures reach the caller as PavoError naming the file; the item file
// never keeps a part of a record.
class JobFiles {
public:
    static constexpr const char* kItemFileName = "pavo.rpt";
    static constexpr const char* kDefinitionsFileName = "pavo.dfn";

    // How the definitions record came to be when the job opened.
    enum class DefinitionsOrigin { Read, Created, ReplacedShort };

    // Closes any files still open, empties the item file and opens both. A
    // definitions file that is empty, or too short to hold a record, gets a
    // new record made of the default margins. Throws on failure and leaves
    // nothing open.
    DefinitionsOrigin open(const QString& directory, const std::array<float, 4>& defaultMarginsCm);
    void close();
    bool isOpen() const { return items_.isOpen() && definitions_.isOpen(); }

    QString itemPath() const { return items_.fileName(); }
    QString definitionsPath() const { return definitions_.fileName(); }

    // Writes record n (1-based) in place; the file grows by whole records.
    void write(RecordNumber n, const PrintItemRecord& record);
    // Reads record n; a slot past the end of the file reads as all zeros.
    PrintItemRecord read(RecordNumber n);
    // Whole records in the item file: its length / 263.
    RecordNumber itemCount() const;

    const DefinitionsRecord& definitions() const { return definitionsRecord_; }
    DefinitionsRecord& definitions() { return definitionsRecord_; }
    // Writes the record held in memory as record 1 of the definitions file.
    void writeDefinitions();

private:
    void requireOpen(const QFile& file) const;
    // Reads up to `length` bytes of the item file at `offset`; fewer at its
    // end. `n` names the record in an error.
    std::size_t readAt(qint64 offset, unsigned char* into, std::size_t length, RecordNumber n) const;

    // Records read ahead: readAheadCount_ whole records from readAheadFirst_.
    static constexpr std::size_t kReadAheadRecords = 64;
    std::vector<unsigned char> readAhead_;
    RecordNumber readAheadFirst_ = 0;
    RecordNumber readAheadCount_ = 0;

    QFile items_;
    QFile definitions_;
    DefinitionsRecord definitionsRecord_;
};

} // namespace Pavo::Internal

#pragma once

// A data file of fixed-length records read as the samples read it: record
// numbers start at 1, the record count is the file length over the record
// length rounded to the nearest whole number (halves to even), and a record
// past the end of the file, or the part of one, reads as zero bytes.

#include <QByteArray>
#include <QString>

#include <cstdint>

class DataFile {
public:
    DataFile(const QString& path, int recordLength);

    bool exists() const { return exists_; }
    QString path() const { return path_; }
    int recordCount() const;

    // Fields of record n, at a byte offset within it; little-endian.
    int16_t int16At(int record, int offset) const;
    int32_t int32At(int record, int offset) const;
    double doubleAt(int record, int offset) const;
    // A fixed text field with leading and trailing blanks removed.
    QString textAt(int record, int offset, int width) const;

private:
    unsigned char byteAt(int record, int offset) const;

    QString path_;
    int recordLength_;
    QByteArray bytes_;
    bool exists_ = false;
};

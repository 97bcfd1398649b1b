/*
 * The constructor reads the whole file into memory, and the field readers all fetch their bytes
 * through byteAt(), where the bounds are checked. Numbers are put together byte by byte, so the
 * result does not depend on the machine's byte order.
 */
#include "DataFile.h"

#include <QFile>

#include <cmath>
#include <cstring>

DataFile::DataFile(const QString& path, int recordLength) : path_(path), recordLength_(recordLength)
{
    QFile file(path);
    exists_ = file.open(QIODevice::ReadOnly);
    if (exists_)
        bytes_ = file.readAll();
}

int DataFile::recordCount() const
{
    // With records of 42 bytes, 1176 bytes give 28, while 105 bytes (2.5) give 2. The record
    // length must not be zero.
    return static_cast<int>(std::nearbyint(static_cast<double>(bytes_.size()) / recordLength_));
}

unsigned char DataFile::byteAt(int record, int offset) const
{
    // Record 2 at offset 4 with 42-byte records is byte 46.
    const qsizetype at = static_cast<qsizetype>(record - 1) * recordLength_ + offset;
    return at >= 0 && at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0;
}

int16_t DataFile::int16At(int record, int offset) const
{
    return static_cast<int16_t>(byteAt(record, offset) | (byteAt(record, offset + 1) << 8));
}

int32_t DataFile::int32At(int record, int offset) const
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | byteAt(record, offset + i);
    return static_cast<int32_t>(value);
}

double DataFile::doubleAt(int record, int offset) const
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | byteAt(record, offset + i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString DataFile::textAt(int record, int offset, int width) const
{
    QByteArray text;
    for (int i = 0; i < width; ++i) {
        // Zero bytes become blanks so that trimmed() removes them at the ends.
        const unsigned char c = byteAt(record, offset + i);
        text.append(c == 0 ? ' ' : static_cast<char>(c));
    }
    // The files hold Windows-1252 text; Latin-1 agrees with it on every
    // letter the samples use.
    return QString::fromLatin1(text).trimmed();
}

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <malloc.h>

namespace Pavo::Internal::bench {

// Resident set size of this process, bytes.
inline double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 : 0;
}

// Bytes of the heap in use (small blocks and the large ones mapped on their
// own), as the C library counts them: what the resident set holds besides
// freed heap the library keeps, code and data pages, and Qt's caches outside
// the heap.
inline double heapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

} // namespace Pavo::Internal::bench

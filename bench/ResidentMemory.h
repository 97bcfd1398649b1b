#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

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

} // namespace Pavo::Internal::bench

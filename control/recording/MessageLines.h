#pragma once

#include <QString>
#include <QStringList>

namespace Pavo::Internal {

// A message box text of several lines, joined by the line break message
// boxes show ("\r\n").
inline QString messageLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace Pavo::Internal

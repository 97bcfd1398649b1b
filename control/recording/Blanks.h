#pragma once

#include <QString>

namespace Pavo::Internal {

// The text without leading and trailing blanks (spaces only: a tab or a line
// break is kept, as hosts expect of a text they trim).
inline QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace Pavo::Internal

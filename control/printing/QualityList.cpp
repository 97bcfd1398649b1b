/*
 * Names the quality list's entries and turns a selected one into a printer quality, both by
 * position, so the two functions must keep the same order.
 */
#include "QualityList.h"

namespace Pavo::Internal::quality {

namespace {

constexpr int kFirstDpiEntry = 4;
constexpr int kDpiStep = 300;

} // namespace

QStringList defaultEntries()
{
    QStringList entries{QStringLiteral("Draft"), QStringLiteral("Low Resolution"), QStringLiteral("Medium Resolution"),
                        QStringLiteral("High Resolution")};
    for (int i = kFirstDpiEntry; i < kEntries; ++i)
        entries << QStringLiteral("Dpi %1").arg((i - kFirstDpiEntry + 1) * kDpiStep);
    return entries;
}

PrintQuality forEntry(int index)
{
    if (index < 0 || index >= kEntries)
        return PrintQuality{};
    // Symbolic qualities are negative: entry 0 gives -1, entry 3 gives -4.
    if (index < kFirstDpiEntry)
        return PrintQuality{-(index + 1)};
    // Entry 5 gives (5 - 4 + 1) * 300 = 600.
    return PrintQuality{(index - kFirstDpiEntry + 1) * kDpiStep};
}

} // namespace Pavo::Internal::quality

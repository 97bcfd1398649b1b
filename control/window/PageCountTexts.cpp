/*
 * Words the page counts for display; an index counts from 0 but is shown from 1, so index 2 of 5
 * pages reads "Page 3 of 5".
 */
#include "PageCountTexts.h"

namespace Pavo::Internal::window {

QString pageOfPages(int index, int pages)
{
    return QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages);
}

QString finalIndicatorText(const QString& caption, int pages)
{
    if (caption.isEmpty())
        return caption;
    return caption + QStringLiteral(" of %1").arg(pages);
}

} // namespace Pavo::Internal::window

#pragma once

#include <QString>

namespace Pavo::Internal::window {

// How many pages the job has, as the preview tells it once the job has
// ended.

// "Page N of M": the page at `index` (from 0) of a job of `pages` pages.
QString pageOfPages(int index, int pages);

// The formatting indicator's last text: its count of pages followed by
// " of " and the job's pages ("Formating Page 3 of 3"). An indicator that
// counted nothing (page numbers suppressed) stays as it is.
QString finalIndicatorText(const QString& caption, int pages);

} // namespace Pavo::Internal::window

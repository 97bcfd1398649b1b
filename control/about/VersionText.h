#pragma once

#include <QString>

namespace Pavo::Internal::about {

// The library's version as major, minor and revision joined by "."
// ("1.0.0"): what gtVersion returns and the about box shows.
QString libraryVersionText();

} // namespace Pavo::Internal::about

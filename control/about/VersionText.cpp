/*
 * Joins the numeric version macros of the library's version header into dotted text.
 */
#include "VersionText.h"

#include <pavo_version.h>

namespace Pavo::Internal::about {

QString libraryVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(PAVO_VERSION_MAJOR).arg(PAVO_VERSION_MINOR).arg(PAVO_VERSION_PATCH);
}

} // namespace Pavo::Internal::about

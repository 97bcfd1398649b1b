#include "FontSubstitutes.h"

#include <array>
#include <utility>

namespace Pavo::Internal {

QString substituteFamily(const QString& name)
{
    static const std::array<std::pair<const char*, const char*>, 5> table{{
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
    }};
    // Only outer blanks are dropped and the whole name must match: " arial " gives Liberation
    // Sans, "Arial Narrow" gives an empty string.
    const QString wanted = name.trimmed();
    for (const auto& [from, to] : table) {
        if (wanted.compare(QLatin1String(from), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(to);
    }
    return {};
}

} // namespace Pavo::Internal

#pragma once

#include "../../platform/PrintTarget.h"

#include <QStringList>

namespace Pavo::Internal::quality {

inline constexpr int kEntries = 12;

// The quality list's entries as they stand until the host replaces the
// texts of the first four: "Draft", "Low Resolution", "Medium Resolution",
// "High Resolution", then "Dpi 300" to "Dpi 2400" in steps of 300.
QStringList defaultEntries();

// The printer quality an entry asks for: entries 0 to 3 the symbolic draft,
// low, medium and high qualities, 4 to 11 300 to 2400 dots per inch; no
// entry (or one outside the list) leaves the printer's own.
PrintQuality forEntry(int index);

} // namespace Pavo::Internal::quality

#pragma once

#include <QString>

namespace Pavo::Internal {

// The font family installed here that stands in for a font name hosts know
// from other systems (Arial, Times New Roman, Courier New, MS Sans Serif),
// matched without regard to case; an empty string when the name has no
// substitute.
QString substituteFamily(const QString& name);

// Font sizes a surface accepts, points.
inline constexpr float kMinFontPoints = 1.0f;
inline constexpr float kMaxFontPoints = 2048.0f;

} // namespace Pavo::Internal

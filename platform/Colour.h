#pragma once

#include <cstdint>

namespace Pavo::Internal {

// Colours are 0x00BBGGRR (red in the low byte). A value with the top bit set
// and an index 0..24 in the low byte names a system colour (window background,
// window text, button face, ...).
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kSystemColourFlag = 0x80000000u;
inline constexpr int kLastSystemColourIndex = 24;

inline bool isPlainColour(int32_t colour) { return colour >= 0 && colour <= 0xFFFFFF; }

inline bool isSystemColour(int32_t colour)
{
    const auto bits = static_cast<uint32_t>(colour);
    return (bits & 0xFFFFFF00u) == kSystemColourFlag && (bits & 0xFFu) <= kLastSystemColourIndex;
}

inline bool isLegalColour(int32_t colour) { return isPlainColour(colour) || isSystemColour(colour); }

} // namespace Pavo::Internal

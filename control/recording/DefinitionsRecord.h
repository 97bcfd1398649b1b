#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Pavo::Internal {

// Index of each margin in MarginValues.
enum class MarginSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The settings that carry from one run of the host to the next: zoom-option
// check boxes, colours of the preview's parts and the four margins (cm).
struct DefinitionsRecord {
    static constexpr std::size_t kFileSize = 1024;
    static constexpr std::size_t kSpareTextLength = 30;
    static constexpr std::size_t kSpareTextCount = 7;
    static constexpr std::size_t kLastSpareTextLength = 14;
    using Bytes = std::array<unsigned char, kFileSize>;

    std::array<int16_t, 50> zoomOptionValues{};   // 0 current X, 1 width, 2 height follow the zoom
    std::array<int16_t, 50> spareIntegers{};
    std::array<std::string, kSpareTextCount> spareTexts;
    std::array<int32_t, 50> partColours{};        // 0x00BBGGRR
    std::array<double, 50> marginValues{};        // 0 left, 1 right, 2 top, 3 bottom, cm
    std::string spareText;

    // A new definitions file: zoom options 1, 1, 1, the created colours, the
    // given margins, everything else 0 or blank.
    static DefinitionsRecord created(const std::array<float, 4>& defaultMarginsCm);

    double margin(MarginSide side) const { return marginValues[static_cast<std::size_t>(side)]; }
    void setMargin(MarginSide side, double cm) { marginValues[static_cast<std::size_t>(side)] = cm; }

    Bytes encode() const;
    static DefinitionsRecord decode(const Bytes& bytes);

    bool operator==(const DefinitionsRecord&) const = default;
};

} // namespace Pavo::Internal

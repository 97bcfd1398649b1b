#pragma once

#include <cstdint>
#include <optional>

namespace Pavo::Internal {

// The platform's modal colour chooser. Colours are 0x00BBGGRR.
class ColourPicker {
public:
    virtual ~ColourPicker() = default;
    // Shows the chooser opened on `initial`; the chosen colour, or nothing
    // when the user cancels or the chooser cannot be shown.
    virtual std::optional<int32_t> pick(int32_t initial) = 0;
};

} // namespace Pavo::Internal
